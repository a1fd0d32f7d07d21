# A version 2 library without one export of the second group: the binding
# stops at it and names it, once; the suite opens nothing.  Every command the
# host takes is a silent binding attempt of the suite's get-message hook
# too: the menu choice, then the invocation (which tells), then the box's
# own OK button.
plugins $plugins\CordaFixtures\MissingExport
expect plugin cordalib.fxt loaded: 0 items
expect plugin zeltosuite.fxt loaded: 6 items
open ../../samples/sample-score.zdoc
log clear
answer msgbox OK
menu "&Text Block Manager..."
expect msgbox "Corda Load Error" "A function in the Corda plug-in was not found.\x0AThis is a internal design error (and should 'never'\x0Ahappen in a perfect world).\x0A\x0ATo correct this, please download a newer version of\x0Athe Corda (or the calling plug-in).\x0A\x0AThe missing function was: pFTX_TranslateString" -> OK
sequence cordalib.fxt FixtureLog
  # the hook, at the menu command
  pCORDA_InitByFinale -> 1
  pCORDA_Version -> 2
  # the invocation
  pCORDA_InitByFinale -> 1
  pCORDA_Version -> 2
  # the hook, at the message box's OK
  pCORDA_InitByFinale -> 1
  pCORDA_Version -> 2
end
menu "&Text Block Manager..."
sequence cordalib.fxt FixtureLog
  pCORDA_InitByFinale -> 1
  pCORDA_Version -> 2
  pCORDA_InitByFinale -> 1
  pCORDA_Version -> 2
end
sequence calls
end
quit
