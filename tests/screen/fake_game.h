// A located game for the action player's and the window waits' tests: a
// window of a recording device, in front while the device's foreground is
// that window, with the screen, the element rectangles and the game's
// rectangle the test sets.
#pragma once

#include "screen/action_player.h"
#include "tests/screen/input/recording_device.h"

class FakeGame : public PlayedGame {
 public:
  FakeGame(RecordingDevice& device, HWND window) : device_(device), window_(window) {}
  bool IsValid() override { return valid; }
  bool IsActive() override { return valid && device_.ForegroundWindow() == window_; }
  HWND Window() override { return window_; }
  int State() override { return state; }
  RECT ElementRect(int k) override { return rects[k]; }
  RECT Area() override { return area; }

  bool valid = true;
  RECT area{4, 99, 851, 698};  // a page of 848 x 600 in the window
  int state = 4;
  RECT rects[19] = {};

 private:
  RecordingDevice& device_;
  HWND window_;
};
