# cordalib's document queries on the sample scores, in a host of 2005: record
# counts and what they cost, systems on pages (with a page the host lays out
# on request), layout information and changes, the staff-system record in
# both layouts, measure texts, the view, and the record pass-throughs.
version 0x0A000000
plugins
expect plugin cordalib.fxt loaded: 1 items
open ../../samples/sample-score.zdoc

# ---- Counts: measures probed in steps of 10, then one by one; a repeated
# count costs two existence tests.
log clear
call cordalib.fxt pFTX_CountItems i16 1
expect result pFTX_CountItems 32
log
expect log FX_LoadEData SOMS 0 0 v=0x0B000000 buffer=null size=24 -> 0
expect log FX_LoadEData SOMS 1 0 v=0x0B000000 buffer=null size=24 got=24 -> 1
expect log FX_LoadEData SOMS 11 0 v=0x0B000000 buffer=null size=24 got=24 -> 1
expect log FX_LoadEData SOMS 21 0 v=0x0B000000 buffer=null size=24 got=24 -> 1
expect log FX_LoadEData SOMS 31 0 v=0x0B000000 buffer=null size=24 got=24 -> 1
expect log FX_LoadEData SOMS 41 0 v=0x0B000000 buffer=null size=24 -> 0
expect log FX_LoadEData SOMS 32 0 v=0x0B000000 buffer=null size=24 got=24 -> 1
expect log FX_LoadEData SOMS 33 0 v=0x0B000000 buffer=null size=24 -> 0
call cordalib.fxt pFTX_CountItems i16 1
expect result pFTX_CountItems 32
log
expect log FX_LoadEData SOMS 32 0 v=0x0B000000 buffer=null size=24 got=24 -> 1
expect log FX_LoadEData SOMS 33 0 v=0x0B000000 buffer=null size=24 -> 0
call cordalib.fxt pFTX_CountItems i16 2
expect result pFTX_CountItems 9
call cordalib.fxt pFTX_CountItems i16 3
expect result pFTX_CountItems 8
call cordalib.fxt pFTX_CountItems i16 4
expect result pFTX_CountItems 3
call cordalib.fxt pFTX_CountItems i16 5
expect result pFTX_CountItems 10
count "FX_LoadEData SODT 1 0 v=0x0B000000 size=14 got="
expect count "FX_LoadEData SODT 1 0 v=0x0B000000 size=14 got=" 1
call cordalib.fxt pFTX_CountItems i16 6
expect result pFTX_CountItems 2
call cordalib.fxt pFTX_CountItems i16 0
expect result pFTX_CountItems -1

# ---- Systems on pages.
call cordalib.fxt pFTX_SystemRangeOnPage i16 1 out:0 out:0
expect result pFTX_SystemRangeOnPage 0
expect out 2 1
expect out 3 3
call cordalib.fxt pFTX_SystemRangeOnPage i16 3 out:0 out:0
expect out 2 7
expect out 3 8
call cordalib.fxt pFTX_SystemRangeOnPage i16 4 out:9 out:9
expect result pFTX_SystemRangeOnPage 11
expect out 2 9
call cordalib.fxt pFTX_SystemRangeOnPage i16 1 null out:0
expect result pFTX_SystemRangeOnPage 2

