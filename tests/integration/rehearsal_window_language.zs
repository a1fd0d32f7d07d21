# The Rehearsal Figures window in the user's language: chosen in the
# library's control panel, the caption, the active-style line, the overlay,
# the list's heading and the menus are German when the window shows again,
# and English again after the next change.
clearkey "Software\\RAZorezaz\\Zelto"
clearkey "Software\\Corda"
plugins
open ../../samples/sample-score.zdoc
menu "&Rehearsal Figures..."
window "Rehearsal Figures"
expect window "Rehearsal Figures v 0.17c" TRehearsalFigForm
read ActiveStyleStatic
expect read ActiveStyleStatic "Active Style: <NONE>"
# The control panel is modal to the host alone: the tool window is closed
# first, so the panel is the one window to answer.
window menu "Close"
answer dialog "Corda - Control Panel" select 108 3 press 1
menu "Corda..."
expect dialog "Corda - Control Panel" -> select 108 3, press 1
menu "&Rehearsal Figures..."
window "Studierzeichen"
expect window "Studierzeichen v 0.17c" TRehearsalFigForm
read ActiveStyleStatic
expect read ActiveStyleStatic "Aktiver Stil: <KEINER>"
read NoActiveStyleStatic
expect read NoActiveStyleStatic "Zur Zeit ist kein Stil aktiv.\x0AAktivieren Sie einen Stil mit einem Doppelklick in der Stilliste."
rows FigureListView
expect columns "" "" "Zugewiesen an"
answer popup list
rightclick window -10 -10
expect popup item 0 "Allgemein" 0 grayed
expect popup separator 1
expect popup item 2 "Autotrack Figure" 32807
expect popup item 3 "Safety Question on Multiple Delete" 32808 checked
expect popup item 4 "Safety Question on Folder Delete" 32809 checked
expect popup item 5 "Safety Question When Deleting Active Style" 32810 checked
expect popup separator 6
expect popup item 7 "Hinweise" 32812 checked
expect popup item 8 "Reports..." 32813
expect popup separator 9
expect popup item 10 "Home" 32815
expect popup item 11 "Studierzeichen" 32816
expect popup item 12 "Support" 32817
expect popup separator 13
expect popup item 14 "Schlie\xDFen" 32819
expect popup -> closed
# The dialogs' captions too: the style definition from the tree's popup.
answer popup "Eigenschaften..."
answer dialog "Studierzeichen-Stildefinition" click OKBtn
rightclick node StyleMeasureTreeView 1.1.1
expect dialog "Studierzeichen-Stildefinition" -> click OKBtn
window menu "Schlie\xDFen"
answer dialog "Corda - Control Panel" select 108 1 press 1
menu "Corda..."
expect dialog "Corda - Control Panel" -> select 108 1, press 1
menu "&Rehearsal Figures..."
window "Rehearsal Figures"
read ActiveStyleStatic
expect read ActiveStyleStatic "Active Style: <NONE>"
rows FigureListView
expect columns "" "" "Assigned to"
quit
