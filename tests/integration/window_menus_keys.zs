# A tool window's main menu, keys pressed through the input queue (seen by
# keyboard hooks and served as accelerators, unlike typing, which goes to the
# control alone), and what a tool leaves behind: registry values and files.
clearkey "Software\\Zelto Probe"
plugins
menu "Window Probe..."
window "Window Probe"

# Items show the states the window gives them when its menus open.
window menus
expect menu 0 "&File"
expect item 0.0 "&Log Line" 101
expect item 0.1 "&Disabled Item" 102 grayed
expect menu 1 "&Options"
expect item 1.0 "&Tick" 103
window menu "Tick"
expect window menu "Tick" command 103
window menus
expect item 1.0 "&Tick" 103 checked
window menu "&Log Line"
fails window menu "Disabled Item"
expect failed: menu item "Disabled Item" is grayed
fails window menu "Options"
expect failed: menu "Options" is no item
fails window menu "Print"
expect failed: the window "Window Probe" has no menu item "Print"
sequence windowprobe.fxt WindowProbeLog
  menu tick on
  menu log line
end

# Keys go to the focused control through the input queue: the keyboard hook
# sees each, Ctrl+K is the window's accelerator, letters are typed.
focus NameEdit
press ctrl+k h shift+i
read NameEdit
expect read NameEdit "hI"
sequence windowprobe.fxt WindowProbeLog
  key 0x11
  key 0x4B
  accelerator ctrl+k
  key 0x48
  name h
  key 0x10
  key 0x49
  name hI
end
# Typing reaches the edit without the keyboard.
type NameEdit "ab"
sequence windowprobe.fxt WindowProbeLog
  name a
  name ab
end
press tab
focused
expect focused LoudBox Button in "Window Probe"
press space
read LoudBox
expect read LoudBox "&Loud" checked
fails press ctrl+q+x
expect failed: unknown key 'ctrl+q+x'
fails press hyper
expect failed: unknown key 'hyper'

# The registry and a file the tool writes.
registry "Software\\Zelto Probe\\Window"
expect key "Software\\Zelto Probe\\Window" missing
window menu "Save Settings"
registry "Software\\Zelto Probe\\Window"
expect value "Name" sz "ab"
expect value "Rows" dword 3
registry "HKEY_CURRENT_USER\\Software\\Zelto Probe\\Window" "Rows"
expect value "Rows" dword 3
registry "Software\\Zelto Probe\\Window" "Colour"
expect value "Colour" missing
file C:\windowprobe.txt
expect file "C:\\windowprobe.txt" 35 bytes
expect line "Tempo=120"
expect line "Meter=4/4"
fails file C:\no-such-file.txt
clearkey "Software\\Zelto Probe"
