# The menu grouping: at the first document window the suite's six items move
# from the plug-in menu into "Zel&to! Lite" at the end of the menu bar, with
# their accelerated names; the command numbers stay, so the grouped items
# open the tools.  The grouping runs once: a second document changes nothing.
version 0x0A000000
plugins
menus
expect menu 5 "&Plug-ins"
expect item 5.0 "Corda..." 40000
expect item 5.1 "Zelto! Lite - &Dialog Enhancer [v 0.17c]..." 40001
expect item 5.5 "Zelto! Lite - Te&mpo Viewer [v 0.17c]..." 40005
expect item 5.6 "Zelto! Lite - &Settings Transfer [v 0.17c]..." 40006
fails expect menu 8 "Zel&to! Lite"
new
menus
expect item 5.0 "Corda..." 40000
fails expect item 5.1 "Zelto! Lite - &Dialog Enhancer [v 0.17c]..." 40001
expect menu 8 "Zel&to! Lite"
expect item 8.0 "&Dialog Enhancer..." 40001
expect item 8.1 "&Razo VERI..." 40002
expect item 8.2 "&Text Block Manager..." 40003
expect item 8.3 "&Rehearsal Figures..." 40004
expect item 8.4 "Te&mpo Viewer..." 40005
expect item 8.5 "&Settings Transfer..." 40006
new
menus
fails expect menu 9 "Zel&to! Lite"
answer msgbox OK
menu "&Text Block Manager..."
expect msgbox "Zelto! Lite" "Text Block Manager is not available in this build." -> OK
quit
