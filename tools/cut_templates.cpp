// Cuts every template picture the program searches for out of the practice
// board's frames and writes each as res/<number>.bmp (24-bit BMP). Each
// template is cut where the board shows it (see practice/element_templates.h);
// where a frame shows one template in several places (a marker on every
// card), every place must hold the same pixels, or the cut fails.
//
//   cut_templates <res folder>
#include <cstdio>
#include <map>
#include <set>
#include <string>

#include "practice/element_templates.h"
#include "practice/render.h"
#include "practice/scenarios.h"
#include "screen/image/bmp_file.h"
#include "screen/image/capture.h"

namespace {

using namespace practice;

// Every template number the program uses: the location markers, the screen
// elements' templates and the board reader's card markers.
const int kRequired[] = {
    988, 224, 230, 231, 994, 201, 157, 204,                // location
    172, 219, 175, 220, 987, 986, 232, 233, 991, 992, 989, // screen elements
    990, 995, 198, 221, 192, 225, 173, 174, 226, 227, 998,
    997, 996, 202, 203, 195, 208, 189, 210, 196, 199, 206,
    194, 191,
    176, 229, 228,                                         // board reader
    177, 178, 179, 180, 181, 182, 183, 184, 185, 186, 187, // suit pictures
    188,
};

Picture Cut(const Picture& frame, Box b) {
  Picture out;
  CropBitmap(frame, b.left, b.top, b.right, b.bottom, out);
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: cut_templates <res folder>\n");
    return 2;
  }
  std::string folder = argv[1];
  std::map<int, Picture> cut;
  std::map<int, std::string> source;
  bool ok = true;
  PracticeOptions clean;  // no noise: templates hold the art's own pixels
  for (Scenario& s : ScreenScenarios(clean)) {
    Picture frame = s.board.Render();
    for (const ShownTemplate& t : ShownTemplates(s.board)) {
      Picture piece = Cut(frame, TemplateBox(t));
      auto it = cut.find(t.id);
      if (it == cut.end()) {
        cut[t.id] = piece;
        source[t.id] = s.name;
      } else if (it->second != piece) {
        std::fprintf(stderr, "cut_templates: %d differs between \"%s\" and \"%s\"\n", t.id,
                     source[t.id].c_str(), s.name.c_str());
        ok = false;
      }
    }
  }
  // The suit pictures, on boards that show every suit in every place.
  for (int look = 0; look < kBoardLooks; ++look) {
    for (int rotation = 0; rotation < 4; ++rotation) {
      PracticeOptions o;
      o.looks.board = look;
      PracticeBoard board(o);
      board.SetPosition(SuitTemplatePosition(rotation));
      Picture frame = board.Render();
      std::string name = "suits " + std::to_string(look) + "/" + std::to_string(rotation);
      for (const ShownTemplate& t : ShownSuitTemplates(board)) {
        Picture piece = Cut(frame, TemplateBox(t));
        auto it = cut.find(t.id);
        if (it == cut.end()) {
          cut[t.id] = piece;
          source[t.id] = name;
        } else if (it->second != piece) {
          std::fprintf(stderr, "cut_templates: %d differs between \"%s\" and \"%s\"\n", t.id,
                       source[t.id].c_str(), name.c_str());
          ok = false;
        }
      }
    }
  }
  // Screens 6 and 7, which the game never shows here: their art alone.
  cut[172] = Cut(PaleBlueBarArt(21, 0), Box{4, 4, 24, 10});
  cut[219] = Cut(PaleBlueBarArt(36, 0), Box{4, 4, 39, 10});
  cut[175] = Cut(PaleBlueBarArt(21, 1), Box{4, 4, 24, 10});
  cut[220] = Cut(PaleBlueBarArt(36, 1), Box{4, 4, 39, 10});
  cut[173] = Cut(YellowStripArt(0), Box{4, 4, 15, 30});
  cut[174] = Cut(YellowStripArt(1), Box{4, 4, 15, 30});

  for (int id : kRequired) {
    auto it = cut.find(id);
    if (it == cut.end()) {
      std::fprintf(stderr, "cut_templates: no frame shows template %d\n", id);
      ok = false;
      continue;
    }
    std::string name = folder + "/" + std::to_string(id) + ".bmp";
    if (!SaveBitmapFile(it->second, name)) {
      std::fprintf(stderr, "cut_templates: cannot write %s\n", name.c_str());
      ok = false;
    }
  }
  std::printf("cut_templates: %zu templates written to %s\n", sizeof kRequired / sizeof kRequired[0],
              folder.c_str());
  return ok ? 0 : 1;
}
