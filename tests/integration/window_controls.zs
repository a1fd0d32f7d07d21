# A tool window driven as a user drives it: found by caption, its controls by
# name or number; typing, checks, choices and clicks reach the window's own
# handlers (the probe logs them), and what the window shows can be read.
plugins
expect plugin windowprobe.fxt loaded: 1 items
fails window "Window Probe"
expect failed: no window "Window Probe"
fails read NameEdit
expect failed: no window chosen (window "<caption>")
menu "Window Probe..."
windows
expect window "Window Probe" TWindowProbeForm
# The start of a caption finds the one window whose caption starts so.
window "Window"
expect window "Window Probe" TWindowProbeForm
controls
expect control 1001 NameEdit Edit ""
expect control 1004 KindCombo ComboBox "Alpha"
expect control 1008 StatusBar msctls_statusbar32 ""

# Typing replaces the text a character at a time; the empty text clears it.
type NameEdit "Harp"
read NameEdit
expect read NameEdit "Harp"
sequence windowprobe.fxt WindowProbeLog
  name H
  name Ha
  name Har
  name Harp
end
type 1001 ""
read 1001
expect read 1001 ""
type NameEdit "Harp"
sequence windowprobe.fxt WindowProbeLog
  name
  name H
  name Ha
  name Har
  name Harp
end

# A check clicks only when the state differs; selections by number or text.
tick LoudBox
tick LoudBox
read LoudBox
expect read LoudBox "&Loud" checked
select KindCombo 2
read KindCombo
expect read KindCombo "Beta" selected 2 "Beta"
select KindCombo "Gamma"
items KindCombo
expect item 1 "Alpha"
expect item 3 "Gamma" selected
sequence windowprobe.fxt WindowProbeLog
  loud on
  kind 2
  kind 3
end
fails select KindCombo "Delta"
expect failed: control KindCombo has no entry "Delta"
fails select KindCombo 4
expect failed: control KindCombo has no entry 4
fails tick AddBtn2
expect failed: the window "Window Probe" has no control AddBtn2
fails type LoudBox "x"
expect failed: control LoudBox takes no typing
fails rows NameEdit
expect failed: control NameEdit is a Edit, not a SysListView32

# A click on a button runs its handler; the window and the host report in
# their status bars.
click AddBtn
sequence windowprobe.fxt WindowProbeLog
  add HARP
end
status StatusBar
expect status "Added HARP"
status
expect status "Added HARP"

# The focus, as the user sees it.
focus KindCombo
focused
expect focused KindCombo ComboBox in "Window Probe"

# Rectangles are screen coordinates; the hint shows below the control the
# pointer rests on.
rect
expect rect window 120 100 610 400
rect AddBtn
expect rect AddBtn 373 149 443 175
hint
expect hint hidden
hover AddBtn
hint
expect hint "Adds a row" 372 178 433 196

# The tool's own modal dialog (a window of its own class, not a dialog box)
# is answered through its controls by name, from inside its modal loop.
answer dialog "Probe Dialog" type ValueEdit "42" click OKBtn
click DialogBtn
expect dialog "Probe Dialog" -> type ValueEdit "42", click OKBtn
answer dialog "Probe Dialog" click CancelBtn
click DialogBtn
expect dialog "Probe Dialog" -> click CancelBtn
sequence windowprobe.fxt WindowProbeLog
  dialog ok 42
  dialog cancel
end
read AddBtn
expect read AddBtn "&Add"
untick LoudBox
read LoudBox
expect read LoudBox "&Loud" unchecked
sequence windowprobe.fxt WindowProbeLog
  loud off
end
