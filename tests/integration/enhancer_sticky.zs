# A host dialog enhanced by the suite remembers its settings and position
# from one opening to the next; a control numbered above 20000 is recorded
# but never put back.  The values reach the registry when the suite
# terminates: "Prefs" shared by all host versions, the snapshots under the
# host's version.
clearkey "Software\\RAZorezaz\\Zelto"
plugins
open ../../samples/sample-score.zdoc

# First opening: the host's own state; other settings chosen, moved, OK.
answer dialog "Apply Articulation" read 103 read 110 read 113 click 103 check 110 click 113 check 20110 move 160 120 press 1
menu "Apply Articulation..."
expect read 103 "Tenuto" unchecked
expect read 110 "Apply to &all notes in the region" unchecked
expect read 113 "&Below the staff" unchecked

# Second opening: the settings and the position come back.
answer dialog "Apply Articulation" read 101 read 103 read 110 read 112 read 113 read 20110 position press 2
menu "Apply Articulation..."
expect read 101 "Accent" unchecked
expect read 103 "Tenuto" checked
expect read 110 "Apply to &all notes in the region" checked
expect read 112 "&Above the staff" unchecked
expect read 113 "&Below the staff" checked
expect read 20110 "&Keep this dialog open" unchecked
expect position 160 120

unload
expect plugin zeltosuite.fxt terminated
# PositionMode 1, SettingsMode 1, Shift 1, Alt 1, 160, 120 (kept at Cancel too).
registry "Software\\RAZorezaz\\Zelto\\Dlgs\\16016"
expect value "Prefs" binary 010001000101A0007800
registry "Software\\RAZorezaz\\Zelto\\167772160\\Dlgs\\16016"
expect value "Last" sz "B101,0\x0D\x0AB102,0\x0D\x0AB103,1\x0D\x0AB104,0\x0D\x0AB105,0\x0D\x0AB106,0\x0D\x0AC110,1\x0D\x0AC111,1\x0D\x0AR112,0\x0D\x0AR113,1\x0D\x0AC20110,1\x0D\x0A"
expect value "Original" sz "B101,1\x0D\x0AB102,0\x0D\x0AB103,0\x0D\x0AB104,0\x0D\x0AB105,0\x0D\x0AB106,0\x0D\x0AC110,0\x0D\x0AC111,1\x0D\x0AR112,1\x0D\x0AR113,0\x0D\x0AC20110,0\x0D\x0A"
registry "Software\\RAZorezaz\\Zelto\\167772160\\Dlgs\\16016" "Paste"
expect value "Paste" missing
registry "Software\\RAZorezaz\\Zelto" "DlgEnhanceGeneral"
expect value "DlgEnhanceGeneral" binary 01000100000004000100010001000000010000000100010001000C0001000000000001000100
