# The Rehearsal Figures window on the sample score: it opens from the plug-in
# menu with its figure list, the style tree, the active-style line and the
# window's menus.
clearkey "Software\\RAZorezaz\\Zelto"
plugins
expect plugin cordalib.fxt loaded: 1 items
expect plugin zeltosuite.fxt loaded: 6 items
open ../../samples/sample-score.zdoc
menu "&Rehearsal Figures..."
expect menu "&Rehearsal Figures..." command 40004
window "Rehearsal Figures"
expect window "Rehearsal Figures v 0.17c" TRehearsalFigForm
controls
rows FigureListView
read ActiveStyleStatic
read NoActiveStyleStatic
window menus
quit
