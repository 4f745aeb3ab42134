// The window side of the finder: the candidate enumeration, the choice of
// the game window, and the finders by class or title.
#include <windows.h>

#include "base/window_helpers.h"
#include "screen/game_screen.h"
#include "screen/game_window_finder.h"

namespace {

// Window texts are cut to these buffers.
constexpr int kTitleBuffer = 250;
constexpr int kClassBuffer = 100;
constexpr int kChildTextBuffer = 16768;

std::string TitleOf(HWND w, int buffer) {
  std::string text(static_cast<size_t>(buffer), '\0');
  int n = GetWindowTextA(w, &text[0], buffer);
  text.resize(n > 0 ? static_cast<size_t>(n) : 0);
  return text;
}

std::string ClassOf(HWND w, int buffer) {
  std::string text(static_cast<size_t>(buffer), '\0');
  int n = GetClassNameA(w, &text[0], buffer);
  text.resize(n > 0 ? static_cast<size_t>(n) : 0);
  return text;
}

bool Minimised(HWND w) { return (GetWindowLongA(w, GWL_STYLE) & WS_MINIMIZE) != 0; }

struct ChildSearch {
  const std::vector<std::string>* include;
  const std::vector<std::string>* exclude;
  bool case_sensitive;
  bool by_title;
  HWND result;
};

BOOL CALLBACK EnumChildMatch(HWND w, LPARAM lparam) {
  ChildSearch* s = reinterpret_cast<ChildSearch*>(lparam);
  std::string text = s->by_title ? TitleOf(w, kChildTextBuffer) : ClassOf(w, kChildTextBuffer);
  if (text.empty()) return TRUE;
  if (WordsMatch(text.c_str(), *s->include, *s->exclude, s->case_sensitive)) {
    s->result = w;
    return FALSE;
  }
  s->result = nullptr;
  return TRUE;
}

HWND FindChild(HWND parent, const std::vector<std::string>& include,
               const std::vector<std::string>& exclude, bool case_sensitive, bool by_title) {
  ChildSearch s{&include, &exclude, case_sensitive, by_title, nullptr};
  EnumChildWindows(parent, EnumChildMatch, reinterpret_cast<LPARAM>(&s));
  return s.result;
}

BOOL CALLBACK EnumTopLevelByTitleProc(HWND w, LPARAM lparam) {
  WindowSearch* s = reinterpret_cast<WindowSearch*>(lparam);
  if (!IsWindowVisible(w)) return TRUE;
  if (s->skip_minimised && Minimised(w)) return TRUE;
  if (s->foreground_only && GetForegroundWindow() != w) return TRUE;
  std::string title = TitleOf(w, kTitleBuffer);
  if (title.empty()) return TRUE;
  if (ClassOf(w, kClassBuffer).find("ThumbnailClass") != std::string::npos) return TRUE;
  if (WordsMatch(title.c_str(), s->include, s->exclude, s->case_sensitive != 0)) {
    s->result = w;
    return FALSE;
  }
  return TRUE;
}

}  // namespace

BOOL CALLBACK EnumCandidateProc(HWND window, LPARAM lparam) {
  std::vector<HWND>* candidates = reinterpret_cast<std::vector<HWND>*>(lparam);
  WindowFacts facts{};
  facts.visible = IsWindowVisible(window) != 0;
  if (!facts.visible) return TRUE;
  facts.minimised = Minimised(window);
  if (facts.minimised) return TRUE;
  facts.title = TitleOf(window, kTitleBuffer);
  if (facts.title.empty()) return TRUE;
  facts.class_name = ClassOf(window, kClassBuffer);
  if (!GetWindowRect(window, &facts.rect)) return TRUE;
  if (IsCandidateWindow(facts)) candidates->push_back(window);
  return TRUE;
}

int FindCandidateWindows(std::vector<HWND>& candidates) {
  EnumWindows(EnumCandidateProc, reinterpret_cast<LPARAM>(&candidates));
  return static_cast<int>(candidates.size());
}

