# The log of the commands the host's main window receives, and its
# accelerators: Ctrl+Z and Ctrl+Y pressed as real keys reach the main window
# as commands 10501 and 10502 through the host's accelerator table.
open ../../samples/sample-score.zdoc
commands clear

# How each command arrived: taken from the queue, sent, or by an accelerator.
post 10602
command 10601
menu "Scroll View"
sequence commands
  10602 posted
  10601 sent
  10602 posted
end

# An undoable edit, then Ctrl+Z as keys through the input queue.
call FINALE.EXE FX_StartFinaleEdit i16 "Tempo [Zelto!]" 0x0A010000
call FINALE.EXE FX_SaveEData i16 tag:SOMS nums:2,0 bytes:580200000300000400001000000000000000000000000000 24 0x0A010000
call FINALE.EXE FX_EndFinaleEdit i16 1 0x0A010000
edits
expect undo "Tempo [Zelto!]"
call user32.dll keybd_event void 0x11 0 0 0
call user32.dll keybd_event void 0x5A 0 0 0
call user32.dll keybd_event void 0x5A 0 2 0
call user32.dll keybd_event void 0x11 0 2 0
sleep 200
sequence commands
  10501 accelerator
end
edits
expect redo "Tempo [Zelto!]"
record SOMS 2 0
expect rec SOMS 2 0 : 600 0 4 1024 0 16 0 0 0 0 0 0

# Ctrl+Y redoes it.
call user32.dll keybd_event void 0x11 0 0 0
call user32.dll keybd_event void 0x59 0 0 0
call user32.dll keybd_event void 0x59 0 2 0
call user32.dll keybd_event void 0x11 0 2 0
sleep 200
commands
expect command 10502 accelerator
edits
expect undo "Tempo [Zelto!]"

# A plain Z without Ctrl is no command.
call user32.dll keybd_event void 0x5A 0 0 0
call user32.dll keybd_event void 0x5A 0 2 0
sleep 200
sequence commands
end
