# The host interface inside the test host, as a plug-in links it: preference
# records emulated over the host's option records, with one host load per
# component, writes only of changed components, the version adjustment and
# its warning, and wrappers of functions the host lacks.
withhold FX_CreateEData
withhold FX_GetMaxLayers
plugins
expect plugin layerprobe.fxt loaded: 0 items
new
call FINALE.EXE FX_SaveEData i16 tag:ot22 nums:-2,0 bytes:050000000000000000000000 12 0x0A010000
call FINALE.EXE FX_SaveEData i16 tag:ot14 nums:-2,0 bytes:000000000000070000000000 12 0x0A010000
log clear

# 'pf04' = ot22 word 0, ot14 word 3, ot35 word 5, ot57 word 0; the last two are absent.
call layerprobe.fxt LayerLoad i32 tag:pf04 nums:0,0 buf:8 out:8 0x0A010000
expect result LayerLoad 1
expect buffer 3 0500070000000000
expect out 4 8
count "FX_LoadEData"
expect count "FX_LoadEData" 4
log
expect log FX_LoadEData ot22 -2 0 v=0x0A010000 size=12 got=12 -> 1
expect log FX_LoadEData ot14 -2 0 v=0x0A010000 size=12 got=12 -> 1
expect log FX_LoadEData ot57 -2 0 v=0x0A010000 size=12 -> 0

# Saving it unchanged writes nothing; changing one field writes that component only.
call layerprobe.fxt LayerSave i32 tag:pf04 nums:0,0 bytes:0500070000000000 8 0x0A010000
count "FX_SaveEData"
expect count "FX_SaveEData" 0
log clear
call layerprobe.fxt LayerSave i32 tag:pf04 nums:0,0 bytes:0500090000000000 8 0x0A010000
count "FX_SaveEData"
expect count "FX_SaveEData" 1
count "FX_SaveEData ot14 -2 0"
expect count "FX_SaveEData ot14 -2 0" 1
check record ot14 -2 0 : 0 0 0 9 0 0
# Below 2003 the record goes to the host as it is.
call layerprobe.fxt LayerSave i32 tag:pf04 nums:0,0 bytes:0100020003000400 8 0x07FFFFFF
check record pf04 0 0 : 1 2 3 4
log clear

# A 48-byte text block is an old layout: the host sees version 2003.  A 34-byte
# shape expression with a 2003 version word warns the developer, then goes on.
call layerprobe.fxt LayerSave i32 tag:SOTX nums:1,0 buf:48 48 0x0A010000
log
expect log FX_SaveEData SOTX 1 0 v=0x08000000 size=48 -> 1
answer msgbox OK
call layerprobe.fxt LayerSave i32 tag:otDO nums:1,0 buf:34 34 0x08000000
expect msgbox "Finale" "Warning to plug-in developer: EDTShapeExpression2004 used with wrong version parameter" -> OK
expect result LayerSave 1

# Functions the host lacks: the wrappers answer 0 (FX_GetMaxLayers: 4).
call layerprobe.fxt LayerHasFunction i32 "FX_CreateEData"
expect result LayerHasFunction 0
call layerprobe.fxt LayerCreate i32 tag:SOMS nums:-1,0 buf:4 4
expect result LayerCreate 0
call layerprobe.fxt LayerMaxLayers i32
expect result LayerMaxLayers 4
call layerprobe.fxt LayerTranslate i32 11708 0x09000000
expect result LayerTranslate 35372
