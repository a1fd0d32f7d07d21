# Document files: a saved document reads back the same, a malformed file is
# refused whole with the line that is wrong, and documents enumerate in
# opening order.
open ../../samples/sample-score.zdoc
expect document 1 "C:\\Scores\\Sample Score.MUS" current
save sample-copy.zdoc
expect saved "sample-copy.zdoc"
open ../../samples/second-score.zdoc
expect document 2 "C:\\Scores\\Second Score.MUS" current
fails open malformed.zdoc
expect failed: malformed.zdoc: line 4: record out of order or repeated (records are sorted by tag, then numbers)
documents
expect document 1 "C:\\Scores\\Sample Score.MUS"
expect document 2 "C:\\Scores\\Second Score.MUS" current
front 1
record SOMS 9 0
expect rec SOMS 9 0 : 450 0 3 1024 0 16400 0 0 0 0 0 0
close
documents
expect document 2 "C:\\Scores\\Second Score.MUS" current

# Fonts travel by name: each document has its own numbers.
front 2
call FINALE.EXE FX_FontNameToNum i16 "Maestro" 0x0B000000
expect result FX_FontNameToNum 1
call FINALE.EXE FX_FontNameToNum i16 "times new roman" 0x0B000000
expect result FX_FontNameToNum 2
call FINALE.EXE FX_FontNumToName i16 3 buf:64 0x0B000000
expect buffer 2 436F7572696572204E65770000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000
call FINALE.EXE FX_FontNumToName i16 9 buf:64 0x0B000000
expect result FX_FontNumToName 0
call FINALE.EXE FX_FontNameToNum i16 "Petrucci" 0x0B000000
expect result FX_FontNameToNum 4
