// CPellomarDlg: the program's only main window, a skinned dialog (template
// 102, skin 156) run modally by the application object. It owns the
// engine, the game screen and the status display; it sets itself up, lays
// its controls out for the screen's resolution, starts the monitor timer,
// and binds its buttons, menus and tray icon to their commands. Its timers
// and the AutoPlay, Play Hint and Show Hint buttons run the play loop
// (shell/play_loop.h), for which the dialog is the host: it arms its own
// window timers and forwards to its members and the platform.
//
// Windows build; user-interface thread.
#pragma once

#include <windows.h>
#include <shellapi.h>

#include <cstdint>
#include <string>

#include "model/engine.h"
#include "screen/game_screen.h"
#include "screen/input/own_input_filter.h"
#include "screen/input/player_mouse.h"
#include "screen/input/player_mouse_hook.h"
#include "shell/comrix_display.h"
#include "shell/play_loop.h"
#include "shell/skin_dialog.h"

// The tray icon's callback message.
constexpr UINT WM_TRAYNOTIFY = WM_USER + 25;
// A press of the player's, posted by the player's mouse watch (wParam the
// physical button, lParam its serial).
constexpr UINT WM_PLAYERPRESS = WM_USER + 26;
constexpr UINT kTrayIconId = 1;

// The tray icon's record, filled by the dialog's set-up.
extern NOTIFYICONDATAA TrayIconData;

class CPellomarDlg : public CSkinDialog, private PlayLoopHost {
 public:
  explicit CPellomarDlg(HWND parent = nullptr);
  ~CPellomarDlg() override;

  // The play loop's operations, as the buttons run them.
  void ToggleAutoPlay() { Loop.ToggleAutoPlay(); }
  void OnPlayHint() { Loop.OnPlayHint(); }
  void OnShowHint() { Loop.OnShowHint(); }
  void OnCollapse();

  // Tests: what the dialog holds and shows.
  const std::string& slot_text(unsigned slot) const { return Texts[slot]; }
  int expanded() const { return Expanded; }
  GameScreen& game_screen() { return Screen; }
  ComrixDisplay& display() { return Display; }
  PlayLoop& loop() { return Loop; }
  HICON main_icon() const { return MainIcon; }
  unsigned StopPressSerial() const { return StopPress.serial; }
  // The message time of the press AutoPlay was last stopped at.
  DWORD StopPressMessageTime() const { return StopPressTime; }

 protected:
  void DoDataExchange(DataExchange& dx) override;
  BOOL OnInitDialog() override;
  LRESULT WindowProc(UINT message, WPARAM wp, LPARAM lp) override;
  bool OnCommand(UINT id, UINT code, HWND control) override;
  void OnSysCommand(UINT id, LPARAM lp) override;
  void OnPaint() override;
  HCURSOR OnQueryDragIcon() override;
  void OnClose() override;
  void OnTimer(UINT_PTR id) override;

  // The clocks and the cursor as the play loop sees them; tests replace
  // them to drive time and the mouse without waiting.
  DWORD TickCount() override;
  std::int64_t LocalTimeSeconds() override;
  bool PrimaryButtonDown() override;
  bool PrimaryPressHeld(HeldPress* press) override;
  POINT CursorPos() override;
  void MoveCursor(POINT p) override;
  bool CursorOverAutoPlayButton() override;

 private:
  void OnProgramOptions();
  void OnAbout();
  void OnSubmitBugReport();
  void OnOpenGamePage();
  void OnOpenRoomPage(UINT id);
  LRESULT OnTrayNotify(WPARAM id, LPARAM mouse_message);
  void OnTrayRestore();
  void ApplyTopmost(bool bring_to_front);
  void PlayStartupSound();
  void FillTrayIconData();
  void LayOutControls();
  void SizeForResolution();

  // PlayLoopHost.
  void ArmTimer(unsigned id, unsigned ms) override;
  void StopTimer(unsigned id) override;
  bool GameIsValid() override;
  bool FindGame() override;
  bool GameHasWindow() override;
  bool GameIsActive() override;
  void BringGameToFront() override;
  std::string ReadScreen() override;
  bool PlayActions(const ActionList& list) override;
  PlayWait PlayWaiting() override;
  ActionList NextActions(const std::string& flags) override;
  void ShowState(const std::string& flags) override;
  void ShowHint(const ActionList& list) override;
  void WriteSlot(unsigned slot, const std::string& text) override;
  void ShowAutoPlayState(bool on) override;
  bool BugReportWindowOpen() override;
  void HideToTray() override;
  void WatchPlayerMouse(bool on) override;
  bool PlaySentInput() override;
  PlayWait WaitSeenInWindows() override;

  // A press of the player's that the watch saw: on the AutoPlay button
  // while AutoPlay runs, it stops AutoPlay at once, wherever the mouse
  // capture is (a browser holds it while a card of ours is dragged, and
  // the button then never sees the press).
  void OnPlayerPress(int button, unsigned serial);
  // The press of the player's that stopped AutoPlay by the watch, if one
  // did.
  PlayerPress StopPress;
  // AutoPlay was stopped at a press, the player's, whose message time is
  // StopPressTime: until a later press comes, no press starts it again.
  bool StopAtPress = false;
  DWORD StopPressTime = 0;
  void StoppedAtPress(DWORD press_time);
  // The press of that time began no later than the stop press; a later one
  // ends the rule.
  bool BeganBeforeTheStop(DWORD press_time);
  OwnInputFilter InputFilter;

  Engine TheEngine;
  GameScreen Screen;
  ComrixDisplay Display;
  HICON MainIcon = nullptr;
  PlayerMouseHook MouseHook;
  PlayLoop Loop{*this};
};
