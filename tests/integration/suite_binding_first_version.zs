# A first-version library (1.50): it binds without the second export group,
# and it refuses the suite's handshake (2, 14), so no tool opens.  The suite
# shows no message of its own (the library answers a refusal with its own);
# a later choice does not ask the library again, and the binding is not
# repeated.
plugins $plugins\CordaFixtures\FirstVersion
expect plugin cordalib.fxt loaded: 0 items
expect plugin zeltosuite.fxt loaded: 6 items
open ../../samples/sample-score.zdoc
log clear
menu "&Rehearsal Figures..."
sequence cordalib.fxt FixtureLog
  pCORDA_InitByFinale -> 1
  pCORDA_Version -> 1
  pCORDA_HandShake 2 14 -> 0
end
menu "&Rehearsal Figures..."
sequence cordalib.fxt FixtureLog
end
sequence calls
end
quit
