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

// --- Dialogs and controls ---------------------------------------------------

// --- Menus and commands -----------------------------------------------------

// --- Icons and skin bitmaps -------------------------------------------------
