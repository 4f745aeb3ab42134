// The game site's pages that the main dialog's Rooms menu opens in the
// user's browser: the game's own page, and the room pages, one per command.
#pragma once

#include <string>

constexpr const char* kGamePageAddress = "https://www.pogo.com/games/klondike-solitaire";
// The room page: its path on the game site and the value of its "tab" key.
constexpr const char* kRoomPageAddress = "https://www.pogo.com/games/quack";

// The room page of a Rooms command (32779, 32782 to 32785); empty for any
// other command.
std::string RoomPageAddress(unsigned command);
