#include "practice/browser/frame_text.h"

#include <sstream>

namespace practice {

namespace {

const char* KindName(MoveKind k) {
  switch (k) {
    case MoveKind::kDeal: return "deal";
    case MoveKind::kTurnStock: return "stock";
    case MoveKind::kTurnWasteOver: return "turn-over";
    case MoveKind::kDrag: return "drag";
    case MoveKind::kDoubleClick: return "double-click";
    case MoveKind::kButton: return "button";
    case MoveKind::kReload: return "reload";
    case MoveKind::kDealEnd: return "end";
  }
  return "?";
}

void PutCard(std::ostringstream& out, const card& c) {
  out << ' ' << c.rank << c.suit << '@' << c.x << ',' << c.y;
}

}  // namespace

std::string LogLine(const LogEntry& e) {
  std::string head = "deal " + std::to_string(e.deal) + " ";
  if (e.kind == MoveKind::kDealEnd) return head + "end " + e.text;
  return head + (e.taken ? "taken " : "refused ") + KindName(e.kind) + " " + e.text;
}

std::string TruthText(const PracticeBoard& b, const FrameFacts& f) {
  BoardTruth t = TruthOf(b);
  std::ostringstream out;
  out << "frame " << f.frame << '\n';
  out << "zoom " << f.zoom << '\n';
  out << "render " << f.render_width << ' ' << f.render_height << '\n';
  out << "page " << f.page.x << ' ' << f.page.y << '\n';
  out << "screen " << t.screen_state << '\n';
  out << "deal " << b.deal_number() << " dealt " << (b.dealt() ? 1 : 0) << " moves " << b.moves()
      << '\n';
  out << "origin " << t.origin.x << ' ' << t.origin.y << '\n';
  out << "marker " << t.marker_id << '\n';
  out << "flags " << ExpectedFlags(t) << '\n';
  for (int e = 0; e < 19; ++e) {
    const ElementTruth& et = t.elements[e];
    if (!et.shows) continue;
    out << "element " << e << ' ' << et.template_id << ' ' << et.centre.x << ' ' << et.centre.y
        << '\n';
  }
  if (t.screen_state == 4) {
    out << "waste";
    for (const card& c : t.board.waste) PutCard(out, c);
    out << '\n';
    for (int k = 0; k < 4; ++k) {
      out << "foundation " << k;
      if (t.board.foundations[k].empty()) out << " -";
      for (const card& c : t.board.foundations[k]) PutCard(out, c);
      out << '\n';
    }
    for (int c = 0; c < 7; ++c) {
      out << "column " << c;
      for (const card& x : t.board.columns[c]) PutCard(out, x);
      out << '\n';
    }
  }
  out << "dragging " << (b.drag().active ? 1 : 0) << '\n';
  out << "end\n";
  return out.str();
}

}  // namespace practice
