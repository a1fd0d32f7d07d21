# A version 2 library without one export of the second group: the binding
# stops at it and names it, once; the suite opens nothing.
plugins $plugins\CordaFixtures\MissingExport
expect plugin cordalib.fxt loaded: 0 items
expect plugin zeltosuite.fxt loaded: 6 items
open ../../samples/sample-score.zdoc
log clear
answer msgbox OK
menu "Zelto! Lite - &Text Block Manager [v 0.17c]..."
expect msgbox "Corda Load Error" "A function in the Corda plug-in was not found.\x0AThis is a internal design error (and should 'never'\x0Ahappen in a perfect world).\x0A\x0ATo correct this, please download a newer version of\x0Athe Corda (or the calling plug-in).\x0A\x0AThe missing function was: pFTX_TranslateString" -> OK
sequence cordalib.fxt FixtureLog
  pCORDA_InitByFinale -> 1
  pCORDA_Version -> 2
end
menu "Zelto! Lite - &Text Block Manager [v 0.17c]..."
sequence cordalib.fxt FixtureLog
  pCORDA_InitByFinale -> 1
  pCORDA_Version -> 2
end
sequence calls
end
quit
