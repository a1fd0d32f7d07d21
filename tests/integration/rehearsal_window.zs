# The Rehearsal Figures window on the sample score: it opens from the plug-in
# menu with the overlay while no style is active; the demo style "Arial
# Bold/Square" (in capitals, through its style dialog) lists the figures A-C
# with the measure, label and assignment; point-at modes mark rows; columns
# sort; two figures of one measure are deleted after the safety question
# (answered No, then Yes) as one undoable edit, and Ctrl+Z brings them back
# into the list; the in-place editors change a figure's measure and label
# and refuse what is not valid.
clearkey "Software\\RAZorezaz\\Zelto"
plugins
expect plugin cordalib.fxt loaded: 1 items
expect plugin zeltosuite.fxt loaded: 6 items
open ../../samples/sample-score.zdoc
menu "&Rehearsal Figures..."
expect menu "&Rehearsal Figures..." command 40004
window "Rehearsal Figures"
expect window "Rehearsal Figures v 0.17c" TRehearsalFigForm
read ActiveStyleStatic
expect read ActiveStyleStatic "Active Style: <NONE>"
read NoActiveStyleStatic
expect read NoActiveStyleStatic "No style is currently active.\x0AActivate a style by double-clicking on it in the style tree view."
rows FigureListView
expect columns "" "" "Assigned to"

# The sample's figures are capitals: the demo style's numbering set so.
answer popup "Properties..."
answer dialog "Rehearsal Figure Style Definition" check NumberingGroupItem1 click OKBtn
rightclick node StyleMeasureTreeView 1.1.1
expect dialog "Rehearsal Figure Style Definition" -> check NumberingGroupItem1, click OKBtn
doubleclick node StyleMeasureTreeView 1.1.1
read ActiveStyleStatic
expect read ActiveStyleStatic "Active Style: Arial Bold/Square"
read NoActiveStyleStatic
expect read NoActiveStyleStatic "No style is currently active.\x0AActivate a style by double-clicking on it in the style tree view." hidden
rows FigureListView
expect columns "" "" "Assigned to"
expect row 1 "5" "A" "[All Staves]" image -1
expect row 2 "9" "B" "[All Staves]" image -1
expect row 3 "9" "B" "[All Staves]" image -1
expect row 4 "17" "C" "[staff]: Violin 1" image -1

# The list's popup and the window's "Figure List" menu: the same commands,
# enabled by the selection.
select rows FigureListView 2
answer popup list
rightclick cell FigureListView 2 1
expect popup item 0 "Figure List" 0 grayed
expect popup item 2 "New..." 32772
expect popup item 3 "Delete" 32773
expect popup item 4 "Display in Document" 32774
expect popup item 8 "Figure = Measure Number" 32778
expect popup menu 10 "Select"
expect popup item 10.2 "Above" 32783
expect popup menu 11 "Point at"
expect popup item 11.0 "None" 32787 checked
expect popup item 11.4 "Gaps larger than 40 measures" 32791
expect popup item 11.5 "Gaps less than 20 measures" 32792
expect popup item 11.12 "Gaps..." 32799
expect popup item 18 "Properties..." 32806
expect popup -> closed
# The Escape that closed the menu closes nothing else: the window stays.
read ActiveStyleStatic
expect read ActiveStyleStatic "Active Style: Arial Bold/Square"
# Without a selection the main menu's items are grayed as the popup's are.
select rows FigureListView none
fails window menu "Delete"
expect failed: menu item "Delete" is grayed
fails window menu "Display in Document"
expect failed: menu item "Display in Document" is grayed
fails window menu "Store Selected Figures"
expect failed: menu item "Store Selected Figures" is grayed
# The tree's "Measures" menu follows the list's selection and figures.
select rows FigureListView 4
window menus
expect item 3.4 "Store All Figures" 32917
expect item 3.5 "Store Selected Figures" 32918
window menu "Display in Document"
view
expect view page page 2 measure 17 staff 1
select rows FigureListView 1

# Point-at modes: rows that share a measure or a figure index, single staves.
window menu "Same measures"
rows FigureListView
expect row 1 "5" "A" "[All Staves]" image -1 selected
expect row 2 "9" "B" "[All Staves]" image 18
expect row 3 "9" "B" "[All Staves]" image 18
expect row 4 "17" "C" "[staff]: Violin 1" image -1
window menu "Assigned to single staves"
rows FigureListView
expect row 2 "9" "B" "[All Staves]" image -1
expect row 4 "17" "C" "[staff]: Violin 1" image 18
window menu "Gaps less than 20 measures"
rows FigureListView
expect row 1 "5" "A" "[All Staves]" image -1 selected
expect row 2 "9" "B" "[All Staves]" image 18
expect row 3 "9" "B" "[All Staves]" image 18
expect row 4 "17" "C" "[staff]: Violin 1" image 18

