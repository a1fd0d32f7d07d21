# The shipped 32-bit build in one short run: the 32-bit host loads both 32-bit
# plug-ins and each answers as it does in the full suite.  The test command
# runs this under emulation on machines whose kernel runs no 32-bit program,
# where the full suite runs on the 64-bit build of the same sources.
clearkey "Software\\Corda"
version 0x0A000000
plugins
expect plugin cordalib.fxt loaded: 1 items
expect plugin zeltosuite.fxt loaded: 6 items
open ../../samples/sample-score.zdoc
call cordalib.fxt pCORDA_HandShake i16 2 14
expect result pCORDA_HandShake 1
call cordalib.fxt pFTX_CountItems i16 1
expect result pFTX_CountItems 32
call cordalib.fxt pFTX_CountItems i16 2
expect result pFTX_CountItems 9
answer dialog "Corda - Control Panel" press 2
menu "Corda..."
expect dialog "Corda - Control Panel" -> press 2
answer msgbox OK
menu "&Text Block Manager..."
record SOMS 9 0
quit
