#include "tests/screen/input/recording_device.h"

#include <algorithm>
#include <cstdint>
#include <sstream>

namespace {
// How the system puts an absolute coordinate back on a pixel.
LONG PixelOf(LONG d, int extent) {
  return static_cast<LONG>((static_cast<int64_t>(d) * extent) >> 16);
}

const char* ButtonEvent(DWORD flags) {
  switch (flags) {
    case kMouseLeftDown: return "down L";
    case kMouseLeftUp: return "up L";
    case kMouseRightDown: return "down R";
    case kMouseRightUp: return "up R";
    case kMouseMiddleDown: return "down M";
    case kMouseMiddleUp: return "up M";
  }
  return nullptr;
}
}  // namespace

RecordingDevice::RecordingDevice() = default;

HWND RecordingDevice::AddWindow(int left, int top, int width, int height) {
  HWND w = reinterpret_cast<HWND>(static_cast<intptr_t>(next_handle_));
  next_handle_ += 0x10;
  windows_[w] = RECT{left, top, left + width, top + height};
  z_order_.push_back(w);
  if (foreground == nullptr) foreground = w;
  return w;
}

void RecordingDevice::RemoveWindow(HWND window) {
  windows_.erase(window);
  z_order_.erase(std::remove(z_order_.begin(), z_order_.end(), window), z_order_.end());
  if (foreground == window) foreground = nullptr;
}

void RecordingDevice::PutOnTop(HWND window) {
  z_order_.erase(std::remove(z_order_.begin(), z_order_.end(), window), z_order_.end());
  z_order_.insert(z_order_.begin(), window);
}

void RecordingDevice::MoveWindowTo(HWND window, int left, int top) {
  RECT& r = windows_[window];
  r = RECT{left, top, left + (r.right - r.left), top + (r.bottom - r.top)};
}

bool RecordingDevice::OwnWindow(HWND window) {
  return std::find(own_.begin(), own_.end(), window) != own_.end();
}

WindowStack RecordingDevice::StackAbove(HWND window) {
  WindowStack stack;
  auto it = windows_.find(window);
  if (it == windows_.end()) return stack;
  stack.rect = it->second;
  for (HWND w : z_order_) {
    if (w == window) break;
    stack.above.push_back(WindowAbove{w, windows_[w], OwnWindow(w)});
  }
  return stack;
}

HWND RecordingDevice::TopWindowAt(POINT screen) {
  for (HWND w : z_order_) {
    const RECT& r = windows_[w];
    if (screen.x >= r.left && screen.x < r.right && screen.y >= r.top && screen.y < r.bottom) {
      return w;
    }
  }
  return nullptr;
}

bool RecordingDevice::WindowExists(HWND window) { return windows_.count(window) != 0; }

POINT RecordingDevice::WindowToScreen(HWND window, POINT p) {
  auto it = windows_.find(window);
  if (it == windows_.end()) return p;
  return POINT{p.x + it->second.left, p.y + it->second.top};
}

bool RecordingDevice::PointInWindow(HWND window, int x, int y) {
  auto it = windows_.find(window);
  if (it == windows_.end()) return false;
  const RECT& r = it->second;
  return x >= 0 && x <= r.right - r.left && y >= 0 && y <= r.bottom - r.top;
}

bool RecordingDevice::ButtonDown(int button) {
  const int physical = MapButton(button == 0 ? 0 : 1, swapped);
  const bool shown_late =
      own_release_last_[physical] && ticks - own_release_ticks_[physical] < release_lag;
  return (button == 0 ? primary_down : secondary_down) || down_[physical] || shown_late;
}

int RecordingDevice::HookButton(int physical) const {
  return hook_swaps && swapped && physical < 2 ? 1 - physical : physical;
}

void RecordingDevice::PlayerButton(int button, bool down) {
  down_[button] = down;
  own_release_last_[button] = false;
  if (hook_sees) watch.Saw(HookButton(button), down, cursor, ticks, false);
  log.push_back(std::string("player ") + (down ? "down " : "up ") + std::to_string(button));
}

