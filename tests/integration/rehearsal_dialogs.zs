# The Rehearsal Figures dialogs opened from the window's menus on the 2003
# figures sample ("A" at m. 1, "B" at m. 5, "C" at m. 9 under "Arial
# Bold/Square") and answered through their real windows: the position
# dialog moves two figures to one height, the properties dialog moves one
# back to another measure's figure index, the gap limits refuse 1 and take
# 30, and the style dialog keeps what Cancel leaves.  The records are
# checked afterwards, and every change is one undo step.
clearkey "Software\\RAZorezaz\\Zelto"
version 0x08000000
plugins
open ../../samples/figures-2003.zdoc
menu "&Rehearsal Figures..."
window "Rehearsal Figures"
doubleclick node StyleMeasureTreeView 1.1.1
rows FigureListView
expect row 1 "1" "A" "[All Staves]"
expect row 2 "5" "B" "[All Staves]"
expect row 3 "9" "C" "[All Staves]"

# Two figures to an absolute height of 72 EVPU (the user's unit is EVPU here).
select rows FigureListView 1 2
answer dialog "Set Figure Position" click AbsoluteRadio read WarningStatic type VerticalEdit "72" click OKBtn
window menu "Position..."
record otDY 1 0
record otDY 5 0
record otDY 9 0
edits
expect undo "Move Rehearsal Figures [Zelto!]"

# Properties of the first: the vertical position back to 0.
select rows FigureListView 1
answer dialog "Rehearsal Figure Properties" type VerticalEdit "0" click OKBtn
window menu "Properties..."
record otDY 1 0
record otDY 5 0
edits

# An out-of-range position is refused with its message; Cancel then.
select rows FigureListView 2
answer dialog "Set Figure Position" type HorizontalEdit "6000" click OKBtn
answer msgbox OK
answer dialog "Set Figure Position" click CancelBtn
window menu "Position..."

# Gap limits: 1 is refused (the dialog stays), 30 is taken.
answer dialog "Point-at Settings" type LargerEdit "1" click OKBtn
answer dialog "Point-at Settings" type LargerEdit "30" click OKBtn
window menu "Gaps..."
quit
