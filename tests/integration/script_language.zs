# The script language itself: too few arguments is a usage error taken from the
# command's table row, a first word that only begins longer commands lists
# their usages, and an unknown word is named.
fails open
expect failed: usage: open <file>
fails answer msgbox
expect failed: usage: answer msgbox <button>
fails check
expect failed: usage: check record <tag> <numbers> : <words> (or = "<text>") | check norecord <tag> <numbers>
fails check records SOMS 9 0
expect failed: usage: check record <tag> <numbers> : <words> (or = "<text>") | check norecord <tag> <numbers>
fails nosuchcommand 1
expect failed: unknown command 'nosuchcommand'
fails activateapp yes
expect failed: usage: activateapp <0|1>

# Words after a two-word command name are its arguments; the expected record is
# the rest of the line as written.
open ../../samples/sample-score.zdoc
check   record SOMS 9 0 : 450 0 3 1024 0 16400 0 0 0 0 0 0
expect check ok
fails check record SOMS 9 0 : 450 0 3 1024 0 16400 0 0 0 0 0 1
expect failed: check failed: expected 'rec SOMS 9 0 : 450 0 3 1024 0 16400 0 0 0 0 0 1', found 'rec SOMS 9 0 : 450 0 3 1024 0 16400 0 0 0 0 0 0'
check norecord SOMS 999 0
expect check ok
