# The suite binds the real cordalib at the first command the host takes (its
# get-message hook sees the menu choice before the host dispatches it) and runs
# the handshake (2, 14) there and at every invocation before it answers.  On a
# 2001 host the library's handshake checks the host once, with the old
# staff-system layout: the call log shows it at the first tool chosen, before
# the suite's answer, and not again.
version 0x06000000
plugins
expect plugin cordalib.fxt loaded: 1 items
expect plugin zeltosuite.fxt loaded: 6 items
open ../../samples/sample-score.zdoc
log clear
answer msgbox OK
menu "&Text Block Manager..."
expect msgbox "Zelto! Lite" "Text Block Manager is not available in this build." -> OK
sequence calls
  FX_LoadEData SOSS 1 0 v=0x05000005 size=22
end
answer msgbox OK
menu "&Razo VERI..."
expect msgbox "Zelto! Lite" "Razo VERI is not available in this build." -> OK
sequence calls
end
quit
