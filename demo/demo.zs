# The demo: the test host with both plug-ins on the sample score.
clearkey "Software\\Corda"
clearkey "Software\\RAZorezaz\\Zelto"
version 0x0A000000
plugins
# The suite's splash, in the screen's upper right corner, as at every start-up.
sleep 300
screenshot splash.png screen
open ../samples/sample-score.zdoc
open ../samples/second-score.zdoc
front 1
menus
screenshot host-window.png
screenshot plugin-menu.png menu 5
# The suite's own menu, made from its plug-in menu items at the first document window.
screenshot suite-menu.png menu 8
answer dialog "Corda - Control Panel" select 108 3 screenshot control-panel.png press 1
menu "Corda..."
call cordalib.fxt pFTX_UserLanguage i16
answer msgbox OK
menu "&Text Block Manager..."
# The Dialog Enhancer on a host dialog: chosen settings and a new place are
# remembered from one opening to the next; the caption shows the
# enhancement icon, whose menu the second opening lists.
answer dialog "Apply Articulation" click 103 check 110 move 300 200 press 1
menu "Apply Articulation..."
answer dialog "Apply Articulation" read 103 read 110 position screenshot enhanced-dialog.png rightclick -31 11
answer popup list
answer dialog "Apply Articulation" press 2
menu "Apply Articulation..."
# The Tempo Viewer on the sample score: every tempo marking in one list (the
# accelerando of measure 20 selected, with its details), then the two equal
# markings of measure 22 deleted with the Delete key: one undoable host edit.
menu "Te&mpo Viewer..."
window "Tempo Viewer"
rows TempoListView
select rows TempoListView 6
screenshot tempo-viewer.png window "Tempo Viewer"
select rows TempoListView 8
press delete
edits
rows TempoListView
record otAC 22 0
record SOMS 9 0
record SOMN 2 0
record txbl 2 0
save sample-score.zdoc
log
quit
