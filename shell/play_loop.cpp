#include "shell/play_loop.h"

#include <cstdio>

#include "base/geometry.h"
#include "model/screen_elements.h"
#include "model/shared_values.h"
#include "screen/game_location.h"
#include "screen/play_settings.h"
#include "shell/settings.h"

DWORD PlayHintStart = 0;
bool ForegroundRetry = false;
POINT MouseHoldPoint{0, 0};
DWORD MouseHoldStart = 0;
bool MouseHeld = false;
unsigned MouseHoldPress = 0;
int GamesPlayed = 0;
bool GameEndArmed = true;
bool WinRearmPending = false;

void ResetPlayLoopState() {
  AutoPlayOn = false;
  PlayOneMove = false;
  PlayHintStart = 0;
  ForegroundRetry = false;
  MouseHoldPoint = POINT{0, 0};
  MouseHoldStart = 0;
  MouseHeld = false;
  MouseHoldPress = 0;
  GamesPlayed = 0;
  GamesWon = 0;
  GameEndArmed = true;
  WinCountArmed = true;
  WinRearmPending = false;
}

unsigned AutoPlayPeriod() { return static_cast<unsigned>(PlaySpeed) * kAutoPlayPeriodPerSpeed; }

bool PlayTimeLimit(int play_time, unsigned* ms) {
  static const unsigned kHours[] = {1, 2, 4, 8, 16, 24};
  if (play_time < 0 || play_time >= static_cast<int>(sizeof kHours / sizeof kHours[0])) {
    return false;
  }
  *ms = kHours[play_time] * 3600000u;
  return true;
}

std::string FormatClock(std::int64_t elapsed_seconds) {
  if (elapsed_seconds < 0) elapsed_seconds = 0;
  const std::int64_t in_day = elapsed_seconds % 86400;
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(in_day / 3600),
                static_cast<int>(in_day / 60 % 60), static_cast<int>(in_day % 60));
  return text;
}

const char* WaitReason(PlayWait wait) {
  switch (wait) {
    case PlayWait::kNone: return "";
    case PlayWait::kNotLocated: return "Game not located";
    case PlayWait::kNotInFront: return "Game not in front";
    case PlayWait::kButtonDown: return "Mouse button held";
    case PlayWait::kOffScreen: return "Game off the screen";
    case PlayWait::kOwnWindow: return "Game under Tarrowin";
    case PlayWait::kOtherWindow: return "Game is covered";
    case PlayWait::kOutsideWindow: return "Move outside window";
  }
  return "";
}

namespace {

bool DealHasEnded(const std::string& flags) { return FlagSet(flags, kElementPlayAgain); }

// Elements only the card board shows: a read that found one read the board.
bool ShowsCardBoard(const std::string& flags) {
  for (int e : {kElementGiveUp, kElementDealDeck, kElementStockBack, kElementDrawTab,
                kElementTurnOver}) {
    if (FlagSet(flags, e)) return true;
  }
  return false;
}

bool MoveChosen() {
  const POINT from = MoveFrom.load();
  return from.x > -1 && from.y > -1;
}

std::string Counted(const char* format, int n) {
  char text[32];
  std::snprintf(text, sizeof text, format, n);
  return text;
}

}  // namespace

void PlayLoop::Start() {
  ShowClock = false;
  Idle = true;
}

void PlayLoop::ArmStartTimers() {
  host_.ArmTimer(kMonitorTimer, kMonitorPeriod);
  host_.ArmTimer(kClockEnableTimer, kClockEnableDelay);
}

void PlayLoop::OnTimer(unsigned id) {
  switch (id) {
    case kTrayTimer: OnTrayTick(); break;
    case kMonitorTimer: OnMonitorTick(); break;
    case kAutoPlayTimer: OnAutoPlayTick(); break;
    case kPlayTimeTimer: OnPlayTimeTick(); break;
    case kClockTimer: OnClockTick(); break;
    case kClockEnableTimer: OnClockEnableTick(); break;
    case kForegroundTimer: OnForegroundTick(); break;
    case kHintReadyTimer: OnHintReadyTick(); break;
    case kMoveReadyTimer: OnMoveReadyTick(); break;
    case kAutoPlayReadyTimer: OnAutoPlayReadyTick(); break;
    case kMouseHoldTimer: OnMouseHoldTick(); break;
    default: break;
  }
}

