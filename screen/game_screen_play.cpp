#include "screen/game_location.h"
#include "screen/game_screen.h"

namespace {
// The located game as the action player sees it.
class LocatedGame : public PlayedGame {
 public:
  explicit LocatedGame(GameScreen& screen) : screen_(screen) {}
  bool IsValid() override { return screen_.IsValid(); }
  bool IsActive() override { return screen_.IsActive(); }
  HWND Window() override { return screen_.GameWindow; }
  int State() override { return ScreenState; }
  RECT ElementRect(int k) override { return screen_.ElementRects[k]; }
  RECT Area() override { return screen_.GameRect(); }

 private:
  GameScreen& screen_;
};
}  // namespace

bool GameScreen::PlayActions(const ActionList& list) {
  LocatedGame game(*this);
  return Player.Play(list, game);
}

PlayWait GameScreen::WaitSeenInWindows() {
  LocatedGame game(*this);
  return Waits.Seen(game);
}
