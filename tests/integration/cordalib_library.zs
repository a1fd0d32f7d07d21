# The library as a plug-in and as a library: one copy per host process, the
# handshake as the user sees it, the preferences block, host events reaching
# a registered callback, and the control panel raising exactly the event of
# the preference it changed.
clearkey "Software\\Corda"
version 0x0A000000
plugins
expect plugin cordalib.fxt loaded: 1 items
answer msgbox OK
plugins $plugins\SecondCopy
expect msgbox "Corda Plug-in Error" "Different versions/copies of the Corda plug-in\x0Ahave been found.\x0AThis copy will not be loaded.\x0A\x0ATo cure this error, please remove all but one copy\x0Aof the Corda plug-in." -> OK
expect plugin cordalib.fxt refused: init 0

call cordalib.fxt pCORDA_InitByFinale i16
expect result pCORDA_InitByFinale 1
call cordalib.fxt pCORDA_Version i32 out:0
expect result pCORDA_Version 2
expect out 1 14
call cordalib.fxt pFTX_FinaleVersion i32
expect result pFTX_FinaleVersion 2005
call cordalib.fxt pCORDA_HandShake i16 2 14
expect result pCORDA_HandShake 1
answer msgbox OK
call cordalib.fxt pCORDA_HandShake i16 2 -1
expect msgbox "Corda Version Mismatch" "This version of Corda is too old to support the\x0Afeatures you need for the required feature.\x0APlease download a newer version of the Corda plug-in.\x0ADirections on how to download a newer version should be\x0Aavailable at the same location where you downloaded this\x0Aplug-in.\x0A\x0AThe Corda version required is: 2 (Development Rev.)\x0AThe running Corda version is: 2.14" -> OK
expect result pCORDA_HandShake 0

# The preferences block, in the sizes a caller may ask for.
call cordalib.fxt pCORDA_GetGlobals i16 bytes:0A000000000000000000
expect result pCORDA_GetGlobals 13
expect buffer 1 0A000000000000000000
call cordalib.fxt pCORDA_GetGlobals i16 bytes:08000000000000000000000000000000
expect buffer 1 08000000010000000000000000000000

# Host events.
call cordalib.fxt pCORDA_SetNotifyHook i16 cb 1
expect result pCORDA_SetNotifyHook 1
call cordalib.fxt pCORDA_SetNotifyHook i16 cb 1
expect result pCORDA_SetNotifyHook 1
open ../../samples/sample-score.zdoc
menu "Centimeters"
expect callback 51 2 0300
command 10602
expect callback 54 2 0000
command 10601
expect callback 54 2 0100
activateapp 0
expect callback 55 2 0000
open ../../samples/second-score.zdoc
front 1
expect callback 53 0
close
close
expect callback 52 0

# The control panel: changing the language alone raises event 1, once.
answer dialog "Corda - Control Panel" select 108 3 press 1
menu "Corda..."
expect dialog "Corda - Control Panel" -> select 108 3, press 1
expect callback 1 2 0200
count "FX_Dialog 20128"
expect count "FX_Dialog 20128" 1
call cordalib.fxt pFTX_UserLanguage i16
expect result pFTX_UserLanguage 2
answer dialog "Corda - Control Panel" uncheck 105 press 2
menu "Corda..."
expect dialog "Corda - Control Panel" -> uncheck 105, press 2
call cordalib.fxt pFTX_NonFocusCollapse i16
expect result pFTX_NonFocusCollapse 1

call cordalib.fxt pCORDA_SetNotifyHook i16 cb 0
expect result pCORDA_SetNotifyHook 1
call cordalib.fxt pCORDA_SetNotifyHook i16 cb 0
expect result pCORDA_SetNotifyHook 0

# With Ctrl and Shift held the menu item opens the debug panel, which sends
# test events; an empty text with no numbered event chosen sends nothing.
call cordalib.fxt pCORDA_SetNotifyHook i16 cb 1
keys ctrl shift
answer dialog "Corda Debug Panel" click 104 click 108 type 107 "hello" click 108 type 107 "" click 108 press 1
menu "Corda..."
expect callback 103 0
expect callback 151 6 68656C6C6F00
expect dialog "Corda Debug Panel" -> click 104, click 108, type 107 "hello", click 108, type 107 "", click 108, press 1
keys none
count "FX_Dialog 20129"
expect count "FX_Dialog 20129" 1
call cordalib.fxt pFTX_IsPageView i16
expect result pFTX_IsPageView 0
