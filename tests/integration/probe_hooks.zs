# What window hooks on the host's thread see: document windows are created
# and destroyed by messages sent to the MDI client; a posted command is taken
# from the queue, a sent one is not, and FX_ExecuteMenuItem dispatches
# directly without any message.
plugins
expect plugin hookprobe.fxt loaded: 0 items
expect plugin layerprobe.fxt loaded: 0 items
new
call hookprobe.fxt ProbeCount i32 "sent WM_MDICREATE"
expect result ProbeCount 1
call hookprobe.fxt ProbeClear void

post 10501
call hookprobe.fxt ProbeCount i32 "dequeued WM_COMMAND 10501"
expect result ProbeCount 1
command 10502
call hookprobe.fxt ProbeCount i32 "sent WM_COMMAND 10502"
expect result ProbeCount 1
call hookprobe.fxt ProbeCount i32 "dequeued WM_COMMAND 10502"
expect result ProbeCount 0
call FINALE.EXE FX_ExecuteMenuItem i16 10501 0x0A010000
call hookprobe.fxt ProbeCount i32 "sent WM_COMMAND 10501"
expect result ProbeCount 0
call hookprobe.fxt ProbeCount i32 "dequeued WM_COMMAND 10501"
expect result ProbeCount 1

close
call hookprobe.fxt ProbeCount i32 "sent WM_MDIDESTROY"
expect result ProbeCount 1

# The automation's export calls: callbacks log their calls.
call hookprobe.fxt ProbeNotify i32 cb 54 0x1234
expect callback 54 2 3412
expect result ProbeNotify 0
