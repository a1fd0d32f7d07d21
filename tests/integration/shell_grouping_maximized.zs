# A document window maximised before the suite sees its first document
# window puts its system menu (an item without text) first on the menu bar:
# the plug-in menu is then the seventh top-level menu, and the grouping takes
# the suite's items from there (at position 5 it would find the Document
# menu and move nothing).  The new window comes up restored, so the bar has
# its usual positions again when it is listed.
version 0x0A000000
new
maximize
expect maximized 1
plugins
menus
expect menu 0 ""
expect menu 6 "&Plug-ins"
expect item 6.1 "Zelto! Lite - &Dialog Enhancer [v 0.17c]..." 40001
new
menus
expect menu 5 "&Plug-ins"
expect item 5.0 "Corda..." 40000
fails expect item 5.1 "Zelto! Lite - &Dialog Enhancer [v 0.17c]..." 40001
expect menu 8 "Zel&to! Lite"
expect item 8.0 "&Dialog Enhancer..." 40001
expect item 8.5 "&Settings Transfer..." 40006
answer msgbox OK
menu "&Razo VERI..."
expect msgbox "Zelto! Lite" "Razo VERI is not available in this build." -> OK
quit
