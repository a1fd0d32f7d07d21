# Menu commands reach FinaleExtensionInvoke by number from the menu (posted),
# from a sent WM_COMMAND and from FX_ExecuteMenuItem, which re-enters the host
# synchronously: the nested invocation's alert is answered inside the call,
# and the call log holds the outer call.
version 0x09000000
plugins
new
answer msgbox OK
log clear
call FINALE.EXE FX_ExecuteMenuItem i16 40003 0x0A010000
expect msgbox "Zelto! Lite" "Text Block Manager is not available in this build." -> OK
expect result FX_ExecuteMenuItem 1
sequence calls
  FX_ExecuteMenuItem 40003 v=0x0A010000 -> 1
end
answer msgbox OK
command 40002
expect msgbox "Zelto! Lite" "Razo VERI is not available in this build." -> OK
sequence commands
  40002 sent
end
answer msgbox OK
menu "&Text Block Manager..."
expect msgbox "Zelto! Lite" "Text Block Manager is not available in this build." -> OK
sequence commands
  40003 posted
end
call FINALE.EXE FX_ExecuteMenuItem i16 12345 0x0A010000
expect result FX_ExecuteMenuItem 0
quit
expect plugin zeltosuite.fxt terminated
expect plugin cordalib.fxt terminated
