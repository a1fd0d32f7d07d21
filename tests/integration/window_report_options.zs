# The report options dialog over a tool window, driven through its real
# controls, with comdlg32's font and colour dialogs answered through their
# own windows; what OK stores is read back from the global report options.
plugins $plugins\Report
expect plugin reportprobe.fxt loaded: 3 items
call reportprobe.fxt ReportProbeReset void 40
call reportprobe.fxt ReportProbeOptions text
expect result ReportProbeOptions "header 18 Times New Roman b; text 8 Arial; table titles 10 Arial b; row default 153,153,153; column default 204,204,204; columns 16; stripes 1; previews 0; print 110 001"

# A font from the font dialog, a colour from the colour dialog, the column
# limit typed as 3 (stored as 5), all six print choices (the footer date is
# left out).
answer dialog "Report Options" uncheck TextDefaultCheck click TextFontButton screenshot report_options_text.png select PageControl "Tables" uncheck TableRowColorDefaultCheck click TableRowColorStatic type MaxColumnEdit "3" check CharacterPreviewsCheck screenshot report_options_tables.png select PageControl "Printing" check PrintHeaderDateCheck check PrintFooterTitleCheck check PrintFooterPageNumberCheck screenshot report_options_printing.png click OKBtn
answer dialog "Font" select 1136 "Liberation Sans" type 1138 "14" select 1137 "Bold Italic" click 1
answer dialog "Color" type 706 "255" type 707 "0" type 708 "16" click 1
menu "Report Options..."
expect dialog "Font" -> select 1136 "Liberation Sans", type 1138 "14", select 1137 "Bold Italic", click 1
expect dialog "Color" -> type 706 "255", type 707 "0", type 708 "16", click 1
call reportprobe.fxt ReportProbeOptions text
expect result ReportProbeOptions "header 18 Times New Roman b; text 14 Liberation Sans b i; table titles 10 Arial b; row 255,0,16; column default 204,204,204; columns 5; stripes 1; previews 1; print 111 110"

# 80 is stored as 50; a text that is no number keeps the limit.
answer dialog "Report Options" select PageControl "Tables" type MaxColumnEdit "80" click OKBtn
menu "Report Options..."
call reportprobe.fxt ReportProbeOptions text
expect result ReportProbeOptions "header 18 Times New Roman b; text 14 Liberation Sans b i; table titles 10 Arial b; row 255,0,16; column default 204,204,204; columns 50; stripes 1; previews 1; print 111 110"
answer dialog "Report Options" select PageControl "Tables" type MaxColumnEdit "x" click OKBtn
menu "Report Options..."
call reportprobe.fxt ReportProbeOptions text
expect result ReportProbeOptions "header 18 Times New Roman b; text 14 Liberation Sans b i; table titles 10 Arial b; row 255,0,16; column default 204,204,204; columns 50; stripes 1; previews 1; print 111 110"

# Cancel leaves the options as they were; a cancelled font dialog changes nothing.
answer dialog "Report Options" check TextDefaultCheck uncheck MainHeaderDefaultCheck click MainHeaderFontButton select PageControl "Tables" uncheck HorizStripesCheck click CancelBtn
answer dialog "Font" type 1138 "30" click 2
menu "Report Options..."
call reportprobe.fxt ReportProbeOptions text
expect result ReportProbeOptions "header 18 Times New Roman b; text 14 Liberation Sans b i; table titles 10 Arial b; row 255,0,16; column default 204,204,204; columns 50; stripes 1; previews 1; print 111 110"
