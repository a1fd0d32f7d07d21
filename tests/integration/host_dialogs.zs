# The host's own dialogs: opened by menu item, by posted and sent command and
# through FX_ExecuteMenuItem, by the numbers of the host year played (the
# 2002 host renumbers the Utilities commands; 16514 is "Apply Articulation"
# only up to 2001); their controls of every kind read and set through the
# real windows and through FX_GetDlgItemVal / FX_SetDlgItemVal; File Info
# writes the score-information record on OK only; the choosers.
version 0x07000000
open ../../samples/sample-score.zdoc

# ---- Opening, in the numbering of 2002 ----------------------------------------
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
answer dialog "Document Options" press 2
menu "Document Options..."
expect menu "Document Options..." command 11711
# Numbers of other host years open nothing here (an unanswered dialog fails).
post 16514
post 35372
call FINALE.EXE FX_ExecuteMenuItem i16 35372 0x0A010000
expect result FX_ExecuteMenuItem 0
commands
expect command 16514 posted

# ---- Controls of every kind ---------------------------------------------------
# Document Options: 101 BS_AUTOCHECKBOX (checked), 102 BS_CHECKBOX (checked:
# the dialog steps it on a click), 103 BS_3STATE (0 -> 1 -> 2 by clicks),
# 104 BS_AUTO3STATE (2), 105/106 BS_RADIOBUTTON (the dialog moves the choice),
# 108 edit, 109 disabled edit, 110 combo box, 20101 a check box above 20000.
answer dialog "Document Options" read 101 click 102 read 102 click 103 read 103 click 103 read 103 click 106 read 105 read 106 read 108 read 109 read 110 read 20101 run "call FINALE.EXE FX_GetDlgItemVal i32 window:dialog 104 1 0x0A010000" run "call FINALE.EXE FX_GetDlgItemVal i32 window:dialog 103 1 0x0A010000" run "call FINALE.EXE FX_GetDlgItemVal i32 window:dialog 106 2 0x0A010000" run "call FINALE.EXE FX_GetDlgItemVal i32 window:dialog 110 0 0x0A010000" run "call FINALE.EXE FX_GetDlgItemVal i32 window:dialog 108 3 0x0A010000" run "call FINALE.EXE FX_SetDlgItemVal i16 window:dialog 110 0 3 0x0A010000" run "call FINALE.EXE FX_SetDlgItemVal i16 window:dialog 104 1 0 0x0A010000" run "call FINALE.EXE FX_SetDlgItemVal i16 window:dialog 20101 1 1 0x0A010000" run "call FINALE.EXE FX_SetDlgItemVal i16 window:dialog 105 2 1 0x0A010000" read 110 read 104 read 20101 read 105 press 2
post 11711
expect read 101 "&Display key changes" checked
expect read 102 "Show &courtesy clefs" unchecked
expect read 103 "&Mixed cautionaries" checked
expect read 103 "&Mixed cautionaries" indeterminate
expect read 105 "&Portrait" unchecked
expect read 106 "&Landscape" checked
expect read 108 "96"
expect read 109 "EVPU" disabled
expect read 110 "Default" selected 1 "Default"
expect read 20101 "&Keep settings for new documents" unchecked
expect result FX_GetDlgItemVal 2
expect result FX_GetDlgItemVal 1
expect result FX_GetDlgItemVal 1
expect result FX_GetDlgItemVal 1
expect result FX_GetDlgItemVal 96
expect read 110 "Spacious" selected 3 "Spacious"
expect read 104 "&Legacy spacing" unchecked
expect read 20101 "&Keep settings for new documents" checked
expect read 105 "&Portrait" checked

# Apply Articulation: 101..106 a palette of "KOBmpBtn" (a click selects one
# alone), 112/113 BS_AUTORADIOBUTTON; Fit Music: 106 a "KOBmpBtn" toggle.
answer dialog "Apply Articulation" controls click 103 read 101 read 103 run "call FINALE.EXE FX_GetDlgItemVal i32 window:dialog 103 1 0x0A010000" run "call FINALE.EXE FX_SetDlgItemVal i16 window:dialog 105 1 1 0x0A010000" read 105 click 113 read 112 read 113 press 2
post 16016
expect control 101 - KOBmpBtn "Accent"
expect read 101 "Accent" unchecked
expect read 103 "Tenuto" checked
expect result FX_GetDlgItemVal 1
expect read 105 "Fermata" checked
expect read 112 "&Above the staff" unchecked
expect read 113 "&Below the staff" checked
answer dialog "Fit Music" check 106 read 106 click 106 read 106 read 107 press 2
menu "Fit Music..."
expect read 106 "Lock" checked
expect read 106 "Lock" unchecked
expect read 107 "&Remove locks" unchecked disabled

