# The style and sequence tree of Rehearsal Figures on the sample score: the
# demo styles on an empty registry, a style made active by a double-click (the
# figure list fills), the popup adapting to its node, the figures stored as a
# measure sequence, a folder made and renamed in place, nodes dragged within
# their branch and refused across, a deletion asked about through its real
# boxes, and the library kept across a plug-in restart.
clearkey "Software\\RAZorezaz\\Zelto"
plugins
expect plugin cordalib.fxt loaded: 1 items
expect plugin zeltosuite.fxt loaded: 6 items
open ../../samples/sample-score.zdoc
menu "&Rehearsal Figures..."
window "Rehearsal Figures"
nodes StyleMeasureTreeView
expect node 1 "Styles" state 11 selected expanded
expect node 1.1 "Demo Styles" state 3
expect node 1.1.1 "Arial Bold/Square" state 0
expect node 1.1.2 "Times/Circle" state 0
expect node 2 "Measure Sequences" state 12
read ActiveStyleStatic
expect read ActiveStyleStatic "Active Style: <NONE>"

# "Times/Circle" (a "/" in its name: reached by position) made active: the
# sample's two circled figures are listed.
doubleclick node StyleMeasureTreeView 1.1.2
nodes StyleMeasureTreeView
expect node 1.1.2 "Times/Circle" state 10 selected
rows FigureListView
expect row 1 "25" "1" "[List]: Strings" image -1
expect row 2 "29" "2" "[All Staves]" image -1
read ActiveStyleStatic
expect read ActiveStyleStatic "Active Style: Times/Circle"

# The popup on another style, then on the sequences' root: the banner and the
# items of the node's tree (command numbers left out: they follow the
# window's other menus).
answer popup list
rightclick node StyleMeasureTreeView 1.1.1
expect popup item 0 "Styles" 0 grayed
expect popup separator 5
expect popup menu 8 "Move"
expect popup separator 10
answer popup list
rightclick node StyleMeasureTreeView 2
expect popup item 0 "Measure Sequences" 0 grayed
expect popup separator 3
expect popup menu 5 "Move" grayed
expect popup separator 6

# The listed figures stored as a sequence named by its measures, left in
# name editing (Return keeps the name); a folder made and named in place.
answer popup "Store All Figures"
rightclick node StyleMeasureTreeView 2
press return
answer popup "New folder"
rightclick node StyleMeasureTreeView 2.1
press return
rename node StyleMeasureTreeView 2.2 "  Openings  "
nodes StyleMeasureTreeView
expect node 2 "Measure Sequences" state 12 expanded
expect node 2.1 "25 29" state 0
expect node 2.2 "Openings" state 7 selected

# A sequence dropped onto a folder goes in; a style dropped onto the other
# branch stays; a folder dropped onto the root goes first, and onto a style
# inside a folder next to that folder.  (Escape ends the new folder's name
# editing with its first name, and leaves the window open.)
drag node StyleMeasureTreeView 2.1 2.2
answer popup "New folder"
rightclick node StyleMeasureTreeView 1.1
press escape
drag node StyleMeasureTreeView 1.1.1 2
drag node StyleMeasureTreeView 1.2 1
nodes StyleMeasureTreeView
expect node 1.1 "Style Folder" state 3 selected
expect node 1.2 "Demo Styles" state 3 expanded
drag node StyleMeasureTreeView 1.1 1.2.1
nodes StyleMeasureTreeView
expect node 1 "Styles" state 11 expanded
expect node 1.1 "Demo Styles" state 3 expanded
expect node 1.1.1 "Arial Bold/Square" state 0
expect node 1.1.2 "Times/Circle" state 10
expect node 1.2 "Style Folder" state 3 selected
expect node 2 "Measure Sequences" state 12 expanded
expect node 2.1 "Openings" state 7 expanded
expect node 2.1.1 "25 29" state 0

# The folder holding the active style: both questions, the second refused,
# keep it; both answered Yes delete it and empty the list.
answer msgbox Yes
answer msgbox No
select node StyleMeasureTreeView 1.1
press delete
expect msgbox "Folder delete safety question" "Really delete the style folder with all its styles?" -> Yes
expect msgbox "Active Style safety question" "Really delete the currently active style?" -> No
nodes StyleMeasureTreeView
expect node 1.1 "Demo Styles" state 3 selected expanded
answer msgbox Yes
answer msgbox Yes
press delete
expect msgbox "Folder delete safety question" "Really delete the style folder with all its styles?" -> Yes
expect msgbox "Active Style safety question" "Really delete the currently active style?" -> Yes
rows FigureListView
expect columns "" "" "Assigned to"
fails expect row 1 "25" "1" "[List]: Strings" image -1
read ActiveStyleStatic
expect read ActiveStyleStatic "Active Style: <NONE>"
read NoActiveStyleStatic
expect read NoActiveStyleStatic "No style is currently active.\x0AActivate a style by double-clicking on it in the style tree view."

# Across a restart of the plug-ins the library is as it was left, without
# the demo styles coming back.
unload
plugins
menu "&Rehearsal Figures..."
window "Rehearsal Figures"
nodes StyleMeasureTreeView
expect node 1 "Styles" state 11 selected expanded
expect node 1.1 "Style Folder" state 3
expect node 2 "Measure Sequences" state 12 expanded
expect node 2.1 "Openings" state 7
expect node 2.1.1 "25 29" state 0
