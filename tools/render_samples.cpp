// Writes sample frames of the practice board as 24-bit BMP files: a card
// board in the middle of a deal, each end screen and the site page.
//
//   render_samples <folder>
#include <cstdio>
#include <string>

#include "practice/practice_board.h"
#include "practice/scenarios.h"
#include "screen/image/bmp_file.h"

int main(int argc, char** argv) {
  using namespace practice;
  if (argc < 2) {
    std::fprintf(stderr, "usage: render_samples <folder>\n");
    return 2;
  }
  const struct {
    const char* scenario;
    const char* file;
  } kSamples[] = {
      {"board played fan 3 look 0", "board_mid_game"},
      {"board played fan 2 look 1", "board_mid_game_dark"},
      {"board undealt look 0", "board_undealt"},
      {"board stock empty look 0", "board_turn_over"},
      {"board stock empty waste plays look 1", "board_stock_empty"},
      {"board won look 0", "board_won"},
      {"dialog won look 0", "screen1_won"},
      {"dialog lost look 1", "screen1_lost"},
      {"dialog play again look 2", "screen1_play_again"},
      {"score panel", "screen2_score"},
      {"results look 0", "screen3_results"},
      {"results look 3", "screen3_results_block"},
      {"site look 0", "site_page_continue"},
      {"site look 3", "site_page_continue_game"},
  };
  PracticeOptions options;
  bool ok = true;
  for (Scenario& s : ScreenScenarios(options)) {
    for (const auto& sample : kSamples) {
      if (s.name != sample.scenario) continue;
      std::string name = std::string(argv[1]) + "/" + sample.file + ".bmp";
      if (!SaveBitmapFile(s.board.Render(), name)) {
        std::fprintf(stderr, "render_samples: cannot write %s\n", name.c_str());
        ok = false;
      }
    }
  }
  return ok ? 0 : 1;
}
