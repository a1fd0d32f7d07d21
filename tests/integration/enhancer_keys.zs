# Shift-bypass and Alt-revert on the host's dialogs, with keys held through
# the input queue as a hand holds them: Shift while the command is chosen
# confirms the dialog at once with its restored settings; Alt turns Cancel
# into "Revert", which puts back the opening state and leaves the dialog
# open; Alt with Shift lets Cancel close it.
clearkey "Software\\RAZorezaz\\Zelto"
plugins
open ../../samples/sample-score.zdoc

answer dialog "Apply Articulation" click 104 press 1
menu "Apply Articulation..."

# Shift held: no dialog to answer, and the restored state is stored again.
hold shift
menu "Apply Articulation..."
release shift
answer dialog "Apply Articulation" read 104 press 2
menu "Apply Articulation..."
expect read 104 "Marcato" checked

# Alt: "Revert" while held; Cancel puts the opening state back and stays.
# (The key is held again in the answer that presses Cancel: the display's
# keyboard sync may let a key go between two answers.)
answer dialog "Apply Articulation" click 106 check 110 hold alt
answer dialog "Apply Articulation" hold alt read 2 read 106 press 2 read 104 read 106 read 110 release alt
answer dialog "Apply Articulation" read 2 hold alt hold shift press 2
menu "Apply Articulation..."
expect read 2 "Revert"
expect read 106 "Trill" checked
expect read 104 "Marcato" checked
expect read 106 "Trill" unchecked
expect read 110 "Apply to &all notes in the region" unchecked
expect read 2 "Cancel"
release shift alt
