# The host's record functions as a plug-in calls them (FINALE.EXE exports):
# upsert on save, size queries and short-buffer loads, create numbering,
# index shifting on delete, Next/Previous order, and undoable edits.
new "C:\\Scores\\Records.MUS"
expect document 1 "C:\\Scores\\Records.MUS" current

# Saving a record that does not exist creates it.
call FINALE.EXE FX_SaveEData i16 tag:SOMS nums:3,0 bytes:0100020003000400 8 0x0B000000
expect result FX_SaveEData 1
check record SOMS 3 0 : 1 2 3 4

# A null buffer asks for the size; a short buffer gets the first bytes and the full size.
call FINALE.EXE FX_LoadEData i16 tag:SOMS nums:3,0 null out:0 0x0B000000
expect out 4 8
call FINALE.EXE FX_LoadEData i16 tag:SOMS nums:3,0 buf:6 out:3 0x0B000000
expect buffer 3 010002000000
expect out 4 8
call FINALE.EXE FX_LoadEData i16 tag:SOMS nums:9,0 buf:6 out:6 0x0B000000
expect result FX_LoadEData 0
expect out 4 6

# Create: cmper -1 takes the lowest free cmper, inci -1 appends to a list.
call FINALE.EXE FX_CreateEData i16 tag:SOMS nums:-1,0 bytes:0700 2 0x0B000000
expect numbers 2 1 0
call FINALE.EXE FX_CreateEData i16 tag:otDY nums:5,-1 bytes:0A00 2 0x0B000000
expect numbers 2 5 0
call FINALE.EXE FX_CreateEData i16 tag:otDY nums:5,-1 bytes:0B00 2 0x0B000000
call FINALE.EXE FX_CreateEData i16 tag:otDY nums:5,-1 bytes:0C00 2 0x0B000000
expect numbers 2 5 2

# Deleting from an index list shifts the later positions down.
call FINALE.EXE FX_DeleteEData i16 tag:otDY nums:5,0 0x0B000000
expect result FX_DeleteEData 1
check record otDY 5 0 : 11
check record otDY 5 1 : 12
check norecord otDY 5 2

# Next and Previous walk (cmper, inci) in signed order; the start need not exist.
call FINALE.EXE FX_NextEData i16 tag:SOMS nums:1,5 buf:2 out:2 0x0B000000
expect numbers 2 3 0
call FINALE.EXE FX_PreviousEData i16 tag:SOMS nums:3,0 buf:2 out:2 0x0B000000
expect numbers 2 1 0
call FINALE.EXE FX_NextEData i16 tag:SOMS nums:3,0 buf:2 out:2 0x0B000000
expect result FX_NextEData 0

# Edits: one undo step per edit with its label; Cancel rolls back.
call FINALE.EXE FX_StartFinaleEdit i16 "Change Measure [Zelto!]" 0x0A010000
call FINALE.EXE FX_SaveEData i16 tag:SOMS nums:3,0 bytes:0900 2 0x0A010000
call FINALE.EXE FX_EndFinaleEdit i16 1 0x0A010000
expect result FX_EndFinaleEdit 1
edits
expect undo "Change Measure [Zelto!]"
command 10501
check record SOMS 3 0 : 1 2 3 4
command 10502
check record SOMS 3 0 : 9
call FINALE.EXE FX_StartFinaleEdit i16 "Given Up [Zelto!]" 0x0A010000
call FINALE.EXE FX_DeleteEData i16 tag:SOMS nums:3,0 0x0A010000
call FINALE.EXE FX_CancelFinaleEdit i16 0x0A010000
expect result FX_CancelFinaleEdit 1
check record SOMS 3 0 : 9

# Documents: enumeration in opening order, switching, paths.
new "C:\\Scores\\Second.MUS"
call FINALE.EXE FX_GetNextEnigmaDocument i32 0 0x0A010000
expect result FX_GetNextEnigmaDocument 1
call FINALE.EXE FX_GetNextEnigmaDocument i32 2 0x0A010000
expect result FX_GetNextEnigmaDocument 0
call FINALE.EXE FX_SetCurrentEnigmaDocument i16 1 0x0A010000
call FINALE.EXE FX_GetCurrentEnigmaDocument i32 0x0A010000
expect result FX_GetCurrentEnigmaDocument 1
call FINALE.EXE FX_GetDocumentPath i16 2 buf:32 0x0A010000
expect buffer 2 433A5C53636F7265735C5365636F6E642E4D5553000000000000000000000000
call FINALE.EXE FX_SetCurrentEnigmaDocument i16 7 0x0A010000
expect result FX_SetCurrentEnigmaDocument 0

log
expect log FX_DeleteEData otDY 5 0 v=0x0B000000 -> 1
expect log FX_CreateEData SOMS -1 0 v=0x0B000000 size=2 new=1 0 -> 1
