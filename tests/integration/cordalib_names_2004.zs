# cordalib's names and text blocks in a host of 2004, where the text block
# record has a 48-byte layout for older callers and a 26-byte layout of its
# own.  The library reads and writes the 48-byte layout (its record layer
# passes version 0x08000000 for it); callers of 2004 see the 26-byte one, and
# neither layout loses what the other holds.
clearkey "Software\\Corda"
version 0x09000000
plugins
open ../../samples/sample-score.zdoc
call cordalib.fxt pCORDA_HandShake i16 2 14
expect result pCORDA_HandShake 1
log clear

call cordalib.fxt pFTX_GetTextBlock text 1 1 buf:48
expect result pFTX_GetTextBlock "Flute"
expect buffer 3 020000000000000064000000000000100000000000000000000000000000000000000000000000000000000000000000
log
expect log FX_LoadEData SOTX 1 0 v=0x08000000 size=48 got=48 -> 1
expect log FX_LoadEData txbl 2 0 v=0x0B000000 size=1000 got=42 -> 1

# The page text of block 21 (raw text 22): its 26-byte layout shares the raw
# text number; a caller of 2004 writes it and its own 24 bytes.
call cordalib.fxt pFTX_GetTextBlock text 21 0 buf:48
expect result pFTX_GetTextBlock "^font(Times New Roman,8192)^size(9)^copyright()"
expect buffer 3 1600000000000000640000000000021A0000200000008000000000000000000000000000000000000000000000000000
call FINALE.EXE FX_LoadEData i16 tag:SOTX nums:21,0 buf:26 out:26 0x0A010000
expect result FX_LoadEData 1
expect buffer 3 1600000000000000000000000000000000000000000000000000
expect out 4 26
call FINALE.EXE FX_SaveEData i16 tag:SOTX nums:21,0 bytes:1800ABABABABABABABABABABABABABABABABABABABABABABABAB 26 0x0A010000
expect result FX_SaveEData 1
call cordalib.fxt pFTX_GetTextBlock text 21 1 buf:48
expect result pFTX_GetTextBlock "Hello World"
expect buffer 3 1800000000000000640000000000021A0000200000008000000000000000000000000000000000000000000000000000
record SOTX 21 0
expect rec SOTX 21 0 : 24 0 0 0 100 0 0 6658 0 32 0 128 0 0 0 0 0 0 0 0 0 0 0 0 -21589 -21589 -21589 -21589 -21589 -21589 -21589 -21589 -21589 -21589 -21589 -21589

# The library's own write keeps the 2004 bytes.
log clear
call cordalib.fxt pFTX_SetTextBlock i16 out:21 bytes:180000000000000064000000000002180000200000008000000000000000000000000000000000000000000000000000 "Hello again"
expect result pFTX_SetTextBlock 1
log
expect log FX_SaveEData txbl 24 0 v=0x0B000000 size=12 -> 1
expect log FX_SaveEData SOTX 21 0 v=0x08000000 size=48 -> 1
check record SOTX 21 0 : 24 0 0 0 100 0 0 6146 0 32 0 128 0 0 0 0 0 0 0 0 0 0 0 0 -21589 -21589 -21589 -21589 -21589 -21589 -21589 -21589 -21589 -21589 -21589 -21589
call FINALE.EXE FX_LoadEData i16 tag:SOTX nums:21,0 buf:26 out:26 0x0A010000
expect buffer 3 1800ABABABABABABABABABABABABABABABABABABABABABABABAB
call cordalib.fxt pFTX_GetTextBlock text 21 1 null
expect result pFTX_GetTextBlock "Hello again"

# A new block made by the library has no 2004 bytes yet.
call cordalib.fxt pFTX_SetTextBlock i16 out:65535 bytes:FFFF00000000000064000000000000100000000000000000000000000000000000000000000000000000000000000000 "Coda"
expect out 1 26
check record SOTX 26 0 : 1 0 0 0 100 0 0 4096 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0
call FINALE.EXE FX_LoadEData i16 tag:SOTX nums:26,0 buf:26 out:26 0x0A010000
expect buffer 3 0100000000000000000000000000000000000000000000000000

# Names read the same as in older hosts.
call cordalib.fxt pFTX_GetInstNameInIUList text 8 1 0 0
expect result pFTX_GetInstNameInIUList "Piano [upper staff]"
call cordalib.fxt pFTX_GetStaffsetName text 2 0x30 40 null
expect result pFTX_GetStaffsetName "#2. [Violin (*2), Violin 3, Viola]"
call cordalib.fxt pFTX_GetSystemName text 3 0x40 40 null
expect result pFTX_GetSystemName "#3. [Violin 1, Piano [lower staff]]"

# The second score: a staff named "2" in the group "Violins", an unnamed staff
# in no group, and the parts list in use for systems without their own.
open ../../samples/second-score.zdoc
call cordalib.fxt pFTX_GetInstNameInIUList text 2 1 0 0
expect result pFTX_GetInstNameInIUList "Violins (2)"
call cordalib.fxt pFTX_GetInstNameInIUList text 2 0 0 0
expect result pFTX_GetInstNameInIUList "2"
call cordalib.fxt pFTX_GetInstNameInIUList text 5 1 0 1
expect result pFTX_GetInstNameInIUList "Staff #5"
call cordalib.fxt pFTX_GetIUListForSystem i16 1
expect result pFTX_GetIUListForSystem -8
call cordalib.fxt pFTX_GetSystemName text 1 0x40 30 out:99
expect result pFTX_GetSystemName "#1. [Violin 1, Staff #5]"
expect out 4 0
call cordalib.fxt pFTX_GetSystemName text 6 0 30 out:99
expect out 4 4
call cordalib.fxt pFTX_GetStaffsetName text 1 0x12 15 null
expect result pFTX_GetStaffsetName "[Viola, Violon]"
quit
