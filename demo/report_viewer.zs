# The demo's report viewer: a report written by the report builder, shown in
# the suite's viewer (the plain page, then the page with music-font
# previews), its files kept for a browser, and its first printed page
# rendered to a picture by the printing code.  Run from the output folder by
# scripts/demo.sh, with the test plug-in that shows reports (no tool writes
# reports yet).
plugins
call reportprobe.fxt ReportProbeReset void 60
call reportprobe.fxt ReportProbeSetOptions void 16 0
answer dialog "Zelto! Report - Sample" screenshot report-viewer.png click FontPreviewsCheck screenshot report-viewer-previews.png click OKBtn
menu "Sample Report..."
call reportprobe.fxt ReportProbeWriteSample i32 "report-plain.html" "report-preview.html"
call reportprobe.fxt ReportProbeRenderPage i32 "report-printed-page-1.png" 1
call reportprobe.fxt ReportProbeRenderPage i32 "report-printed-page-2.png" 2
answer dialog "Report Options" screenshot report-options.png select PageControl "Tables" screenshot report-options-tables.png select PageControl "Printing" screenshot report-options-printing.png click CancelBtn
menu "Report Options..."
quit
