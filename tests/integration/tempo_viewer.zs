# The Tempo Viewer on the sample score: its rows in document order with the
# merged accelerando, the detail area of a merged row, its popup menus, and
# deletions: each one undoable host edit "Tempo Delete [Zelto!]" that removes
# the marking and leaves the dynamic at the same place; the initial tempo
# changes nothing; rows that cannot be deleted are counted.
plugins
expect plugin cordalib.fxt loaded: 1 items
expect plugin zeltosuite.fxt loaded: 6 items
open ../../samples/sample-score.zdoc
expect document 1 "C:\\Scores\\Sample Score.MUS" current
# "mf" (expression 1) at measure 1, beat 1, beside "Allegro" (expression 3).
call FINALE.EXE FX_SaveEData i16 tag:otDY nums:1,1 bytes:01000000A800000000000000 12 0x0A010000
expect result FX_SaveEData 1
menu "Te&mpo Viewer..."
expect menu "Te&mpo Viewer..." command 40005
window "Tempo Viewer"
expect window "Tempo Viewer v 0.17c" TTempoForm
rows TempoListView
expect columns "Type" "Method" "Start" "Tempo" "To" "End"
expect row 1 "Initial Tempo" "" "" "96" "" ""
expect row 2 "New tempo" "Text Expression (measure)" "1:1" "120" "" ""
expect row 3 "New tempo" "Text Expression (note)" "6:1" "76" "" ""
expect row 4 "New tempo" "Shape Expression (note)" "7:3" "88" "" ""
expect row 5 "Rit/accel?" "Text Expression (measure)" "15:2" "??" "15:1" "??"
expect row 6 "Accel." "T.T. (Absolute)" "20:1" "60" "20:3" "80"
expect row 7 "New tempo" "Shape Expression (measure)" "21:1" "108" "" ""
expect row 8 "New tempo" "T.T. (Absolute)" "22:1" "100" "" ""
expect row 9 "New relative tempo" "T.T. (Relative)" "23:1" "??" "" ""
expect row 10 "New tempo" "T.T. (Absolute)" "24:1" "90" "" ""
expect row 11 "New tempo" "T.T. (Absolute)" "24:3.92" "96" "" ""
expect row 12 "Rit." "T.T. (Absolute)" "27:1" "120" "27:2" "100"

# The accelerando of three markings: its details.
select rows TempoListView 6
read StartBeatStatic
expect read StartBeatStatic "Metronome: QUARTER NOTE"
read ElementCountStatic
expect read ElementCountStatic "3"
read EndBeatStatic
expect read EndBeatStatic "End Metronome: QUARTER NOTE"
read ExactTempoStatic
expect read ExactTempoStatic "" hidden

# The list's banner menu on the accelerando, then on a single element:
# object colours on, column colours off.
answer popup list
rightclick cell TempoListView 6 1
expect popup item 0 "Tempo List" 0 grayed
expect popup separator 1
expect popup item 2 "Delete" 32770
expect popup menu 3 "Object Color"
expect popup item 3.2 "Red" 32774 checked
expect popup menu 4 "Column Color" grayed
expect popup item 4.0 "White" 32787 checked
expect popup separator 5
expect popup item 6 "Display Start Point in Document" 32805
expect popup item 7 "Display End Point in Document" 32806
expect popup -> closed
answer popup list
rightclick cell TempoListView 2 3
expect popup item 0 "Tempo List" 0 grayed
expect popup separator 1
expect popup item 2 "Delete" 32770
expect popup menu 3 "Object Color"
expect popup item 3.7 "Dark Green" 32779 checked
expect popup menu 4 "Column Color" grayed
expect popup item 4.0 "White" 32787 checked
expect popup separator 5
expect popup item 6 "Display in Document" 32804
expect popup -> closed

# Delete "Allegro" with the Delete key: one edit, the "mf" beside it stays.
select rows TempoListView 2
log clear
press delete
sequence calls
  FX_LoadEData otDY 1 0
  FX_LoadEData SODT 3 0
  FX_StartFinaleEdit "Tempo Delete [Zelto!]"
  FX_DeleteEData otDY 1 0
  FX_EndFinaleEdit 1
  FX_RedrawMusic
end
edits
expect undo "Tempo Delete [Zelto!]"
record otDY 1 0
expect rec otDY 1 0 : 1 0 168 0 0 0
check norecord otDY 1 1
expect check ok

# Delete the two equal markings of measure 22 from the list's menu.
select rows TempoListView 7
answer popup "Delete"
rightclick cell TempoListView 7 1
expect popup -> "Delete"
check norecord otAC 22 0
expect check ok
edits
expect undo "Tempo Delete [Zelto!]"
expect undo "Tempo Delete [Zelto!]"

# Delete the accelerando of measure 20: the "mf" at its start stays.
select rows TempoListView 5
press delete
check norecord otAC 20 0
expect check ok
record otDY 20 0
expect rec otDY 20 0 : 1 0 -96 0 0 1024

# The initial tempo alone cannot be deleted; with a relative marking it
# leaves the list, the relative marking stays and nothing is edited.
select rows TempoListView 1
answer msgbox OK
press delete
expect msgbox "Delete Error" "You can't delete the initial tempo." -> OK
select rows TempoListView 1 6
answer msgbox Yes
answer msgbox OK
press delete
expect msgbox "Safety Question" "Do you want to delete all selected tempos?" -> Yes
expect msgbox "Delete Error" "1 item was not deleted." -> OK
rows TempoListView
expect columns "Type" "Method" "Start" "Tempo" "To" "End"
expect row 1 "New tempo" "Text Expression (note)" "6:1" "76" "" ""
expect row 2 "New tempo" "Shape Expression (note)" "7:3" "88" "" ""
expect row 3 "Rit/accel?" "Text Expression (measure)" "15:2" "??" "15:1" "??"
expect row 4 "New tempo" "Shape Expression (measure)" "21:1" "108" "" ""
expect row 5 "New relative tempo" "T.T. (Relative)" "23:1" "??" "" "" selected
expect row 6 "New tempo" "T.T. (Absolute)" "24:1" "90" "" ""
expect row 7 "New tempo" "T.T. (Absolute)" "24:3.92" "96" "" ""
expect row 8 "Rit." "T.T. (Absolute)" "27:1" "120" "27:2" "100"
edits
expect undo "Tempo Delete [Zelto!]"
expect undo "Tempo Delete [Zelto!]"
expect undo "Tempo Delete [Zelto!]"
record otAC 23 0
expect rec otAC 23 0 : 0 0 16 0 4915 1

# Ctrl+Z in the window is the host's undo: the last deletion comes back.
focus TempoListView
press ctrl+z
edits
expect undo "Tempo Delete [Zelto!]"
expect undo "Tempo Delete [Zelto!]"
expect redo "Tempo Delete [Zelto!]"
check record otAC 20 0 : 0 0 16 0 4096 0
check norecord otAC 22 0
quit

