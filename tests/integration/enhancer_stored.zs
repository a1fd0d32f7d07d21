# What the suite finds stored at start-up: "Apply Articulation" with
# PositionMode 0 (its stored position is not read, not applied, and the icon
# menu's "Restore opened position" stays grayed after a move) and a "Last"
# snapshot of another host version whose identifiers name controls of other
# classes, a control past 20000 and none at all: only the lines that fit
# their control are applied, line by line.
clearkey "Software\\RAZorezaz\\Zelto"
call advapi32.dll RegSetKeyValueA i32 0x80000001 "Software\\RAZorezaz\\Zelto\\Dlgs\\16016" "Prefs" 3 bytes:00000100010164006400 10
expect result RegSetKeyValueA 0
call advapi32.dll RegSetKeyValueA i32 0x80000001 "Software\\RAZorezaz\\Zelto\\167772160\\Dlgs\\16016" "Last" 1 "C101,0\x0D\nB110,1\x0D\nR114,1\x0D\nE113,x\x0D\nC20110,1\x0D\nD999,2\x0D\nR113,1\x0D\n" 59
expect result RegSetKeyValueA 0
plugins
open ../../samples/sample-score.zdoc

answer dialog "Apply Articulation" read 101 read 110 read 112 read 113 read 114 read 20110 position move 50 60 rightclick -31 11
answer popup list
answer dialog "Apply Articulation" press 2
menu "Apply Articulation..."
expect read 101 "Accent" checked
expect read 110 "Apply to &all notes in the region" unchecked
expect read 112 "&Above the staff" checked
expect read 113 "&Below the staff" checked
expect read 114 "&Select..."
expect read 20110 "&Keep this dialog open" unchecked
expect position 471 405
expect popup item 1 "Restore opened position" 100004 grayed
unload
# The position is stored at Cancel whatever the mode; the mode stays 0.
registry "Software\\RAZorezaz\\Zelto\\Dlgs\\16016"
expect value "Prefs" binary 00000100010132003C00
