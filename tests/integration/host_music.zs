# The music of a document as plug-ins get it: note-entry frames (FX_LoadTGF,
# FX_FreeTGF), entry details, measure durations, layer visibility, and the
# mass-edit progress display cancelled at a step through its own button.
open ../../samples/sample-score.zdoc

# Violin 1 (staff 4), m. 6, layer 0: four quarters; the first has details (mf
# and the tempo "Andante").
call FINALE.EXE FX_LoadTGF frame 0 4 6 0 0 0x0A010000
expect result FX_LoadTGF frame staff 4 measure 6 layer 0 entries 4
expect entry 0 2400000001000000000400000000010002000000010000000000
expect entry 3 270000000000000C000400000000010005000000010000000000
call FINALE.EXE FX_FreeTGF i16 last 0x0A010000
expect result FX_FreeTGF 1
# What is not a frame out (here FX_FreeTGF's own result) is refused.
call FINALE.EXE FX_FreeTGF i16 last 0x0A010000
expect result FX_FreeTGF 0
call FINALE.EXE FX_LoadEData i16 tag:edED nums:36,0,1 buf:10 out:10 0x0A010000
expect result FX_LoadEData 1
expect buffer 3 0A0000003C0000000080

# The second layer holds two-note chords; the oboe's triplet and the
# clarinet's grace note and rests; an empty layer and a hidden staff have no frame.
call FINALE.EXE FX_LoadTGF frame 0 4 6 1 0 0x0A010000
expect result FX_LoadTGF frame staff 4 measure 6 layer 1 entries 2
expect entry 1 29000000000000080008000000000200FEFF000001000000000001000000020000000000
call FINALE.EXE FX_FreeTGF i16 last 0x0A010000
call FINALE.EXE FX_LoadTGF frame 0 2 1 0 0 0x0A010000
expect result FX_LoadTGF frame staff 2 measure 1 layer 0 entries 5
expect entry 1 9200000010005501000200000000010005000000010000000000
call FINALE.EXE FX_FreeTGF i16 last 0x0A010000
call FINALE.EXE FX_LoadTGF frame 0 3 2 0 0 0x0A010000
expect result FX_LoadTGF frame staff 3 measure 2 layer 0 entries 2
expect entry 0 A600000004000000000100000000010001000000010000000000
call FINALE.EXE FX_FreeTGF i16 last 0x0A010000
call FINALE.EXE FX_LoadTGF frame 0 3 5 0 0 0x0A010000
expect entry 0 AA000000020000000010000000000000
call FINALE.EXE FX_FreeTGF i16 last 0x0A010000
call FINALE.EXE FX_LoadTGF frame 0 4 6 2 0 0x0A010000
expect result FX_LoadTGF null
call FINALE.EXE FX_LoadTGF frame 0 1 1 0 0 0x0A010000
expect result FX_LoadTGF null
call FINALE.EXE FX_LoadTGF frame 0 4 6 4 0 0x0A010000
expect result FX_LoadTGF null
call FINALE.EXE FX_LoadTGF frame 0 4 6 65536 0 0x0A010000
expect result FX_LoadTGF null
log
expect log FX_LoadTGF 0 4 6 0 0 v=0x0A010000 -> frame entries=4
expect log FX_FreeTGF v=0x0A010000 -> 1
expect log FX_FreeTGF v=0x0A010000 not a frame -> 0
expect log FX_LoadTGF 0 4 6 2 0 v=0x0A010000 -> null

# Measure durations: 4/4, 3/4, 2/2; no measure 40.
call FINALE.EXE FX_GetMeasureDuration i32 1 6 0x0A010000
expect result FX_GetMeasureDuration 4096
call FINALE.EXE FX_GetMeasureDuration i32 1 9 0x0A010000
expect result FX_GetMeasureDuration 3072
call FINALE.EXE FX_GetMeasureDuration i32 1 25 0x0A010000
expect result FX_GetMeasureDuration 4096
call FINALE.EXE FX_GetMeasureDuration i32 1 40 0x0A010000
expect result FX_GetMeasureDuration 0

# Layers 1..4, all shown until the script hides one.
call FINALE.EXE FX_GetShowLayer i16 2 0x0A010000
expect result FX_GetShowLayer 1
layer 2 hidden
call FINALE.EXE FX_GetShowLayer i16 2 0x0A010000
expect result FX_GetShowLayer 0
call FINALE.EXE FX_GetShowLayer i16 1 0x0A010000
expect result FX_GetShowLayer 1
call FINALE.EXE FX_GetShowLayer i16 0 0x0A010000
expect result FX_GetShowLayer 0
call FINALE.EXE FX_GetShowLayer i16 5 0x0A010000
expect result FX_GetShowLayer 0
layer 2 shown
call FINALE.EXE FX_GetShowLayer i16 2 0x0A010000
expect result FX_GetShowLayer 1
fails layer 5 hidden
call FINALE.EXE FX_GetMaxLayers i16 0x0A010000
expect result FX_GetMaxLayers 4

# The mass-edit display: a window with a progress bar and Cancel; Cancel is
# pressed at step 3, so step 3 and every later step answer 0.
cancel mass edit at 3
call FINALE.EXE FX_StartMassEdit i16 5 0x0A010000
expect result FX_StartMassEdit 1
call FINALE.EXE FX_StartMassEdit i16 5 0x0A010000
expect result FX_StartMassEdit 0
window "Finale"
controls
expect control 1001 - msctls_progress32 ""
expect control 2 - Button "Cancel"
call FINALE.EXE FX_MassEditProgress i16 1 0x0A010000
expect result FX_MassEditProgress 1
call FINALE.EXE FX_MassEditProgress i16 2 0x0A010000
expect result FX_MassEditProgress 1
controls
expect control 1002 - Static "Step 2 of 5"
call FINALE.EXE FX_MassEditProgress i16 3 0x0A010000
expect result FX_MassEditProgress 0
call FINALE.EXE FX_MassEditProgress i16 4 0x0A010000
expect result FX_MassEditProgress 0
call FINALE.EXE FX_EndMassEdit i16 0x0A010000
expect result FX_EndMassEdit 1
call FINALE.EXE FX_EndMassEdit i16 0x0A010000
expect result FX_EndMassEdit 0
call FINALE.EXE FX_MassEditProgress i16 1 0x0A010000
expect result FX_MassEditProgress 0
log
expect log FX_StartMassEdit 5 v=0x0A010000 -> 1
expect log FX_StartMassEdit 5 v=0x0A010000 already open -> 0
expect log FX_MassEditProgress 2 v=0x0A010000 -> 1
expect log FX_MassEditProgress 3 v=0x0A010000 cancelled -> 0
expect log FX_EndMassEdit v=0x0A010000 not open -> 0

# A new run starts uncancelled.
call FINALE.EXE FX_StartMassEdit i16 2 0x0A010000
call FINALE.EXE FX_MassEditProgress i16 1 0x0A010000
expect result FX_MassEditProgress 1
call FINALE.EXE FX_EndMassEdit i16 0x0A010000
