# A script that must fail, line by line, and never hang: modal windows and
# popup menus without a fitting answer are reported and closed, and the
# script goes on.  CTest checks the errors (tests/win32/CMakeLists.txt).
plugins
menu "Window Probe..."
window "Window Probe"
timeout 500
click DialogBtn
answer dialog "Other Dialog" click OKBtn
click DialogBtn
answer popup "Nothing"
rightclick cell ItemList 1 1
answer popup "Locked"
rightclick cell ItemList 1 1
rightclick cell ItemList 1 1
read AddBtn
expect read AddBtn "&Add"
sequence windowprobe.fxt WindowProbeLog
  dialog cancel
  dialog cancel
  popup row 1 none
  # Down to the grayed item, maybe once more when the menu was slow to take one.
  key 0x28
  key 0x28
  key 0x28
  key 0x28
  optional key 0x28
  optional key 0x28
  popup row 1 none
  popup row 1 none
end