# ---- Layout information (102 bytes, the size word first).  System 1 on page
# 1: distances, height 2352, spread 1968 over staves 2-9 of the score's
# list (the flute is hidden), measures 1-4, the page's values, width 1992.
call cordalib.fxt pFTX_GetLayoutInfo i16 1 bytes:660000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000 1
expect result pFTX_GetLayoutInfo 0
expect buffer 2 66002001000090000000E8FFFFFF30090000C0000000C0000000B0070000640000000000000000000000080001000800010004000400010090090000600C000064000000E0FEFFFF9000000070FFFFFF9000000070080000B00A0000010003000300C8070000
# System 7 on page 3, which is scaled (90 %); the system's 85 % narrows its width.
call cordalib.fxt pFTX_GetLayoutInfo i16 7 bytes:660000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000 1
expect buffer 2 66002001000024000000E8FFFFFF30090000C0000000C0000000B007000055000000000000000000000008000100080019001C000400030090090000600C00005A00010070FFFFFF9000000070FFFFFF9000000070080000400B0000070002000800FE060000
# System 3 has its own list (3: staves 4-9); no page asked for.
call cordalib.fxt pFTX_GetLayoutInfo i16 3 bytes:660000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000 0
expect buffer 2 66002001000024000000E8FFFFFF20070000F0000000C00000007005000064000000000001000000030006000000050009000C000400000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000
call cordalib.fxt pFTX_GetLayoutInfo i16 1 bytes:640000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000 0
expect result pFTX_GetLayoutInfo 13
call cordalib.fxt pFTX_GetLayoutInfo i16 9 bytes:660000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000 0
expect result pFTX_GetLayoutInfo 4

# ---- One layout value: page 2's word 14 halved; an unknown selector.
call cordalib.fxt pFTX_ChangeLayoutInfo i16 2 50 2 2 0
expect result pFTX_ChangeLayoutInfo 0
record SOPS 2 0
expect rec SOPS 2 0 : 3168 0 2448 0 4 0 -144 72 144 -144 100
call cordalib.fxt pFTX_ChangeLayoutInfo i16 1 10 2 1 0
expect result pFTX_ChangeLayoutInfo 0
record 0x4F025353 2 0
expect rec 0x4F025353 2 0 : -96 36 -24 -202 5 0 9 0 0 100 -288 96
call cordalib.fxt pFTX_ChangeLayoutInfo i16 12 1 1 0 0
expect result pFTX_ChangeLayoutInfo 3

# ---- The staff-system record in both layouts.  Before the handshake the old
# layout is made from the new record; after it the host's old record is read.
log clear
call cordalib.fxt pFTX_LoadStaffSystemSpec i16 3 buf:24 24 0x06000200
expect result pFTX_LoadStaffSystemSpec 1
expect buffer 2 88FF2400E8FF40FF090000400D00000000006400E0FE6000
call cordalib.fxt pFTX_LoadStaffSystemSpec i16 3 buf:20 20 0x05000005
expect buffer 2 E0FE2400E8FF40FF09000D000000000064000040
log
expect log FX_LoadEData 0x4F025353 3 0 v=0x0A000000 size=24 got=24 -> 1
expect log FX_LoadEData 0x4F025353 3 0 v=0x06000200 size=24 got=24 -> 1
call cordalib.fxt pCORDA_HandShake i16 2 14
log clear
call cordalib.fxt pFTX_LoadStaffSystemSpec i16 3 buf:20 20 0x05000005
expect buffer 2 E0FE2400E8FF40FF09000D000000000064000040
log
expect log FX_LoadEData SOSS 3 0 v=0x05000005 size=20 got=20 -> 1
call cordalib.fxt pFTX_LoadStaffSystemSpec i16 3 null 24 0x06000200
expect result pFTX_LoadStaffSystemSpec 1
call cordalib.fxt pFTX_LoadStaffSystemSpec i16 3 buf:24 20 0x06000200
expect result pFTX_LoadStaffSystemSpec 0
log clear
call cordalib.fxt pFTX_SaveStaffSystemSpec i16 4 bytes:A0FF2400E8FF38FF0D0000001100000000006400E0FE6000 24 0x06000200
expect result pFTX_SaveStaffSystemSpec 1
log
expect log FX_SaveEData 0x4F025353 4 0 v=0x0A000000 size=24 -> 1
record 0x4F025353 4 0
expect rec 0x4F025353 4 0 : -96 36 -24 -200 13 0 17 0 0 100 -288 96

