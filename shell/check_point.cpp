#include "shell/check_point.h"

std::string CheckPointText(std::initializer_list<int> values) {
  std::string text;
  for (int v : values) {
    if (!text.empty()) text += " , ";
    text += std::to_string(v);
  }
  return text;
}

#ifdef _WIN32
namespace {

void Show(HWND window, std::initializer_list<int> values, bool showBox) {
  SetWindowTextA(window, CheckPointText(values).c_str());
  if (!showBox) return;
  const char* box_text[] = {"check point 1", "check point 2", "check point 3"};
  MessageBoxA(nullptr, box_text[values.size() - 1], nullptr, MB_OK);
}

}  // namespace

void ShowCheckPoint(HWND window, int a, bool showBox) { Show(window, {a}, showBox); }
void ShowCheckPoint(HWND window, int a, int b, bool showBox) { Show(window, {a, b}, showBox); }
void ShowCheckPoint(HWND window, int a, int b, int c, bool showBox) { Show(window, {a, b, c}, showBox); }
#endif
