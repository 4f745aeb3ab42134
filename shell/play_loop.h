// The play loop: everything the assistant does after start-up, driven by
// the main dialog's window timers and three of its buttons. The monitor
// timer locates and reads the game every 500 ms (and, with AlwaysHint,
// shows the engine's next move); AutoPlay plays deal after deal; Play Hint
// is AutoPlay that ends after one played move; Show Hint shows one move on
// demand.
//
// PlayLoop holds the loop's logic and nothing of the platform: the main
// dialog hands it a PlayLoopHost that arms its window timers, reads the
// clocks, the cursor and the mouse button, and forwards to the game screen,
// the engine, the status display and the skin's text slots. Tests give it a
// host of their own with a clock they move by hand.
//
// Timers are one-shot by convention: a tick kills its own id first and arms
// it again when it runs on; arming an id replaces its pending timer. The
// clock timer (107) and the 20 ms polls (110, 111, 112) run on while they
// wait.
//
// User-interface thread only. The engine's solve thread is never waited
// for: the polls test EngineBusy and read MoveFrom only once it is clear.
// PlayActions pumps messages, so ticks and buttons run nested inside it;
// Idle keeps a nested tick from starting a second decision.
#pragma once

#include <cstdint>
#include <string>

#include "base/wintypes.h"
#include "model/action_list.h"
#include "screen/action_player.h"

// The main dialog's timer ids.
enum PlayTimerId : unsigned {
  kTrayTimer = 103,           // once, 100 ms after a minimise to the tray
  kMonitorTimer = 104,        // every 500 ms for the whole run
  kAutoPlayTimer = 105,       // the AutoPlay step
  kPlayTimeTimer = 106,       // the play-time limit
  kClockTimer = 107,          // the AutoPlay clock, every second
  kClockEnableTimer = 108,    // once, 60 s after start-up
  kForegroundTimer = 109,     // keeps the game window in front
  kHintReadyTimer = 110,      // polls the engine after Show Hint
  kMoveReadyTimer = 111,      // handled, but nothing arms it
  kAutoPlayReadyTimer = 112,  // polls the engine during AutoPlay
  kMouseHoldTimer = 113,      // once, at a watched hold's third second
};

constexpr unsigned kTrayDelay = 100;
constexpr unsigned kMonitorPeriod = 500;
constexpr unsigned kAutoPlayFirstPeriod = 500;
constexpr unsigned kAutoPlayPeriodPerSpeed = 301;
constexpr unsigned kClockPeriod = 1000;
constexpr unsigned kClockEnableDelay = 60000;
constexpr unsigned kForegroundPeriod = 500;
constexpr unsigned kForegroundGrace = 3000;
constexpr unsigned kPollPeriod = 20;
// Play Hint ends at the first step this long after the press when nothing
// was to be played.
constexpr DWORD kPlayHintPatience = 3000;
// Holding the primary button this long within kMouseHoldRadius px stops
// AutoPlay, timed from the player's press while the player's mouse is
// watched (a timer then looks at the hold when its time is up, however far
// apart the AutoPlay ticks come), else from the first AutoPlay tick that
// finds it held.
constexpr DWORD kMouseHoldTime = 3000;
constexpr float kMouseHoldRadius = 15.0f;
// Starting AutoPlay lifts the cursor off the button by this much.
constexpr int kCursorLift = 25;
// AutoPlay or Play Hint that has sent nothing for this many AutoPlay
// periods, with no move held back, looks at the windows for a reason that
// it can name.
constexpr unsigned kQuietPeriods = 3;

// Status texts of text slot 0.
constexpr const char* kStatusGameNotFound = "Game Not Found";
constexpr const char* kStatusSearching = "Searching for game area";
constexpr const char* kStatusSearchingZoomReset = "searching for game area";
constexpr const char* kStatusThinking = "Thinking...";
constexpr const char* kStatusPlaying = "Playing...";
constexpr const char* kStatusMonitoring = "Monitoring game...";
// While AutoPlay holds a move back or has long sent nothing for a reason
// the windows show, and after a Play Hint that ended without sending its
// move, the status line says why, in words short enough for the line;
// empty for kNone.
const char* WaitReason(PlayWait wait);

