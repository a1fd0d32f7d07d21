# cordalib's helpers for tool windows, inside the host: settings in the
# registry, the debug console, opening files, and how the window helpers
# refuse what they cannot use.  The helpers on real windows:
# tests/win32/cordalib_helpers_test.cpp.
plugins

# Settings: a stored value shorter than the buffer fills the rest with zeros.
call cordalib.fxt pFTXW_WriteSettings i16 bytes:00010203040506070809 10 "Software\\Zelto Tests\\cordalib" "Ten bytes"
expect result pFTXW_WriteSettings 1
call cordalib.fxt pFTXW_ReadSettings i16 bytes:ffffffffffffffffffffffffffffffff 16 "Software\\Zelto Tests\\cordalib" "Ten bytes"
expect result pFTXW_ReadSettings 1
expect buffer 1 00010203040506070809000000000000
# A failed read leaves the caller's defaults as they were: a value longer
# than the buffer, a missing value, a missing key.
call cordalib.fxt pFTXW_ReadSettings i16 bytes:a1a2a3a4 4 "Software\\Zelto Tests\\cordalib" "Ten bytes"
expect result pFTXW_ReadSettings 0
expect buffer 1 A1A2A3A4
call cordalib.fxt pFTXW_ReadSettings i16 bytes:a1a2a3a4 4 "Software\\Zelto Tests\\cordalib" "Never written"
expect result pFTXW_ReadSettings 0
expect buffer 1 A1A2A3A4
call cordalib.fxt pFTXW_ReadSettings i16 bytes:a1a2a3a4 4 "Software\\Zelto Tests\\no such key" "Ten bytes"
expect result pFTXW_ReadSettings 0
expect buffer 1 A1A2A3A4
# A value written again replaces the old one whole.
call cordalib.fxt pFTXW_WriteSettings i16 bytes:7f 1 "Software\\Zelto Tests\\cordalib" "Ten bytes"
expect result pFTXW_WriteSettings 1
call cordalib.fxt pFTXW_ReadSettings i16 bytes:a1a2a3a4 4 "Software\\Zelto Tests\\cordalib" "Ten bytes"
expect result pFTXW_ReadSettings 1
expect buffer 1 7F000000
# A write that fails says so; so do missing arguments.
call cordalib.fxt pFTXW_WriteSettings i16 bytes:01 1 "\\Zelto Tests" "Bad key"
expect result pFTXW_WriteSettings 0
call cordalib.fxt pFTXW_WriteSettings i16 null 4 "Software\\Zelto Tests\\cordalib" "No buffer"
expect result pFTXW_WriteSettings 0
call cordalib.fxt pFTXW_ReadSettings i16 null 4 "Software\\Zelto Tests\\cordalib" "Ten bytes"
expect result pFTXW_ReadSettings 0
call cordalib.fxt pFTXW_ReadSettings i16 bytes:a1a2a3a4 0 "Software\\Zelto Tests\\cordalib" "Ten bytes"
expect result pFTXW_ReadSettings 0
expect buffer 1 A1A2A3A4

# The debug console writes a copy of the text: the caller's text (here with
# an accented letter that the OEM code page writes differently) is unchanged.
call cordalib.fxt pFTX_printfOutput i16 bytes:436166e90a00
expect result pFTX_printfOutput 1
expect buffer 1 436166E90A00
call cordalib.fxt pFTX_printfOutput i16 null
expect result pFTX_printfOutput 2

# Opening a file that does not exist; no address at all.
call cordalib.fxt pFTX_LoadURL i16 "C:\\Zelto missing folder\\nothing.txt"
expect result pFTX_LoadURL 6
call cordalib.fxt pFTX_LoadURL i16 null
expect result pFTX_LoadURL 2

# No key is held while the script runs; the beep sounds.
call cordalib.fxt pFTX_KeyPressed i32
expect result pFTX_KeyPressed 0
call cordalib.fxt pFTX_ErrorBeep i32
expect result pFTX_ErrorBeep 1

# Focus goes back to the host only when asked or preferred (off by default).
call cordalib.fxt pFTX_SetFinaleInFocus u32 0
expect result pFTX_SetFinaleInFocus 0x00000000

# Collapse state: required; a handle that is no window is refused and
# forgotten (the handle word of the 14-byte state is cleared); restoring with
# another window than the collapsed one is refused and changes nothing; a
# fresh state has nothing to restore.
call cordalib.fxt pFTX_ToggleWindowSize i16 0 0 null 1
expect result pFTX_ToggleWindowSize 2
call cordalib.fxt pFTX_ToggleWindowSize i16 4 0 bytes:04000000010090010000c8000000 1
expect result pFTX_ToggleWindowSize 20
expect buffer 3 00000000010090010000C8000000
call cordalib.fxt pFTX_ToggleWindowSize i16 8 1 bytes:04000000010090010000c8000000 1
expect result pFTX_ToggleWindowSize 20
expect buffer 3 04000000010090010000C8000000
call cordalib.fxt pFTX_ToggleWindowSize i16 8 1 bytes:0000000000000000000000000000 1
expect result pFTX_ToggleWindowSize 0
expect buffer 3 0000000000000000000000000000

# Dialog positions and controls: pointers are required; a handle that is no
# window gives a failure and leaves the position as it was; positions not
# stored or off the screen are ignored.
call cordalib.fxt pFTX_GetDlgPos i16 4 null out:0
expect result pFTX_GetDlgPos 2
call cordalib.fxt pFTX_GetDlgPos i16 4 out:77 out:88
expect result pFTX_GetDlgPos 1
expect out 2 77
expect out 3 88
call cordalib.fxt pFTX_SetDlgPos i16 4 out:-32768 out:10
expect result pFTX_SetDlgPos 0
call cordalib.fxt pFTX_SetDlgPos i16 4 out:-5 out:10
expect result pFTX_SetDlgPos 0
call cordalib.fxt pFTX_SetDlgPos i16 4 out:10 out:10
expect result pFTX_SetDlgPos 1
call cordalib.fxt pFTX_GetControl u32 0 1
expect result pFTX_GetControl 0x00000000
call cordalib.fxt pFTX_ShowControl i32 0 1 1
expect result pFTX_ShowControl 0
call cordalib.fxt pFTX_ToggleCheckbox i16 0 5
expect result pFTX_ToggleCheckbox 2
# A check box is toggled through the host's dialog service, as a check-box
# value (kind 1): read 0, write 1.
log clear
call cordalib.fxt pFTX_ToggleCheckbox i16 4 5
expect result pFTX_ToggleCheckbox 0
log
expect log FX_GetDlgItemVal 5 v=0x0B000000 kind=1 -> 0
expect log FX_SetDlgItemVal 5 v=0x0B000000 kind=1 1 -> 0

# Accelerators: the dialog and the list are required, 1 to 100 controls.
call cordalib.fxt pFTXW_ResolveShortcuts i16 0 bytes:0a000000 1 0 1
expect result pFTXW_ResolveShortcuts 2
call cordalib.fxt pFTXW_ResolveShortcuts i16 4 null 1 0 1
expect result pFTXW_ResolveShortcuts 2
call cordalib.fxt pFTXW_ResolveShortcuts i16 4 bytes:0a000000 0 0 1
expect result pFTXW_ResolveShortcuts 13
call cordalib.fxt pFTXW_ResolveShortcuts i16 4 bytes:0a000000 101 0 1
expect result pFTXW_ResolveShortcuts 13
