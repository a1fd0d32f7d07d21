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
# Back to English for the rest of the demo.
answer dialog "Corda - Control Panel" select 108 1 press 1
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
# Rehearsal Figures on the sample score: "Times/Circle" made the active style
# lists the score's two figures in that style; figures created at measures 5,
# 13 and 21 through "Create Sequence..." (added to the listed ones), then all
# renumbered in measure order from 1; the style dialog of the active style
# and the figure list's report are shown.
menu "&Rehearsal Figures..."
window "Rehearsal Figures"
doubleclick node StyleMeasureTreeView 1.1.2
read ActiveStyleStatic
rows FigureListView
answer dialog "Create Rehearsal Figures Based On..." select PageControl "...Measure Numbers" click CustomRadio type CustomMemo "5, 13, 21" type FirstFigureEdit "1" check AppendCheck type NeverEdit "0" click OKBtn
window menu "Create Sequence..."
rows FigureListView
answer dialog "Renumber sequence" type StartEdit "1" check RearrangeCheck read RangeStatic click OKBtn
window menu "Renumber All..."
rows FigureListView
screenshot rehearsal-figures.png window "Rehearsal Figures"
answer popup "Properties..."
answer dialog "Rehearsal Figure Style Definition" select PageControl "Enclosure" screenshot rehearsal-style-dialog.png click CancelBtn
rightclick node StyleMeasureTreeView 1.1.2
answer dialog "Zelto! Report - Rehearsal Figure List" screenshot rehearsal-report.png click OKBtn
window menu "Report..."
edits
record otAC 22 0
record SOMS 9 0
record SOMN 2 0
record txbl 2 0
save sample-score.zdoc
log
quit