# ---- Measure texts.  Region 1 shows measures 1-16, region 2 shows 17-32 as 17-32.
call cordalib.fxt pFTX_MeasureToString i16 20 buf:16
expect result pFTX_MeasureToString 0
expect buffer 2 32300000000000000000000000000000
call cordalib.fxt pFTX_MeasureToString i16 33 buf:16
expect result pFTX_MeasureToString 4
call cordalib.fxt pFTX_MeasureToString i16 1 null
expect result pFTX_MeasureToString 2
call cordalib.fxt pFTX_StringToMeasure i32 "20"
expect result pFTX_StringToMeasure 20
call cordalib.fxt pFTX_StringToMeasure i32 "#15"
expect result pFTX_StringToMeasure 15
call cordalib.fxt pFTX_StringToMeasure i32 "2:4"
expect result pFTX_StringToMeasure 0
call cordalib.fxt pFTX_StringToMeasure i32 "abc"
expect result pFTX_StringToMeasure 0
call cordalib.fxt pFTX_StringToMeasure i32 "12345678901234567890123:5"
expect result pFTX_StringToMeasure 0
call cordalib.fxt pFTX_StringToMeasure i32 "777777777777777777777777777777777777777777777777777777777777777777777777777777777777777777777777777777777777777777777777777777777777777777777777777777777777777777777777777777777777777777777777777777777777777777777777777777777777777777777777777777777777777777777777777777777777777777777777777777777777"
expect result pFTX_StringToMeasure 0

# ---- The view: page 1 in page view, then the scroll view at its first measure.
call cordalib.fxt pFTX_GetCurrentPage i16
expect result pFTX_GetCurrentPage 1
call cordalib.fxt pFTX_LeftmostMeasure i16
expect result pFTX_LeftmostMeasure 1
call cordalib.fxt pFTX_GetScrollViewMeasure i16
expect result pFTX_GetScrollViewMeasure 0
command 10602
call cordalib.fxt pFTX_GetCurrentPage i16
expect result pFTX_GetCurrentPage 0
call cordalib.fxt pFTX_GetScrollViewMeasure i16
expect result pFTX_GetScrollViewMeasure 1
call cordalib.fxt pFTX_LeftmostMeasure i16
expect result pFTX_LeftmostMeasure 1
command 10601

call cordalib.fxt pFTX_GetStaffEnduction i16 1 0
expect result pFTX_GetStaffEnduction 100
call FINALE.EXE FX_SaveEData i16 tag:dtLP nums:1,0 bytes:4B000000000000000000 10 0x0B000000
call cordalib.fxt pFTX_GetStaffEnduction i16 1 0
expect result pFTX_GetStaffEnduction 75
call cordalib.fxt pFTX_ExtractedPartIsUsed i16
expect result pFTX_ExtractedPartIsUsed 0