void RecordingDevice::StartWatch() {
  const bool none[kPhysicalButtons] = {};
  watch.Begin(none, ticks, cursor, MapButton(0, swapped));
}

void RecordingDevice::SendMouse(const MouseRecord& record) {
  int button = 0;
  bool down = false;
  if (FlagButton(record.flags, &button, &down)) {
    down_[button] = down;
    own_release_last_[button] = !down;
    if (!down) own_release_ticks_[button] = ticks;
    if (hook_sees) watch.Saw(HookButton(button), down, cursor, ticks, true);
  }
  if (record.flags == kMouseMoveAbsolute) {
    cursor = POINT{PixelOf(record.dx, screen_width), PixelOf(record.dy, screen_height)};
    log.push_back("move " + std::to_string(cursor.x) + "," + std::to_string(cursor.y));
    return;
  }
  const char* event = ButtonEvent(record.flags & ~kMouseMoveAbsolute);
  if (event != nullptr && (record.flags & kMouseMoveAbsolute) == kMouseMoveAbsolute) {
    cursor = POINT{PixelOf(record.dx, screen_width), PixelOf(record.dy, screen_height)};
    log.push_back(std::string(event) + " " + std::to_string(cursor.x) + "," +
                  std::to_string(cursor.y));
  } else if (event != nullptr && record.flags == (record.flags & ~kMouseMoveAbsolute) &&
             record.dx == 0 && record.dy == 0) {
    log.push_back(event);
  } else {
    log.push_back("record " + std::to_string(record.dx) + "," + std::to_string(record.dy) + " " +
                  std::to_string(record.flags));
  }
}

void RecordingDevice::SendKeys(const KeyRecord* records, int count) {
  std::string line = "keys";
  for (int i = 0; i < count; ++i) {
    line += ' ';
    line += static_cast<char>(records[i].vk);
    line += records[i].flags == kKeyUp ? '-' : '+';
    if (records[i].scan != 0) line += "scan";
  }
  log.push_back(line);
}

void RecordingDevice::KeyEvent(BYTE vk, BYTE scan, DWORD flags) {
  std::ostringstream s;
  s << "keybd " << std::hex << static_cast<int>(vk) << std::dec << " " << static_cast<int>(scan)
    << " " << flags;
  log.push_back(s.str());
}

void RecordingDevice::Pause(unsigned ms) {
  log.push_back("sleep " + std::to_string(ms));
  ticks += ms;
  if (on_pause) on_pause(ms);
}

void RecordingDevice::PausePumping(unsigned ms) {
  log.push_back("pump " + std::to_string(ms));
  ticks += ms;
  if (on_pause) on_pause(ms);
}

int RecordingDevice::Rand() {
  ++draws_taken;
  if (draws.empty()) return 0;
  int v = draws.front();
  draws.pop_front();
  return v;
}

std::vector<std::string> RecordingDevice::Sent() const {
  std::vector<std::string> sent;
  for (const std::string& line : log) {
    if (line.rfind("sleep", 0) == 0 || line.rfind("pump", 0) == 0 ||
        line.rfind("player", 0) == 0) {
      continue;
    }
    sent.push_back(line);
  }
  return sent;
}

::testing::AssertionResult SameSequence(const std::vector<std::string>& actual,
                                        const std::vector<std::string>& expected) {
  size_t n = std::min(actual.size(), expected.size());
  for (size_t i = 0; i < n; ++i) {
    if (actual[i] != expected[i]) {
      return ::testing::AssertionFailure() << "line " << i << ": got \"" << actual[i]
                                           << "\", expected \"" << expected[i] << "\"";
    }
  }
  if (actual.size() != expected.size()) {
    auto f = ::testing::AssertionFailure();
    f << actual.size() << " lines, expected " << expected.size();
    if (actual.size() > n) f << "; first extra: \"" << actual[n] << "\"";
    if (expected.size() > n) f << "; first missing: \"" << expected[n] << "\"";
    return f;
  }
  return ::testing::AssertionSuccess();
}
