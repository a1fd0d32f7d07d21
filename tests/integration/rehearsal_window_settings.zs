# The Rehearsal Figures settings kept across a plug-in restart: the options
# of the general popup in "RehearsalFiguresGeneral", the window's hints in
# "RehearsalFiguresVCL" (written at plug-in end while the window exists), and
# the multiple-delete question asked again whenever the window is made.
clearkey "Software\\RAZorezaz\\Zelto"
plugins
open ../../samples/sample-score.zdoc
menu "&Rehearsal Figures..."
window "Rehearsal Figures"
answer popup "Autotrack Figure"
rightclick window -10 -10
answer popup "Safety Question on Multiple Delete"
rightclick window -10 -10
answer popup "Safety Question on Folder Delete"
rightclick window -10 -10
answer popup "Hints"
rightclick window -10 -10
answer popup list
rightclick window -10 -10
expect popup item 2 "Autotrack Figure" 32807 checked
expect popup item 3 "Safety Question on Multiple Delete" 32808
expect popup item 4 "Safety Question on Folder Delete" 32809
expect popup item 5 "Safety Question When Deleting Active Style" 32810 checked
expect popup item 7 "Hints" 32812
unload
# Offsets 0 (folder question off), 1 (multiple-delete question off), 458
# (autotrack on); the window at its designed place and size with its columns.
registry "Software\\RAZorezaz\\Zelto" "RehearsalFiguresGeneral"
expect value "RehearsalFiguresGeneral" binary 000001000000000000000000010001000000000000000000010001001400140000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000010000000000000001000000010001000100010000001400280001000100
registry "Software\\RAZorezaz\\Zelto" "RehearsalFiguresVCL"
expect value "RehearsalFiguresVCL" binary 000000000000000030020000900100003800000028000000640000000000
plugins
open ../../samples/sample-score.zdoc
menu "&Rehearsal Figures..."
window "Rehearsal Figures"
answer popup list
rightclick window -10 -10
expect popup item 2 "Autotrack Figure" 32807 checked
expect popup item 3 "Safety Question on Multiple Delete" 32808 checked
expect popup item 4 "Safety Question on Folder Delete" 32809
expect popup item 5 "Safety Question When Deleting Active Style" 32810 checked
expect popup item 7 "Hints" 32812
quit
