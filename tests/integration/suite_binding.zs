# The suite binds the real cordalib at the first tool chosen and runs its
# handshake (2, 14) at every invocation before it answers.  On a 2001 host the
# library's handshake checks the host once, with the old staff-system layout:
# the call log shows it inside the first invocation, before the suite's
# answer, and not again.
version 0x06000000
plugins
expect plugin cordalib.fxt loaded: 1 items
expect plugin zeltosuite.fxt loaded: 6 items
open ../../samples/sample-score.zdoc
log clear
answer msgbox OK
menu "Zelto! Lite - Te&mpo Viewer [v 0.17c]..."
expect msgbox "Finale" "Tempo Viewer is not available in this build." -> OK
sequence calls
  FX_LoadEData SOSS 1 0 v=0x05000005 size=22
  FX_AlertMessage 0 0 0 "Tempo Viewer is not available in this build."
end
answer msgbox OK
menu "Zelto! Lite - &Razo VERI [v 0.17c]..."
expect msgbox "Finale" "Razo VERI is not available in this build." -> OK
sequence calls
  FX_AlertMessage 0 0 0 "Razo VERI is not available in this build."
end
quit
