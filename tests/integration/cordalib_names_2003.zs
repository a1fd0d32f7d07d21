# cordalib's instrument lists, names and text blocks in a host of 2003, called
# on the sample scores the way a sibling plug-in calls them.  Codes and
# numbers written through pointers come back in out: (99: not written).
clearkey "Software\\Corda"
version 0x08000000
plugins
open ../../samples/sample-score.zdoc
call cordalib.fxt pCORDA_HandShake i16 2 14
expect result pCORDA_HandShake 1

# Lists: 0 the score (staves 1-9), 3 system 3's own list (4-9), -8 the parts,
# staff sets 1-3 = lists -36..-34.
call cordalib.fxt pFTX_GetInstrumentList i16 1 0
expect result pFTX_GetInstrumentList 0
call cordalib.fxt pFTX_GetInstrumentList i16 2 3
expect result pFTX_GetInstrumentList 3
call cordalib.fxt pFTX_GetInstrumentList i16 2 4
expect result pFTX_GetInstrumentList -1
call cordalib.fxt pFTX_GetInstrumentList i16 3 0
expect result pFTX_GetInstrumentList -8
call cordalib.fxt pFTX_GetInstrumentList i16 4 3
expect result pFTX_GetInstrumentList -34
call cordalib.fxt pFTX_GetInstrumentList i16 4 4
expect result pFTX_GetInstrumentList -1
call cordalib.fxt pFTX_GetInstrumentList i16 5 1
expect result pFTX_GetInstrumentList -1
call cordalib.fxt pFTX_CountInstruments i16 0 1
expect result pFTX_CountInstruments 9
call cordalib.fxt pFTX_CountInstruments i16 0 0
expect result pFTX_CountInstruments 8
call cordalib.fxt pFTX_CountInstruments i16 -30 1
expect result pFTX_CountInstruments -1
call cordalib.fxt pFTX_NextInstrument i16 4 0
expect result pFTX_NextInstrument 5
call cordalib.fxt pFTX_NextInstrument i16 9 0
expect result pFTX_NextInstrument 0
call cordalib.fxt pFTX_NextInstrument i16 1 3
expect result pFTX_NextInstrument -1
call cordalib.fxt pFTX_PrevInstrument i16 4 3
expect result pFTX_PrevInstrument 0
call cordalib.fxt pFTX_PrevInstrument i16 5 -35
expect result pFTX_PrevInstrument 4
call cordalib.fxt pFTX_IsWithinInstRange i16 5 4 6 0
expect result pFTX_IsWithinInstRange 1
call cordalib.fxt pFTX_IsWithinInstRange i16 7 4 6 0
expect result pFTX_IsWithinInstRange 0
call cordalib.fxt pFTX_GetIUListForSystem i16 3
expect result pFTX_GetIUListForSystem 3
call cordalib.fxt pFTX_GetIUListForSystem i16 1
expect result pFTX_GetIUListForSystem 0
call cordalib.fxt pFTX_GetIUListForSystem i16 99
expect result pFTX_GetIUListForSystem -1

# Staff names: own names with carets stripped, group names with part numbers
# for unnamed staves, the numbered fallback and the hidden mark.
call cordalib.fxt pFTX_GetInstName text 1
expect result pFTX_GetInstName "Flute"
call cordalib.fxt pFTX_GetInstName text 8
expect result pFTX_GetInstName ""
call cordalib.fxt pFTX_GetInstNameInIUList text 8 1 0 0
expect result pFTX_GetInstNameInIUList "Piano [upper staff]"
call cordalib.fxt pFTX_GetInstNameInIUList text 9 1 3 0
expect result pFTX_GetInstNameInIUList "Piano [lower staff]"
call cordalib.fxt pFTX_GetInstNameInIUList text 9 0 0 0
expect result pFTX_GetInstNameInIUList "Staff #9"
call cordalib.fxt pFTX_GetInstNameInIUList text 1 1 0 1
expect result pFTX_GetInstNameInIUList "Flute (hidden)"
call cordalib.fxt pFTX_GetInstNameInIUList text 42 1 0 1
expect result pFTX_GetInstNameInIUList ""

