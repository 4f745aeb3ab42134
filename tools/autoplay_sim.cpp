// autoplay_sim: plays deals of the practice board the way AutoPlay does
// (render, read, decide, act) and prints how each ended and the totals.
//
//   autoplay_sim [--deals N] [--seed S] [--first-deal N] [--noise N]
//                [--step-limit N] [--quiet] [--trace]
//
// 200 deals from deal 0 of seed 1 unless told otherwise; --noise moves every
// channel of every pixel by up to N levels, as PracticeOptions::noise does.
//
// Prints one line per deal ("deal 3 given up moves 57 steps 88 foundation
// 12", "(stuck)" when MoveStuck gave it up), unless --quiet, then "won W
// given up G never ended E" with how many MoveStuck gave up and the most
// moves and steps of an ended deal; --trace prints every step's flags and
// action.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "practice/autoplay.h"

int main(int argc, char** argv) {
  practice::AutoplayOptions options;
  options.deals = 200;
  bool quiet = false, trace = false;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&]() -> long {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "autoplay_sim: %s needs a value\n", a.c_str());
        std::exit(2);
      }
      return std::strtol(argv[++i], nullptr, 10);
    };
    if (a == "--deals") {
      options.deals = static_cast<int>(value());
    } else if (a == "--seed") {
      options.board.seed = static_cast<uint32_t>(value());
    } else if (a == "--first-deal") {
      options.board.first_deal = static_cast<int>(value());
    } else if (a == "--noise") {
      options.board.noise = static_cast<int>(value());
    } else if (a == "--step-limit") {
      options.step_limit = static_cast<int>(value());
    } else if (a == "--quiet") {
      quiet = true;
    } else if (a == "--trace") {
      trace = true;
    } else {
      std::fprintf(stderr, "autoplay_sim: unknown argument %s\n", a.c_str());
      return 2;
    }
  }
  auto print = [](const std::string& line) { std::printf("%s\n", line.c_str()); };
  practice::AutoplayReport r =
      practice::RunAutoplay(options, trace ? std::function<void(const std::string&)>(print)
                                           : std::function<void(const std::string&)>());
  if (!quiet) {
    for (const practice::DealOutcome& d : r.deals) {
      const char* why = d.froze ? " (froze)" : d.by_move_stuck ? " (stuck)" : "";
      std::printf("deal %d %s%s moves %d steps %d foundation %d\n", d.deal,
                  practice::ResultName(d.result), why, d.moves, d.steps, d.foundation);
    }
  }
  std::printf("won %d given up %d never ended %d; given up by MoveStuck %d; most moves %d, "
              "most steps %d\n",
              r.won, r.given_up, r.never_ended, r.given_up_by_move_stuck, r.most_moves,
              r.most_steps);
  return 0;
}
