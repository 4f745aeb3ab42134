// Resource numbers of the program: template bitmaps, dialogs and their
// controls, menus, icons and the skin's bitmaps. Plain #defines, so that the
// resource compiler and C++ read the same header.
#pragma once

// --- Template bitmaps (res/<number>.bmp) ------------------------------------

// Markers of the location step: each fixes the game screen and its origin.
#define IDB_HOME_MARKER 988             // 23 x 23 white house on a dark square
#define IDB_DIALOG_CORNER 224           // 19 x 19 grey frame corner (screen 1)
#define IDB_DIALOG_CORNER_DARKER 230    // 19 x 19 the same, darker shade
#define IDB_DIALOG_CORNER_DARK 231      // 19 x 19 dark frame corner
#define IDB_SCORE_PANEL_CORNER 994      // 23 x 23 blue rounded corner (screen 2)
#define IDB_RESULTS_PANEL_CORNER 201    // 25 x 26 blue panel corner (screen 3)
#define IDB_BOARD_FRAME_GREY 157        // 19 x 19 grey frame piece (card board)
#define IDB_BOARD_FRAME_BLUE 204        // 13 x 11 dark-blue frame piece

// Screen elements, by element.
#define IDB_PALE_BAR_SHORT 172          // 0: 21 x 7 pale blue bar
#define IDB_PALE_BAR_LONG 219           // 0: 36 x 7
#define IDB_PALE_BAR_SHORT_2 175        // 0: 21 x 7, second look
#define IDB_PALE_BAR_LONG_2 220         // 0: 36 x 7, second look
#define IDB_CONTINUE_CAPTION 987        // 1: 76 x 14 CONTINUE
#define IDB_CONTINUE_CAPTION_TOP 986    // 1: 85 x 8 upper part of a larger CONTINUE
#define IDB_COLLECT_EDGE 232            // 2: 140 x 11 cyan button edge
#define IDB_COLLECT_EDGE_2 233          // 2: 140 x 11, second look
#define IDB_CONTINUE_GAME_END 991       // 3: 78 x 9 end of CONTINUE GAME
#define IDB_CONTINUE_GAME_END_2 992     // 3: 83 x 8
#define IDB_BACK_TO_GAME_MIDDLE 989     // 3: 82 x 9 middle of BACK TO GAME
#define IDB_BACK_TO_GAME_MIDDLE_2 990   // 3: 83 x 9
#define IDB_SCORE_NEXT_BUTTON 995       // 5: 33 x 28 yellow button
#define IDB_WON_DEAL_BAR 198            // 6: 69 x 4 thin light bar
#define IDB_WON_DEAL_BAR_2 221          // 6: 69 x 4, second look
#define IDB_NEXT_DEAL_EDGE 192          // 7: 146 x 9 cyan button edge
#define IDB_NEXT_DEAL_EDGE_2 225        // 7: 146 x 9, second look
#define IDB_YELLOW_STRIP 173            // 8: 12 x 27 yellow vertical strip
#define IDB_YELLOW_STRIP_2 174          // 8: 12 x 27, second look
#define IDB_PLAY_AGAIN_EDGE 226         // 9 on screen 1: 146 x 10 cyan button edge
#define IDB_PLAY_AGAIN_EDGE_2 227       // 9 on screen 1: 146 x 10, second look
#define IDB_ORANGE_EDGE 998             // 9 on screen 3: 7 x 23 orange left edge
#define IDB_ORANGE_EDGE_2 997           // 9 on screen 3: 6 x 25
#define IDB_ORANGE_EDGE_3 996           // 9 on screen 3: 7 x 25
#define IDB_PLAY_AGAIN_BLOCK 202        // 9 on screen 3: 13 x 16 grey-blue block
#define IDB_PLAY_AGAIN_BLOCK_2 203      // 9 on screen 3: 13 x 16, second look
#define IDB_GIVE_UP_BUTTON 195          // 10: 29 x 9 small blue button
#define IDB_GIVE_UP_BUTTON_2 208        // 10: 29 x 9, second look
#define IDB_DEAL_TAB 189                // 12: 67 x 7 blue-grey bar
#define IDB_DEAL_TAB_GOLDEN 210         // 12: 69 x 7 golden bar
#define IDB_STOCK_BACK 196              // 13: 19 x 19 blue card-back pattern
#define IDB_WASTE_ACE_RED 199           // 14: 15 x 16 red capital A
#define IDB_WASTE_ACE_BLACK 206         // 14: 15 x 16 black capital A
#define IDB_DRAW_TAB 194                // 15: 67 x 7 blue-grey bar
#define IDB_TURN_OVER_TAB 191           // 16: 69 x 7 golden bar

// Card markers of the board reader.
#define IDB_TABLEAU_CARD_MARKER 176     // 24 x 7
#define IDB_FOUNDATION_CARD_MARKER 228  // 27 x 7
#define IDB_WASTE_CARD_MARKER 229       // 27 x 7

// Suit pictures of the suit reader by templates, three a suit: the top of a
// small suit (7 x 6), of an Ace's centre pip and of a court card's pip (7 x 7).
#define IDB_SUIT_SMALL_SPADE 177        // 7 x 6
#define IDB_SUIT_SMALL_DIAMOND 178      // 7 x 6
#define IDB_SUIT_SMALL_CLUB 179         // 7 x 6
#define IDB_SUIT_SMALL_HEART 180        // 7 x 6
#define IDB_SUIT_ACE_CLUB 181           // 7 x 7
#define IDB_SUIT_ACE_HEART 182          // 7 x 7
#define IDB_SUIT_ACE_DIAMOND 183        // 7 x 7
#define IDB_SUIT_ACE_SPADE 184          // 7 x 7
#define IDB_SUIT_COURT_CLUB 185         // 7 x 7
#define IDB_SUIT_COURT_SPADE 186        // 7 x 7
#define IDB_SUIT_COURT_DIAMOND 187      // 7 x 7
#define IDB_SUIT_COURT_HEART 188        // 7 x 7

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

// The About box (res/dialogs/about.rc). The two link areas are never shown:
// they only say where the links are painted and where they take a click.
#define IDD_ABOUT_DIALOG 100
#define IDC_ABOUT_SECOND_NOTICE 999
#define IDC_ABOUT_FIRST_NOTICE 1000
#define IDC_ABOUT_WEBSITE_LINK 1062
#define IDC_ABOUT_CONTACT_LINK 1063

// The program options dialog (res/dialogs/program_options.rc).
#define IDD_PROGRAM_OPTIONS 130
#define IDC_OPTIONS_SPEED_GROUP 1001
#define IDC_OPTIONS_WIN3_CHECK 1012
#define IDC_OPTIONS_TEST_SOUND 1036
#define IDC_OPTIONS_BROWSE_SOUND 1037
#define IDC_OPTIONS_SOUND_FILE 1040
#define IDC_OPTIONS_PLAY_TIME 1041
#define IDC_OPTIONS_PLAY_AGAIN 1042
#define IDC_OPTIONS_ON_TOP 1043
#define IDC_OPTIONS_ALWAYS_HINT 1044
#define IDC_OPTIONS_SPEED_SLIDER 1045
#define IDC_OPTIONS_PLAY_SOUND 1047
#define IDC_OPTIONS_DEFAULT 1161
#define IDC_OPTIONS_TO_TRAY 1263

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