# Group names and where they came from.
call cordalib.fxt pFTX_GetGroupName text 1 0 null out:99
expect result pFTX_GetGroupName "Violins"
expect out 4 1
call cordalib.fxt pFTX_GetGroupName text 3 0 null out:99
expect result pFTX_GetGroupName "[Violin 1...Viola]"
expect out 4 3
call cordalib.fxt pFTX_GetGroupName text 4 0 null out:99
expect result pFTX_GetGroupName ""
expect out 4 0
call cordalib.fxt pFTX_GetGroupName text 9 9 bytes:0400060000000000000000000000000000000000000010000000000000000000 null
expect result pFTX_GetGroupName "Vlns."

# List texts of staff sets and systems.
call cordalib.fxt pFTX_GetStaffsetName text 3 0 30 out:99
expect result pFTX_GetStaffsetName "#3. [Flute, Clarinet]"
expect out 4 0
call cordalib.fxt pFTX_GetStaffsetName text 3 0x10 30 null
expect result pFTX_GetStaffsetName "#3. [Flute, Oboe, Clarinet]"
call cordalib.fxt pFTX_GetStaffsetName text 2 0x30 40 null
expect result pFTX_GetStaffsetName "#2. [Violin (*2), Violin 3, Viola]"
call cordalib.fxt pFTX_GetStaffsetName text 2 0x3D 15 null
expect result pFTX_GetStaffsetName "2 Violi...Viola"
call cordalib.fxt pFTX_GetStaffsetName text 1 0 30 null
expect result pFTX_GetStaffsetName "#1. [Flute (hidden)]"
call cordalib.fxt pFTX_GetStaffsetName text 0 0x41 100 null
expect result pFTX_GetStaffsetName "0. [Flute, Piano [lower staff]]"
call cordalib.fxt pFTX_GetStaffsetName text 9 0 30 out:99
expect result pFTX_GetStaffsetName ""
expect out 4 4
call cordalib.fxt pFTX_GetStaffsetName text 3 0 14 out:99
expect out 4 4
call cordalib.fxt pFTX_GetStaffsetName text 3 0 101 out:99
expect out 4 4
call cordalib.fxt pFTX_GetStaffsetName text 4 0 30 out:99
expect result pFTX_GetStaffsetName ""
expect out 4 17
call cordalib.fxt pFTX_GetSystemName text 3 0x40 40 out:99
expect result pFTX_GetSystemName "#3. [Violin 1, Piano [lower staff]]"
expect out 4 0
call cordalib.fxt pFTX_GetSystemName text 1 0x10 60 out:99
expect result pFTX_GetSystemName "#1. [Flute, Oboe, Clarinet, Vio...Viola, Staff #8, Staff #9]"
call cordalib.fxt pFTX_GetSystemName text 9 0 30 out:99
expect out 4 4
call cordalib.fxt pFTX_GetSystemName text 0 0 30 out:99
expect out 4 4

# Text blocks: the raw text, stripped or not, and the 48-byte block record.
call cordalib.fxt pFTX_GetTextBlock text 1 1 buf:52
expect result pFTX_GetTextBlock "Flute"
expect buffer 3 02000000000000006400000000000010000000000000000000000000000000000000000000000000000000000000000000000000
call cordalib.fxt pFTX_GetTextBlock text 1 0 null
expect result pFTX_GetTextBlock "^font(Times New Roman,8192)^size(12)Flute"
call cordalib.fxt pFTX_GetTextBlock text 99 1 bytes:FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF
expect result pFTX_GetTextBlock ""
expect buffer 3 000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000FFFFFFFF
log clear

# Raw texts read into a caller's buffer are cut to its size and terminated;
# a negative size writes nothing, a null buffer only asks for the record.
call cordalib.fxt pFTX_GetRawText i16 8 buf:12 8 tag:txbl
expect result pFTX_GetRawText 1
expect buffer 2 56696F6C696E200000000000
call cordalib.fxt pFTX_GetRawText i16 8 buf:12 12 tag:txbl
expect buffer 2 56696F6C696E203100000000
call cordalib.fxt pFTX_GetRawText i16 8 bytes:AAAAAAAA -5 tag:txbl
expect result pFTX_GetRawText 1
expect buffer 2 AAAAAAAA
call cordalib.fxt pFTX_GetRawText i16 8 null 0 tag:txbl
expect result pFTX_GetRawText 1
call cordalib.fxt pFTX_GetRawText i16 99 buf:4 4 tag:txbl
expect result pFTX_GetRawText 0
log
expect log FX_LoadEData txbl 8 0 v=0x0B000000 size=8 got=9 -> 1
expect log FX_LoadEData txbl 8 0 v=0x0B000000 size=12 got=9 -> 1
expect log FX_LoadEData txbl 8 0 v=0x0B000000 size=0 got=9 -> 1
expect log FX_LoadEData txbl 8 0 v=0x0B000000 buffer=null size=0 got=9 -> 1
expect log FX_LoadEData txbl 99 0 v=0x0B000000 size=4 -> 0

