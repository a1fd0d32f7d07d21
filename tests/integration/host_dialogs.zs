# The host's own dialogs: opened by menu item, by posted and sent command and
# through FX_ExecuteMenuItem, by the numbers of the host year played (the
# 2002 host renumbers the Utilities commands; 16514 is "Apply Articulation"
# only up to 2001); File Info writes the score-information record on OK only.
version 0x07000000
open ../../samples/sample-score.zdoc

# Each way of opening, in the numbering of 2002.
answer dialog "Transpose" press 2
menu "Transpose..."
expect menu "Transpose..." command 16026
answer dialog "Apply Articulation" press 2
post 16016
answer dialog "Text Inserts" press 2
command 11745
answer dialog "Select Default Fonts" press 2
call FINALE.EXE FX_ExecuteMenuItem i16 11708 0x0A010000
expect result FX_ExecuteMenuItem 1
# The oldest number of a renumbered command opens nothing on this host.
post 16514
call FINALE.EXE FX_ExecuteMenuItem i16 35372 0x0A010000
expect result FX_ExecuteMenuItem 0

# File Info: Cancel keeps the record, OK writes the texts of edits 9-12.
answer dialog "File Info" type 9 "Changed" press 2
menu "File Info..."
scoreinfo
expect scoreinfo title "Sample Score" composer "A. N. Composer" copyright "\xA9 2005 Sample Editions" description ""
answer dialog "File Info" type 9 "Second Title" type 10 "B. Composer" type 12 "A test" press 1
menu "File Info..."
scoreinfo
expect scoreinfo title "Second Title" composer "B. Composer" copyright "\xA9 2005 Sample Editions" description "A test"
edits
expect undo "File Info"
