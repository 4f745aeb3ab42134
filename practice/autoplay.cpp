#include "practice/autoplay.h"

#include <cstring>
#include <thread>

#include "base/geometry.h"
#include "model/action_list.h"
#include "model/engine.h"
#include "model/screen_elements.h"
#include "model/shared_values.h"
#include "practice/board_input.h"
#include "practice/truth.h"
#include "screen/action_player.h"
#include "screen/game_location.h"
#include "screen/game_screen.h"
#include "screen/image/capture.h"
#include "screen/input/input_device.h"
#include "screen/play_settings.h"
#include "screen/screen_reading.h"

namespace practice {

namespace {

POINT Plus(POINT p, POINT d) { return POINT{p.x + d.x, p.y + d.y}; }

void ResetSharedValues() {
  ScreenBoard.Clear();
  SolveBoard.Clear();
  LastBoard.Clear();
  SolveFlags.clear();
  LastFlags.clear();
  SolveDeckPoint = POINT{0, 0};
  LastDeckPoint = POINT{0, 0};
  DeckPoint.store(POINT{0, 0});
  Element13Point.store(POINT{0, 0});
  Element13Count.store(0);
  Element13Absent = true;
  MoveStuck.store(false);
  ShuffleMove.store(false);
  ClearMovePoints();
}

// The located game as the action player sees it: the frame's truth, with
// the rectangles the detectors would have found.
class BoardGame : public PlayedGame {
 public:
  BoardGame(const BoardTruth& truth, POINT offset, HWND window)
      : truth_(truth), offset_(offset), window_(window) {}
  bool IsValid() override { return true; }
  bool IsActive() override { return true; }
  HWND Window() override { return window_; }
  int State() override { return truth_.screen_state; }
  RECT ElementRect(int k) override {
    Box b = ElementClickRect(truth_, k);
    return RECT{b.left + offset_.x, b.top + offset_.y, b.right + offset_.x, b.bottom + offset_.y};
  }
  RECT Area() override {
    const RECT e = GameExtent(truth_.screen_state);
    const POINT o{truth_.origin.x + offset_.x, truth_.origin.y + offset_.y};
    return RECT{o.x + e.left, o.y + e.top, o.x + e.right, o.y + e.bottom};
  }

 private:
  const BoardTruth& truth_;
  POINT offset_;
  HWND window_;
};

class Assistant {
 public:
  Assistant(PracticeBoard& board, POINT offset)
      : board_(board), offset_(offset), input_(board, offset), scope_(input_),
        game_(truth_, offset, input_.window()) {}

  // One screen read: the flags text, with the detectors' side effects.
  std::string Read() {
    truth_ = TruthOf(board_);
    std::string flags = ExpectedFlags(truth_);
    origin_ = Plus(truth_.origin, offset_);
    GameOriginCopy.store(origin_);
    Column0Point.store(Plus(origin_, POINT{30, -223}));
    if (truth_.screen_state != 4) {
      ClearMovesAndHistory();
      return flags;
    }
    // Each element is found at its centre, in game-window coordinates.
    auto found = [&](int e) {
      return ElementFound{flags[e] == 'X', Plus(truth_.elements[e].centre, offset_)};
    };
    KeepStockElements(StockElementsFound{found(12), found(13), found(15), found(16)});
    ReadBoard();
    return flags;
  }

  // One AutoPlay step; false when it played nothing.
  bool Step(std::string* what) {
    // The time of one AutoPlay period passes between two steps.
    input_.Wait(static_cast<unsigned>(PlaySpeed) * 301u);
    std::string flags = Read();
    ActionList list = engine_.NextActions(flags);
    *what = flags;
    if (EngineBusy.load(std::memory_order_acquire)) {
      while (EngineBusy.load(std::memory_order_acquire)) std::this_thread::yield();
      Read();
      if (MoveFrom.load().x <= -1 || MoveFrom.load().y <= -1) return false;
      list = ActionList{kActionPlayMove};
    }
    if (list.empty()) return false;
    for (int action : list) Describe(action, what);
    if (list.front() == kActionGiveUp) gave_up_stuck_ = MoveStuck.load();
    const int presses = input_.presses();
    player_.Play(list, game_);
    return input_.presses() != presses;
  }

