# A cordalib.fxt that the host did not initialise as its plug-in: the suite
# asks it first, tells the user once, and binds nothing more.  The suite's
# get-message hook tries too, silently, at every command the host takes (the
# menu choice, and the message box's OK).
plugins $plugins\CordaFixtures\NotInitialised
expect plugin cordalib.fxt loaded: 0 items
expect plugin zeltosuite.fxt loaded: 6 items
open ../../samples/sample-score.zdoc
log clear
answer msgbox OK
menu "&Dialog Enhancer..."
expect msgbox "Corda Load Error" "The Corda plug-in is not placed in your Plug-in\x0Afolder for this version of Finale, which means that\x0Ait cannot be called correctly.\x0A\x0APlease exit Finale, correct the problem and restart." -> OK
sequence cordalib.fxt FixtureLog
  pCORDA_InitByFinale -> 0
  pCORDA_InitByFinale -> 0
  pCORDA_InitByFinale -> 0
end
menu "&Dialog Enhancer..."
sequence cordalib.fxt FixtureLog
  pCORDA_InitByFinale -> 0
  pCORDA_InitByFinale -> 0
end
sequence calls
end
quit