// The text slots the loop writes.
constexpr unsigned kStatusSlot = 0;
constexpr unsigned kClockSlot = 1;
constexpr unsigned kGamesSlot = 2;
constexpr unsigned kBugReportSlot = 3;
constexpr unsigned kWonSlot = 5;

// The run state the loop keeps program-wide (besides AutoPlayOn,
// PlayOneMove, GamesWon and WinCountArmed of screen/play_settings.h).
// When Play Hint was pressed (tick count).
extern DWORD PlayHintStart;
// The foreground keeper found the game window inactive once and waits.
extern bool ForegroundRetry;
// Where and when the mouse-hold clock was last reset: at the player's press
// (while the mouse is watched; at the first AutoPlay tick that finds the
// primary button held otherwise), and again when the cursor has moved more
// than kMouseHoldRadius px from the point. MouseHeld: the last AutoPlay
// tick found the button held; a tick that finds it up clears it, so the
// next press starts the clock again, as does a new press of the player's
// (MouseHoldPress, its serial; 0 when not known).
extern POINT MouseHoldPoint;
extern DWORD MouseHoldStart;
extern bool MouseHeld;
extern unsigned MouseHoldPress;
// Games ended (end screens counted), and whether the next end screen may
// be counted.
extern int GamesPlayed;
extern bool GameEndArmed;
// An end screen has been counted since the last read of a card board: the
// won-deal detector is armed for the next deal at the next such read. Until
// that read has replaced it, the detector judges by the ended deal's board
// (its kings): it may count that deal's win late, but no win of the next
// deal can show yet.
extern bool WinRearmPending;

// Sets every value above, and AutoPlayOn, PlayOneMove, GamesWon and
// WinCountArmed, back to its start value (tests).
void ResetPlayLoopState();

// PlaySpeed x 301 ms.
unsigned AutoPlayPeriod();
// The play-time limit of a PlayTime index: 0 to 5 give 1, 2, 4, 8, 16 or
// 24 hours in ms; false for 6 ("Never Stop") and any other value.
bool PlayTimeLimit(int play_time, unsigned* ms);
// An elapsed time as the AutoPlay clock shows it, "%H:%M:%S": hours 00 to
// 23, so a day wraps to 00:00:00. A negative time (the clock was set back)
// shows 00:00:00.
std::string FormatClock(std::int64_t elapsed_seconds);

// How long ago a press stamped `pressed` came, at `now` (tick counts): 0
// for a stamp a little ahead of the clock, as a record's own time can be.
DWORD PressAge(DWORD now, DWORD pressed);

// The player's press of the primary button that is held now, as the
// player's mouse watch saw it: its serial (PlayerPress), how many ms ago it
// came (PressAge), and where on the screen.
struct HeldPress {
  unsigned serial = 0;
  DWORD age = 0;
  POINT at{0, 0};
  // The player's own moves since the press, which the watch tells from the
  // moves of ours that take the pointer on.
  POINT moved{0, 0};
};

// What the loop needs of the dialog, the game and the platform.
class PlayLoopHost {
 public:
  virtual ~PlayLoopHost() = default;

  // The main dialog's window timers.
  virtual void ArmTimer(unsigned id, unsigned ms) = 0;
  virtual void StopTimer(unsigned id) = 0;

  // The tick count (ms, wraps) and the local time in whole seconds.
  virtual DWORD TickCount() = 0;
  virtual std::int64_t LocalTimeSeconds() = 0;

  // The game screen.
  virtual bool GameIsValid() = 0;
  virtual bool FindGame() = 0;
  virtual bool GameHasWindow() = 0;
  virtual bool GameIsActive() = 0;
  virtual void BringGameToFront() = 0;
  virtual std::string ReadScreen() = 0;
  virtual bool PlayActions(const ActionList& list) = 0;
  // Why the list being played, or the last one, held input back, and
  // whether it sent input: up to date during PlayActions too.
  virtual PlayWait PlayWaiting() = 0;
  virtual bool PlaySentInput() = 0;
  // Why nothing may be played as far as the windows show it
  // (WaitSeenInWindows); kNone when they show nothing amiss.
  virtual PlayWait WaitSeenInWindows() = 0;

  // The engine.
  virtual ActionList NextActions(const std::string& flags) = 0;

