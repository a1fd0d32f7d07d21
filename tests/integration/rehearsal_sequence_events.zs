# "Create Sequence..." after barline styles and after other events on the
# sample score: a figure after the final barline of measure 16, none after the
# one at the end of the last measure; a final barline only among the last
# measures creates nothing, says so and leaves the listed figures in place;
# figures after the time signature change at 9 and the key change at 17 (the
# time change at 25 is hidden).
clearkey "Software\\RAZorezaz\\Zelto"
plugins
open ../../samples/sample-score.zdoc
menu "&Rehearsal Figures..."
window "Rehearsal Figures"
doubleclick node StyleMeasureTreeView 1.1.2
read ActiveStyleStatic
expect read ActiveStyleStatic "Active Style: Times/Circle"
answer dialog "Create Rehearsal Figures Based On..." select PageControl "...Barline Styles" uncheck DoubleBarlineCheck check FinalBarlineCheck uncheck RepeatCheck type FirstFigureEdit "10" check AppendCheck type NeverEdit "0" click OKBtn
window menu "Create Sequence..."
rows FigureListView
expect row 1 "17" "10" "[All Staves]" image -1
expect row 2 "25" "1" "[List]: Strings" image -1
expect row 3 "29" "2" "[All Staves]" image -1
answer dialog "Create Rehearsal Figures Based On..." uncheck AppendCheck type NeverEdit "16" click OKBtn
answer msgbox OK
window menu "Create Sequence..."
expect msgbox "No figures created" "No barline with the selected styles were found in the document. No rehearsal figures were created." -> OK
rows FigureListView
expect row 1 "17" "10" "[All Staves]" image -1
expect row 2 "25" "1" "[List]: Strings" image -1
expect row 3 "29" "2" "[All Staves]" image -1
answer dialog "Create Rehearsal Figures Based On..." select PageControl "...Other" uncheck BreakRestCheck check TimeChangeCheck check KeyChangeCheck uncheck TempoChangeCheck type FirstFigureEdit "20" check AppendCheck type NeverEdit "0" click OKBtn
window menu "Create Sequence..."
rows FigureListView
expect row 1 "9" "20" "[All Staves]" image -1
expect row 2 "17" "10" "[All Staves]" image -1
expect row 3 "17" "21" "[All Staves]" image -1
expect row 4 "25" "1" "[List]: Strings" image -1
expect row 5 "29" "2" "[All Staves]" image -1
edits
expect undo "Create Rehearsal Figures - Barlines [Zelto!]"
expect undo "Create Rehearsal Figures - Other [Zelto!]"
quit
