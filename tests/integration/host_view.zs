# The host's selection, staff slots, scrolling and measurement units, called as
# plug-ins call them: FX_GetCurERegions, FX_SlotToInst, FX_ScrollTo,
# FX_SetDlgItemUser and FX_GetDlgItemUser.
open ../../samples/sample-score.zdoc

# Nothing selected: the region record is all zeros (end measure 0).
call FINALE.EXE FX_GetCurERegions i16 null buf:20 null 0x0A010000
expect result FX_GetCurERegions 1
expect buffer 2 0000000000000000000000000000000000000000
select region 3:512 5:256 staves 2-4
expect selection 3:512 5:256 staves 2-4
call FINALE.EXE FX_GetCurERegions i16 buf:4 buf:20 buf:4 0x0A010000
expect buffer 1 00000000
expect buffer 2 0200000003000002000004000000050000010000
expect buffer 3 00000000
# Whole measures and every staff; the end of measure 10 (3/4) is 3072.
select region 9 10
expect selection 9:0 10:3072 staves 1-9
fails select region 5 3
expect failed: the end 3 lies before the start 5
fails select region 1 40
expect failed: the document has no measure 40
view
expect selection 9:0 10:3072 staves 1-9
select region none
call FINALE.EXE FX_GetCurERegions i16 null buf:20 null 0x0A010000
expect buffer 2 0000000000000000000000000000000000000000
log
expect log FX_GetCurERegions v=0x0A010000 none -> 1
expect log FX_GetCurERegions v=0x0A010000 3:512 5:256 staves 2-4 -> 1

# Slots: (list, slot), list 0 the score.  Slot 3 holds staff 3 in the sample;
# a slot rearranged to staff 7 reports 7; the order (slot, 0) finds nothing.
call FINALE.EXE FX_SlotToInst i16 0 3 0x0A010000
expect result FX_SlotToInst 3
call FINALE.EXE FX_SaveEData i16 tag:SOIu nums:0,2 bytes:070000000000000000000000 12 0x0A010000
call FINALE.EXE FX_SlotToInst i16 0 3 0x0A010000
expect result FX_SlotToInst 7
call FINALE.EXE FX_SlotToInst i16 3 0 0x0A010000
expect result FX_SlotToInst 0
call FINALE.EXE FX_SlotToInst i16 0 10 0x0A010000
expect result FX_SlotToInst 0
# Staff set 2 (list -35) starts with staff 4.
call FINALE.EXE FX_SlotToInst i16 -35 1 0x0A010000
expect result FX_SlotToInst 4

# Scrolling: (measure, staff).  The scroll bar moves to the measure, the page
# box to its page (measure 17 is in system 5, on page 2).
call FINALE.EXE FX_ScrollTo i16 17 4 0x0A010000
expect result FX_ScrollTo 1
view
expect view page page 2 measure 17 staff 4
call FINALE.EXE FX_GetCurrentWindowInfo i16 buf:276 0x0B000000
call FINALE.EXE FX_ScrollTo i16 0 1 0x0A010000
expect result FX_ScrollTo 0
call FINALE.EXE FX_ScrollTo i16 33 1 0x0A010000
expect result FX_ScrollTo 0
log
expect log FX_ScrollTo 17 4 v=0x0A010000 page=2 -> 1

# Lengths in the user's unit, into the page box of the document window.
view
expect unit 1
call FINALE.EXE FX_SetDlgItemUser i16 window:document/203 1005 0 double:-12.5 0x0A010000
expect result FX_SetDlgItemUser 1
call FINALE.EXE FX_GetDlgString i16 window:document/203 1005 buf:8 8 0x0B000000
expect buffer 3 2D31322E35000000
menu "Inches"
view
expect unit 2
call FINALE.EXE FX_SetDlgItemUser i16 window:document/203 1005 0 double:100 0x0A010000
call FINALE.EXE FX_GetDlgString i16 window:document/203 1005 buf:8 8 0x0B000000
expect buffer 3 302E333437320000
call FINALE.EXE FX_GetDlgItemUser i16 window:document/203 1005 0 double:0 0x0A010000
expect result FX_GetDlgItemUser 1
expect double 4 99.9936
# An explicit unit overrides the user's: 2.54 cm is 288 EVPU.
call FINALE.EXE FX_SetDlgString i16 window:document/203 1005 " 2.54 " 0x0B000000
call FINALE.EXE FX_GetDlgItemUser i16 window:document/203 1005 3 double:0 0x0A010000
expect double 4 288
# Text that is no length, an unknown unit, a missing control: 0, value untouched.
call FINALE.EXE FX_SetDlgString i16 window:document/203 1005 "1 in" 0x0B000000
call FINALE.EXE FX_GetDlgItemUser i16 window:document/203 1005 0 double:7 0x0A010000
expect result FX_GetDlgItemUser 0
expect double 4 7
call FINALE.EXE FX_SetDlgItemUser i16 window:document/203 1005 7 double:1 0x0A010000
expect result FX_SetDlgItemUser 0
call FINALE.EXE FX_GetDlgItemUser i16 window:document/203 4242 0 double:7 0x0A010000
expect result FX_GetDlgItemUser 0
menu "Spaces"
call FINALE.EXE FX_SetDlgItemUser i16 window:document/203 1005 0 double:30 0x0A010000
log
expect log FX_SetDlgItemUser 1005 v=0x0A010000 unit=0 30 "1.25" -> 1

# The unit is word 30 of the program's general options 'pfgp' (0, 0), 64
# bytes, the same in every document; a plug-in that saves it changes the unit.
call FINALE.EXE FX_LoadEData i16 tag:pfgp nums:0,0 buf:64 out:64 0x0A010000
expect result FX_LoadEData 1
expect buffer 3 00000000000000000000000000000000000000000000000000000000000006000000000000000000000000000000000000000000000000000000000000000000
new
call FINALE.EXE FX_SaveEData i16 tag:pfgp nums:0,0 bytes:00000000000000000000000000000000000000000000000000000000000004000000000000000000000000000000000000000000000000000000000000000000 64 0x0A010000
view
expect unit 4
front 1
call FINALE.EXE FX_SetDlgItemUser i16 window:document/203 1005 0 double:-2 0x0A010000
call FINALE.EXE FX_GetDlgString i16 window:document/203 1005 buf:8 8 0x0B000000
expect buffer 3 2D302E3500000000
