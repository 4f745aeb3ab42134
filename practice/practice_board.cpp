#include "practice/practice_board.h"

#include <algorithm>
#include <cstdlib>

#include "practice/card_art.h"
#include "practice/deal.h"

namespace practice {

namespace {

Box Union(Box a, Box b) {
  return Box{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
             std::max(a.bottom, b.bottom)};
}

bool Inside(Box b, int x, int y) {
  return x >= b.left && x <= b.right && y >= b.top && y <= b.bottom;
}

constexpr Box kNoBox = {0, 0, -1, -1};

// Drops may land this far around a foundation card, and anywhere in a
// column's lane: its cards' width and this much either side, from just above
// the tableau down to the board's bottom.
constexpr int kDropSlack = 6;
constexpr int kLaneSlack = 10;
// A press becomes a drag once the mouse moves this far.
constexpr int kDragThreshold = 2;

const char* PileName(PileRef p) {
  switch (p.kind) {
    case PileKind::kWaste: return "waste";
    case PileKind::kFoundation: return "foundation";
    case PileKind::kColumn: return "column";
    case PileKind::kStock: return "stock";
    default: return "nowhere";
  }
}

std::string Describe(PileRef p) {
  std::string s = PileName(p);
  if (p.kind == PileKind::kFoundation || p.kind == PileKind::kColumn) {
    s += " " + std::to_string(p.index);
  }
  return s;
}

std::string CardName(Card c) { return std::string(1, RankLetter(c.rank)) + c.suit; }

}  // namespace

POINT BaseCardMarker(POINT origin, const Klondike& k, int column) {
  int down = static_cast<int>(k.columns[column].face_down.size());
  return POINT{origin.x + kColumn0MarkerX + kColumnOffsets[column],
               origin.y + kTableauTopMarkerY + kFaceDownStep * down};
}

POINT TableauCardMarker(POINT origin, const Klondike& k, int column, int row) {
  POINT base = BaseCardMarker(origin, k, column);
  return POINT{base.x, base.y + kRowOffsets[row]};
}

POINT WasteMarker(POINT origin, int fan) {
  return POINT{origin.x + kWasteMarkerX[std::clamp(fan, 1, 3) - 1], origin.y + kTopRowMarkerY};
}

POINT FoundationMarker(POINT origin, int foundation) {
  return POINT{origin.x + kFoundation0MarkerX + kFoundationStep * foundation,
               origin.y + kTopRowMarkerY};
}

int FaceDownTop(POINT origin, int k) {
  return origin.y + kTableauTopMarkerY + kCardTopOfMarker + kFaceDownStep * k;
}

PracticeBoard::PracticeBoard(const PracticeOptions& options) : options_(options) {
  options_.origin_x = std::clamp(options_.origin_x, kMinOriginX, kMaxOriginX);
  options_.origin_y = std::clamp(options_.origin_y, kMinOriginY, kMaxOriginY);
  deal_number_ = std::max(options_.first_deal, 0);
  screen_ = deal_number_ > 0 && deal_number_ % 3 == 0 ? Screen::kSitePage : Screen::kBoard;
}

void PracticeBoard::Click(int x, int y) {
  MouseDown(x, y);
  MouseUp(x, y);
}

void PracticeBoard::DoubleClickAt(int x, int y) {
  Click(x, y);
  DoubleClick(x, y);
  MouseUp(x, y);
}

int PracticeBoard::score() const {
  int n = 0;
  for (const std::vector<Card>& f : game_.foundations) n += static_cast<int>(f.size());
  return n * 10 + (won() ? 200 : 0);
}

POINT PracticeBoard::ScreenOrigin(Screen s) const {
  POINT o = origin();
  switch (s) {
    case Screen::kScorePanel: return POINT{o.x + kScreen2Origin.dx, o.y + kScreen2Origin.dy};
    case Screen::kResults: return POINT{o.x + kScreen3Origin.dx, o.y + kScreen3Origin.dy};
    case Screen::kSitePage: return home_marker();
    default: return o;
  }
}

int PracticeBoard::LookOf(int fixed, int count) const {
  return fixed >= 0 ? fixed % count : deal_number_ % count;
}
int PracticeBoard::board_look() const { return LookOf(options_.looks.board, kBoardLooks); }
int PracticeBoard::dialog_look() const { return LookOf(options_.looks.dialog, kDialogLooks); }
int PracticeBoard::results_look() const { return LookOf(options_.looks.results, kResultsLooks); }
int PracticeBoard::site_look() const {
  // The site page comes before every third deal; step its look once per visit.
  return options_.looks.site >= 0 ? options_.looks.site % kSiteLooks
                                  : (deal_number_ / 3) % kSiteLooks;
}

int PracticeBoard::Progress() const {
  int n = 0;
  for (const std::vector<Card>& f : game_.foundations) n += static_cast<int>(f.size());
  for (const Column& c : game_.columns) n -= static_cast<int>(c.face_down.size());
  return n;
}

bool PracticeBoard::StockBackShows() const {
  return screen_ == Screen::kBoard && dealt_ && !game_.stock.empty();
}

bool PracticeBoard::DrawTabShows() const {
  if (screen_ != Screen::kBoard || !dealt_) return false;
  if (!game_.stock.empty() || !game_.waste.empty()) return true;
  for (const Column& c : game_.columns) {
    if (!c.face_down.empty()) return true;
  }
  return false;
}

bool PracticeBoard::TurnOverShows() const {
  if (screen_ != Screen::kBoard || !dealt_ || !game_.stock.empty() || game_.waste.empty()) {
    return false;
  }
  Card top = game_.waste.back();
  if (FoundationFor(game_, top) >= 0) return false;
  for (int c = 0; c < 7; ++c) {
    if (FitsColumn(game_, top, c)) return false;
  }
  return best_progress_ > progress_at_turn_over_;
}

void PracticeBoard::SetPosition(const Klondike& k) {
  game_ = k;
  // A position set from outside counts as having gained since any turn.
  best_progress_ = Progress();
  progress_at_turn_over_ = best_progress_ - 1;
  dealt_ = true;
  screen_ = Screen::kBoard;
  drag_ = DragState();
  pressed_ = false;
  last_click_valid_ = false;
}

Box PracticeBoard::HitArea(int element) const {
  if (element < 0 || element >= 19) return kNoBox;
  POINT o = origin();
  Box rect = At(kElementRects[element], o);
  switch (screen_) {
    case Screen::kBoard:
      if (!dealt_) {
        if (element != 12) return kNoBox;
        return Union(At(Box{kDeckLeft, kDeckTop, kDeckLeft + kCardWidth - 1,
                                 kDeckTop + kCardHeight - 1}, o),
                     At(kDealTab, o));
      }
      if (element == 6 && won()) return Union(At(kWinButton, o), rect);
      if (element == 10 && !won()) return Union(At(kGiveUpButton, o), rect);
      if (element == 13 && StockBackShows()) return At(kStockPlace, o);
      if (element == 15 && DrawTabShows()) return Union(At(kStockPlace, o), At(kDrawTab, o));
      if (element == 16 && TurnOverShows()) return At(kTurnOverTab, o);
      return kNoBox;
    case Screen::kDialog:
      if (element == 2 && dialog_page_ == DialogPage::kWon) {
        return Union(At(kCollectButton, o), rect);
      }
      if (element == 7 && dialog_page_ == DialogPage::kLost) {
        return Union(At(kNextButton, o), rect);
      }
      if (element == 9 && dialog_page_ == DialogPage::kPlayAgain) {
        return Union(At(kPlayAgainButton, o), At(kElementRects[4], o));
      }
      return kNoBox;
    case Screen::kScorePanel:
      return element == 5 ? At(kScreen2NextButton, ScreenOrigin(screen_)) : kNoBox;
    case Screen::kResults:
      if (element != 9) return kNoBox;
      return At(results_look() < 3 ? kOrangeButton : kBlockButton, ScreenOrigin(screen_));
    case Screen::kSitePage: {
      bool continue_caption = site_look() < 2;
      if (element == 1 && continue_caption) return At(kContinueButton, home_marker());
      if (element == 3 && !continue_caption) return At(kGameButton, home_marker());
      return kNoBox;
    }
  }
  return kNoBox;
}

bool PracticeBoard::CardAt(int x, int y, PileRef* pile, int* index) const {
  if (screen_ != Screen::kBoard || !dealt_) return false;
  POINT o = origin();
  for (int f = 0; f < 4; ++f) {
    const std::vector<Card>& cards = game_.foundations[f];
    POINT m = FoundationMarker(o, f);
    if (!cards.empty() && Inside(CardBoxAt(m.x, m.y), x, y)) {
      *pile = PileRef{PileKind::kFoundation, f};
      *index = static_cast<int>(cards.size()) - 1;
      return true;
    }
  }
  if (!game_.waste.empty()) {
    POINT m = WasteMarker(o, game_.fan);
    if (Inside(CardBoxAt(m.x, m.y), x, y)) {
      *pile = PileRef{PileKind::kWaste, 0};
      *index = static_cast<int>(game_.waste.size()) - 1;
      return true;
    }
  }
  for (int c = 0; c < 7; ++c) {
    const std::vector<Card>& up = game_.columns[c].face_up;
    for (int j = static_cast<int>(up.size()) - 1; j >= 0; --j) {
      POINT m = TableauCardMarker(o, game_, c, j);
      if (Inside(CardBoxAt(m.x, m.y), x, y)) {
        *pile = PileRef{PileKind::kColumn, c};
        *index = j;
        return true;
      }
    }
  }
  return false;
}

PracticeBoard::Target PracticeBoard::TargetAt(int x, int y, int* element) const {
  *element = -1;
  PileRef pile;
  int index;
  if (CardAt(x, y, &pile, &index)) return Target::kCard;
  for (int e = 0; e < 19; ++e) {
    if (!Inside(HitArea(e), x, y)) continue;
    *element = e;
    if (e == 13 || e == 15) return Target::kStock;
    if (e == 16) return Target::kTurnOver;
    if (e == 12) return Target::kDeck;
    return Target::kElement;
  }
  return Target::kNone;
}

PileRef PracticeBoard::DropTargetAt(int x, int y) const {
  POINT o = origin();
  for (int f = 0; f < 4; ++f) {
    POINT m = FoundationMarker(o, f);
    Box b = CardBoxAt(m.x, m.y);
    Box slack = {b.left - kDropSlack, b.top - kDropSlack, b.right + kDropSlack,
                 b.bottom + kDropSlack};
    if (Inside(slack, x, y)) return PileRef{PileKind::kFoundation, f};
  }
  int lane_top = o.y + kTableauTopMarkerY + kCardTopOfMarker - kLaneSlack;
  for (int c = 0; c < 7; ++c) {
    int left = o.x + kColumn0MarkerX + kColumnOffsets[c] + kCardLeftOfMarker;
    Box lane = {left - kLaneSlack, lane_top, left + kCardWidth - 1 + kLaneSlack,
                o.y + kBoardFrame.bottom};
    if (Inside(lane, x, y)) return PileRef{PileKind::kColumn, c};
  }
  return PileRef();
}

void PracticeBoard::Log(MoveKind kind, bool taken, const std::string& text) {
  log_.push_back(LogEntry{kind, taken, text, deal_number_});
  if (!taken) return;
  last_click_valid_ = false;
  if (dealt_) best_progress_ = std::max(best_progress_, Progress());
  if (kind == MoveKind::kTurnStock || kind == MoveKind::kTurnWasteOver ||
      kind == MoveKind::kDrag || kind == MoveKind::kDoubleClick) {
    ++moves_;
  }
}

void PracticeBoard::LogDealEnd(bool won) {
  Log(MoveKind::kDealEnd, true,
      std::string(won ? "won" : "given up") + " moves " + std::to_string(moves_) + " score " +
          std::to_string(score()));
}

void PracticeBoard::Reload() {
  Log(MoveKind::kReload, true, "reload");
  bool on_board = screen_ == Screen::kBoard;
  bool end_screens = !on_board && screen_ != Screen::kSitePage;
  if (on_board && dealt_) {
    LogDealEnd(false);
    final_score_ = score();
    final_moves_ = moves_;
  }
  if ((on_board && dealt_) || end_screens) ++deal_number_;
  moves_ = 0;
  dealt_ = false;
  game_ = Klondike();
  screen_ = Screen::kBoard;
  dialog_page_ = DialogPage::kPlayAgain;
  pressed_ = false;
  press_target_ = Target::kNone;
  drag_ = DragState();
  last_click_valid_ = false;
}

void PracticeBoard::MouseDown(int x, int y) {
  pressed_ = true;
  press_point_ = POINT{x, y};
  drag_ = DragState();
  press_target_ = TargetAt(x, y, &press_element_);
  if (press_target_ == Target::kCard) CardAt(x, y, &press_pile_, &press_index_);
}

void PracticeBoard::MouseMove(int x, int y) {
  if (!pressed_ || press_target_ != Target::kCard) return;
  int dx = x - press_point_.x, dy = y - press_point_.y;
  if (!drag_.active) {
    if (std::abs(dx) <= kDragThreshold && std::abs(dy) <= kDragThreshold) return;
    int count = MovableCount(game_, press_pile_, press_index_);
    if (count == 0) return;
    drag_.active = true;
    drag_.from = press_pile_;
    drag_.count = count;
  }
  drag_.dx = dx;
  drag_.dy = dy;
}

void PracticeBoard::MouseUp(int x, int y) {
  if (!pressed_) return;
  MouseMove(x, y);
  pressed_ = false;
  if (drag_.active) {
    DragState d = drag_;
    drag_ = DragState();
    PileRef to = DropTargetAt(x, y);
    std::string what = "drag " + std::to_string(d.count) + " from " + Describe(d.from) +
                       " to " + Describe(to);
    bool taken = to.kind != PileKind::kNone && MoveCards(game_, d.from, d.count, to);
    Log(MoveKind::kDrag, taken, what);
    return;
  }
  int element;
  Target t = TargetAt(x, y, &element);
  if (t == press_target_ && element == press_element_) ClickTarget(t, element);
}

void PracticeBoard::DoubleClick(int x, int y) {
  // The second press of a double click acts only on the card that the first
  // click hit; anywhere else the game takes the double click as one click.
  pressed_ = true;
  press_point_ = POINT{x, y};
  press_target_ = Target::kNone;
  press_element_ = -1;
  drag_ = DragState();
  PileRef pile;
  int index;
  if (!last_click_valid_ || !CardAt(x, y, &pile, &index) || !(pile == last_click_pile_) ||
      index != last_click_index_) {
    return;
  }
  std::string what = "double click on " + Describe(pile);
  bool top = pile.kind != PileKind::kFoundation && MovableCount(game_, pile, index) == 1;
  if (!top) {
    Log(MoveKind::kDoubleClick, false, what);
    return;
  }
  const std::vector<Card>& cards =
      pile.kind == PileKind::kWaste ? game_.waste : game_.columns[pile.index].face_up;
  Card c = cards.back();
  int f = FoundationFor(game_, c);
  bool taken = f >= 0 && MoveCards(game_, pile, 1, PileRef{PileKind::kFoundation, f});
  Log(MoveKind::kDoubleClick, taken, what + " (" + CardName(c) + ")");
}

void PracticeBoard::ClickTarget(Target t, int element) {
  switch (t) {
    case Target::kStock:
      if (game_.stock.empty()) {
        TurnWasteOverLogged();
      } else {
        Log(MoveKind::kTurnStock, TurnStock(game_), "turn the stock");
      }
      break;
    case Target::kTurnOver:
      TurnWasteOverLogged();
      break;
    case Target::kDeck:
      game_ = DealKlondike(MixSeed(options_.seed, static_cast<uint32_t>(deal_number_)));
      dealt_ = true;
      best_progress_ = Progress();
      progress_at_turn_over_ = best_progress_;
      Log(MoveKind::kDeal, true, "deal " + std::to_string(deal_number_));
      break;
    case Target::kElement:
      PressButton(element);
      break;
    case Target::kCard:
      last_click_valid_ = CardAt(press_point_.x, press_point_.y, &last_click_pile_,
                                 &last_click_index_);
      break;
    case Target::kNone:
      break;
  }
}

void PracticeBoard::TurnWasteOverLogged() {
  bool taken = TurnWasteOver(game_);
  if (taken) progress_at_turn_over_ = best_progress_;
  Log(MoveKind::kTurnWasteOver, taken, "turn the waste over");
}

void PracticeBoard::PressButton(int element) {
  Log(MoveKind::kButton, true, "button " + std::to_string(element));
  switch (screen_) {
    case Screen::kBoard:
      if (element == 10) EndDeal(false);
      if (element == 6) EndDeal(true);
      break;
    case Screen::kDialog:
      if (element == 9) {
        NextDeal();
      } else {
        dialog_page_ = DialogPage::kPlayAgain;
      }
      break;
    case Screen::kScorePanel:
      screen_ = Screen::kResults;
      break;
    case Screen::kResults:
      NextDeal();
      break;
    case Screen::kSitePage:
      screen_ = Screen::kBoard;
      break;
  }
}

void PracticeBoard::EndDeal(bool won) {
  LogDealEnd(won);
  final_score_ = score();
  final_moves_ = moves_;
  if (won) {
    screen_ = Screen::kDialog;
    dialog_page_ = DialogPage::kWon;
  } else if (deal_number_ % 2 == 0) {
    screen_ = Screen::kDialog;
    dialog_page_ = DialogPage::kLost;
  } else {
    screen_ = Screen::kScorePanel;
  }
}

void PracticeBoard::NextDeal() {
  ++deal_number_;
  moves_ = 0;
  dealt_ = false;
  game_ = Klondike();
  screen_ = deal_number_ % 3 == 0 ? Screen::kSitePage : Screen::kBoard;
}

}  // namespace practice
