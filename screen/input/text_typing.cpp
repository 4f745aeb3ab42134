#include "screen/input/text_typing.h"

#include "screen/input/input_device.h"
#include "screen/input/input_records.h"

namespace {
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
WORD LetterKey(char c) { return static_cast<WORD>(c >= 'a' ? c - 'a' + 'A' : c); }
}  // namespace

bool TypeText(HWND window, std::string text) {
  if (window == nullptr) return false;
  InputDevice& device = InputDeviceInUse();
  for (char c : text) {
    if (!IsLetter(c)) continue;
    device.Pause(50);
    if (device.ForegroundWindow() != window) continue;
    WORD key = LetterKey(c);
    KeyRecord strokes[2] = {KeyRecord{key, 0, 0}, KeyRecord{key, 0, kKeyUp}};
    device.SendKeys(strokes, 2);
  }
  return false;
}