void PlayLoop::OnTrayTick() {
  host_.StopTimer(kTrayTimer);
  host_.HideToTray();
}

void PlayLoop::OnMonitorTick() {
  host_.StopTimer(kMonitorTimer);
  if (!host_.BugReportWindowOpen()) {
    if (host_.GameIsValid() || host_.FindGame()) {
      UpdateStatus();
    } else if (!host_.GameHasWindow()) {
      SetSlot(kStatusSlot, kStatusGameNotFound);
    } else if (!host_.GameIsValid()) {
      SetSlot(kStatusSlot, ZoomResetPending ? kStatusSearchingZoomReset : kStatusSearching);
    }
  }
  host_.ArmTimer(kMonitorTimer, kMonitorPeriod);
}

void PlayLoop::UpdateStatus() {
  if (!AutoPlayOn) {
    const std::string flags = host_.ReadScreen();
    UpdateStatistics(flags);
    host_.ShowState(flags);
    if (AlwaysHint) host_.ShowHint(host_.NextActions(flags));
  }
  SetSlot(kStatusSlot, StatusText());
}

std::string PlayLoop::StatusText() {
  if (EngineBusy.load(std::memory_order_acquire)) return kStatusThinking;
  if (AutoPlayOn) {
    // "Playing..." over a move that cannot be sent, or over a long wait
    // whose cause shows, would hide why nothing happens.
    if (playing_) {
      const PlayWait now = host_.PlayWaiting();
      return now != PlayWait::kNone ? WaitReason(now) : kStatusPlaying;
    }
    if (Waiting != PlayWait::kNone) return WaitReason(Waiting);
    if (Unseen != PlayWait::kNone) return WaitReason(Unseen);
    return kStatusPlaying;
  }
  if (!PlayHintNote.empty()) return PlayHintNote;
  return kStatusMonitoring;
}

void PlayLoop::Play(const ActionList& list) {
  const std::string before = StatusText();
  playing_ = true;
  host_.PlayActions(list);
  playing_ = false;
  Waiting = host_.PlayWaiting();
  if (host_.PlaySentInput()) {
    LastSent = host_.TickCount();
    Unseen = PlayWait::kNone;
    ++sends_;
  }
  const std::string after = StatusText();
  if (after != before) SetSlot(kStatusSlot, after);
}

void PlayLoop::LookForUnseenWait() {
  const PlayWait before = Unseen;
  const bool quiet = static_cast<DWORD>(host_.TickCount() - LastSent) >=
                     kQuietPeriods * AutoPlayPeriod();
  Unseen = quiet && Waiting == PlayWait::kNone ? host_.WaitSeenInWindows() : PlayWait::kNone;
  if (Unseen != before) SetSlot(kStatusSlot, StatusText());
}

void PlayLoop::EndPlayHintIfDone(bool had_move) {
  const bool patience_over =
      static_cast<DWORD>(host_.TickCount() - PlayHintStart) >= kPlayHintPatience;
  const bool played = had_move && host_.PlaySentInput() && Waiting == PlayWait::kNone;
  if (!played && !patience_over) return;
  PlayWait why = PlayWait::kNone;
  if (!played) why = Waiting != PlayWait::kNone ? Waiting : host_.WaitSeenInWindows();
  ToggleAutoPlay();
  if (why != PlayWait::kNone) {
    PlayHintNote = WaitReason(why);
    SetSlot(kStatusSlot, PlayHintNote);
  }
}

void PlayLoop::OnAutoPlayTick() {
  host_.StopTimer(kAutoPlayTimer);
  if (Idle) AutoPlayStep();
  // AutoPlay cannot go on once the game window is gone.
  if (!host_.GameHasWindow()) ToggleAutoPlay();
  // A decision under way is no quiet: the status says "Thinking..." then.
  if (AutoPlayOn && Idle) LookForUnseenWait();
  MouseHoldRule();
  if (AutoPlayOn) host_.ArmTimer(kAutoPlayTimer, AutoPlayPeriod());
}

DWORD PressAge(DWORD now, DWORD pressed) {
  const DWORD age = now - pressed;
  return static_cast<std::int32_t>(age) < 0 ? 0 : age;
}

void PlayLoop::OnPlayerPress() { MouseHoldRule(); }

void PlayLoop::OnMouseHoldTick() {
  host_.StopTimer(kMouseHoldTimer);
  MouseHoldRule();
}

