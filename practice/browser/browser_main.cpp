// practice_browser: the practice board in a browser-like window. The
// options are those of browser_options.h; a bad one ends the program with
// exit code 2 and a message on the standard error.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "practice/browser/browser_options.h"
#include "practice/browser/browser_window.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  std::vector<std::string> args;
  for (int i = 1; i < __argc; ++i) args.push_back(__argv[i]);
  practice::BrowserOptions options;
  std::string error;
  if (!practice::ParseBrowserOptions(args, &options, &error)) {
    std::fprintf(stderr, "practice_browser: %s\n", error.c_str());
    return 2;
  }
  practice::BrowserWindow window(options);
  if (!window.Create(instance, &error)) {
    std::fprintf(stderr, "practice_browser: %s\n", error.c_str());
    return 1;
  }
  MSG msg;
  while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
    if (window.TakeAccelerator(msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  return 0;
}
