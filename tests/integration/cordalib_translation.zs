# cordalib's word translation, duration names and settings-file path,
# called inside the host as a client plug-in calls them.  The codes come back
# through out: (16 bits written into 99, so 99 means "not written").
clearkey "Software\\Corda"
plugins

# Word numbers in the count's form.
call cordalib.fxt pFTX_TranslateID text 303 2 0 out:99 0 null 0
expect result pFTX_TranslateID "measures"
expect out 4 0
call cordalib.fxt pFTX_TranslateID text 303 2 1 out:99 0 null 0
expect result pFTX_TranslateID "bars"
call cordalib.fxt pFTX_TranslateID text 304 0x7FFE 0 out:99 0 null 0
expect result pFTX_TranslateID "staff/ves"
call cordalib.fxt pFTX_TranslateID text 102 1 0 null 0 null 0
expect result pFTX_TranslateID "whole"
# 10000: the user's language (English [American] by default); 20000 without a
# window: the language whose text has the most characters.
call cordalib.fxt pFTX_TranslateID text 303 1 10000 null 0 null 0
expect result pFTX_TranslateID "measure"
call cordalib.fxt pFTX_TranslateID text 303 1 20000 null 0 null 0
expect result pFTX_TranslateID "comp\xE1s"
call cordalib.fxt pFTX_TranslateID text 999 1 0 out:99 0 null 0
expect result pFTX_TranslateID ""
expect out 4 17
call cordalib.fxt pFTX_TranslateID text 303 1 13 out:99 0 null 0
expect result pFTX_TranslateID ""
expect out 4 3

# Words and texts.
call cordalib.fxt pFTX_TranslateWord text "Measure" 2 2 0 out:99 null
expect result pFTX_TranslateWord "Takte"
expect out 5 0
call cordalib.fxt pFTX_TranslateWord text "Unknown" 2 2 0 out:99 null
expect result pFTX_TranslateWord "Unknown"
expect out 5 19
call cordalib.fxt pFTX_TranslateWord text null 2 2 0 out:99 null
expect out 5 2
call cordalib.fxt pFTX_TranslateString text "3 measures and 2 staves" 1 0 0 out:99 null
expect result pFTX_TranslateString "3 bars and 2 staves"
expect out 5 0
call cordalib.fxt pFTX_TranslateString text "3 measures" 2 0 1 null null
expect result pFTX_TranslateString "3 measures"

# Durations.
call cordalib.fxt pFTX_DurationString text 8 1536 1 0 out:99 null
expect result pFTX_DurationString "dotted quarter"
expect out 5 0
call cordalib.fxt pFTX_DurationString text 8 1536 1 3 null null
expect result pFTX_DurationString "semiminima col punto"
call cordalib.fxt pFTX_DurationString text 2 1536 3 0 null null
expect result pFTX_DurationString "3 dotted quarters"
call cordalib.fxt pFTX_DurationString text 2 1920 3 0 out:99 null
expect result pFTX_DurationString ""
expect out 5 19
call cordalib.fxt pFTX_SplitEDU i16 1792 buf:12 12
expect result pFTX_SplitEDU 0
expect buffer 2 000400000400020000000000
call cordalib.fxt pFTX_SplitEDU i16 1792 buf:12 16
expect result pFTX_SplitEDU 13
call cordalib.fxt pFTX_MakeEDU i32 bytes:000000000400010000000000 12 out:99
expect result pFTX_MakeEDU 1536
expect out 3 0
call cordalib.fxt pFTX_MakeEDU i32 bytes:e80300000400000000000000 12 out:99
expect result pFTX_MakeEDU 0
expect out 3 20

# The settings file: FINALE.INI beside FINALE.EXE (the path depends on the
# machine, so only the result is checked here; the rules are unit-tested).
call cordalib.fxt pFTXW_GetINIFileName i16 buf:260
expect result pFTXW_GetINIFileName 0
call cordalib.fxt pFTXW_GetINIFileName i16 null
expect result pFTXW_GetINIFileName 2
# Font annotations: FINALE.INI beside FINALE.EXE names samples/fan, whose
# files load in name order: Damaged.FAN (Arial, kept before the damage),
# EngraverSwapped.FAN (reversed byte order), Maestro.FAN.
call cordalib.fxt pFTX_GetFANInfo i32 0 0 out:99
expect result pFTX_GetFANInfo 3
expect out 3 0
call cordalib.fxt pFTX_GetFANInfo i32 4 1 out:99
expect result pFTX_GetFANInfo 3
call cordalib.fxt pFTX_GetFANInfo i32 4 3 out:99
expect result pFTX_GetFANInfo -1
expect out 3 4
call cordalib.fxt pFTX_GetFANExtendedInfo i16 2 buf:32 32 2
expect result pFTX_GetFANExtendedInfo 0
expect buffer 2 4D61657374726F00000000000000000000000000000000000000000000000000
call cordalib.fxt pFTX_GetFANExtendedInfo i16 1 buf:80 80 1
expect result pFTX_GetFANExtendedInfo 0
expect buffer 2 456E677261766572537761707065642E46414E00000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000
call cordalib.fxt pFTX_GetFANExtendedInfo i16 1 buf:79 79 1
expect result pFTX_GetFANExtendedInfo 13
# By the fonts of the current document: 0 Maestro, 1 Times New Roman, 3 EngraverFontSet.
open ../../samples/sample-score.zdoc
call cordalib.fxt pFTX_GetFANInfo i32 1 0 out:99
expect result pFTX_GetFANInfo 2
call cordalib.fxt pFTX_GetFANInfo i32 3 3 out:99
expect result pFTX_GetFANInfo 3
call cordalib.fxt pFTX_GetFANInfo i32 1 1 out:99
expect result pFTX_GetFANInfo -1
expect out 3 17
call cordalib.fxt pFTX_GetFANInfo i32 1 77 out:99
expect result pFTX_GetFANInfo -1
expect out 3 4
call cordalib.fxt pFTX_GetFANInfo i32 2 2 out:99
expect result pFTX_GetFANInfo 0
call cordalib.fxt pFTX_GetFANSlotInfo i16 0 207 buf:26 26
expect result pFTX_GetFANSlotInfo 0
expect buffer 3 CF0000000000E8FFFFFF46000000180000004600000000000000
call cordalib.fxt pFTX_GetFANSlotInfo i16 0 1 buf:26 26
expect result pFTX_GetFANSlotInfo 18
quit