void PlayLoop::MouseHoldRule() {
  const DWORD now = host_.TickCount();
  if (!AutoPlayOn || !host_.PrimaryButtonDown()) {
    // The next press is timed from the tick that first finds it, not from
    // this one: a press may begin up to a period later.
    MouseHeld = false;
    host_.StopTimer(kMouseHoldTimer);
    return;
  }
  HeldPress press;
  const bool seen = host_.PrimaryPressHeld(&press);
  // The watch knows where the player's own hand took the pointer; without
  // it the cursor is all there is to go by.
  const POINT cursor =
      seen ? POINT{press.at.x + press.moved.x, press.at.y + press.moved.y} : host_.CursorPos();
  if (!MouseHeld || (seen && press.serial != MouseHoldPress)) {
    // A new hold: timed from the player's own press when the watch saw it
    // (it may have begun during a move of ours, which no tick sees).
    MouseHoldPoint = seen ? press.at : cursor;
    MouseHoldStart = seen ? now - press.age : now;
    MouseHoldPress = seen ? press.serial : 0;
    MouseHeld = true;
  }
  // A move of ours under way when the hold began took the cursor on (and
  // left it there, as the button was held): the player did not move it.
  if (sends_ != hold_sends_ && !seen) MouseHoldPoint = cursor;
  hold_sends_ = sends_;
  if (PointDistance(MouseHoldPoint, cursor) > kMouseHoldRadius) {
    MouseHoldPoint = cursor;
    MouseHoldStart = now;
  }
  const DWORD held_for = PressAge(now, MouseHoldStart);
  if (held_for < kMouseHoldTime) {
    // The watch knows when the press began: the rule looks again as its
    // time is up, not at whichever tick comes after that.
    if (seen) host_.ArmTimer(kMouseHoldTimer, kMouseHoldTime - held_for);
    return;
  }
  if (!host_.CursorOverAutoPlayButton()) ToggleAutoPlay();
}

void PlayLoop::AutoPlayStep() {
  const std::string flags = host_.ReadScreen();
  UpdateStatistics(flags);
  host_.ShowState(flags);
  if (!AlwaysPlayAgain && DealHasEnded(flags)) {
    ToggleAutoPlay();
    return;
  }
  Idle = false;
  const ActionList list = host_.NextActions(flags);
  if (EngineBusy.load(std::memory_order_acquire)) {
    host_.ArmTimer(kAutoPlayReadyTimer, kPollPeriod);
    return;
  }
  Play(list);
  Idle = true;
  if (PlayOneMove) EndPlayHintIfDone(!list.empty());
}

void PlayLoop::OnAutoPlayReadyTick() {
  if (EngineBusy.load(std::memory_order_acquire)) return;
  host_.StopTimer(kAutoPlayReadyTimer);
  const ActionList list{kActionPlayMove};
  // A read that finds no card board clears the move, so a move is played
  // only while the board still shows.
  host_.ReadScreen();
  if (MoveChosen()) {
    if (AutoPlayOn) Play(list);
    // A move held back is tried again at the next step, until Play Hint's
    // patience runs out.
    if (PlayOneMove) EndPlayHintIfDone(true);
  }
  Idle = true;
  if (AutoPlayOn) host_.ArmTimer(kAutoPlayTimer, AutoPlayPeriod());
}

void PlayLoop::OnHintReadyTick() {
  if (EngineBusy.load(std::memory_order_acquire)) return;
  host_.StopTimer(kHintReadyTimer);
  const ActionList list{kActionPlayMove};
  const std::string flags = host_.ReadScreen();
  if (MoveChosen()) {
    host_.ShowState(flags);
    host_.ShowHint(list);
  }
}

void PlayLoop::OnMoveReadyTick() {
  if (EngineBusy.load(std::memory_order_acquire)) return;
  host_.StopTimer(kMoveReadyTimer);
  const ActionList list{kActionPlayMove};
  host_.ReadScreen();
  if (MoveChosen()) host_.PlayActions(list);
  AutoPlayOn = false;
  PlayOneMove = false;
  Idle = true;
}

void PlayLoop::OnPlayTimeTick() {
  host_.StopTimer(kPlayTimeTimer);
  // AutoPlay runs on to the end of the deal, where the step stops it.
  AlwaysPlayAgain = false;
}

void PlayLoop::OnClockTick() {
  if (!ShowClock) return;
  SetSlot(kClockSlot, FormatClock(host_.LocalTimeSeconds() - AutoPlayStart));
}

