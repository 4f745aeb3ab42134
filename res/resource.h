// Resource numbers of the program: template bitmaps, dialogs and their
// controls, menus, icons and the skin's bitmaps. Plain #defines, so that the
// resource compiler and C++ read the same header.
#pragma once

// --- Template bitmaps (res/<number>.bmp) ------------------------------------

// --- Dialogs and controls ---------------------------------------------------

// The main dialog (res/dialogs/main.rc) and the controls of its skinned base.
#define IDD_MAIN_DIALOG 102
#define IDC_AUTOPLAY_BUTTON 1003
#define IDC_SHOW_HINT_BUTTON 1004
#define IDC_PLAY_HINT_BUTTON 1005
#define IDC_COLLAPSE_BUTTON 1006
#define IDC_STATUS_DISPLAY 1009
#define IDC_CLOCK_PLACE 1010
#define IDC_TEST_BUTTON 1011

// --- Menus and commands -----------------------------------------------------

// res/menus.rc: the main dialog's menu bar and the tray icon's menu.
#define IDR_MAIN_MENU 129
#define IDR_TRAY_MENU 137
#define IDM_PROGRAM_OPTIONS 32771
#define IDM_REQUEST_FEATURE 32772
#define IDM_REFER_FRIEND 32773
#define IDM_ABOUT 32774
#define IDM_WEBSITE 32775
#define IDM_SUBMIT_BUG_REPORT 32777
#define IDM_OPEN_GAME_PAGE 32778
#define IDM_ROOM_TEENS 32779
#define IDM_INSTRUCTIONS 32781
#define IDM_ROOM_20S 32782
#define IDM_ROOM_30S 32783
#define IDM_ROOM_40S 32784
#define IDM_ROOM_50 32785
#define IDM_TRAY_RESTORE 32789
#define IDM_TRAY_OPTIONS 32791
// The application's exit command (kAppExitCommand of framework/app.h).
#define IDM_APP_EXIT 57665

// --- Icons and skin bitmaps -------------------------------------------------

// Icons, res/<number>.ico, linked by res/icons.rc.
#define IDI_MAIN 128
#define IDI_TEST_SOUND 133
#define IDI_BROWSE 134

// The skin and its bitmaps, res/<number>.bmp (linked like every numbered
// bitmap, see screen/image/BitmapResources.cmake). Button faces are 93 x 32,
// four per look: normal, hover, pressed, disabled.
#define IDB_COLLAPSE_NORMAL 138
#define IDB_COLLAPSE_HOVER 139
#define IDB_COLLAPSE_PRESSED 140
#define IDB_EXPAND_NORMAL 141
#define IDB_EXPAND_HOVER 142
#define IDB_EXPAND_PRESSED 143
#define IDB_PLAY_HINT_NORMAL 144
#define IDB_PLAY_HINT_HOVER 145
#define IDB_PLAY_HINT_PRESSED 146
#define IDB_SHOW_HINT_NORMAL 147
#define IDB_SHOW_HINT_HOVER 148
#define IDB_SHOW_HINT_PRESSED 149
#define IDB_AUTOPLAY_NORMAL 150
#define IDB_AUTOPLAY_HOVER 151
#define IDB_AUTOPLAY_PRESSED 152
#define IDB_STOP_NORMAL 153
#define IDB_STOP_HOVER 154
#define IDB_STOP_PRESSED 155
#define IDB_SKIN 156
#define IDB_MARKER_TRIANGLE 158
#define IDB_STOP_DISABLED 159
#define IDB_COLLAPSE_DISABLED 160
#define IDB_EXPAND_DISABLED 161
#define IDB_PLAY_HINT_DISABLED 162
#define IDB_SHOW_HINT_DISABLED 163
#define IDB_AUTOPLAY_DISABLED 164
#define IDB_MARKER_SQUARE 165
