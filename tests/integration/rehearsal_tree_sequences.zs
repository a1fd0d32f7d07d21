# Stored measure sequences of Rehearsal Figures applied in the real window on
# the sample score: a double-click appends figures at the stored measures at
# the style's default place, with Ctrl held at the stored places, each one
# undoable edit "Apply Measure Sequence"; a failed write undoes the whole
# edit and the user is told.
clearkey "Software\\RAZorezaz\\Zelto"
plugins
expect plugin cordalib.fxt loaded: 1 items
expect plugin zeltosuite.fxt loaded: 6 items
open ../../samples/sample-score.zdoc
menu "&Rehearsal Figures..."
window "Rehearsal Figures"
# "Times/Circle" made active lists the sample's figures "1" at 25 and "2" at 29.
doubleclick node StyleMeasureTreeView 1.1.2
answer popup "Store All Figures"
rightclick node StyleMeasureTreeView 2
press return
nodes StyleMeasureTreeView
expect node 2.1 "25 29" state 0 selected

# Appended (the sequence settings' default) from figure "1" on, at the style's
# default place, all staves.
doubleclick node StyleMeasureTreeView 2.1
rows FigureListView
expect row 1 "25" "1" "[List]: Strings" image -1
expect row 2 "25" "1" "[All Staves]" image -1
expect row 3 "29" "2" "[All Staves]" image -1
expect row 4 "29" "2" "[All Staves]" image -1
check record otDY 25 1 : 8 0 0 0 0 0
check record otDY 29 1 : 9 0 0 0 0 0
edits
expect undo "Apply Measure Sequence [Zelto!]"

# Ctrl alone held: the stored places too.
hold ctrl
doubleclick node StyleMeasureTreeView 2.1
release ctrl
check record otDY 25 2 : 8 0 168 0 0 0
check record otDY 29 2 : 9 0 168 0 0 0

# From the popup, with the second write failing: nothing is left of the edit
# and the user is told.
fail write 2
answer popup "Apply Sequence"
answer msgbox OK
rightclick node StyleMeasureTreeView 2.1
expect msgbox "Apply Measure Sequence" "The document could not be changed; the operation was undone." -> OK
check norecord otDY 25 3
check norecord otDY 29 3
edits
expect undo "Apply Measure Sequence [Zelto!]"
expect undo "Apply Measure Sequence [Zelto!]"
rows FigureListView
expect row 6 "29" "2" "[All Staves]" image -1
fails expect row 7 "29" "2" "[All Staves]" image -1
