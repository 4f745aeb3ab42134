#include "screen/game_screen.h"

#include "screen/image/capture.h"

GameScreen::GameScreen() = default;

GameScreen::GameScreen(const GlyphSections& table) : recogniser(table) {}

GameScreen::~GameScreen() { WindowCapture = Picture(); }
