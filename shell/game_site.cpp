#include "shell/game_site.h"

std::string RoomPageAddress(unsigned command) {
  const char* tab = nullptr;
  switch (command) {
    case 32779: tab = "teens"; break;
    case 32782: tab = "20s"; break;
    case 32783: tab = "30s"; break;
    case 32784: tab = "40s"; break;
    case 32785: tab = "50"; break;
    default: return std::string();
  }
  return std::string(kRoomPageAddress) + "?tab=" + tab;
}
