# Text expression definitions (SODT) on a host of 2004: the older layout with
# its inline text and the later one with its description, stored once; the
# figures sample's records; a failing create and delete inside an edit.
version 0x09000000
open ../../samples/figures-2003.zdoc
records otDY
records SODT

# The older layout: Arial 16 bold, enclosure and break flags, "C" from byte 12.
call FINALE.EXE FX_LoadEData i16 tag:SODT nums:3,0 buf:20 out:20 0x08000000
expect result FX_LoadEData 1
expect buffer 3 0010010000000000000000CC4300000000000000
expect out 4 15
# The later layout: 36 bytes while no description was written.
call FINALE.EXE FX_LoadEData i16 tag:SODT nums:3,0 null out:0 0x09000000
expect out 4 36
call FINALE.EXE FX_LoadEData i16 tag:SODT nums:3,0 buf:36 out:36 0x09000000
expect buffer 3 0000000000000000000000CC000000000000000000000000000000000000000000000000

# A tool writes a description (size: its length + 36) and names a text block;
# the older layout keeps its text, the flag word is the one they share.
call FINALE.EXE FX_SaveEData i16 tag:SODT nums:3,0 bytes:0700000000000000000000CC000000000000000000000000000000000000000000005A656C746F210000 42 0x09000000
expect result FX_SaveEData 1
call FINALE.EXE FX_LoadEData i16 tag:SODT nums:3,0 buf:44 out:44 0x09000000
expect buffer 3 0700000000000000000000CC000000000000000000000000000000000000000000005A656C746F2100000000
expect out 4 42
call FINALE.EXE FX_LoadEData i16 tag:SODT nums:3,0 buf:16 out:16 0x08000000
expect buffer 3 0010010000000000000000CC43000000
expect out 4 15
# Stored once: the older layout (15 bytes), then the later layout's own bytes.
record SODT 3 0
expect rec SODT 3 0 : 4096 1 0 0 0 -13312 67 1792 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 23040 27749 28532 33 b0

# A failing write inside an edit: here the second, a delete after a create.
fail write 2
expect fail write 2 of the next edit
call FINALE.EXE FX_StartFinaleEdit i16 "Figures [Zelto!]" 0x0A010000
call FINALE.EXE FX_CreateEData i16 tag:otDY nums:9,-1 bytes:030000000000000000000000 12 0x0B000000
expect result FX_CreateEData 1
expect numbers 2 9 1
call FINALE.EXE FX_DeleteEData i16 tag:otDY nums:9,0 0x0B000000
expect result FX_DeleteEData 0
records otDY
expect rec otDY 9 1 : 3 0 0 0 0 0
expect records otDY 7
call FINALE.EXE FX_CancelFinaleEdit i16 0x0A010000
records otDY
expect rec otDY 9 0 : 3 0 168 0 0 0
expect records otDY 6
