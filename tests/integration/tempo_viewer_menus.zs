# The Tempo Viewer's display settings and colours, chosen through its real
# popup menus: the background menu's toggles (kept while the plug-in runs,
# never written to the registry), an object colour and a column colour
# (checked in the menu the next time, for every row of that kind, after the
# window was opened again), and "Display in Document" moving the host's view
# to the marking's measure on the staff of slot 1.
plugins
open ../../samples/sample-score.zdoc
menu "Te&mpo Viewer..."
window "Tempo Viewer"

# The background menu with its defaults; "{ and }" reformats Start and To.
answer popup list "Start/End of Measure as { and }"
rightclick window 4 -4
expect popup item 0 "Detailed Information" 32807 checked
expect popup item 1 "Use Object Colors" 32808 checked
expect popup item 2 "Use Column Colors" 32809
expect popup item 3 "Start/End of Measure as { and }" 32810
expect popup separator 4
expect popup menu 5 "Zelto!"
expect popup item 5.0 "Home" 32813
expect popup item 5.1 "Support" 32814
expect popup item 5.2 "Tempo Manager" 32815
expect popup -> "Start/End of Measure as { and }"
rows TempoListView
expect row 2 "New tempo" "Text Expression (measure)" "1 {" "120" "" ""
expect row 4 "New tempo" "Shape Expression (note)" "7:3" "88" "" ""
expect row 5 "Rit/accel?" "Text Expression (measure)" "15:2" "??" "15 {" "??"
expect row 6 "Accel." "T.T. (Absolute)" "20 {" "60" "20:3" "80"

# The other three toggles: the detail area hides, object colours off, column
# colours on; the list's banner menu follows.
answer popup "Detailed Information"
rightclick window 4 -4
answer popup "Use Object Colors"
rightclick window 4 -4
answer popup "Use Column Colors"
rightclick window 4 -4
select rows TempoListView 6
read StartBeatStatic
expect read StartBeatStatic "Metronome: QUARTER NOTE" hidden
answer popup list
rightclick cell TempoListView 6 2
expect popup menu 3 "Object Color" grayed
expect popup item 3.2 "Red" 32774 checked
expect popup menu 4 "Column Color"
expect popup item 4.3 "Light Gray" 32790 checked
expect popup -> closed

# Kept when the window is closed (Escape) and opened again (and nothing is
# stored).
press escape
menu "Te&mpo Viewer..."
window "Tempo Viewer"
answer popup list
rightclick window 4 -4
expect popup item 0 "Detailed Information" 32807
expect popup item 1 "Use Object Colors" 32808
expect popup item 2 "Use Column Colors" 32809 checked
expect popup item 3 "Start/End of Measure as { and }" 32810 checked
expect popup -> closed
registry "Software\\RAZorezaz\\Zelto"
expect value "DlgEnhanceGeneral" binary 01000100000004000100010001000000010000000100010001000C0001000000000001000100

# A column colour: the column under the mouse (its menu is the second one,
# so the choice is named by a colour only it offers), checked there next
# time; the other columns keep theirs.
answer popup "White"
rightclick cell TempoListView 3 6
expect popup -> "White"
answer popup list
rightclick cell TempoListView 9 6
expect popup item 4.0 "White" 32787 checked
expect popup item 4.3 "Light Gray" 32790
expect popup -> closed
answer popup list
rightclick cell TempoListView 9 4
expect popup item 4.0 "White" 32787
expect popup item 4.3 "Light Gray" 32790 checked
expect popup -> closed

# Object colours back on.  "Blue" for a Tempo Tool marking colours every
# absolute marking (not the accelerando); a relative marking has no colour
# and ignores the choice.
answer popup "Use Object Colors"
rightclick window 4 -4
answer popup "Blue"
rightclick cell TempoListView 8 1
expect popup -> "Blue"
answer popup "Blue"
rightclick cell TempoListView 9 1
expect popup -> "Blue"
menu "Te&mpo Viewer..."
window "Tempo Viewer"
answer popup list
rightclick cell TempoListView 11 1
expect popup menu 3 "Object Color"
expect popup item 3.4 "Blue" 32776 checked
expect popup item 3.10 "Teal" 32782
expect popup -> closed
answer popup list
rightclick cell TempoListView 6 1
expect popup item 3.2 "Red" 32774 checked
expect popup item 3.4 "Blue" 32776
expect popup -> closed
answer popup list
rightclick cell TempoListView 9 1
expect popup item 3.0 "Black" 32772
expect popup item 3.4 "Blue" 32776
expect popup -> closed

# Display in Document: the marking's measure on the staff of slot 1; a
# gradual row offers its start and its end.
log clear
answer popup "Display in Document"
rightclick cell TempoListView 3 1
expect popup -> "Display in Document"
sequence calls
  FX_SlotToInst 0 1 v=0x0A010000 -> 1
  FX_ScrollTo 6 1 v=0x0A010000 page=1 -> 1
end
view
expect view page page 1 measure 6 staff 1
log clear
answer popup "Display End Point in Document"
rightclick cell TempoListView 5 1
expect popup -> "Display End Point in Document"
sequence calls
  FX_SlotToInst 0 1 v=0x0A010000 -> 1
  FX_ScrollTo 15 1 v=0x0A010000 page=2 -> 1
end
log clear
answer popup "Display Start Point in Document"
rightclick cell TempoListView 6 1
expect popup -> "Display Start Point in Document"
sequence calls
  FX_SlotToInst 0 1 v=0x0A010000 -> 1
  FX_ScrollTo 20 1 v=0x0A010000 page=2 -> 1
end
view
expect view page page 2 measure 20 staff 1
quit