 private:
  void ReadBoard() {
    // The board changes only with its log: a second read of the same frame
    // would read the same board, so it reads nothing again.
    if (board_.log().size() == read_log_size_ && !WindowCapture.empty()) return;
    board_.RenderInto(page_);
    const Picture& page = page_;
    int width = offset_.x * 2 + page.width() + 1;
    int height = offset_.y + offset_.x + page.height() + 1;
    if (WindowCapture.width() != width || WindowCapture.height() != height) {
      WindowCapture = Picture(width, height);
      input_.SetWindowSize(width, height);
    }
    for (int y = 0; y < page.height(); ++y) {
      std::memcpy(WindowCapture.row(y + offset_.y) + offset_.x * 3, page.row(y),
                  static_cast<size_t>(page.width()) * 3);
    }
    read_log_size_ = board_.log().size();
    screen_.GameWindow = input_.window();
    screen_.GameOrigin = origin_;
    screen_.ReadBoard();
  }

  static void Describe(int action, std::string* what) {
    if (action != kActionPlayMove) {
      *what += " element " + std::to_string(action);
      return;
    }
    POINT from = MoveFrom.load(), to = MoveTo.load();
    *what += " " + std::string(to.x > -1 && to.y > -1 ? "drag " : "click ") +
             std::to_string(from.x) + "," + std::to_string(from.y);
    if (to.x > -1 && to.y > -1) *what += " to " + std::to_string(to.x) + "," + std::to_string(to.y);
  }

  PracticeBoard& board_;
  POINT offset_;
  BoardInput input_;
  ScopedInputDevice scope_;
  Engine engine_;
  GameScreen screen_;
  BoardTruth truth_;
  BoardGame game_;
  ActionPlayer player_;
  POINT origin_{0, 0};
  size_t read_log_size_ = 0;
  Picture page_;

 public:
  // Whether MoveStuck was set when the deal was last given up.
  bool gave_up_stuck_ = false;
};

int FoundationCards(const Klondike& k) {
  int n = 0;
  for (const auto& f : k.foundations) n += static_cast<int>(f.size());
  return n;
}

}  // namespace

const char* ResultName(DealResult r) {
  switch (r) {
    case DealResult::kWon: return "won";
    case DealResult::kGivenUp: return "given up";
    case DealResult::kNeverEnded: return "never ended";
  }
  return "?";
}

AutoplayReport RunAutoplay(const AutoplayOptions& options,
                           const std::function<void(const std::string&)>& trace) {
  ResetSharedValues();
  WindowCapture = Picture();
  // The action player plays only while AutoPlay runs, on past deal ends.
  AutoPlayOn = true;
  PlayOneMove = false;
  AlwaysPlayAgain = true;
  PracticeBoard board(options.board);
  if (options.from_position) board.SetPosition(options.position);
  Assistant assistant(board, options.page_offset);
  AutoplayReport report;
  size_t seen = 0;
  for (int n = 0; n < options.deals; ++n) {
    DealOutcome out;
    out.deal = board.deal_number();
    int idle_steps = 0;
    bool ended = false;
    for (out.steps = 1; out.steps <= options.step_limit && !ended; ++out.steps) {
      std::string what;
      bool played = assistant.Step(&what);
      idle_steps = played ? 0 : idle_steps + 1;
      if (trace) {
        trace("deal " + std::to_string(board.deal_number()) + " step " +
              std::to_string(out.steps) + " " + what);
      }
      for (; seen < board.log().size(); ++seen) {
        const LogEntry& e = board.log()[seen];
        if (e.kind != MoveKind::kDealEnd) continue;
        ended = true;
        out.deal = e.deal;
        out.result = e.text.rfind("won", 0) == 0 ? DealResult::kWon : DealResult::kGivenUp;
        out.moves = board.final_moves();
        out.foundation = FoundationCards(board.game());
        out.by_move_stuck = out.result == DealResult::kGivenUp && assistant.gave_up_stuck_;
      }
      if (ended) break;
    }
    if (!ended) {
      out.steps = options.step_limit;
      out.moves = board.moves();
      out.foundation = FoundationCards(board.game());
      out.froze = idle_steps >= 100;
      board.Reload();
      seen = board.log().size();
    }
    switch (out.result) {
      case DealResult::kWon: ++report.won; break;
      case DealResult::kGivenUp:
        ++report.given_up;
        if (out.by_move_stuck) ++report.given_up_by_move_stuck;
        break;
      case DealResult::kNeverEnded: ++report.never_ended; break;
    }
    if (ended) {
      report.most_moves = std::max(report.most_moves, out.moves);
      report.most_steps = std::max(report.most_steps, out.steps);
    }
    report.deals.push_back(out);
  }
  AutoPlayOn = false;
  return report;
}

}  // namespace practice
