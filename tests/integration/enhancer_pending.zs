# A command of the enhanced dialogs whose dispatch opens no enhanced dialog
# is dropped when the dispatch returns: "Apply Articulation" chosen inside
# "Transpose" opens while another dialog is enhanced, so it is not; later a
# host dialog opened without a command (a chooser) must not take its settings
# or a posted OK, even with Shift held.  A command outside the table clears
# the pending dialog too.
clearkey "Software\\RAZorezaz\\Zelto"
plugins
open ../../samples/sample-score.zdoc

# (opendialog: the nested dialog confirms itself, as no answer can be served
# from inside another one's.)
answer dialog "Transpose" run "opendialog 16016 1" press 2
menu "Transpose..."

# With Shift held an enhanced dialog would confirm itself at once; the
# chooser stays open for its answer.
hold shift
answer dialog "Text Expression Selection" press 2
call FINALE.EXE FX_SelectionDialog i16 window:main 4 out:1 out:0 0x0A010000
expect dialog "Text Expression Selection" -> press 2
release shift
