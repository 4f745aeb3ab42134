// The first loop: the whole chain of reading, deciding and playing, run
// against the practice browser window in another process, deal after deal,
// as the play loop's AutoPlay step and its move-ready poll run it. Every
// move played must land where the engine meant it (the practice board's
// move log names the piles and buttons it took or refused), and every deal
// must come to its end, a deal without moves left by giving it up.

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/geometry.h"
#include "model/engine.h"
#include "model/screen_elements.h"
#include "model/shared_values.h"
#include "screen/game_location.h"
#include "screen/game_screen.h"
#include "screen/input/platform_input_device.h"
#include "screen/play_settings.h"
#include "tests/model/model_values.h"
#include "tests/screen/screen_testing.h"
#include "tests/wine/practice_browser_process.h"

namespace {

using practice_process::PracticeBrowser;
using practice_process::Truth;
using practice_process::TruthCard;
using Lines = std::vector<std::string>;

double NowMs() {
  static LARGE_INTEGER frequency = [] {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return f;
  }();
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  return static_cast<double>(now.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
}

// Real input at a fast play speed: the pauses between actions are cut to
// 10 ms and the input routines' own pauses to half. Not shorter: the
// practice window replays the pointer events of a drag's earlier moves
// late, and with a quarter of the pauses a release could come while the
// cursor stood on the halfway point. It notes when the first record of a
// play goes out.
class FastPlay : public Win32InputDevice {
 public:
  void Pause(unsigned ms) override { Win32InputDevice::Pause(ms / 2); }
  void PausePumping(unsigned ms) override { Win32InputDevice::PausePumping(std::min(ms, 10u)); }
  void SendMouse(const MouseRecord& record) override {
    if (first_record < 0) first_record = NowMs();
    Win32InputDevice::SendMouse(record);
  }
  double first_record = -1;
};

// The pile of the practice truth whose card lies nearest a game-window
// point, named as the move log names piles; "?" when no card is near.
std::string PileAt(const Truth& t, POINT window_point) {
  POINT p{window_point.x - t.page.x, window_point.y - t.page.y};
  std::string best = "?";
  long best_d = 40 * 40;
  auto consider = [&](const std::vector<TruthCard>& cards, const std::string& name) {
    for (const TruthCard& c : cards) {
      long dx = c.at.x - p.x, dy = c.at.y - p.y;
      if (dx * dx + dy * dy <= best_d) {
        best_d = dx * dx + dy * dy;
        best = name;
      }
    }
  };
  consider(t.waste, "waste");
  for (int k = 0; k < 4; ++k) consider(t.foundations[k], "foundation " + std::to_string(k));
  for (int c = 0; c < 7; ++c) consider(t.columns[c], "column " + std::to_string(c));
  return best;
}

// What the log line of a drag names: "drag N from A to B".
bool ParseDrag(const std::string& line, std::string* from, std::string* to) {
  size_t d = line.find(" drag drag ");
  if (d == std::string::npos) return false;
  size_t f = line.find(" from ", d);
  size_t t = line.find(" to ", d);
  if (f == std::string::npos || t == std::string::npos) return false;
  *from = line.substr(f + 6, t - f - 6);
  *to = line.substr(t + 4);
  return true;
}

bool Contains(const Lines& lines, const std::string& part) {
  for (const std::string& l : lines) {
    if (l.find(part) != std::string::npos) return true;
  }
  return false;
}

std::string Joined(const Lines& lines) {
  std::string s;
  for (const std::string& l : lines) s += "\n    " + l;
  return s;
}

double Median(std::vector<double> v) {
  if (v.empty()) return -1;
  std::sort(v.begin(), v.end());
  size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// One play of the loop: what was read and decided, the frame it was
// decided on, and the lines the practice board logged for it.
struct Play {
  std::string flags;
  ActionList list;
  POINT from{-1, -1};
  POINT to{-1, -1};
  Truth before;
  Lines added;
  double read_at = 0;
};

std::string CardsText(const Truth& t, const std::vector<TruthCard>& cards) {
  std::string s;
  for (const TruthCard& c : cards) {
    POINT w = t.ToWindow(c.at);
    s += " " + std::string(1, c.rank) + c.suit + "@" + std::to_string(w.x) + "," +
         std::to_string(w.y);
  }
  return s;
}

std::string Describe(const Play& p) {
  std::ostringstream s;
  s << "flags " << p.flags << " list";
  for (int a : p.list) s << ' ' << a;
  s << " from " << p.from.x << "," << p.from.y << " (" << PileAt(p.before, p.from) << ") to "
    << p.to.x << "," << p.to.y << " (" << PileAt(p.before, p.to) << ") on screen "
    << p.before.screen << " frame " << p.before.frame << "; waste"
    << CardsText(p.before, p.before.waste);
  std::string target = PileAt(p.before, p.to);
  if (target.rfind("column ", 0) == 0) {
    s << "; " << target << CardsText(p.before, p.before.columns[target[7] - '0']);
  }
  s << "; read waste";
  for (const card& c : ScreenBoard.waste) s << ' ' << c.rank << c.suit << '@' << c.x << ',' << c.y;
  s << "; the board logged:" << Joined(p.added);
  return s.str();
}

// What went wrong with a play: nothing took it, a drag landed nowhere or
// on another pile than the engine meant, a give-up did not end the deal.
std::string Fault(const Play& p) {
  if (p.added.empty()) return "input that nothing took: " + Describe(p);
  const bool move = p.list.size() == 1 && p.list[0] == kActionPlayMove;
  if (move && !(p.to.x == -1 && p.to.y == -1)) {
    std::string from, to;
    if (!ParseDrag(p.added[0], &from, &to)) return "a drag that was not a drag: " + Describe(p);
    if (to == "nowhere") return "a drag that landed nowhere: " + Describe(p);
    std::string meant_from = PileAt(p.before, p.from);
    std::string meant_to = PileAt(p.before, p.to);
    if ((meant_from != "?" && meant_from != from) || (meant_to != "?" && meant_to != to)) {
      return "a drag from " + meant_from + " to " + meant_to + " taken otherwise: " + Describe(p);
    }
  }
  if (p.list.size() == 1 && p.list[0] == kActionGiveUp && !Contains(p.added, "end given up")) {
    return "a give-up that did not end the deal: " + Describe(p);
  }
  return std::string();
}

int DealsDealt(const Lines& log) {
  int n = 0;
  for (const std::string& l : log) n += l.find(" taken deal deal ") != std::string::npos;
  return n;
}

class FirstLoop : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetModelValues();
    screen_testing::ResetScreenState();
    AlwaysPlayAgain = true;
    PlayOneMove = false;
    win3inarow = false;
    PlaySpeed = 1;
    SetCursorPos(1200, 1000);
    // The loop plays faster than a user's double-click time: a press that
    // came within it of a double click at the same place would reach the
    // practice window as a double-click message, which the practice board
    // takes as the second press of a double click and not as a press. A
    // short double-click time keeps the loop's presses plain presses.
    double_click_time_ = GetDoubleClickTime();
    SetDoubleClickTime(150);
    // Seed 3: three short deals, all given up.
    browser = std::make_unique<PracticeBrowser>(
        std::vector<std::string>{"--seed", "3", "--size", "848x600", "--zoom", "100", "--pos", "0,0"});
    ASSERT_TRUE(browser->ok());
    SetForegroundWindow(browser->window());
    // Monitoring comes before AutoPlay: the location step takes the window
    // for Chrome once it has seen the home marker, which lets it locate the
    // site page, where no marker shows.
    AutoPlayOn = false;
    for (int i = 0; i < 20 && ChromeWindow == nullptr; ++i) screen.FindGame();
    ASSERT_NE(ChromeWindow, nullptr) << "the window was not taken for Chrome";
    AutoPlayOn = true;
  }

  void TearDown() override {
    AutoPlayOn = false;
    SetDoubleClickTime(double_click_time_);
  }

  // One AutoPlay step, with the move-ready poll when it started a solve;
  // false when there was nothing to play.
  bool Step(Play* p) {
    if (!screen.IsActive()) screen.BringToFront();
    p->before = browser->ReadTruth();
    p->read_at = NowMs();
    p->flags = screen.ReadScreen();
    // The window may still be putting its last frame on the screen: a read
    // that disagrees with the truth is taken again.
    for (int i = 0; i < 5 && p->flags != p->before.flags; ++i) {
      ++reread;
      Sleep(20);
      p->before = browser->ReadTruth();
      p->flags = screen.ReadScreen();
    }
    if (p->flags != p->before.flags) {
      faults.push_back("a read that disagrees with the truth: " + p->flags + " against " +
                       p->before.flags);
    }
    p->list = engine.NextActions(p->flags);
    if (EngineBusy.load()) {
      while (EngineBusy.load()) Sleep(1);
      p->list = ActionList{kActionPlayMove};
      screen.ReadScreen();
      POINT from = MoveFrom.load();
      if (!(from.x > -1 && from.y > -1)) p->list.clear();
    }
    if (p->list.empty()) return false;
    p->from = MoveFrom.load();
    p->to = MoveTo.load();
    size_t lines = log.size();
    device.first_record = -1;
    screen.PlayActions(p->list);
    if (browser->WaitForLog(lines, 1500)) changed_at = NowMs();
    log = browser->LogLines();
    p->added.assign(log.begin() + static_cast<long>(std::min(lines, log.size())), log.end());
    return true;
  }

  FastPlay device;
  ScopedInputDevice scope{device};
  std::unique_ptr<PracticeBrowser> browser;
  GameScreen screen;
  Engine engine;
  Lines log;
  double changed_at = 0;
  std::vector<std::string> faults;
  int reread = 0;

 private:
  UINT double_click_time_ = 500;
};

TEST_F(FirstLoop, PlaysDealsToTheirEndThroughEveryEndScreen) {
  std::vector<double> change_to_input, read_to_input;  // deal 0's moves
  int plays = 0, idle_reads = 0;
  const double time_limit = NowMs() + 150000;
  changed_at = NowMs();
  while (DealsDealt(log) < 4 && NowMs() < time_limit) {
    Play p;
    double changed_before = changed_at;
    if (!Step(&p)) {
      ++idle_reads;
      Sleep(20);
      continue;
    }
    ++plays;
    if (p.before.deal == 0 && p.before.dealt && p.before.screen == 4 && device.first_record >= 0) {
      change_to_input.push_back(device.first_record - changed_before);
      read_to_input.push_back(device.first_record - p.read_at);
    }
    std::string fault = Fault(p);
    if (!fault.empty()) faults.push_back(fault);
  }

  // Three deals ended, each won or given up by the engine's give-up click,
  // and every screen the flow shows between deals was passed: CONTINUE on
  // screen 1 after an even deal, NEXT on screen 2 after an odd one, PLAY
  // AGAIN, and the site page's button before the fourth deal.
  int ended = 0;
  for (size_t i = 0; i < log.size(); ++i) {
    if (log[i].find(" end ") == std::string::npos) continue;
    ++ended;
    bool won = log[i].find(" end won ") != std::string::npos;
    bool by_button = i > 0 && log[i - 1].find(" taken button button 10") != std::string::npos;
    EXPECT_TRUE(won || by_button) << "a deal ended without the engine giving it up: " << log[i];
  }
  EXPECT_GE(ended, 3) << "the log:" << Joined(log);
  EXPECT_EQ(DealsDealt(log), 4) << "the fourth deal, after the site page, was not dealt";
  for (const char* button : {"button 7", "button 5", "button 9"}) {
    EXPECT_TRUE(Contains(log, std::string(" taken button ") + button)) << "never " << button;
  }
  EXPECT_TRUE(Contains(log, " taken button button 1") || Contains(log, " taken button button 3"))
      << "the site page's button was never clicked";
  for (size_t i = 0; i < faults.size() && i < 10; ++i) ADD_FAILURE() << faults[i];
  EXPECT_TRUE(faults.empty()) << faults.size() << " plays went wrong; the log:" << Joined(log);

  std::printf("first loop: %d plays, %d reads with nothing to play, %d reads taken again, %d "
              "deals ended\n",
              plays, idle_reads, reread, ended);
  std::printf("first loop: deal 0, %zu moves: median %.1f ms from a changed screen to the first "
              "input record of the next move (%.1f ms from the start of its read)\n",
              change_to_input.size(), Median(change_to_input), Median(read_to_input));
}

}  // namespace
