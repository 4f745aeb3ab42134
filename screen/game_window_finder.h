// Finding the game's browser window among the desktop's top-level windows,
// and a family of window finders by class or title. A candidate is a
// visible, not minimised, titled window more than 450 x 400 pixels whose
// class is none of the known non-browser classes; GameScreen::FindGameWindow
// takes the top candidate, or the remembered game window while it stays
// usable. User-interface thread only.
#pragma once

#include <string>
#include <vector>

#include "base/wintypes.h"

// The game window once the point test at a known origin confirmed it; none
// at start, cleared when a later choice disagrees with it.
extern HWND RememberedGameWindow;
// The program's own main window, never the game window; set by the main
// dialog when it starts.
extern HWND MainDialogWnd;

// A window whose class name contains one of these (case-sensitive) is never
// a candidate.
constexpr int kSkippedWindowClassCount = 40;
extern const char* const SkippedWindowClasses[kSkippedWindowClassCount];

// The candidate test on what a window tells of itself. Sizes are right minus
// left and bottom minus top of its window rectangle.
struct WindowFacts {
  bool visible;
  bool minimised;  // WS_MINIMIZE in its style
  std::string title;
  std::string class_name;
  RECT rect;
};
bool IsCandidateWindow(const WindowFacts& w);

// Every word of include occurs in text and no word of exclude does; with
// case_sensitive clear, regardless of case (ASCII letters). Empty words are
// passed over.
bool WordsMatch(const char* text, const std::vector<std::string>& include,
                const std::vector<std::string>& exclude, bool case_sensitive);

#ifdef _WIN32
// The parameter block of the general finders.
struct WindowSearch {
  std::vector<std::string> include;
  std::vector<std::string> exclude;
  BYTE foreground_only;
  BYTE skip_minimised;
  BYTE case_sensitive;
  HWND result;
};

// EnumWindows callback of the candidate test: appends each accepted window
// to the std::vector<HWND> that lparam points to; always continues.
BOOL CALLBACK EnumCandidateProc(HWND window, LPARAM lparam);
// The candidates in EnumWindows order (top of the z-order first); returns
// their number.
int FindCandidateWindows(std::vector<HWND>& candidates);

// The first descendant of parent whose class name (FindChildWindow) or
// title (FindChildWindowTitled) matches the words; none when nothing does.
HWND FindChildWindow(HWND parent, const std::vector<std::string>& include,
                     const std::vector<std::string>& exclude, bool case_sensitive);
HWND FindChildWindowByClass(HWND parent, const std::string& word, bool case_sensitive);
HWND FindChildWindowTitled(HWND parent, const std::vector<std::string>& include,
                           const std::vector<std::string>& exclude, bool case_sensitive);
HWND FindChildWindowByTitle(HWND parent, const std::string& word, bool case_sensitive);

// The first top-level window, in z-order, whose title matches the words: a
// visible window with a title and a class without "ThumbnailClass"; with
// skip_minimised not minimised, with foreground_only the foreground window.
HWND FindTopLevelWindow(const std::vector<std::string>& include,
                        const std::vector<std::string>& exclude, bool foreground_only,
                        bool skip_minimised, bool case_sensitive);
HWND FindTopLevelWindowByTitle(const std::string& word1, const std::string& word2,
                               const std::string& word3, const std::string& exclude,
                               bool foreground_only, bool skip_minimised, bool case_sensitive);
HWND FindTopLevelWindowByTitle(const std::string& word1, const std::string& word2,
                               const std::string& word3, bool foreground_only,
                               bool skip_minimised, bool case_sensitive);
HWND FindTopLevelWindowByTitle(const std::string& word1, const std::string& word2,
                               bool foreground_only, bool skip_minimised, bool case_sensitive);
HWND FindTopLevelWindowByTitle(const std::string& word1, bool foreground_only,
                               bool skip_minimised, bool case_sensitive);
#endif
