# cordalib's document queries in a host of 2003, which has no window
# information service: the view is read from the document window's controls.
version 0x08000000
plugins
expect plugin cordalib.fxt loaded: 1 items
open ../../samples/sample-score.zdoc

log clear
call cordalib.fxt pFTX_GetCurrentPage i16
expect result pFTX_GetCurrentPage 1
log
expect log FX_GetDlgItemVal 1005 v=0x0B000000 kind=3 -> 1
call cordalib.fxt pFTX_LeftmostMeasure i16
expect result pFTX_LeftmostMeasure 1
call cordalib.fxt pFTX_GetScrollViewMeasure i16
expect result pFTX_GetScrollViewMeasure 0
command 10602
call cordalib.fxt pFTX_GetCurrentPage i16
expect result pFTX_GetCurrentPage 0
call cordalib.fxt pFTX_GetScrollViewMeasure i16
expect result pFTX_GetScrollViewMeasure 1
call cordalib.fxt pFTX_LeftmostMeasure i16
expect result pFTX_LeftmostMeasure 1
count "FX_GetCurrentWindowInfo"
expect count "FX_GetCurrentWindowInfo" 0
