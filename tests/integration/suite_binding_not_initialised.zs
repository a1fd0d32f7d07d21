# A cordalib.fxt that the host did not initialise as its plug-in: the suite
# asks it first, tells the user once, and binds nothing more.
plugins $plugins\CordaFixtures\NotInitialised
expect plugin cordalib.fxt loaded: 0 items
expect plugin zeltosuite.fxt loaded: 6 items
open ../../samples/sample-score.zdoc
log clear
answer msgbox OK
menu "Zelto! Lite - &Dialog Enhancer [v 0.17c]..."
expect msgbox "Corda Load Error" "The Corda plug-in is not placed in your Plug-in\x0Afolder for this version of Finale, which means that\x0Ait cannot be called correctly.\x0A\x0APlease exit Finale, correct the problem and restart." -> OK
sequence cordalib.fxt FixtureLog
  pCORDA_InitByFinale -> 0
end
menu "Zelto! Lite - &Dialog Enhancer [v 0.17c]..."
sequence cordalib.fxt FixtureLog
  pCORDA_InitByFinale -> 0
end
sequence calls
end
quit
