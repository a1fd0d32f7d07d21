# From 2003 on the host's "Select Default Fonts" (35372 there) is the host's
# own: the command reaches the host's window as posted and the host's dialog
# opens; the suite opens nothing.  Settings Transfer is offered.
version 0x08000000
plugins
new
commands clear
answer dialog "Select Default Fonts" press 2
post 35372
expect dialog "Select Default Fonts" -> press 2
sequence commands
  35372 posted
end
answer msgbox OK
menu "&Settings Transfer..."
expect msgbox "Zelto! Lite" "Settings Transfer is not available in this build." -> OK
quit
