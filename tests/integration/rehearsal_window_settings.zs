# The Rehearsal Figures settings kept across a plug-in restart: the options
# of the general popup in "RehearsalFiguresGeneral", the window's hints in
# "RehearsalFiguresVCL" (written at plug-in end while the window exists), and
# the multiple-delete question asked again whenever the window is made.
clearkey "Software\\RAZorezaz\\Zelto"
plugins
open ../../samples/sample-score.zdoc
menu "&Rehearsal Figures..."
window "Rehearsal Figures"
answer popup list
rightclick window -10 -10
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
unload
registry "Software\\RAZorezaz\\Zelto" "RehearsalFiguresGeneral"
registry "Software\\RAZorezaz\\Zelto" "RehearsalFiguresVCL"
plugins
open ../../samples/sample-score.zdoc
menu "&Rehearsal Figures..."
window "Rehearsal Figures"
answer popup list
rightclick window -10 -10
quit
