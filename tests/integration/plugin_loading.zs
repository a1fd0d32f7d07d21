# A host too new for the suite: its version call tells the user and refuses,
# and it is not loaded, while cordalib loads.  Withheld FX_ functions are
# missing to plug-ins.
version 0x0B000000
withhold FX_RedrawMusic
answer msgbox OK
plugins
expect plugin cordalib.fxt loaded: 1 items
expect msgbox "Compatibility error" "This version of Zelto! (v 0.17c) has not proven compatible with this Finale version.\x0A\x0APlease download a later version of Zelto! at:\x0Ahttps://www.razorezaz.example/zelto/download/" -> OK
expect plugin zeltosuite.fxt refused: version -1
lookup FINALE.EXE FX_RedrawMusic
expect lookup FINALE.EXE FX_RedrawMusic missing
lookup FINALE.EXE FX_LoadEData
expect lookup FINALE.EXE FX_LoadEData found
menus
expect item 5.0 "Corda..." 40000
fails version 0x09000000
expect failed: the host version is chosen before plug-ins load
quit
expect plugin cordalib.fxt terminated
