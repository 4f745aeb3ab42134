// The practice browser window's pure parts: its command line, the page as
// the render area shows it through the zoom, and the text of its move log
// and of the truth file that tests and scripts read.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "practice/browser/browser_options.h"
#include "practice/browser/frame_text.h"
#include "practice/browser/page_view.h"
#include "practice/colors.h"
#include "practice/scenarios.h"

namespace {

using namespace practice;

TEST(BrowserOptionsTest, EveryOptionAndEveryBadValue) {
  BrowserOptions o;
  std::string error;
  ASSERT_TRUE(ParseBrowserOptions(
      {"--seed", "4000000000", "--first-deal=5", "--board-look", "1", "--dialog-look=2",
       "--results-look", "4", "--site-look", "-1", "--origin", "12,580", "--noise", "3",
       "--noise-seed", "9", "--size", "848x600", "--zoom", "100", "--pos", "-5,30", "--class",
       "Other", "--render-class", "Child", "--title=", "--log", "Z:\\tmp\\log.txt", "--truth",
       "t.txt", "--paint-delay", "600"},
      &o, &error))
      << error;
  EXPECT_EQ(o.board.seed, 4000000000u);
  EXPECT_EQ(o.board.first_deal, 5);
  EXPECT_EQ(o.board.looks.board, 1);
  EXPECT_EQ(o.board.looks.dialog, 2);
  EXPECT_EQ(o.board.looks.results, 4);
  EXPECT_EQ(o.board.looks.site, -1);
  EXPECT_EQ(o.board.origin_x, 12);
  EXPECT_EQ(o.board.origin_y, 580);
  EXPECT_EQ(o.board.noise, 3);
  EXPECT_EQ(o.board.noise_seed, 9u);
  EXPECT_EQ(o.render_width, 848);
  EXPECT_EQ(o.render_height, 600);
  EXPECT_EQ(o.zoom, 100);
  EXPECT_EQ(o.left, -5);
  EXPECT_EQ(o.top, 30);
  EXPECT_EQ(o.window_class, "Other");
  EXPECT_EQ(o.render_class, "Child");
  EXPECT_EQ(o.title, "") << "an empty title is a title a finder test may want";
  EXPECT_EQ(o.log_path, "Z:\\tmp\\log.txt");
  EXPECT_EQ(o.truth_path, "t.txt");
  EXPECT_EQ(o.paint_delay, 600);

  struct Bad {
    std::vector<std::string> args;
    const char* message;
  } bad[] = {
      {{"--seed", "-1"}, "bad value for --seed"},
      {{"--seed", "4294967296"}, "bad value for --seed"},
      {{"--zoom", "24"}, "bad value for --zoom"},
      {{"--zoom", "501"}, "bad value for --zoom"},
      {{"--zoom", "12x"}, "bad value for --zoom"},
      {{"--size", "900"}, "bad value for --size"},
      {{"--size", "0x600"}, "bad value for --size"},
      {{"--board-look", "2"}, "bad value for --board-look"},
      {{"--origin", "40;570"}, "bad value for --origin"},
      {{"--class", ""}, "bad value for --class"},
      {{"--paint-delay", "-1"}, "bad value for --paint-delay"},
      {{"--paint-delay", "10001"}, "bad value for --paint-delay"},
      {{"--noise"}, "--noise needs a value"},
      {{"--colour", "1"}, "unknown option: --colour"},
      {{"seed"}, "unknown argument: seed"},
  };
  for (const Bad& b : bad) {
    BrowserOptions ignored;
    std::string message;
    EXPECT_FALSE(ParseBrowserOptions(b.args, &ignored, &message)) << b.message;
    EXPECT_EQ(message.rfind(b.message, 0), 0u) << message;
  }
}

TEST(PageViewTest, ViewPointsMapThroughTheZoom) {
  struct Case {
    int zoom;
    POINT view, page;
  } cases[] = {
      {100, {0, 0}, {0, 0}},      {100, {847, 599}, {847, 599}}, {125, {0, 0}, {0, 0}},
      {125, {4, 4}, {3, 3}},      {125, {5, 5}, {4, 4}},         {125, {1059, 749}, {847, 599}},
      {50, {10, 20}, {20, 40}},   {200, {9, 9}, {4, 4}},         {125, {-1, -3}, {-1, -3}},
  };
  for (const Case& c : cases) {
    POINT p = ViewToPage(c.view, c.zoom);
    EXPECT_EQ(p.x, c.page.x) << c.zoom << "% " << c.view.x;
    EXPECT_EQ(p.y, c.page.y) << c.zoom << "% " << c.view.y;
  }
}

TEST(PageViewTest, TheViewShowsThePageScaledAndBackgroundBeyondIt) {
  // A page whose every pixel tells where it lies.
  Picture page(848, 600);
  for (int y = 0; y < page.height(); ++y) {
    for (int x = 0; x < page.width(); ++x) page.SetPixel(x, y, RGB(x % 256, y % 256, x / 256));
  }
  for (int zoom : {100, 125, 50}) {
    Picture view = ComposeView(page, 900, 620, zoom);
    ASSERT_EQ(view.width(), 900);
    ASSERT_EQ(view.height(), 620);
    for (POINT v : {POINT{0, 0}, POINT{847, 599}, POINT{848, 10}, POINT{10, 600},
                    POINT{899, 619}, POINT{533, 321}, POINT{1, 1}}) {
      POINT p = ViewToPage(v, zoom);
      COLORREF expected = p.x < 848 && p.y < 600 ? page.GetPixel(p.x, p.y) : kPageBackground;
      EXPECT_EQ(view.GetPixel(v.x, v.y), expected) << zoom << "% at " << v.x << "," << v.y;
    }
  }
}

TEST(FrameTextTest, LogLinesNameTheDealTheOutcomeAndTheKind) {
  struct Case {
    LogEntry entry;
    const char* line;
  } cases[] = {
      {{MoveKind::kTurnStock, true, "turn the stock", 3}, "deal 3 taken stock turn the stock"},
      {{MoveKind::kDrag, false, "drag 1 from waste to column 2", 0},
       "deal 0 refused drag drag 1 from waste to column 2"},
      {{MoveKind::kTurnWasteOver, true, "turn the waste over", 7},
       "deal 7 taken turn-over turn the waste over"},
      {{MoveKind::kDoubleClick, true, "double click on waste (AH)", 1},
       "deal 1 taken double-click double click on waste (AH)"},
      {{MoveKind::kButton, true, "button 10", 2}, "deal 2 taken button button 10"},
      {{MoveKind::kDeal, true, "deal 2", 2}, "deal 2 taken deal deal 2"},
      {{MoveKind::kReload, true, "reload", 2}, "deal 2 taken reload reload"},
      {{MoveKind::kDealEnd, true, "given up moves 12 score 30", 2},
       "deal 2 end given up moves 12 score 30"},
      {{MoveKind::kDealEnd, true, "won moves 140 score 720", 6},
       "deal 6 end won moves 140 score 720"},
  };
  for (const Case& c : cases) EXPECT_EQ(LogLine(c.entry), c.line);
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

std::string Line(const std::vector<std::string>& lines, const std::string& key) {
  for (const std::string& l : lines) {
    if (l.rfind(key + " ", 0) == 0) return l.substr(key.size() + 1);
  }
  return "(none)";
}

TEST(FrameTextTest, TheTruthNamesTheScreenTheFlagsAndTheCards) {
  FrameFacts facts;
  facts.frame = 7;
  facts.zoom = 125;
  facts.render_width = 900;
  facts.render_height = 620;
  facts.page = POINT{4, 99};
  // The flags a read of each screen returns, as the detectors' table has them.
  struct Case {
    const char* scenario;
    const char* screen;
    const char* flags;
  } cases[] = {
      {"board undealt look 0", "4", "............X......"},
      {"board dealt look 1", "4", "..........X..X.X..."},
      {"board stock empty look 0", "4", "..........X....XX.."},
      {"board stock and waste empty look 1", "4", "..........X....X..."},
      {"board won look 0", "4", "......X............"},
      {"dialog won look 1", "1", "..X................"},
      {"dialog lost look 0", "1", ".......X..........."},
      {"dialog play again look 2", "1", ".........X........."},
      {"score panel", "2", ".....X............."},
      {"results look 4", "3", ".........X........."},
      {"site look 0", "9", ".X................."},
      {"site look 5", "9", "...X..............."},
  };
  std::vector<Scenario> scenarios = ScreenScenarios(PracticeOptions());
  for (const Case& c : cases) {
    const Scenario* s = nullptr;
    for (const Scenario& x : scenarios) {
      if (x.name == c.scenario) s = &x;
    }
    ASSERT_NE(s, nullptr) << c.scenario;
    std::vector<std::string> lines = Lines(TruthText(s->board, facts));
    ASSERT_GE(lines.size(), 10u);
    EXPECT_EQ(lines[0], "frame 7") << c.scenario;
    EXPECT_EQ(lines.back(), "end") << c.scenario;
    EXPECT_EQ(Line(lines, "zoom"), "125");
    EXPECT_EQ(Line(lines, "render"), "900 620");
    EXPECT_EQ(Line(lines, "page"), "4 99");
    EXPECT_EQ(Line(lines, "screen"), c.screen) << c.scenario;
    EXPECT_EQ(Line(lines, "flags"), c.flags) << c.scenario;
    EXPECT_EQ(Line(lines, "dragging"), "0");
  }
}

TEST(FrameTextTest, TheTruthListsTheCardsAsTheBoardHoldsThem) {
  PracticeBoard b;
  b.SetPosition(PlayedPosition(11, 40));
  const Klondike& k = b.game();
  std::vector<std::string> lines = Lines(TruthText(b, FrameFacts()));
  auto names = [](const std::string& line) {
    // "7H@259,72 5S@238,72" -> "7H 5S"
    std::string out;
    std::istringstream in(line);
    for (std::string card; in >> card;) out += (out.empty() ? "" : " ") + card.substr(0, 2);
    return out;
  };
  auto text = [](const std::vector<Card>& cards) {
    std::string out;
    for (Card c : cards) {
      out += (out.empty() ? "" : " ") + std::string(1, RankLetter(c.rank)) + c.suit;
    }
    return out;
  };
  for (int c = 0; c < 7; ++c) {
    std::string line = Line(lines, "column " + std::to_string(c));
    EXPECT_EQ(names(line), text(k.columns[c].face_up)) << "column " << c;
  }
  for (int f = 0; f < 4; ++f) {
    std::string line = Line(lines, "foundation " + std::to_string(f));
    EXPECT_EQ(line == "-" ? "" : names(line),
              k.foundations[f].empty() ? "" : text({k.foundations[f].back()}))
        << "foundation " << f;
  }
  // The waste's shown cards, the playable one first.
  std::vector<Card> shown(k.waste.rbegin(), k.waste.rbegin() + std::min<size_t>(k.fan, k.waste.size()));
  EXPECT_EQ(names(Line(lines, "waste")), text(shown));
}

}  // namespace
