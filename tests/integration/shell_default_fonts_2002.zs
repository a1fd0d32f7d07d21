# Up to 2002 the host's "Select Default Fonts" (11708) opens the suite's
# Default Fonts window instead of the host's dialog: the message-filter hook takes the command out
# of the host's loop, asks for it as a host-context request, and the suite's
# own menu command (sent, on hosts up to 2003) brings the host back into the
# suite, where the request is served.  A request whose re-entry never reached
# the suite leaves nothing behind for a later invocation.
version 0x07000000
plugins
# No document yet: the menu commands are not known, the re-entry sends
# command 0, which the host ignores, and nothing is served.
commands clear
post 11708
sequence commands
  0 sent
end
# The user's next choice opens what was chosen, and nothing else.
new
commands clear
answer msgbox OK
menu "&Razo VERI..."
expect msgbox "Zelto! Lite" "Razo VERI is not available in this build." -> OK
sequence commands
  40002 posted
end
# Now the request reaches the suite through its first menu command.
answer msgbox OK
post 11708
expect msgbox "Zelto! Lite" "Default Fonts is not available in this build." -> OK
sequence commands
  40001 sent
end
answer msgbox OK
menu "&Text Block Manager..."
expect msgbox "Zelto! Lite" "Text Block Manager is not available in this build." -> OK
# Settings Transfer needs 2003.
answer msgbox OK
menu "&Settings Transfer..."
expect msgbox "Version Error" "This component is only supported by Finale 2003 and later versions." -> OK
quit
