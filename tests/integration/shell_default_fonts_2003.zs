# From 2003 on the host's "Select Default Fonts" is the host's own: the
# command reaches the host's window as posted, and the suite opens nothing.
# Settings Transfer is offered.
version 0x08000000
plugins
new
commands clear
post 11708
sequence commands
  11708 posted
end
answer msgbox OK
menu "&Settings Transfer..."
expect msgbox "Zelto! Lite" "Settings Transfer is not available in this build." -> OK
quit