bool GameScreen::FindGameWindow() {
  GameWindow = nullptr;
  const HWND desktop = GetDesktopWindow();
  HWND remembered = RememberedGameWindow;
  if (remembered != nullptr && IsWindow(remembered) && IsWindowVisible(remembered) &&
      !IsIconic(remembered) && remembered != desktop) {
    GameWindow = remembered;
    return true;
  }
  std::vector<HWND> candidates;
  FindCandidateWindows(candidates);
  const bool origin_known = GameOrigin.x != 0 || GameOrigin.y != 0;
  for (HWND c : candidates) {
    if (c == MainDialogWnd || c == desktop) continue;
    GameWindow = c;
    if (origin_known && RememberedGameWindow == nullptr) {
      // The game is where it was located only if the candidate owns the
      // screen point of the origin: no other window lies over it.
      POINT p = WindowPointToScreen(c, GameOrigin.x, GameOrigin.y);
      if (GetTopLevelWindow(WindowFromPoint(p)) == c) RememberedGameWindow = c;
    }
    if (origin_known && RememberedGameWindow != c) {
      RememberedGameWindow = nullptr;
      GameWindow = nullptr;
      return false;
    }
    return true;
  }
  return false;
}

HWND FindChildWindow(HWND parent, const std::vector<std::string>& include,
                     const std::vector<std::string>& exclude, bool case_sensitive) {
  return FindChild(parent, include, exclude, case_sensitive, false);
}

HWND FindChildWindowByClass(HWND parent, const std::string& word, bool case_sensitive) {
  return FindChildWindow(parent, {word}, {}, case_sensitive);
}

HWND FindChildWindowTitled(HWND parent, const std::vector<std::string>& include,
                           const std::vector<std::string>& exclude, bool case_sensitive) {
  return FindChild(parent, include, exclude, case_sensitive, true);
}

HWND FindChildWindowByTitle(HWND parent, const std::string& word, bool case_sensitive) {
  return FindChildWindowTitled(parent, {word}, {}, case_sensitive);
}

HWND FindTopLevelWindow(const std::vector<std::string>& include,
                        const std::vector<std::string>& exclude, bool foreground_only,
                        bool skip_minimised, bool case_sensitive) {
  WindowSearch s{include,
                 exclude,
                 static_cast<BYTE>(foreground_only),
                 static_cast<BYTE>(skip_minimised),
                 static_cast<BYTE>(case_sensitive),
                 nullptr};
  EnumWindows(EnumTopLevelByTitleProc, reinterpret_cast<LPARAM>(&s));
  return s.result;
}

HWND FindTopLevelWindowByTitle(const std::string& word1, const std::string& word2,
                               const std::string& word3, const std::string& exclude,
                               bool foreground_only, bool skip_minimised, bool case_sensitive) {
  return FindTopLevelWindow({word1, word2, word3}, {exclude}, foreground_only, skip_minimised,
                            case_sensitive);
}

HWND FindTopLevelWindowByTitle(const std::string& word1, const std::string& word2,
                               const std::string& word3, bool foreground_only,
                               bool skip_minimised, bool case_sensitive) {
  return FindTopLevelWindow({word1, word2, word3}, {}, foreground_only, skip_minimised,
                            case_sensitive);
}

HWND FindTopLevelWindowByTitle(const std::string& word1, const std::string& word2,
                               bool foreground_only, bool skip_minimised, bool case_sensitive) {
  return FindTopLevelWindow({word1, word2}, {}, foreground_only, skip_minimised, case_sensitive);
}

HWND FindTopLevelWindowByTitle(const std::string& word1, bool foreground_only,
                               bool skip_minimised, bool case_sensitive) {
  return FindTopLevelWindow({word1}, {}, foreground_only, skip_minimised, case_sensitive);
}
