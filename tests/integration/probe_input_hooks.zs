# Which thread hooks see keys and commands on each input path: WH_KEYBOARD
# ("key"), WH_GETMESSAGE ("dequeued") and WH_MSGFILTER ("filter" with its
# code; 4096 is the host's own loop, which offers every message it takes to
# the filter hooks, docs/host-abi.md).  Keys go through the input queue.
plugins
new

# The main window focused: every key reaches the keyboard hook, then the
# loop takes it and offers it to the filter.
press a
sequence hookprobe.fxt ProbeInputLog
  key down 0x41
  dequeued WM_KEYDOWN 0x41
  filter 4096 WM_KEYDOWN 0x41
  key up 0x41
  dequeued WM_KEYUP 0x41
  filter 4096 WM_KEYUP 0x41
end
# An accelerator's command is sent, never queued: only its keys are seen.
press ctrl+z
sequence hookprobe.fxt ProbeInputLog
  key down 0x11
  dequeued WM_KEYDOWN 0x11
  filter 4096 WM_KEYDOWN 0x11
  key down 0x5A
  dequeued WM_KEYDOWN 0x5A
  filter 4096 WM_KEYDOWN 0x5A
  key up 0x5A
  dequeued WM_KEYUP 0x5A
  filter 4096 WM_KEYUP 0x5A
  key up 0x11
  dequeued WM_KEYUP 0x11
  filter 4096 WM_KEYUP 0x11
end
sequence commands
  10501 accelerator
end
# A menu choice arrives as a posted command after the menu's loop has ended:
# only the host's loop shows it to the filter hooks.
menu "Inches"
sequence hookprobe.fxt ProbeInputLog
  dequeued WM_COMMAND 11702
  filter 4096 WM_COMMAND 11702
end
command 10502
sequence hookprobe.fxt ProbeInputLog
end

# A message box's own loop: the key is filtered as MSGF_DIALOGBOX after the
# keyboard hook and the queue; its release comes after the box has closed.
answer msgbox key return
call FINALE.EXE FX_AlertMessage i16 0 0 0 "Low on memory" 0x0A010000
expect msgbox "Finale" "Low on memory" -> key return
sequence hookprobe.fxt ProbeInputLog
  key down 0x0D
  dequeued WM_KEYDOWN 0x0D
  filter MSGF_DIALOGBOX WM_KEYDOWN 0x0D
  key up 0x0D
  dequeued WM_KEYUP 0x0D
  filter 4096 WM_KEYUP 0x0D
end
# A button's command inside the box's loop is filtered by the system.
answer msgbox OK
call FINALE.EXE FX_AlertMessage i16 0 0 0 "Low on memory" 0x0A010000
sequence hookprobe.fxt ProbeInputLog
  dequeued WM_COMMAND 1
  filter MSGF_DIALOGBOX WM_COMMAND 1
end

# A menu opened with Alt+V and its item chosen with the keys: the menu's loop
# filters each key as MSGF_MENU before the keyboard hook sees it taken (it
# looks at the key first and removes it afterwards); the Return the system
# posts when a menu opens from the keyboard comes through no keyboard hook.
# The command reaches the filter hooks only in the host's loop.
answer popup "Scroll View"
press alt+v
expect popup -> "Scroll View"
sequence hookprobe.fxt ProbeInputLog
  key down 0x12
  dequeued WM_SYSKEYDOWN 0x12
  filter 4096 WM_SYSKEYDOWN 0x12
  key down 0x56
  dequeued WM_SYSKEYDOWN 0x56
  filter 4096 WM_SYSKEYDOWN 0x56
  filter MSGF_MENU WM_KEYDOWN 0x0D
  dequeued WM_KEYDOWN 0x0D
  filter MSGF_MENU WM_SYSKEYUP 0x56
  key up 0x56
  dequeued WM_SYSKEYUP 0x56
  filter MSGF_MENU WM_KEYUP 0x12
  key up 0x12
  dequeued WM_KEYUP 0x12
  filter MSGF_MENU WM_KEYDOWN 0x28
  key down 0x28
  dequeued WM_KEYDOWN 0x28
  filter MSGF_MENU WM_KEYUP 0x28
  key up 0x28
  dequeued WM_KEYUP 0x28
  optional filter MSGF_MENU WM_KEYDOWN 0x28
  optional key down 0x28
  optional dequeued WM_KEYDOWN 0x28
  optional filter MSGF_MENU WM_KEYUP 0x28
  optional key up 0x28
  optional dequeued WM_KEYUP 0x28
  filter MSGF_MENU WM_KEYDOWN 0x0D
  key down 0x0D
  dequeued WM_KEYDOWN 0x0D
  dequeued WM_COMMAND 10602
  filter 4096 WM_COMMAND 10602
  key up 0x0D
  dequeued WM_KEYUP 0x0D
  filter 4096 WM_KEYUP 0x0D
end
sequence commands
  11702 posted
  10502 sent
  10602 posted
end
