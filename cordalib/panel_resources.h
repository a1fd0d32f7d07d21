/* Dialog and control numbers of the library's two panels, shared by
   cordalib.rc and panels.cpp.  Plain macros, because the resource compiler
   reads this file too.  Portable. */
#pragma once

/* The control panel. */
#define IDD_CONTROL_PANEL 20128
#define IDC_PREFERENCES_GROUP 101
#define IDC_ALLOW_SECOND_MONITOR 102
#define IDC_UPDATE_LAYOUT 103
#define IDC_RETURN_FOCUS 104
#define IDC_COLLAPSE 105
#define IDC_TRANSPARENT 106
#define IDC_LANGUAGE_LABEL 107
#define IDC_LANGUAGE_LIST 108
#define IDC_VERSION_TEXT 109
#define IDC_HOME_PAGE 110

/* The debug panel (Ctrl and Shift held).  The four event buttons are
   consecutive, followed by the text event's. */
#define IDD_DEBUG_PANEL 20129
#define IDC_EVENT_GROUP 101
#define IDC_DEBUG_EVENT_1 102
#define IDC_DEBUG_EVENT_2 103
#define IDC_DEBUG_EVENT_3 104
#define IDC_DEBUG_EVENT_4 105
#define IDC_TEXT_EVENT 106
#define IDC_EVENT_TEXT 107
#define IDC_SEND_EVENT 108
