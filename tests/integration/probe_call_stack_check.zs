# A wrong argument count in an export call is caught by the call thunk's stack
# check instead of corrupting the host.  Only a __stdcall callee moves the stack
# by what it takes, so this runs on the 32-bit build alone: under the x64
# convention the caller removes the arguments and the count cannot be seen.
plugins
expect plugin hookprobe.fxt loaded: 0 items
expect plugin layerprobe.fxt loaded: 0 items
fails call hookprobe.fxt ProbeLog i32 buf:8 8 5
expect failed: ProbeLog with 3 arguments moved the stack by -4 bytes (wrong argument count or calling convention)
