# cordalib's document queries in a host of 2000, whose system records have
# the old layout only: the new layout is made from them and from the first
# entry of the system's instrument list, and the system height has the
# formula of hosts before 2001 (spread + top + bottom, no list offset).
version 0x05000005
plugins
expect plugin cordalib.fxt loaded: 1 items
open ../../samples/sample-score.zdoc

call cordalib.fxt pFTX_CountItems i16 3
expect result pFTX_CountItems 8
call cordalib.fxt pFTX_GetLayoutInfo i16 1 bytes:660000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000 1
expect result pFTX_GetLayoutInfo 0
expect buffer 2 66002001000090000000E8FFFFFFD008000060000000C0000000B0070000640000000000000000000000080001000800010004000400010090090000600C000064000000E0FEFFFF9000000070FFFFFF9000000070080000B00A0000010003000300C8070000
log clear
call cordalib.fxt pFTX_LoadStaffSystemSpec i16 3 buf:24 24 0x06000200
expect buffer 2 88FF2400E8FF40FF090000400D00000000006400E0FE6000
log
expect log FX_LoadEData SOSS 3 0 v=0x0B000000 size=20 got=20 -> 1
expect log FX_LoadEData SOIu 3 0 v=0x0B000000 buffer=null size=24 got=24 -> 1
expect log FX_LoadEData SOIu 3 0 v=0x0B000000 size=24 got=24 -> 1
# S20 lives in the old layout's first word.
call cordalib.fxt pFTX_ChangeLayoutInfo i16 9 10 2 1 0
expect result pFTX_ChangeLayoutInfo 0
record 0x4F025353 2 0
expect rec 0x4F025353 2 0 : -96 36 -24 -192 5 0 9 0 0 100 -298 96
# Measure-number regions are option records (otMN) there; the sample has none.
log clear
call cordalib.fxt pFTX_MeasureToString i16 20 buf:16
expect buffer 2 32300000000000000000000000000000
count "FX_LoadEData otMN 1 0"
expect count "FX_LoadEData otMN 1 0" 1