# Sorting: the figure column, again (descending), then the assignment column
# (ascending, equal rows in the order they had); the marks go with the rows.
click column FigureListView 2
click column FigureListView 2
rows FigureListView
expect row 1 "17" "C" "[staff]: Violin 1" image 18
expect row 2 "9" "B" "[All Staves]" image 18
expect row 3 "9" "B" "[All Staves]" image 18
expect row 4 "5" "A" "[All Staves]" image -1 selected
click column FigureListView 3
rows FigureListView
expect row 1 "9" "B" "[All Staves]" image 18
expect row 2 "9" "B" "[All Staves]" image 18
expect row 3 "5" "A" "[All Staves]" image -1 selected
expect row 4 "17" "C" "[staff]: Violin 1" image 18
click column FigureListView 1
window menu "Same figures"
rows FigureListView
expect row 1 "5" "A" "[All Staves]" image -1 selected
expect row 2 "9" "B" "[All Staves]" image 18
expect row 3 "9" "B" "[All Staves]" image 18
expect row 4 "17" "C" "[staff]: Violin 1" image -1

# Delete both figures of measure 9: the safety question first.
select rows FigureListView 2 3
answer msgbox No
press delete
expect msgbox "Safety Question" "Do you want to delete all selected rehearsal figures?" -> No
check record otDY 9 1 : 6 0 168 0 0 0
expect check ok
answer msgbox Yes
log clear
press delete
expect msgbox "Safety Question" "Do you want to delete all selected rehearsal figures?" -> Yes
# One edit: the higher index first, then the list read again.
count "FX_StartFinaleEdit \"Rehearsal Figures Delete [Zelto!]\""
expect count "FX_StartFinaleEdit \"Rehearsal Figures Delete [Zelto!]\"" 1
count "FX_DeleteEData otDY 9 1"
expect count "FX_DeleteEData otDY 9 1" 1
count "FX_DeleteEData otDY 9 0"
expect count "FX_DeleteEData otDY 9 0" 1
count "FX_DeleteEData"
expect count "FX_DeleteEData" 2
check norecord otDY 9 0
expect check ok
check norecord otDY 9 1
expect check ok
check record otDY 5 0 : 5 0 168 1 0 2048
expect check ok
check record otDY 17 0 : 7 0 168 0 0 4100
expect check ok
rows FigureListView
expect columns "" "" "Assigned to"
expect row 1 "5" "A" "[All Staves]" image -1
expect row 2 "17" "C" "[staff]: Violin 1" image -1
edits
expect undo "Rehearsal Figures Delete [Zelto!]"

# The host's undo key, taken in the window: the list is read again.
focus FigureListView
press ctrl+z
edits
expect redo "Rehearsal Figures Delete [Zelto!]"
rows FigureListView
expect row 2 "9" "B" "[All Staves]" image 18
expect row 3 "9" "B" "[All Staves]" image 18

# The measure editor over the first row: typed, then Return commits; the
# figure moves (a new assignment at measure 7, the old one deleted); the
# rows of its measure are selected after the list is read again.
select rows FigureListView 1
doubleclick cell FigureListView 1 1
focused
expect focused DirectMeasureEdit Edit in "Rehearsal Figures v 0.17c"
read DirectMeasureEdit
expect read DirectMeasureEdit "5"
type DirectMeasureEdit "7"
press return
check norecord otDY 5 0
expect check ok
check record otDY 7 0 : 5 0 168 1 0 2048
expect check ok
rows FigureListView
expect row 1 "7" "A" "[All Staves]" image -1 selected
edits
expect undo "Rehearsal Figure Measure Change [Zelto!]"
# Up steps to the next measure; Escape drops it, the window stays.
doubleclick cell FigureListView 1 1
press up
read DirectMeasureEdit
expect read DirectMeasureEdit "8"
press escape
read DirectMeasureEdit
expect read DirectMeasureEdit "8" hidden
rows FigureListView
expect row 1 "7" "A" "[All Staves]" image -1 selected
# A measure the score lacks changes nothing.
doubleclick cell FigureListView 1 1
type DirectMeasureEdit "99"
press return
rows FigureListView
expect row 1 "7" "A" "[All Staves]" image -1 selected
edits
expect undo "Rehearsal Figure Measure Change [Zelto!]"

# The figure editor: a new label, then one that is no label of the style.
doubleclick cell FigureListView 1 2
read DirectFigureEdit
expect read DirectFigureEdit "A"
press down
read DirectFigureEdit
expect read DirectFigureEdit "A"
press up
read DirectFigureEdit
expect read DirectFigureEdit "B"
type DirectFigureEdit "D"
press return
rows FigureListView
expect row 1 "7" "D" "[All Staves]" image -1 selected
edits
expect undo "Rehearsal Figure Direct Edit [Zelto!]"
doubleclick cell FigureListView 1 2
type DirectFigureEdit "d3"
press return
rows FigureListView
expect row 1 "7" "D" "[All Staves]" image -1 selected

# The assignment tree below the cell: a staff chosen, Return assigns it.
doubleclick cell FigureListView 1 3
nodes DirectAssignmentTreeView
expect node 1 "All Staves" selected
expect node 2.2 "Oboe"
expect node 3 "List" expanded
select node DirectAssignmentTreeView 2.2
press return
rows FigureListView
expect row 1 "7" "D" "[staff]: Oboe" image -1 selected
edits
expect undo "Instant-Assign Rehearsal Figures [Zelto!]"
# Expression 11: the definition made for "D"; flags 0x1802: one staff (2)
# with the individual positioning it had.
check record otDY 7 0 : 11 0 168 1 0 6146
expect check ok
quit
