# Styles of the Rehearsal Figures tree through the real style dialog on the
# sample score: "New Style..." copies the clicked style (Cancel keeps
# nothing), Insert makes a brand-new one, "Properties..." of the active style
# asks whether to reformat the listed figures, and "Convert Figures" says what
# it will convert before it does, then offers the style as the active one.
clearkey "Software\\RAZorezaz\\Zelto"
plugins
expect plugin cordalib.fxt loaded: 1 items
expect plugin zeltosuite.fxt loaded: 6 items
open ../../samples/sample-score.zdoc
menu "&Rehearsal Figures..."
window "Rehearsal Figures"

answer popup "New Style..."
answer dialog "Rehearsal Figure Style Definition" click CancelBtn
rightclick node StyleMeasureTreeView 1.1.2
nodes StyleMeasureTreeView
fails expect node 1.1.3 "Style" state 0
answer popup "New Style..."
answer dialog "Rehearsal Figure Style Definition" type FontSizeEdit "18" click OKBtn
rightclick node StyleMeasureTreeView 1.1.2
press return
select node StyleMeasureTreeView 1
answer dialog "Rehearsal Figure Style Definition" click OKBtn
press insert
press return
nodes StyleMeasureTreeView
expect node 1.1.2 "Times/Circle" state 0
expect node 1.1.3 "Style" state 0
expect node 1.2 "Style" state 0 selected

# "Times/Circle" active lists the sample's two figures; its properties
# changed and the figures left as they are (No): the list under the new
# definition is empty.
doubleclick node StyleMeasureTreeView 1.1.2
rows FigureListView
expect row 2 "29" "2" "[All Staves]" image -1
answer popup "Properties..."
answer dialog "Rehearsal Figure Style Definition" type FontSizeEdit "14" click OKBtn
answer msgbox No
rightclick node StyleMeasureTreeView 1.1.2
expect msgbox "Apply new style?" "Reformat the visible rehearsal figures to the new style definition?" -> No
rows FigureListView
fails expect row 1 "25" "1" "[List]: Strings" image -1
edits
fails expect undo "Rehearsal Figure Style Change [Zelto!]"

# Back to 16 points (no figure listed: no question), the figures listed
# again; converted to the copy (18 points) after the question, which is then
# made active.
answer popup "Properties..."
answer dialog "Rehearsal Figure Style Definition" type FontSizeEdit "16" click OKBtn
rightclick node StyleMeasureTreeView 1.1.2
rows FigureListView
answer popup "Convert Figures"
answer msgbox Yes
answer msgbox Yes
rightclick node StyleMeasureTreeView 1.1.3
expect msgbox "Change style?" "Convert all figures to this style?" -> Yes
expect msgbox "Activate?" "Activate the style?" -> Yes
edits
expect undo "Rehearsal Figures Style Convert [Zelto!]"
nodes StyleMeasureTreeView
expect node 1.1.2 "Times/Circle" state 0
expect node 1.1.3 "Style" state 10 selected
rows FigureListView
expect row 1 "25" "1" "[List]: Strings" image -1
expect row 2 "29" "2" "[All Staves]" image -1
read ActiveStyleStatic
expect read ActiveStyleStatic "Active Style: Style"
# The figures now show new definitions, of the copy (they are listed under it,
# 18 points); their places and assignments kept.
check record otDY 25 0 : 11 0 168 0 0 1
check record otDY 29 0 : 12 0 168 0 0 0

