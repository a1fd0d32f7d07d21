# List views and tree views of a tool window: rows and nodes are listed with
# their texts, images, checks and selection; cells and nodes are clicked with
# the mouse; popup menus opened by a right-click are listed and answered from
# inside their menu loop; nodes are renamed in place and dragged.
plugins
menu "Window Probe..."
window "Window Probe"

rows ItemList
expect columns "Name" "Value"
expect row 1 "Tempo" "120" image 0 unchecked
expect row 2 "Key" "C major" image 1 checked
expect row 3 "Meter" "4/4" image 0 unchecked
select rows ItemList 1 3
rows ItemList
expect row 1 "Tempo" "120" image 0 unchecked selected
expect row 2 "Key" "C major" image 1 checked
expect row 3 "Meter" "4/4" image 0 unchecked selected
select rows ItemList none
rows ItemList
expect row 1 "Tempo" "120" image 0 unchecked
fails select rows ItemList 4
expect failed: list ItemList has no row 4 (it has 3)

click cell ItemList 2 2
doubleclick cell ItemList 3 1
sequence windowprobe.fxt WindowProbeLog
  click row 2 column 2
  click row 3 column 1
  double-click row 3 column 1
end
fails click cell ItemList 1 3
expect failed: list ItemList has no column 3

# A popup menu: listed, then an item of its submenu chosen with the keys.
answer popup list "Blue"
rightclick cell ItemList 1 1
expect popup item 0 "&Open" 201
expect popup separator 2
expect popup menu 3 "&Mark"
expect popup item 3.1 "&Blue" 204
expect popup item 4 "&Locked" 205 grayed
expect popup -> "Blue"
answer popup "Delete Row"
rightclick cell ItemList 2 1
answer popup
rightclick cell ItemList 1 1
expect popup -> closed
# The menu is worked with real keys (Down to the item, Right into a
# submenu, Return), which the window's keyboard hook sees.
sequence windowprobe.fxt WindowProbeLog
  key 0x28
  key 0x28
  key 0x28
  key 0x27
  key 0x28
  key 0x0D
  popup row 1 blue
  key 0x28
  key 0x28
  key 0x0D
  popup row 2 delete
  key 0x1B
  popup row 1 none
end
rows ItemList
expect row 2 "Meter" "4/4" image 0 unchecked

# Nodes by position or by the texts of their path.
nodes PartTree
expect node 1 "Strings" expanded
expect node 1.2 "Viola"
expect node 2.1 "Flute"
select node PartTree "Strings/Viola"
nodes PartTree
expect node 1.2 "Viola" selected
fails select node PartTree 3
expect failed: tree PartTree has no node 3
fails select node PartTree "Strings/Cello"
expect failed: tree PartTree has no node "Strings/Cello"

# Renaming edits the label in place; the owner may refuse it.
rename node PartTree 1.1 "Cello"
fails rename node PartTree 2 "Brass"
expect failed: tree PartTree refused to edit node 2
rename node PartTree 1.2 ""
nodes PartTree
expect node 1.1 "Cello"
expect node 1.2 "Viola" selected
sequence windowprobe.fxt WindowProbeLog
  node Viola by mouse
  node Violin
  key 0x0D
  rename Cello
  node Winds
  node Viola
  key 0x0D
  rename refused
end

# A drag: the owner captures the mouse and moves the node where it is dropped.
drag node PartTree "Winds/Flute" "Strings"
nodes PartTree
expect node 1.3 "Flute"
expect node 2 "Winds" expanded
sequence windowprobe.fxt WindowProbeLog
  drag Flute
  drop Flute onto Strings
end

# A node's popup menu.
answer popup "Open"
rightclick node PartTree 1.2
sequence windowprobe.fxt WindowProbeLog
  key 0x28
  key 0x0D
  popup node Viola open
end
