# The plug-ins' wrappers of the selection, slot, scroll and user-unit
# functions (hostapi/fx_host.h), called through the probe over the host
# interface: the argument orders and the double's pointer reach the host as
# documented, and a host without FX_GetCurERegions reports nothing selected.
withhold FX_GetCurERegions
plugins
open ../../samples/sample-score.zdoc
select region 3:512 5:256
call layerprobe.fxt LayerRegion i32 bytes:EEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEE
expect result LayerRegion 0
expect buffer 1 0000000000000000000000000000000000000000
call layerprobe.fxt LayerSlotToInst i32 4
expect result LayerSlotToInst 4
call layerprobe.fxt LayerScrollTo i32 9 2
expect result LayerScrollTo 1
menu "Points"
call layerprobe.fxt LayerSetUser i32 window:document/203 1005 double:-6
call layerprobe.fxt LayerGetUser i32 window:document/203 1005 double:0
expect double 3 -6
sequence calls
  FX_SlotToInst 0 4 v=0x0A010000 -> 4
  FX_ScrollTo 9 2 v=0x0A010000 page=1 -> 1
  FX_SetDlgItemUser 1005 v=0x0A010000 unit=0 -6 "-1.5" -> 1
  FX_GetDlgItemUser 1005 v=0x0A010000 unit=0 "-1.5" -6 -> 1
end

# The music wrappers: a frame read through the record access (the entry
# array's 32-bit address widened to a pointer), measure durations, layer
# visibility, and the mass-edit display cancelled at a step.
call layerprobe.fxt LayerFrame i32 2 1 0 buf:80 5
expect result LayerFrame 5
expect buffer 4 9100000018000000000200000300010092000000100055010002000000000100930000001000AA0200020000000001009400000000000004000400000000010095000000000000080008000000000100
call layerprobe.fxt LayerFrame i32 1 1 0 buf:16 1
expect result LayerFrame -1
call layerprobe.fxt LayerMeasureDuration i32 1 9
expect result LayerMeasureDuration 3072
layer 3 hidden
call layerprobe.fxt LayerShowsLayer i32 3
expect result LayerShowsLayer 0
call layerprobe.fxt LayerShowsLayer i32 4
expect result LayerShowsLayer 1
cancel mass edit at 4
call layerprobe.fxt LayerMassEdit i32 10
expect result LayerMassEdit 3
sequence calls
  FX_LoadTGF 0 2 1 0 0 v=0x0A010000 -> frame entries=5
  FX_FreeTGF v=0x0A010000 -> 1
  FX_LoadTGF 0 1 1 0 0 v=0x0A010000 -> null
  FX_GetMeasureDuration 1 9 v=0x0A010000 -> 3072
  FX_GetShowLayer 3 v=0x0A010000 -> 0
  FX_GetShowLayer 4 v=0x0A010000 -> 1
  FX_StartMassEdit 10 v=0x0A010000 -> 1
  FX_MassEditProgress 1 v=0x0A010000 -> 1
  FX_MassEditProgress 2 v=0x0A010000 -> 1
  FX_MassEditProgress 3 v=0x0A010000 -> 1
  FX_MassEditProgress 4 v=0x0A010000 cancelled -> 0
  FX_EndMassEdit v=0x0A010000 -> 1
end

