#include "practice/board_input.h"

#include <cstdint>
#include <cstdlib>

#include "practice/practice_board.h"
#include "screen/input/input_records.h"

namespace practice {

namespace {
constexpr BYTE kF5 = 0x74;
}  // namespace

BoardInput::BoardInput(PracticeBoard& board, POINT page_offset)
    : board_(board), offset_(page_offset) {}

HWND BoardInput::window() const { return reinterpret_cast<HWND>(static_cast<intptr_t>(1)); }

void BoardInput::SetWindowSize(int width, int height) {
  width_ = width;
  height_ = height;
}

bool BoardInput::WindowExists(HWND w) { return w == window(); }

POINT BoardInput::WindowToScreen(HWND, POINT p) { return p; }

bool BoardInput::PointInWindow(HWND w, int x, int y) {
  return w == window() && x >= 0 && y >= 0 && x <= width_ && y <= height_;
}

HWND BoardInput::ForegroundWindow() { return window(); }

bool BoardInput::Inside(POINT s) const {
  return s.x >= 0 && s.y >= 0 && s.x < width_ && s.y < height_;
}

WindowStack BoardInput::StackAbove(HWND w) {
  WindowStack stack;
  if (w == window()) stack.rect = RECT{0, 0, width_, height_};
  return stack;
}

HWND BoardInput::TopWindowAt(POINT screen) { return Inside(screen) ? window() : nullptr; }

POINT BoardInput::ToPage(POINT screen) const {
  return POINT{screen.x - offset_.x, screen.y - offset_.y};
}

void BoardInput::SendMouse(const MouseRecord& record) {
  const bool moves = (record.flags & kMouseMoveAbsolute) == kMouseMoveAbsolute;
  const DWORD buttons = record.flags & ~kMouseMoveAbsolute;
  if (moves) {
    const POINT to{PixelOfCoordinate(record.dx, kScreenWidth),
                   PixelOfCoordinate(record.dy, kScreenHeight)};
    const bool moved = to.x != cursor_.x || to.y != cursor_.y;
    cursor_ = to;
    if (moved && Inside(cursor_)) {
      const POINT p = ToPage(cursor_);
      board_.MouseMove(p.x, p.y);
    }
  }
  if (!Inside(cursor_)) return;
  const POINT p = ToPage(cursor_);
  if (buttons == kMouseLeftDown) {
    ++presses_;
    const bool second = click_pending_ &&
                        ticks_ - click_ticks_ < kDoubleClickTime &&
                        std::abs(cursor_.x - click_point_.x) < kDoubleClickSize / 2 &&
                        std::abs(cursor_.y - click_point_.y) < kDoubleClickSize / 2;
    if (second) {
      click_pending_ = false;
      board_.DoubleClick(p.x, p.y);
    } else {
      click_pending_ = true;
      click_point_ = cursor_;
      click_ticks_ = ticks_;
      board_.MouseDown(p.x, p.y);
    }
  } else if (buttons == kMouseLeftUp) {
    board_.MouseUp(p.x, p.y);
  }
}

void BoardInput::KeyEvent(BYTE vk, BYTE, DWORD flags) {
  if (vk == kF5 && (flags & kKeyUp) == 0) board_.Reload();
}

int BoardInput::Rand() {
  return static_cast<int>(random_() % (static_cast<unsigned>(RAND_MAX) + 1u));
}

}  // namespace practice