void PlayLoop::OnClockEnableTick() {
  host_.StopTimer(kClockEnableTimer);
  ShowClock = true;
}

void PlayLoop::OnForegroundTick() {
  host_.StopTimer(kForegroundTimer);
  if (!host_.GameIsActive() && !host_.PrimaryButtonDown()) {
    if (!ForegroundRetry) {
      ForegroundRetry = true;
      host_.ArmTimer(kForegroundTimer, kForegroundGrace);
    } else {
      host_.BringGameToFront();
      ForegroundRetry = false;
      host_.ArmTimer(kForegroundTimer, kForegroundPeriod);
    }
  } else {
    host_.ArmTimer(kForegroundTimer, kForegroundPeriod);
  }
}

void PlayLoop::ToggleAutoPlay() {
  if (!AutoPlayOn && !host_.FindGame()) {
    // A Play Hint that did not start leaves no Play Hint behind for the
    // next start.
    PlayOneMove = false;
    return;
  }
  AutoPlayOn = !AutoPlayOn;
  const bool starting = AutoPlayOn;
  if (starting) {
    if (!PlayOneMove) {
      const POINT cursor = host_.CursorPos();
      host_.MoveCursor(POINT{cursor.x, cursor.y - kCursorLift});
    }
  } else {
    PlayOneMove = false;
  }
  host_.WatchPlayerMouse(starting);
  if (starting) {
    Waiting = PlayWait::kNone;
    Unseen = PlayWait::kNone;
    LastSent = host_.TickCount();
    PlayHintNote.clear();
    host_.ArmTimer(kAutoPlayTimer, kAutoPlayFirstPeriod);
    ArmPlayTimeTimer();
    AutoPlayStart = host_.LocalTimeSeconds();
    host_.ArmTimer(kClockTimer, kClockPeriod);
  } else {
    host_.StopTimer(kAutoPlayTimer);
    host_.StopTimer(kPlayTimeTimer);
    host_.StopTimer(kClockTimer);
    host_.StopTimer(kMouseHoldTimer);
  }
  if (PlayTime < kPlayTimeNeverStop) AlwaysPlayAgain = true;
  if (starting) {
    if (!host_.GameIsActive()) host_.BringGameToFront();
    host_.ArmTimer(kForegroundTimer, kForegroundPeriod);
  } else {
    host_.StopTimer(kForegroundTimer);
  }
  host_.ShowAutoPlayState(AutoPlayOn);
}

void PlayLoop::ArmPlayTimeTimer() {
  unsigned ms = 0;
  if (PlayTimeLimit(PlayTime, &ms)) {
    host_.ArmTimer(kPlayTimeTimer, ms);
  } else if (PlayTime == kPlayTimeNeverStop) {
    host_.StopTimer(kPlayTimeTimer);
  }
}

void PlayLoop::OnPlayHint() {
  if (!host_.GameIsValid() || AutoPlayOn || !Idle) return;
  PlayHintStart = host_.TickCount();
  PlayOneMove = true;
  ToggleAutoPlay();
}

void PlayLoop::OnShowHint() {
  if (!host_.GameIsValid() || AutoPlayOn || !Idle) return;
  const std::string flags = host_.ReadScreen();
  host_.ShowState(flags);
  UpdateStatistics(flags);
  const ActionList list = host_.NextActions(flags);
  if (EngineBusy.load(std::memory_order_acquire)) {
    host_.ArmTimer(kHintReadyTimer, kPollPeriod);
  } else {
    host_.ShowHint(list);
  }
}

void PlayLoop::UpdateStatistics(const std::string& flags) {
  if (DealHasEnded(flags)) {
    if (GameEndArmed) {
      GameEndArmed = false;
      ++GamesPlayed;
      // The first board read after the end still judges by this deal's
      // kings: it may count a win the detector missed, or see a counted one
      // again. The next deal's win is counted from the read after it.
      WinRearmPending = true;
      SolveStarted.store(false);
      SetSlot(kGamesSlot, Counted("Games: %d", GamesPlayed));
      SetSlot(kWonSlot, Counted("Won: %d", GamesWon));
    }
    return;
  }
  if (host_.GameIsActive()) GameEndArmed = true;
  // This read has read the next deal's board: a win from now on is its own.
  if (WinRearmPending && ShowsCardBoard(flags)) {
    WinRearmPending = false;
    WinCountArmed = true;
  }
}
