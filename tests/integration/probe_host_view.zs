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
