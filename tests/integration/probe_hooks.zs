# What window hooks on the host's thread see: document windows are created
# and destroyed by messages sent to the MDI client; a posted command is taken
# from the queue, a sent one is not, and FX_ExecuteMenuItem dispatches
# directly without any message.
plugins
expect plugin hookprobe.fxt loaded: 0 items
expect plugin layerprobe.fxt loaded: 0 items
new
sequence hookprobe.fxt ProbeLog
  sent WM_MDICREATE
  sent WM_MDIACTIVATE
end

post 10501
sequence hookprobe.fxt ProbeLog
  dequeued WM_COMMAND 10501
end
command 10502
sequence hookprobe.fxt ProbeLog
  sent WM_COMMAND 10502
end
call FINALE.EXE FX_ExecuteMenuItem i16 10501 0x0A010000
expect result FX_ExecuteMenuItem 1
sequence hookprobe.fxt ProbeLog
end

close
sequence hookprobe.fxt ProbeLog
  sent WM_MDIDESTROY
  sent WM_MDIACTIVATE
end

# A table that departs from the log names the first difference; "optional"
# entries may be missing.
post 10501
fails sequence hookprobe.fxt ProbeLog
  optional sent WM_MDIACTIVATE
  sent WM_COMMAND 10501
end
expect failed: sequence differs at log entry 1: expected "sent WM_COMMAND 10501", found "dequeued WM_COMMAND 10501"
sequence hookprobe.fxt ProbeLog
end

# The automation's export calls: callbacks log their calls.
call hookprobe.fxt ProbeNotify i32 cb 54 0x1234
expect callback 54 2 3412
expect result ProbeNotify 0
