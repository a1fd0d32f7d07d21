# The suite alone in its folder: no cordalib.fxt to bind.  The first tool
# chosen tells the user and opens nothing; the binding is tried again at the
# next choice, which fails the same way and does not tell again.
plugins $plugins\CordaFixtures\NoLibrary
expect plugin zeltosuite.fxt loaded: 6 items
open ../../samples/sample-score.zdoc
log clear
answer msgbox OK
menu "Te&mpo Viewer..."
expect msgbox "Corda Load Error" "The Corda Plug-in (cordalib.fxt) could not be found.\x0A\x0AIf you don't have this file, you should be able to\x0Adownload it from the same location as where you got\x0Athis plug-in." -> OK
menu "&Settings Transfer..."
menu "Te&mpo Viewer..."
sequence calls
end
quit