# ---- Record pass-throughs.  A buffer smaller than the record gets only
# what its size allows: the raw text is cut at 4 bytes, the fifth stays.
call cordalib.fxt pFTX_LoadOther i16 tag:txbl 3 0 bytes:EEEEEEEEEE 4
expect result pFTX_LoadOther 1
expect buffer 4 466C2E00EE
call cordalib.fxt pFTX_LoadDetail i16 tag:txbl 2 0 bytes:EEEEEEEEEE 4
expect buffer 4 5E666F6EEE
call cordalib.fxt pFTX_LoadOther i16 tag:SOMS 1 0 null 0
expect result pFTX_LoadOther 1
call cordalib.fxt pFTX_LoadOther i16 tag:SOMS 99 0 null 0
expect result pFTX_LoadOther 0
call cordalib.fxt pFTX_LoadOther i16 tag:SOMS 1 0 buf:24 -1
expect result pFTX_LoadOther 0
call cordalib.fxt pFTX_LoadGlobal i16 tag:ot23 -2 buf:12 12
expect result pFTX_LoadGlobal 1
log clear
call cordalib.fxt pFTX_SaveOther i16 tag:otGU 2 0 bytes:0100200000000000 8
expect result pFTX_SaveOther 1
log
expect log FX_SaveEData otGU 2 0 v=0x0B000000 size=8 -> 1
call cordalib.fxt pFTX_CreateOther i16 tag:otGU bytes:0200 bytes:FFFF bytes:0200300000000000 8
expect result pFTX_CreateOther 1
expect buffer 2 0200
expect buffer 3 0100
call cordalib.fxt pFTX_CreateOther i16 tag:SOMS bytes:FFFF bytes:0000 buf:24 24
expect buffer 2 2100
call cordalib.fxt pFTX_CreateOther i16 tag:SOMS null bytes:0000 buf:24 24
expect result pFTX_CreateOther 0
call cordalib.fxt pFTX_NextOther i16 tag:SOMS bytes:2000 bytes:0000 buf:24 24
expect result pFTX_NextOther 1
expect buffer 2 2100
call cordalib.fxt pFTX_DeleteOther i16 tag:SOMS 33 0
expect result pFTX_DeleteOther 1
check norecord SOMS 33 0
call cordalib.fxt pFTX_NextOther i16 tag:SOMS bytes:2000 bytes:0000 buf:24 24
expect result pFTX_NextOther 0
expect buffer 2 2000
call cordalib.fxt pFTX_PreviousOther i16 tag:SOMS bytes:0200 bytes:0000 buf:24 24
expect result pFTX_PreviousOther 1
expect buffer 2 0100
call cordalib.fxt pFTX_CreateEntryDetail i16 tag:edED out:5 bytes:FFFF bytes:07000000 4
expect result pFTX_CreateEntryDetail 1
expect out 2 5
expect buffer 3 0000
call cordalib.fxt pFTX_LoadEntryDetail i16 tag:edED 5 0 buf:4 4
expect buffer 4 07000000
call cordalib.fxt pFTX_SaveEntryDetail i16 tag:edED 5 0 bytes:08000000 4
record edED 5 0
expect rec edED 5 0 : 8 0
call cordalib.fxt pFTX_DeleteEntryDetail i16 tag:edED 5 0
expect result pFTX_DeleteEntryDetail 1
call cordalib.fxt pFTX_DeleteDetail i16 tag:otGU 2 0
expect result pFTX_DeleteDetail 1
call cordalib.fxt pFTX_SaveDetail i16 tag:otGU 2 0 null 8
expect result pFTX_SaveDetail 0

# ---- The second score: page 2 has no layout yet and gets it from the host
# when its systems are asked for; page 3 holds none.
open ../../samples/second-score.zdoc
log clear
call cordalib.fxt pFTX_SystemRangeOnPage i16 1 out:0 out:0
expect result pFTX_SystemRangeOnPage 0
expect out 2 1
expect out 3 3
count "FX_UpdateLayout 2 0 v=0x0B000000 first=4 -> 1"
expect count "FX_UpdateLayout 2 0 v=0x0B000000 first=4 -> 1" 1
record SOPS 2 0
expect rec SOPS 2 0 : 3368 0 2381 0 4 0 -120 120 120 -120 100
call cordalib.fxt pFTX_SystemRangeOnPage i16 2 out:0 out:0
expect out 2 4
expect out 3 5
call cordalib.fxt pFTX_SystemRangeOnPage i16 3 out:9 out:9
expect result pFTX_SystemRangeOnPage 0
expect out 2 0
expect out 3 0
call cordalib.fxt pFTX_MeasureToString i16 15 buf:16
expect buffer 2 323A3500000000000000000000000000
call cordalib.fxt pFTX_StringToMeasure i32 "2:5"
expect result pFTX_StringToMeasure 15
call cordalib.fxt pFTX_ExtractedPartIsUsed i16
expect result pFTX_ExtractedPartIsUsed 1
# Its parts list (-8) serves the systems: staves 1-5, spread 1248; system 4
# lies on page 2 now.
call cordalib.fxt pFTX_GetLayoutInfo i16 4 bytes:660000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000 1
expect result pFTX_GetLayoutInfo 0
expect buffer 2 6600F00000000000000000000000000600009000000090000000E004000064000000000000000000F8FF0500000004000D001000040002004D090000280D00006400000088FFFFFF7800000088FFFFFF780000005D080000380C00000400020005005D080000
