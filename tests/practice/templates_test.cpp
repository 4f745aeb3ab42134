// The committed template pictures against the practice board's frames: on
// every screen in every look, with and without noise, each template is found
// by the search its reader runs (tolerance, exact or per cent, rectangle from
// the origin) exactly when its element shows, at the centre the truth gives;
// the location markers are found first where the location step looks, and
// nowhere else.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "practice/element_templates.h"
#include "practice/scenarios.h"
#include "practice/truth.h"
#include "tests/practice/practice_testing.h"

namespace {

using practice::Box;
using practice::Shift;
using practice_testing::LoadTemplate;
using practice_testing::SearchTemplate;

struct Detector {
  int screen;  // the screen state whose reads run it
  int element;
  int rect;    // index of the element rectangle searched; -1 and -2: screen 3's
  int id;
  int tolerance;
  int percent;
};

// The element detectors as the screen reader runs them.
const Detector kDetectors[] = {
    {4, 6, 6, 198, 25, 10},   {4, 6, 6, 221, 25, 10},   {4, 13, 13, 196, 25, 10},
    {4, 10, 10, 195, 25, 10}, {4, 10, 10, 208, 25, 10}, {4, 15, 15, 194, 55, 10},
    {4, 16, 16, 191, 55, 10}, {4, 12, 12, 189, 55, 15}, {4, 12, 12, 210, 55, 15},
    {4, 14, 14, 199, 55, 10}, {4, 14, 14, 206, 55, 10},
    {1, 7, 7, 192, 40, 10},   {1, 7, 7, 225, 40, 10},   {1, 2, 2, 232, 25, 0},
    {1, 2, 2, 233, 25, 0},    {1, 9, 4, 226, 45, 10},   {1, 9, 4, 227, 45, 10},
    {2, 5, 5, 995, 25, 0},
    {3, 9, -1, 998, 35, 0},   {3, 9, -1, 997, 35, 0},   {3, 9, -1, 996, 35, 0},
    {3, 9, -2, 202, 35, 0},   {3, 9, -2, 203, 35, 0},
    {9, 1, 1, 987, 55, 20},   {9, 1, 1, 986, 55, 20},   {9, 3, 3, 991, 55, 20},
    {9, 3, 3, 992, 55, 20},   {9, 3, 3, 989, 55, 20},   {9, 3, 3, 990, 55, 20},
};

// Screen 3's button edge is sought around its origin, the block below it.
constexpr Box kEdgeSearch = {-82, -66, 216, 86};
constexpr Box kBlockSearch = {38, 230, 205, 268};

struct Marker {
  int id;
  int tolerance;
  int percent;
  bool lower_left_only;  // searched only in region 3 (and around the last hit)
};

// The location markers in the order the location step tries them.
const Marker kMarkers[] = {
    {224, 25, 0, false}, {230, 25, 0, false}, {231, 15, 20, true}, {994, 25, 0, false},
    {201, 25, 0, false}, {157, 25, 5, true},  {204, 25, 5, true},
};

bool Shows(const std::vector<practice::ShownTemplate>& shown, int id, POINT* centre) {
  for (const practice::ShownTemplate& t : shown) {
    if (t.id == id) {
      *centre = t.centre;
      return true;
    }
  }
  return false;
}

// The first marker, in the location step's order, found in the rectangle.
bool FirstMarker(const Picture& frame, Box rect, bool lower_left, int* id, POINT* at) {
  for (const Marker& m : kMarkers) {
    if (m.lower_left_only && !lower_left) continue;
    if (SearchTemplate(frame, LoadTemplate(m.id), rect, m.tolerance, m.percent, at)) {
      *id = m.id;
      return true;
    }
  }
  return false;
}

class TemplatesTest : public ::testing::TestWithParam<int> {
 protected:
  std::vector<practice::Scenario> Scenarios() const {
    practice::PracticeOptions base;
    base.noise = GetParam();
    base.noise_seed = 77;
    return practice::ScreenScenarios(base);
  }
};

TEST(TemplateFilesTest, EveryTemplateIsCommitted) {
  for (int id : {988, 224, 230, 231, 994, 201, 157, 204, 172, 219, 175, 220, 987, 986, 232, 233,
                 991, 992, 989, 990, 995, 198, 221, 192, 225, 173, 174, 226, 227, 998, 997, 996,
                 202, 203, 195, 208, 189, 210, 196, 199, 206, 194, 191, 176, 229, 228}) {
    EXPECT_FALSE(LoadTemplate(id).empty()) << "res/" << id << ".bmp";
  }
}

TEST_P(TemplatesTest, DetectorsFindTheirTemplateExactlyWhenTheElementShows) {
  for (practice::Scenario& s : Scenarios()) {
    SCOPED_TRACE(s.name);
    Picture frame = s.board.Render();
    practice::BoardTruth truth = practice::TruthOf(s.board);
    std::vector<practice::ShownTemplate> shown = practice::ShownTemplates(s.board);
    for (const Detector& d : kDetectors) {
      if (d.screen != truth.screen_state) continue;
      SCOPED_TRACE("template " + std::to_string(d.id));
      Box rect = d.rect == -1   ? kEdgeSearch
                 : d.rect == -2 ? kBlockSearch
                                : practice::kElementRects[d.rect];
      rect = Shift(rect, truth.origin.x, truth.origin.y);
      POINT expected{}, found{};
      bool shows = Shows(shown, d.id, &expected);
      bool hit = SearchTemplate(frame, LoadTemplate(d.id), rect, d.tolerance, d.percent, &found);
      ASSERT_EQ(hit, shows);
      if (shows) {
        EXPECT_EQ(found.x, expected.x);
        EXPECT_EQ(found.y, expected.y);
        EXPECT_TRUE(truth.elements[d.element].shows);
      }
    }
  }
}

TEST_P(TemplatesTest, BoardReaderMarkersLieWhereTheReaderLooks) {
  for (practice::Scenario& s : Scenarios()) {
    if (s.board.screen() != practice::Screen::kBoard) continue;
    SCOPED_TRACE(s.name);
    Picture frame = s.board.Render();
    std::vector<practice::ShownTemplate> shown = practice::ShownTemplates(s.board);
    POINT o = s.board.origin();
    const practice::Klondike& k = s.board.game();
    for (int c = 0; c < 7; ++c) {
      POINT found{};
      Box rect = Shift(practice::kTableauMarkerSearch, o.x + practice::kColumnOffsets[c], o.y);
      bool hit = SearchTemplate(frame, LoadTemplate(176), rect, 10, 0, &found);
      ASSERT_EQ(hit, !k.columns[c].face_up.empty()) << "column " << c;
      if (hit) {
        POINT base = practice::BaseCardMarker(o, k, c);
        EXPECT_EQ(found.x, base.x) << "column " << c;
        EXPECT_EQ(found.y, base.y) << "column " << c;
      }
    }
    POINT found{};
    bool hit = SearchTemplate(frame, LoadTemplate(229), Shift(practice::kWasteMarkerSearch, o.x, o.y),
                              10, 0, &found);
    ASSERT_EQ(hit, !k.waste.empty());
    if (hit) {
      POINT m = practice::WasteMarker(o, k.fan);
      EXPECT_EQ(found.x, m.x);
      EXPECT_EQ(found.y, m.y);
    }
    for (int f = 0; f < 4; ++f) {
      Box rect = Shift(practice::kFoundationMarkerSearch, o.x + practice::kFoundationStep * f, o.y);
      hit = SearchTemplate(frame, LoadTemplate(228), rect, 10, 0, &found);
      ASSERT_EQ(hit, !k.foundations[f].empty()) << "foundation " << f;
      if (hit) {
        POINT m = practice::FoundationMarker(o, f);
        EXPECT_EQ(found.x, m.x) << "foundation " << f;
        EXPECT_EQ(found.y, m.y) << "foundation " << f;
      }
    }
  }
}

TEST_P(TemplatesTest, LocationFindsOnlyTheScreensOwnMarker) {
  // The page framed as Chrome frames it; window coordinates from here on.
  const int left = 8, top = 80, edge = 8;
  for (practice::Scenario& s : Scenarios()) {
    SCOPED_TRACE(s.name);
    Picture window = practice_testing::InBrowserWindow(s.board.Render(), left, top, edge);
    practice::BoardTruth truth = practice::TruthOf(s.board);
    bool game_page = truth.screen_state != 9;
    POINT origin{truth.origin.x + left, truth.origin.y + top};
    // The window rectangle's width and height; the capture is one larger.
    int w = window.width() - 1, h = window.height() - 1;

    POINT home{};
    bool home_hit = SearchTemplate(window, LoadTemplate(988), Box{w - 60, 70, w, 375}, 45, 15, &home);
    ASSERT_EQ(home_hit, game_page);
    if (home_hit) {
      EXPECT_EQ(home.x, practice::kHomeMarkerX + left);
      EXPECT_EQ(home.y, practice::kHomeMarkerY + top);
    }

    const Box regions[6] = {{0, 0, w / 2, h / 2},           {w / 2, 0, w, h / 2},
                            {0, h / 2, w / 2, h},           {w / 2, h / 2, w, h},
                            {w / 2 - 30, 0, w / 2 + 30, h}, {0, h / 2 - 30, w, h / 2 + 30}};
    bool located = false;
    for (int r = 0; r < 6; ++r) {
      int id = 0;
      POINT at{};
      if (!FirstMarker(window, regions[r], r == 2, &id, &at)) continue;
      SCOPED_TRACE("region " + std::to_string(r + 1));
      ASSERT_TRUE(game_page);
      EXPECT_EQ(id, truth.marker_id);
      EXPECT_EQ(at.x, origin.x);
      EXPECT_EQ(at.y, origin.y);
      located = true;
    }
    EXPECT_EQ(located, game_page);
    if (!game_page) continue;
    // Once located, only 25 pixels around the last marker are searched.
    int id = 0;
    POINT at{};
    ASSERT_TRUE(FirstMarker(window, Box{origin.x - 25, origin.y - 25, origin.x + 25, origin.y + 25},
                            true, &id, &at));
    EXPECT_EQ(id, truth.marker_id);
    EXPECT_EQ(at.x, origin.x);
    EXPECT_EQ(at.y, origin.y);
  }
}

INSTANTIATE_TEST_SUITE_P(CleanAndNoisy, TemplatesTest, ::testing::Values(0, 2));

}  // namespace
