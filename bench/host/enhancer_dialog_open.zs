# The time a host dialog takes to open and confirm itself, with and without
# the suite's enhancement, in one run of the test host (bench/README.md).
# "Apply Articulation" keeps sticky settings: from its second opening on the
# enhancement applies the stored snapshot, moves the dialog, takes the
# opening snapshot at WM_INITDIALOG and a new one at OK.  Blocks alternate
# (host alone, then with the suite, ...) so drifts of the machine hit both.
clearkey "Software\\RAZorezaz\\Zelto"
open ../../samples/sample-score.zdoc
opendialog 16016 5
opendialog 16016 40
plugins
opendialog 16016 5
opendialog 16016 40
unload
opendialog 16016 40
plugins
opendialog 16016 40
unload
opendialog 16016 40
plugins
opendialog 16016 40
unload
clearkey "Software\\RAZorezaz\\Zelto"
