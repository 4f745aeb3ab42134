#include "screen/game_window_finder.h"

#include <cctype>
#include <cstring>

HWND RememberedGameWindow = nullptr;
HWND MainDialogWnd = nullptr;

const char* const SkippedWindowClasses[kSkippedWindowClassCount] = {
    "ThumbnailClass",
    "Button",
    "Shell_TrayWnd",
    "Progman",
    "SysListView32",
    "SHELLDLL_DefView",
    "SysHeader",
    "CabinetWClass",
    "Desktop User Picture",
    "DV2ControlHost",
    "SideBar",
    "tooltips_class",
    "WorkerW",
    "Internet Explorer_Hidden",
    "ComboLBox",
    "ThumbnailStackClass",
    "#32770",
    "libBRDlg",
    "TCallMonitorForm",
    "HwndWrapper",
    "WindowsForms",
    "ACMON",
    "tSkMainForm",  // the messenger's main window, large and titled
    "ROCKETDOCK",
    "wndclass NumLock OSD",
    "BasicWindow",
    "TStarForm",
    "RfFloatingBar",
    "TForm1",
    "Afx:0000000000400000:0",
    "CompatWindowDesktop",
    "StartMenuSearchPane",
    "MagnifierWindow",
    "SymHTMLDialog",
    "Windows.UI.Core.CoreWindow",
    "PokkiSimpleAppClass",
    "OSKMainClass",
    "CisMainWizard",
    "OtakuSoftware",
    "Qt5QWindow",
};

namespace {

// word occurs in text, ASCII letters compared without regard to case.
bool ContainsIgnoringCase(const char* text, const char* word) {
  const size_t n = std::strlen(word);
  for (const char* p = text; *p != '\0'; ++p) {
    size_t i = 0;
    while (i < n && p[i] != '\0' &&
           std::tolower(static_cast<unsigned char>(p[i])) ==
               std::tolower(static_cast<unsigned char>(word[i]))) {
      ++i;
    }
    if (i == n) return true;
  }
  return n == 0;
}

bool Contains(const char* text, const std::string& word, bool case_sensitive) {
  return case_sensitive ? std::strstr(text, word.c_str()) != nullptr
                        : ContainsIgnoringCase(text, word.c_str());
}

}  // namespace

bool WordsMatch(const char* text, const std::vector<std::string>& include,
                const std::vector<std::string>& exclude, bool case_sensitive) {
  // An empty word says nothing: it neither requires nor excludes a text.
  for (const std::string& w : include) {
    if (!w.empty() && !Contains(text, w, case_sensitive)) return false;
  }
  for (const std::string& w : exclude) {
    if (!w.empty() && Contains(text, w, case_sensitive)) return false;
  }
  return true;
}

bool IsCandidateWindow(const WindowFacts& w) {
  if (!w.visible || w.minimised || w.title.empty()) return false;
  for (const char* skipped : SkippedWindowClasses) {
    if (w.class_name.find(skipped) != std::string::npos) return false;
  }
  if (w.title.find("Microsoft Store") != std::string::npos) return false;
  // Widths and heights in 64 bits: a rectangle's sides may lie anywhere.
  const long long width = static_cast<long long>(w.rect.right) - w.rect.left;
  const long long height = static_cast<long long>(w.rect.bottom) - w.rect.top;
  return width > 450 && height > 400;
}
