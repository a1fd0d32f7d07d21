# Both plug-ins load from the plug-in folder in sorted order, put their items
# in the plug-in menu, answer invocations, and terminate at the end.
version 0x0A000000
plugins
expect plugin cordalib.fxt loaded: 1 items
expect plugin zeltosuite.fxt loaded: 6 items
menus
expect item 5.0 "Corda..." 40000
expect item 5.1 "Zelto! Lite - &Dialog Enhancer [v 0.17c]..." 40001
expect item 5.6 "Zelto! Lite - &Settings Transfer [v 0.17c]..." 40006
open ../../samples/sample-score.zdoc
answer dialog "Corda - Control Panel" press 2
menu "Corda..."
expect dialog "Corda - Control Panel" -> press 2
answer msgbox OK
menu "&Text Block Manager..."
expect msgbox "Zelto! Lite" "Text Block Manager is not available in this build." -> OK
quit
