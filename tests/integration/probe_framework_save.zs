# A framework collection saved inside one host edit (the framework probe:
# every measure of the document gets a new width, two clones of the first
# are added) that meets a failing record write: the save gives up, its edit
# is cancelled, the error is shown once, and the document is byte for byte as
# before (the copies saved before and after are compared by CTest).  Then the
# same save without a failure goes through as one edit, with one host call
# per record.
plugins $plugins\Framework
expect plugin frameworkprobe.fxt loaded: 0 items
open ../../samples/sample-score.zdoc
save framework-before.zdoc
log clear

fail write 20
expect fail write 20 of the next edit
answer msgbox OK
call frameworkprobe.fxt ProbeSaveMeasures i32 123 2
expect msgbox "Error" "Could not save a record to the document. (code 4)" -> OK
expect result ProbeSaveMeasures -1
count "FX_SaveEData SOMS"
expect count "FX_SaveEData SOMS" 20
count "FX_CancelFinaleEdit"
expect count "FX_CancelFinaleEdit" 1
log clear
edits
fails expect undo "Probe Save [Zelto!]"
# The status bar's text is put back after the progress.
status
expect status ""
save framework-failed.zdoc

# The same save meets no failure: 32 loads (and the end of the kind: one
# failing load, one failing walk), 32 saves, 2 creates, one edit.
call frameworkprobe.fxt ProbeSaveMeasures i32 123 2
expect result ProbeSaveMeasures 32
count "FX_LoadEData SOMS"
expect count "FX_LoadEData SOMS" 33
count "FX_NextEData SOMS"
expect count "FX_NextEData SOMS" 1
count "FX_SaveEData SOMS"
expect count "FX_SaveEData SOMS" 32
count "FX_CreateEData SOMS"
expect count "FX_CreateEData SOMS" 2
log clear
edits
expect undo "Probe Save [Zelto!]"
record SOMS 33 0
expect rec SOMS 33 0 : 123 0 4 1024 0 16400 0 0 0 0 0 0
