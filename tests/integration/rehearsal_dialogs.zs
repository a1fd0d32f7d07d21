# The Rehearsal Figures dialogs opened from the real window's menus on the
# sample score and answered through their real windows, the records checked
# afterwards: "New..." creates three figures (measures 2, 6, 10 at heights
# 48, 96, 0), the position dialog moves two of them to one height and
# refuses a position out of range, a preset is redefined with Ctrl+click, the
# properties dialog changes one field of two figures, "Renumber All..." starts
# at 5, and the gap limits refuse 1.  Every change is one undo step.  (The style
# dialog is driven through its controls in tests/win32/rehearsal_dialogs_test.cpp.)
clearkey "Software\\RAZorezaz\\Zelto"
plugins
open ../../samples/sample-score.zdoc
menu "&Rehearsal Figures..."
window "Rehearsal Figures"
doubleclick node StyleMeasureTreeView 1.1.1
answer dialog "Create New Rehearsal Figure" type MeasureEdit "2" type VerticalEdit "48" click OKBtn
window menu "New..."
select rows FigureListView none
answer dialog "Create New Rehearsal Figure" type MeasureEdit "6" type FigureEdit "2" type VerticalEdit "96" click OKBtn
window menu "New..."
select rows FigureListView none
answer dialog "Create New Rehearsal Figure" type MeasureEdit "10" type FigureEdit "3" click OKBtn
window menu "New..."
rows FigureListView
expect row 1 "2" "1" "[All Staves]" image -1
expect row 2 "6" "2" "[All Staves]" image -1
expect row 3 "10" "3" "[All Staves]" image -1 selected
record otDY 2 0
expect rec otDY 2 0 : 11 0 48 0 0 0
record otDY 6 0
expect rec otDY 6 0 : 12 0 96 0 0 0
edits
expect undo "Create New Rehearsal Figure [Zelto!]"

# Two figures at different heights to 72, absolute: the warning shows.
select rows FigureListView 1 2
answer dialog "Set Figure Position" click AbsoluteRadio read WarningStatic read VerticalEdit type VerticalEdit "72" click OKBtn
window menu "Position..."
expect read WarningStatic "Edit of multiple figures with different positions!"
expect read VerticalEdit "48"
record otDY 2 0
expect rec otDY 2 0 : 11 0 72 0 0 0
record otDY 6 0
expect rec otDY 6 0 : 12 0 72 0 0 0
record otDY 10 0
expect rec otDY 10 0 : 2 0 -96 0 0 4100

# Out of range: refused with its message, the dialog stays; then Ctrl+click
# stores the shown offsets (relative 0, 0) into button 4, and Cancel.
select rows FigureListView 3
answer dialog "Set Figure Position" click RelativeRadio type HorizontalEdit "6000" click OKBtn
answer msgbox OK
answer dialog "Set Figure Position" type HorizontalEdit "0" hold ctrl click PresetBtn4 release ctrl
answer msgbox OK
answer dialog "Set Figure Position" click CancelBtn
window menu "Position..."
expect msgbox "Range error" "The position is out of range." -> OK
expect msgbox "Button Redefined" "Shortcut button #4 has now been redefined with the currently visible values." -> OK
expect dialog "Set Figure Position" -> click CancelBtn
record otDY 10 0
expect rec otDY 10 0 : 2 0 -96 0 0 4100

# Properties of the two moved figures: the horizontal position typed, the
# vertical one (shared) kept.
select rows FigureListView 1 2
answer dialog "Rehearsal Figure Properties" read MeasureEdit read VerticalEdit type HorizontalEdit "12" click OKBtn
window menu "Properties..."
expect read MeasureEdit ""
expect read VerticalEdit "72"
record otDY 2 0
expect rec otDY 2 0 : 11 12 72 0 0 0
record otDY 6 0
expect rec otDY 6 0 : 12 12 72 0 0 0

# Renumber all from 5.
answer dialog "Renumber sequence" read StartEdit read RangeStatic type StartEdit "5" read RangeStatic click OKBtn
window menu "Renumber All..."
expect read StartEdit "1"
expect read RangeStatic "1 - 3"
expect read RangeStatic "5 - 7"
rows FigureListView
expect row 1 "2" "5" "[All Staves]" image -1
expect row 2 "6" "6" "[All Staves]" image -1
expect row 3 "10" "7" "[All Staves]" image -1

# Gap limits: 1 is refused (the dialog stays), 30 is taken.
answer dialog "Point-at Settings" type LargerEdit "1" click OKBtn
answer dialog "Point-at Settings" read LargerEdit type LargerEdit "30" click OKBtn
window menu "Gaps..."
expect read LargerEdit "1"
expect dialog "Point-at Settings" -> read LargerEdit, type LargerEdit "30", click OKBtn

edits
expect undo "Move Rehearsal Figures [Zelto!]"
expect undo "Rehearsal Figures Properties [Zelto!]"
expect undo "Renumber Rehearsal Figures [Zelto!]"
quit