# Carets stripped in place; each output holds the last argument before the text.
call cordalib.fxt pFTX_StripCarets i16 bytes:5E666F6E742854696D65732C34303936295E73697A652831322948656C6C6F5E5E796F750D0A746865726500 buf:64 buf:32 buf:32
expect result pFTX_StripCarets 0
expect buffer 1 48656C6C6F5E796F7520746865726500295E73697A652831322948656C6C6F5E5E796F750D0A746865726500
expect buffer 2 54696D65732C34303936000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000
expect buffer 3 3132000000000000000000000000000000000000000000000000000000000000
expect buffer 4 0000000000000000000000000000000000000000000000000000000000000000
call cordalib.fxt pFTX_StripCarets i16 bytes:5E73697A65283132295E73697A652831342948690000 null bytes:FFFFFFFFFFFFFFFF null
expect buffer 1 4869007A65283132295E73697A652831342948690000
expect buffer 3 313400FFFFFFFFFF
# A font argument longer than the font output (64 bytes) is cut there.
call cordalib.fxt pFTX_StripCarets i16 bytes:5E666F6E74284646464646464646464646464646464646464646464646464646464646464646464646464646464646464646464646464646464646464646464646464646464646464646464646464646464646464646297800 bytes:FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF null null
expect buffer 1 78006F6E74284646464646464646464646464646464646464646464646464646464646464646464646464646464646464646464646464646464646464646464646464646464646464646464646464646464646464646297800
expect buffer 2 46464646464646464646464646464646464646464646464646464646464646464646464646464646464646464646464646464646464646464646464646464600FFFFFFFF

# Writing: a new raw text, a new text block with a new raw text, and a block
# saved again with its text changed.  Numbers come back through the pointers.
call cordalib.fxt pFTX_SetRawText i16 out:65535 "Solo" tag:txbl
expect result pFTX_SetRawText 1
expect out 1 1
check record txbl 1 0 = "Solo\x00"
call cordalib.fxt pFTX_SetTextBlock i16 out:65535 bytes:FFFF00000000000064000000000000100000000000000000000000000000000000000000000000000000000000000000 "^size(10)Tutti"
expect result pFTX_SetTextBlock 1
expect out 1 26
expect buffer 2 1B0000000000000064000000000000100000000000000000000000000000000000000000000000000000000000000000
check record txbl 27 0 = "^size(10)Tutti\x00"
check record SOTX 26 0 : 27 0 0 0 100 0 0 4096 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0
call cordalib.fxt pFTX_GetTextBlock text 26 1 null
expect result pFTX_GetTextBlock "Tutti"
call cordalib.fxt pFTX_SetTextBlock i16 out:26 bytes:1B0000000000000064000000000000120000000000000000000000000000000000000000000000000000000000000000 "Tutti 2"
expect result pFTX_SetTextBlock 1
expect out 1 26
check record txbl 27 0 = "Tutti 2\x00"
check record SOTX 26 0 : 27 0 0 0 100 0 0 4608 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0
call cordalib.fxt pFTX_GetInstNameInIUList text 8 0 0 0
expect result pFTX_GetInstNameInIUList "Staff #8"

# A long staff name reaches a list text cut to its width.
call cordalib.fxt pFTX_SetRawText i16 out:8 "Violin 1 con sordino, divisi a tre, sul tasto, dolcissimo e molto espressivo" tag:txbl
call cordalib.fxt pFTX_GetStaffsetName text 2 0x10 40 null
expect result pFTX_GetStaffsetName "#2. [Violin 1 con sor...Violin 3, Viola]"
quit
