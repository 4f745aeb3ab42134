// tarrowin.exe: the application object and the program's entry. The
// program takes no command-line arguments; any given are ignored.
#include <windows.h>

#include "shell/app.h"

CPellomarApp theApp;

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) { return RunApplication(); }
