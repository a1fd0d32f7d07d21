# The suite loaded by the Gantry loader (the stand-in Gantry.fxt, which loads
# it from its folder Loaded and passes every entry point on): its items carry
# their plain names, so the grouping finds none of its captions and leaves the
# plug-in menu alone, and a host-context request re-enters the suite directly
# instead of through a menu command.
version 0x07000000
plugins
expect plugin cordalib.fxt loaded: 1 items
expect plugin Gantry.fxt loaded: 6 items
menus
expect item 5.1 "Dialog Enhancer..." 40001
expect item 5.5 "Tempo Viewer..." 40005
new
menus
expect item 5.1 "Dialog Enhancer..." 40001
fails expect menu 8 "Zel&to! Lite"
answer msgbox OK
menu "Text Block Manager..."
expect msgbox "Zelto! Lite" "Text Block Manager is not available in this build." -> OK
# "Select Default Fonts" on a 2002 host: served without any command reaching
# the host's window.
commands clear
answer msgbox OK
post 11708
expect msgbox "Zelto! Lite" "Default Fonts is not available in this build." -> OK
sequence commands
end
quit
expect plugin Gantry.fxt terminated
