# The Tempo Viewer on the sample score: its rows in document order with the
# merged accelerando, the detail area of a merged row, its popup menus, and a
# deletion as one undoable host edit that leaves the other records alone.
plugins
open ../../samples/sample-score.zdoc
menu "Te&mpo Viewer..."
window "Tempo Viewer"
rows TempoListView
quit
