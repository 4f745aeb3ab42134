// Small pieces for tests that start another program under Wine: the name
// Wine gives a file of the build machine, and the window that program
// shows. Windows build only.
#pragma once

#include <windows.h>

#include <string>

namespace wine_process {

// The whole text of a file that another program writes: opened with every
// share mode, so that the writer's replacement or extension of the file is
// never refused while it is read (a refused replacement would lose that
// write). Empty when there is no such file.
std::string ReadSharedFile(const std::string& path);

// A path the build gave as a Unix path, reached through drive Z:.
std::string ZPath(const std::string& unix_path);

// The first visible top-level window of the process, in EnumWindows order
// (top of the z-order first), with this title (nullptr: any title); none
// while it shows none.
HWND VisibleWindowOf(DWORD process, const char* title);

}  // namespace wine_process
