# The report viewer in the test host: the test plug-in writes a report with
# the report builder and shows it with the suite's viewer; the viewer's own
# controls switch to the page with music-font previews and print through the
# print dialog onto a printer whose pages go to a file.  The browser's page
# setup in the registry is never touched.
plugins $plugins\Report
expect plugin reportprobe.fxt loaded: 3 items
call reportprobe.fxt ReportProbeReset void 120
call reportprobe.fxt ReportProbeSetOptions void 16 1

# Shown modally with its caption; the previews check starts as the options say.
answer dialog "Zelto! Report - Sample" screenshot report_viewer_preview.png click FontPreviewsCheck screenshot report_viewer_plain.png click OKBtn
menu "Sample Report..."
expect dialog "Zelto! Report - Sample" -> screenshot "report_viewer_preview.png", click FontPreviewsCheck, screenshot "report_viewer_plain.png", click OKBtn
windows
fails expect window "Creating Report..." TCreatingReportForm

# Printing: the print dialog (comdlg32's) with the test printer; every page
# reaches the printer, and the page-setup values stay as they were.
registry "Software\\Microsoft\\Internet Explorer\\PageSetup"
expect key "Software\\Microsoft\\Internet Explorer\\PageSetup" missing
call reportprobe.fxt ReportProbeInstallPrinter i32
expect result ReportProbeInstallPrinter 1
answer dialog "Zelto! Report - Sample" click PrintButton click OKBtn
answer dialog "Print" screenshot report_print_dialog.png click 1
menu "Sample Report..."
expect dialog "Print" -> screenshot "report_print_dialog.png", click 1
call reportprobe.fxt ReportProbePrintedPages i32
expect result ReportProbePrintedPages 4
registry "Software\\Microsoft\\Internet Explorer\\PageSetup"
expect key "Software\\Microsoft\\Internet Explorer\\PageSetup" missing
registry "Software\\Microsoft\\Internet Explorer\\Main" "Print_Background"
expect value "Print_Background" missing

# Cancelling the print dialog prints nothing.
call reportprobe.fxt ReportProbeInstallPrinter i32
answer dialog "Zelto! Report - Sample" click PrintButton click OKBtn
answer dialog "Print" click 2
menu "Sample Report..."
call reportprobe.fxt ReportProbePrintedPages i32
expect result ReportProbePrintedPages -1

# The printed pages as a picture, by the same page code.
call reportprobe.fxt ReportProbeRenderPage i32 "C:\\windows\\temp\\zelto-page-1.png" 1
expect result ReportProbeRenderPage 4

# A report whose file is missing: a clear message, no empty viewer.
answer msgbox OK
menu "Missing Report..."
expect msgbox "File not found" "The report file C:\\windows\\temp\\ZLTmissing.html can not be found or read." -> OK
windows