# Text Inserts: the entry of combo box 6 is the insert static 7 shows.
answer dialog "Text Inserts" read 7 select 6 3 read 7 press 2
menu "Text Inserts..."
expect read 7 "[Sharp]"
expect read 7 "[Natural]"

# ---- File Info: Cancel keeps the record, OK writes edits 9-12 ------------------
answer dialog "File Info" read 9 type 9 "Changed" press 2
menu "File Info..."
expect read 9 "Sample Score"
scoreinfo
expect scoreinfo title "Sample Score" composer "A. N. Composer" copyright "\xA9 2005 Sample Editions" description ""
answer dialog "File Info" type 9 "Second Title" type 10 "B. Composer" type 12 "A test" press 1
menu "File Info..."
scoreinfo
expect scoreinfo title "Second Title" composer "B. Composer" copyright "\xA9 2005 Sample Editions" description "A test"
edits
expect undo "File Info"

# ---- Moving, the caption's menu, keys held while a dialog opens ----------------
# A right click in the caption opens its menu (the system menu here); its
# "Close" closes the dialog.
answer dialog "Transpose" move 40 50 position rightclick 20 8
answer popup "Close"
menu "Transpose..."
expect position 40 50
expect popup -> "Close"
# Keys held as a hand holds them: the key state the hooks read says so, on
# the host's loop and inside a dialog (down is negative; the low bit, the
# key's toggle, follows earlier presses).  Letting Alt go opens no menu.
hold shift
call user32.dll GetKeyState i16 16
fails expect result GetKeyState 0
fails expect result GetKeyState 1
release shift
call user32.dll GetKeyState i16 16
fails expect result GetKeyState -127
fails expect result GetKeyState -128
answer dialog "Transpose" hold alt run "call user32.dll GetKeyState i16 18" release alt press 2
post 16026
fails expect result GetKeyState 0
fails expect result GetKeyState 1
call user32.dll GetKeyState i16 18
fails expect result GetKeyState -127
fails expect result GetKeyState -128

# Opened many times in a row, each confirming itself (timing; the time printed
# differs from run to run); a number of another year opens none.
opendialog 16026 3
fails opendialog 16514 2
expect failed: command 16514 opened 0 of 2 dialogs

# ---- The choosers ---------------------------------------------------------------
# A definition by kind: the list holds the document's definitions of that
# kind (text expressions: SODT 1..9); the number edited or chosen is the value.
answer dialog "Text Expression Selection" read 103 select 101 3 read 103 press 1
call FINALE.EXE FX_SelectionDialog i16 window:main 4 out:1 out:0 0x0A010000
expect read 103 "1"
expect read 103 "3"
expect result FX_SelectionDialog 1
expect out 3 3
expect out 4 0
answer dialog "Articulation Selection" type 103 "7" click 104 press 2
call FINALE.EXE FX_SelectionDialog i16 window:main 1 out:2 out:0 0x0A010000
expect result FX_SelectionDialog 0
expect out 3 2
expect out 4 1
answer dialog "Chord Suffix Selection" press 2
call FINALE.EXE FX_SelectionDialog i16 window:main 2 out:1 out:0 0x0A010000
answer dialog "Shape Selection" press 2
call FINALE.EXE FX_SelectionDialog i16 window:main 3 out:1 out:0 0x0A010000
answer dialog "Executable Shape Selection" press 2
call FINALE.EXE FX_SelectionDialog i16 window:main 6 out:1 out:0 0x0A010000
answer dialog "Custom Line Selection" type 103 "4" press 1
call FINALE.EXE FX_SelectionDialog i16 window:main 7 out:1 out:0 0x0A010000
expect out 3 4
# A kind the host has no chooser for opens nothing.
call FINALE.EXE FX_SelectionDialog i16 window:main 5 out:1 out:0 0x0A010000
expect result FX_SelectionDialog 0
answer dialog "Expression Selection" select 101 2 press 1
call FINALE.EXE FX_SelectExpressionDialog i16 window:main out:1 out:0 buf:16 0x0A010000
expect out 2 2
# The font chooser on a 'pfdf' entry (font 0 "Maestro", 24, bold): Arial, 12,
# bold off, italic on; a size outside the bounds keeps it open.
answer dialog "Font" read 101 read 104 select 101 "Arial" type 103 "200" press 1 type 103 "12" uncheck 104 check 105 press 1
call FINALE.EXE FX_FontDialog i16 window:main bytes:000018000100 "AaBbCc" 6 100 0x0A010000
expect read 101 "Maestro" selected 1 "Maestro"
expect read 104 "&Bold" checked
expect result FX_FontDialog 1
expect buffer 2 02000C000200
answer dialog "Font" press 2
call FINALE.EXE FX_FontDialog i16 window:main bytes:000018000100 "AaBbCc" 0 0 0x0A010000
expect result FX_FontDialog 0
expect buffer 2 000018000100
log
expect log FX_FontDialog 0 24 1 v=0x0A010000 -> 0
