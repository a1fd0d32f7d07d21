# The caption icon's menu on a host dialog: "Restore opened position" is
# grayed right after opening and enabled once the dialog was moved, and it
# takes the dialog back; "Center dialog" centres it; "Paste all settings"
# waits for a copy.  Then "Transpose", which keeps no sticky settings: its
# "Original/Default settings" is grayed, yet Copy, Paste and Revert work.
clearkey "Software\\RAZorezaz\\Zelto"
plugins
open ../../samples/sample-score.zdoc

answer dialog "Apply Articulation" position rightclick -31 11
answer popup list
answer dialog "Apply Articulation" move 100 90 rightclick -31 11
answer popup "Restore opened position"
answer dialog "Apply Articulation" position move 10 10 rightclick -31 11
answer popup "Center dialog"
answer dialog "Apply Articulation" position press 2
menu "Apply Articulation..."
# The host opens its dialogs centred on the screen.
expect position 471 405
expect popup item 0 "Center dialog" 100003
expect popup item 1 "Restore opened position" 100004 grayed
expect popup separator 2
expect popup item 3 "Revert settings" 100001
expect popup item 4 "Original/Default settings" 100002
expect popup separator 5
expect popup item 6 "Copy all settings" 100005
expect popup item 7 "Paste all settings" 100006 grayed
expect popup -> "Restore opened position"
expect popup -> "Center dialog"
expect dialog "Apply Articulation" -> position, press 2

answer dialog "Transpose" rightclick -31 11
answer popup list
answer dialog "Transpose" select 104 5 click 102 rightclick -31 11
answer popup "Copy all settings"
answer dialog "Transpose" rightclick -31 11
answer popup "Revert settings"
answer dialog "Transpose" read 102 read 104 rightclick -31 11
answer popup "Paste all settings"
answer dialog "Transpose" read 102 read 104 press 1
menu "Transpose..."
expect popup item 4 "Original/Default settings" 100002 grayed
expect read 102 "C&hromatically" unchecked
expect read 104 "Second" selected 2 "Second"
expect read 102 "C&hromatically" checked
expect read 104 "Fifth" selected 5 "Fifth"
# Confirmed, yet nothing sticks: the next opening shows the host's state.
answer dialog "Transpose" read 104 press 2
menu "Transpose..."
expect read 104 "Second" selected 2 "Second"
unload
# Only the copy is kept for the next session; no "Last" or "Original".
registry "Software\\RAZorezaz\\Zelto\\167772160\\Dlgs\\16026"
expect value "Paste" sz "R101,0\x0D\x0AR102,1\x0D\x0AD104,5\x0D\x0AR105,1\x0D\x0AR106,0\x0D\x0AE108,0\x0D\x0AC109,0\x0D\x0AC110,1\x0D\x0AC111,2\x0D\x0A"
registry "Software\\RAZorezaz\\Zelto\\167772160\\Dlgs\\16026" "Last"
expect value "Last" missing
registry "Software\\RAZorezaz\\Zelto\\167772160\\Dlgs\\16026" "Original"
expect value "Original" missing
