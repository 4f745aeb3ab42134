#include "screen/game_screen.h"

#include "screen/image/capture.h"

GameScreen::GameScreen() = default;

GameScreen::GameScreen(const GlyphSections& table) : recogniser(table) {}

GameScreen::~GameScreen() { WindowCapture = Picture(); }

bool GameScreen::IsValid() const {
  return GameWindow != nullptr && GameOrigin.x != 0 && GameOrigin.y != 0;
}

bool GameScreen::HasWindow() const { return GameWindow != nullptr; }
