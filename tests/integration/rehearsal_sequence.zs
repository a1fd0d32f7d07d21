# "Create Sequence..." of the Rehearsal Figures window on the sample score:
# figures at a custom sequence of measures, added to the listed ones in one
# undoable edit; then figures after time and key signature changes replacing
# the listed ones, with the host's progress display cancelled part-way: the
# whole edit is cancelled, so the records, the list and the undo steps are as
# before (the copies saved before and after are compared by CTest).
clearkey "Software\\RAZorezaz\\Zelto"
plugins
open ../../samples/sample-score.zdoc
menu "&Rehearsal Figures..."
window "Rehearsal Figures"
doubleclick node StyleMeasureTreeView 1.1.2
read ActiveStyleStatic
expect read ActiveStyleStatic "Active Style: Times/Circle"
rows FigureListView
answer dialog "Create Rehearsal Figures Based On..." select PageControl "...Measure Numbers" click CustomRadio type CustomMemo "5, 9 13" type FirstFigureEdit "3" check AppendCheck click OKBtn
window menu "Create Sequence..."
expect dialog "Create Rehearsal Figures Based On..." opened
rows FigureListView
expect row 1 "5" "3" "[All Staves]" image -1
expect row 2 "9" "4" "[All Staves]" image -1
expect row 3 "13" "5" "[All Staves]" image -1
expect row 4 "25" "1" "[List]: Strings" image -1
expect row 5 "29" "2" "[All Staves]" image -1
edits
expect undo "Create Rehearsal Figures [Zelto!]"
save rehearsal-sequence-before.zdoc
log clear
answer dialog "Create Rehearsal Figures Based On..." select PageControl "...Other" uncheck BreakRestCheck check TimeChangeCheck check KeyChangeCheck uncheck TempoChangeCheck uncheck AppendCheck click OKBtn
cancel mass edit at 20
window menu "Create Sequence..."
count "FX_StartMassEdit"
expect count "FX_StartMassEdit" 1
count "FX_MassEditProgress 20"
expect count "FX_MassEditProgress 20" 1
count "FX_MassEditProgress 21"
expect count "FX_MassEditProgress 21" 0
count "FX_EndMassEdit"
expect count "FX_EndMassEdit" 1
count "FX_CancelFinaleEdit"
expect count "FX_CancelFinaleEdit" 1
count "FX_EndFinaleEdit"
expect count "FX_EndFinaleEdit" 0
rows FigureListView
expect row 1 "5" "3" "[All Staves]" image -1
expect row 5 "29" "2" "[All Staves]" image -1
edits
expect undo "Create Rehearsal Figures [Zelto!]"
save rehearsal-sequence-cancelled.zdoc
quit