  // The status display and the skin.
  virtual void ShowState(const std::string& flags) = 0;
  virtual void ShowHint(const ActionList& list) = 0;
  virtual void WriteSlot(unsigned slot, const std::string& text) = 0;
  virtual void ShowAutoPlayState(bool on) = 0;

  // The mouse. The player's mouse is watched while AutoPlay runs (a
  // low-level hook): the buttons are then the player's own, never ours.
  virtual void WatchPlayerMouse(bool on) = 0;
  // The player holds the primary button (PlayerButtonDown).
  virtual bool PrimaryButtonDown() = 0;
  // The player's press of the primary button that is held, while the
  // mouse is watched; false when it is not held or not watched.
  virtual bool PrimaryPressHeld(HeldPress* press) = 0;
  virtual POINT CursorPos() = 0;
  virtual void MoveCursor(POINT p) = 0;
  // The window under a fresh cursor position is the AutoPlay button.
  virtual bool CursorOverAutoPlayButton() = 0;

  // The support library's bug-report window is open.
  virtual bool BugReportWindowOpen() = 0;
  // Hides the main dialog and shows its tray icon.
  virtual void HideToTray() = 0;
};

class PlayLoop {
 public:
  explicit PlayLoop(PlayLoopHost& host) : host_(host) {}

  // The dialog's start-up part: the clock off, no decision under way; and
  // its last step: the monitor timer and the clock's enable timer.
  void Start();
  void ArmStartTimers();

  // The WM_TIMER handler.
  void OnTimer(unsigned id);

  // The AutoPlay button, and the only place AutoPlay starts and stops.
  void ToggleAutoPlay();
  void OnPlayHint();
  void OnShowHint();
  // The watch saw the player press the primary button (anywhere but on
  // STOP, which stops AutoPlay by itself): the hold rule starts its clock
  // from the press at once.
  void OnPlayerPress();

  // The monitor tick's update while the game is located.
  void UpdateStatus();
  // One AutoPlay decision and play.
  void AutoPlayStep();
  // Counts games from a flags text, once per end screen.
  void UpdateStatistics(const std::string& flags);
  // Arms or kills the play-time timer from PlayTime.
  void ArmPlayTimeTimer();

  // No AutoPlay decision is under way.
  bool Idle = true;
  // The AutoPlay clock may be written (60 s after start-up).
  bool ShowClock = false;
  // The local time, in whole seconds, at which AutoPlay last started.
  std::int64_t AutoPlayStart = 0;
  // Why the last list played held its input back; kNone once one sends.
  PlayWait Waiting = PlayWait::kNone;
  // Why nothing was sent for kQuietPeriods periods, as the windows show it;
  // kNone once a list sends, or while the windows show nothing amiss.
  PlayWait Unseen = PlayWait::kNone;
  // When a list last sent input, or AutoPlay started (tick count).
  DWORD LastSent = 0;
  // Why the last Play Hint sent nothing; empty when it played or has not
  // run. Shown while monitoring until AutoPlay or Play Hint starts again.
  std::string PlayHintNote;

 private:
  // The ticks, one per timer id.
  void OnTrayTick();
  void OnMonitorTick();
  void OnAutoPlayTick();
  void OnPlayTimeTick();
  void OnClockTick();
  void OnClockEnableTick();
  void OnForegroundTick();
  void OnHintReadyTick();
  void OnMoveReadyTick();
  void OnAutoPlayReadyTick();
  void OnMouseHoldTick();
  // Run at each AutoPlay tick, at a press of the player's and when the
  // hold's timer fires.
  void MouseHoldRule();
  // The quiet rule: Unseen after kQuietPeriods periods without input.
  void LookForUnseenWait();
  // Plays a list and shows at once why it waits, or that it plays again.
  void Play(const ActionList& list);
  // Ends Play Hint once its move was sent, or once its patience ran out.
  void EndPlayHintIfDone(bool had_move);
  // The status line's text for the state the loop is in; during a play,
  // that of the list being played.
  std::string StatusText();
  void SetSlot(unsigned slot, const std::string& text) { host_.WriteSlot(slot, text); }

  PlayLoopHost& host_;
  // A list is being played: its handlers run nested in PlayActions.
  bool playing_ = false;
  // Lists that sent input so far, and as many as the hold rule last saw:
  // input of ours moves the cursor, which is no move of the player's.
  unsigned sends_ = 0;
  unsigned hold_sends_ = 0;
};
