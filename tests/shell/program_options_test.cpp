// The program options dialog run modally for real: filled from the
// globals, changed with real mouse and keyboard input, and what OK and
// Cancel leave in the settings file beside this test program.
#include <windows.h>
#include <commctrl.h>
#include <mmsystem.h>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "res/resource.h"
#include "shell/option_icons.h"
#include "shell/program_options.h"
#include "shell/sound_player.h"
#include "tests/base/temp_folder.h"
#include "tests/shell/dialog_testing.h"
#include "tests/shell/settings_testing.h"

namespace {

using namespace dialog_test;

// What the dialog shows, read from its controls.
struct Shown {
  bool on_top, always_hint, to_tray, play_again, play_sound, win3;
  int play_time;
  int speed;
  std::string speed_label;
  std::string sound_file;
  bool play_time_enabled, sound_file_enabled, test_enabled, browse_enabled;
};

Shown Read(HWND w) {
  auto item = [w](int id) { return GetDlgItem(w, id); };
  Shown s;
  s.on_top = Checked(item(IDC_OPTIONS_ON_TOP));
  s.always_hint = Checked(item(IDC_OPTIONS_ALWAYS_HINT));
  s.to_tray = Checked(item(IDC_OPTIONS_TO_TRAY));
  s.play_again = Checked(item(IDC_OPTIONS_PLAY_AGAIN));
  s.play_sound = Checked(item(IDC_OPTIONS_PLAY_SOUND));
  s.win3 = Checked(item(IDC_OPTIONS_WIN3_CHECK));
  s.play_time = static_cast<int>(SendMessageA(item(IDC_OPTIONS_PLAY_TIME), CB_GETCURSEL, 0, 0));
  s.speed = static_cast<int>(SendMessageA(item(IDC_OPTIONS_SPEED_SLIDER), TBM_GETPOS, 0, 0));
  s.speed_label = Text(item(IDC_OPTIONS_SPEED_GROUP));
  s.sound_file = Text(item(IDC_OPTIONS_SOUND_FILE));
  s.play_time_enabled = Enabled(item(IDC_OPTIONS_PLAY_TIME));
  s.sound_file_enabled = Enabled(item(IDC_OPTIONS_SOUND_FILE));
  s.test_enabled = Enabled(item(IDC_OPTIONS_TEST_SOUND));
  s.browse_enabled = Enabled(item(IDC_OPTIONS_BROWSE_SOUND));
  return s;
}

void ExpectShows(const Shown& s, const Settings& want, const std::string& what) {
  EXPECT_EQ(s.on_top, want.always_on_top) << what;
  EXPECT_EQ(s.always_hint, want.always_hint) << what;
  EXPECT_EQ(s.to_tray, want.minimize_to_tray) << what;
  EXPECT_EQ(s.play_again, want.always_play_again) << what;
  EXPECT_EQ(s.play_time, want.play_time >= 0 && want.play_time <= 6 ? want.play_time : -1) << what;
  EXPECT_EQ(s.play_sound, want.play_sound) << what;
  EXPECT_EQ(s.sound_file, want.sound_file) << what;
  EXPECT_EQ(s.win3, want.win3inarow) << what;
  EXPECT_EQ(s.speed, want.play_speed) << what;
  EXPECT_EQ(s.speed_label, "Play Speed        " + std::to_string(want.play_speed) + "  ") << what;
  EXPECT_EQ(s.play_time_enabled, want.always_play_again) << what;
  EXPECT_EQ(s.sound_file_enabled, want.play_sound) << what;
  EXPECT_EQ(s.test_enabled, want.play_sound) << what;
  EXPECT_EQ(s.browse_enabled, want.play_sound) << what;
}

HWND Item(HWND w, int id) { return GetDlgItem(w, id); }

class ProgramOptions : public SettingsFileTest {
 protected:
  void SetUp() override {
    SettingsFileTest::SetUp();
    SetSoundPlayerForTesting([this](const std::string& path, UINT flags) { played_.push_back({path, flags}); });
  }
  void TearDown() override {
    SetSoundPlayerForTesting(nullptr);
    SettingsFileTest::TearDown();
  }
  struct Played {
    std::string path;
    UINT flags;
  };
  std::vector<Played> played_;
};

// The dialog as its template and code make it.
TEST_F(ProgramOptions, TheDialogItsListAndItsIcons) {
  CProgramOptions dialog;
  std::vector<std::string> items;
  std::string title;
  DWORD style = 0;
  HANDLE browse_icon = nullptr, test_icon = nullptr;
  int slider_min = 0, slider_max = 0;
  RunModal(dialog, [&](HWND w) {
    title = Text(w);
    style = static_cast<DWORD>(GetWindowLongPtrA(w, GWL_STYLE));
    HWND list = Item(w, IDC_OPTIONS_PLAY_TIME);
    int n = static_cast<int>(SendMessageA(list, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < n; ++i) {
      char text[64] = {};
      SendMessageA(list, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
      items.push_back(text);
    }
    browse_icon = reinterpret_cast<HANDLE>(SendMessageA(Item(w, IDC_OPTIONS_BROWSE_SOUND), BM_GETIMAGE, IMAGE_ICON, 0));
    test_icon = reinterpret_cast<HANDLE>(SendMessageA(Item(w, IDC_OPTIONS_TEST_SOUND), BM_GETIMAGE, IMAGE_ICON, 0));
    slider_min = static_cast<int>(SendMessageA(Item(w, IDC_OPTIONS_SPEED_SLIDER), TBM_GETRANGEMIN, 0, 0));
    slider_max = static_cast<int>(SendMessageA(Item(w, IDC_OPTIONS_SPEED_SLIDER), TBM_GETRANGEMAX, 0, 0));
    Click(Item(w, IDCANCEL));
  });
  EXPECT_EQ(title, "Program options");
  EXPECT_EQ(style & WS_SYSMENU, 0u) << "no system menu";
  EXPECT_EQ(items, (std::vector<std::string>{"1 hour", "2 hour", "4 hour", "8 hour", "16 hour", "24 hour",
                                             "Never Stop"}));
  EXPECT_NE(browse_icon, nullptr);
  EXPECT_EQ(browse_icon, BrowseIcon);
  EXPECT_NE(test_icon, nullptr);
  EXPECT_EQ(test_icon, TestSoundIcon);
  EXPECT_EQ(slider_min, 1);
  EXPECT_EQ(slider_max, 10);
}

// Filled from the globals on open; Cancel then writes nothing and changes
// nothing.
TEST_F(ProgramOptions, OpensWithTheGlobalsAndCancelWritesNothing) {
  const Settings cases[] = {
      kDefaults,
      kOthers,
      {1, false, false, false, true, 3, true, "", false},
      {10, true, true, true, false, 0, false, "D:\\Sounds\\go.wav", true},
  };
  for (const Settings& c : cases) {
    SetSettings(c);
    CProgramOptions dialog;
    Shown shown{};
    INT_PTR result = RunModal(dialog, [&](HWND w) {
      shown = Read(w);
      Click(Item(w, IDCANCEL));
    });
    std::string what = "speed " + std::to_string(c.play_speed) + ", sound " + c.sound_file;
    EXPECT_EQ(result, IDCANCEL) << what;
    ExpectShows(shown, c, what);
    EXPECT_FALSE(Exists()) << what;
    EXPECT_FALSE(OptionsChanged) << what;
    ExpectSettings(c, what);
  }
}

// OK writes every setting, as the user left the controls; the globals wait
// for LoadSettings.
TEST_F(ProgramOptions, OkWritesEverySetting) {
  SetSettings(kDefaults);
  PlaySoundOnStart2 = true;  // so the sound file can be edited
  CProgramOptions dialog;
  INT_PTR result = RunModal(dialog, [&](HWND w) {
    Click(Item(w, IDC_OPTIONS_ON_TOP));       // 1 -> 0
    Click(Item(w, IDC_OPTIONS_ALWAYS_HINT));  // 1 -> 0
    Click(Item(w, IDC_OPTIONS_TO_TRAY));      // 0 -> 1
    Click(Item(w, IDC_OPTIONS_WIN3_CHECK));   // 0 -> 1
    Click(Item(w, IDC_OPTIONS_PLAY_SOUND));   // 1 -> 0
    SetFocus(Item(w, IDC_OPTIONS_PLAY_TIME));
    Key(VK_HOME);  // "1 hour"
    Key(VK_DOWN);  // "2 hour"
    SetFocus(Item(w, IDC_OPTIONS_SPEED_SLIDER));
    Key(VK_RIGHT);  // 5
    Key(VK_RIGHT);  // 6
    SetWindowTextA(Item(w, IDC_OPTIONS_SOUND_FILE), "sub\\ding.wav");
    Click(Item(w, IDOK));
  });
  ASSERT_EQ(result, IDOK);
  const struct {
    SettingKey key;
    const char* value;
  } written[] = {
      {{"SPEED", "PlaySpeed:"}, "6"},          {{"GENERAL", "AlwaysHint:"}, "0"},
      {{"GENERAL", "MinimizeToTray:"}, "1"},   {{"GENERAL", "AlwaysOnTop:"}, "0"},
      {{"AUTO-PLAY", "AlwaysPlayAgain:"}, "1"}, {{"AUTO-PLAY", "PlayTime:"}, "1"},
      {{"SOUND", "PlaySoundOnStart2:"}, "0"},  {{"SOUND", "SoundFile:"}, "sub\\ding.wav"},
      {{"GAME", "win3inarow"}, "1"},
  };
  Flush();
  for (const auto& w : written) EXPECT_EQ(Value(w.key), w.value) << w.key.section << " " << w.key.key;
  EXPECT_TRUE(OptionsChanged);
  Settings before = kDefaults;
  before.play_sound = true;
  ExpectSettings(before, "the globals wait for LoadSettings");
  LoadSettings();
  ExpectSettings({6, false, true, false, true, 1, false, "sub\\ding.wav", true}, "after LoadSettings");
}

TEST_F(ProgramOptions, DefaultFillsTheDialogOnly) {
  SetSettings(kOthers);
  {
    CProgramOptions dialog;
    Shown shown{};
    INT_PTR result = RunModal(dialog, [&](HWND w) {
      Click(Item(w, IDC_OPTIONS_DEFAULT));
      shown = Read(w);
      Click(Item(w, IDCANCEL));
    });
    EXPECT_EQ(result, IDCANCEL);
    ExpectShows(shown, kDefaults, "after Default");
    EXPECT_FALSE(Exists()) << "Default then Cancel writes nothing";
    ExpectSettings(kOthers, "Default then Cancel changes no global");
  }
  CProgramOptions dialog;
  RunModal(dialog, [&](HWND w) {
    Click(Item(w, IDC_OPTIONS_DEFAULT));
    Click(Item(w, IDOK));
  });
  LoadSettings();
  ExpectSettings(kDefaults, "Default then OK stores the defaults");
}

// At the first open of a run "Win 3 games in a row" is clear whatever the
// file holds; OK then writes 0 unless the user ticks it.
TEST_F(ProgramOptions, Win3InARowStartsClearInEveryRun) {
  WriteRaw("[GAME]\r\nwin3inarow=1\r\n");
  LoadSettings();
  CProgramOptions dialog;
  bool ticked = true;
  RunModal(dialog, [&](HWND w) {
    ticked = Checked(Item(w, IDC_OPTIONS_WIN3_CHECK));
    Click(Item(w, IDOK));
  });
  EXPECT_FALSE(ticked);
  Flush();
  EXPECT_EQ(Value(kWin3InARowKey), "0");
  LoadSettings();
  EXPECT_FALSE(win3inarow);
}

TEST_F(ProgramOptions, PlayAgainAndPlayTimeGoTogether) {
  SetSettings(kDefaults);
  PlayTime = 2;
  CProgramOptions dialog;
  Shown unticked{}, ticked_again{}, chosen{};
  RunModal(dialog, [&](HWND w) {
    Click(Item(w, IDC_OPTIONS_PLAY_AGAIN));
    unticked = Read(w);
    Click(Item(w, IDC_OPTIONS_PLAY_AGAIN));
    ticked_again = Read(w);
    // The box cleared without its click: choosing a play time ticks it.
    SendMessageA(Item(w, IDC_OPTIONS_PLAY_AGAIN), BM_SETCHECK, BST_UNCHECKED, 0);
    SetFocus(Item(w, IDC_OPTIONS_PLAY_TIME));
    Key(VK_UP);  // "24 hour"
    chosen = Read(w);
    Click(Item(w, IDCANCEL));
  });
  EXPECT_FALSE(unticked.play_again);
  EXPECT_EQ(unticked.play_time, 6) << "Never Stop";
  EXPECT_FALSE(unticked.play_time_enabled);
  EXPECT_TRUE(ticked_again.play_again);
  EXPECT_EQ(ticked_again.play_time, 6) << "keeps Never Stop";
  EXPECT_TRUE(ticked_again.play_time_enabled);
  EXPECT_EQ(chosen.play_time, 5);
  EXPECT_TRUE(chosen.play_again);
}

TEST_F(ProgramOptions, OutOfRangeValuesOpenSafely) {
  for (int speed : {0, 11, -5}) {
    SetSettings(kDefaults);
    PlaySpeed = speed;
    CProgramOptions dialog;
    Shown shown{};
    RunModal(dialog, [&](HWND w) {
      shown = Read(w);
      Click(Item(w, IDCANCEL));
    });
    EXPECT_EQ(shown.speed, 4) << speed;
    EXPECT_EQ(shown.speed_label, "Play Speed        4  ") << speed;
    EXPECT_EQ(PlaySpeed, 4) << "the global is set to 4 when the dialog opens";
  }
  SetSettings(kDefaults);
  PlayTime = 9;
  AlwaysPlayAgain = false;
  CProgramOptions dialog;
  Shown shown{};
  RunModal(dialog, [&](HWND w) {
    shown = Read(w);
    Click(Item(w, IDOK));
  });
  EXPECT_EQ(shown.play_time, -1) << "no selection";
  Flush();
  EXPECT_EQ(Value(kPlayTimeKey), "-1");
}

TEST_F(ProgramOptions, TheSliderSetsTheSpeedLabel) {
  SetSettings(kDefaults);
  CProgramOptions dialog;
  std::vector<std::string> labels;
  RunModal(dialog, [&](HWND w) {
    HWND slider = Item(w, IDC_OPTIONS_SPEED_SLIDER);
    SetFocus(slider);
    Key(VK_RIGHT);
    labels.push_back(Text(Item(w, IDC_OPTIONS_SPEED_GROUP)));
    Key(VK_END);
    labels.push_back(Text(Item(w, IDC_OPTIONS_SPEED_GROUP)));
    Key(VK_HOME);
    labels.push_back(Text(Item(w, IDC_OPTIONS_SPEED_GROUP)));
    // A drag of the thumb to the slider's left end.
    RECT thumb;
    SendMessageA(slider, TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(&thumb));
    MapWindowPoints(slider, nullptr, reinterpret_cast<POINT*>(&thumb), 2);
    POINT from{(thumb.left + thumb.right) / 2, (thumb.top + thumb.bottom) / 2};
    RECT track;
    GetWindowRect(slider, &track);
    const POINT to{track.right - 2, from.y};
    MouseTo(from);
    ButtonAt(from, true);
    MouseTo(to);
    ButtonAt(to, false);
    labels.push_back(Text(Item(w, IDC_OPTIONS_SPEED_GROUP)));
    Click(Item(w, IDCANCEL));
  });
  EXPECT_EQ(labels, (std::vector<std::string>{"Play Speed        5  ", "Play Speed        10  ",
                                              "Play Speed        1  ", "Play Speed        10  "}));
}

// The test button plays what the edit box holds: nothing when empty, a bare
// name from the program's folder, a full path as it is.
TEST_F(ProgramOptions, TheTestButtonPlaysTheEditsSound) {
  SetSettings(kDefaults);
  PlaySoundOnStart2 = true;
  SoundFile = "stored.wav";
  const struct {
    const char* edit;
    std::string plays;
  } cases[] = {
      {"", ""},
      {"ding.wav", GetProgramFolder() + "\\ding.wav"},
      {"sub/ding.wav", GetProgramFolder() + "\\sub/ding.wav"},
      {"D:\\Sounds\\a.wav", "D:\\Sounds\\a.wav"},
  };
  CProgramOptions dialog;
  std::vector<std::vector<Played>> seen;
  RunModal(dialog, [&](HWND w) {
    for (const auto& c : cases) {
      played_.clear();
      SetWindowTextA(Item(w, IDC_OPTIONS_SOUND_FILE), c.edit);
      Click(Item(w, IDC_OPTIONS_TEST_SOUND));
      seen.push_back(played_);
    }
    Click(Item(w, IDCANCEL));
  });
  ASSERT_EQ(seen.size(), 4u);
  for (std::size_t i = 0; i < seen.size(); ++i) {
    if (cases[i].plays.empty()) {
      EXPECT_TRUE(seen[i].empty()) << cases[i].edit;
      continue;
    }
    ASSERT_EQ(seen[i].size(), 1u) << cases[i].edit;
    EXPECT_EQ(seen[i][0].path, cases[i].plays);
    EXPECT_EQ(seen[i][0].flags, static_cast<UINT>(SND_ASYNC));
  }
  EXPECT_EQ(SoundFile, "stored.wav");
}

TEST_F(ProgramOptions, UntickingTheSoundDisablesItsControlsOnly) {
  SetSettings(kDefaults);
  PlaySoundOnStart2 = true;
  SoundFile = "mine.wav";
  CProgramOptions dialog;
  Shown shown{};
  RunModal(dialog, [&](HWND w) {
    Click(Item(w, IDC_OPTIONS_PLAY_SOUND));
    shown = Read(w);
    Click(Item(w, IDOK));
  });
  EXPECT_FALSE(shown.sound_file_enabled);
  EXPECT_FALSE(shown.test_enabled);
  EXPECT_FALSE(shown.browse_enabled);
  EXPECT_EQ(shown.sound_file, "mine.wav");
  Flush();
  EXPECT_EQ(Value(kSoundFileKey), "mine.wav") << "the stored sound keeps its text";
  EXPECT_EQ(Value(kPlaySoundOnStart2Key), "0");
}

// The open-file dialog of the browse button, found and answered as a user
// would.
HWND WaitForFileDialog(HWND owner) {
  HWND found = nullptr;
  PumpDialogUntil([&] {
    found = nullptr;
    for (HWND w = FindWindowA("#32770", nullptr); w != nullptr; w = FindWindowExA(nullptr, w, "#32770", nullptr)) {
      if (w != owner && GetWindow(w, GW_OWNER) == owner && IsWindowVisible(w)) found = w;
    }
    return found != nullptr;
  }, 10000);
  return found;
}

struct FileDialogAnswer {
  HWND owner;
  std::string name;  // empty: Cancel
  bool found = false;
};
FileDialogAnswer* g_answer = nullptr;

void CALLBACK AnswerFileDialog(HWND, UINT, UINT_PTR id, DWORD) {
  KillTimer(nullptr, id);
  HWND dialog = WaitForFileDialog(g_answer->owner);
  g_answer->found = dialog != nullptr;
  if (dialog == nullptr) return;
  if (g_answer->name.empty()) {
    PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
    return;
  }
  // The file name box: an edit in the explorer style's combo (cmb13), or
  // the old style's edit (edt1).
  HWND box = GetDlgItem(dialog, 0x47c);
  if (box == nullptr) box = GetDlgItem(dialog, 0x480);
  SetWindowTextA(box, g_answer->name.c_str());
  PostMessageA(dialog, WM_COMMAND, IDOK, 0);
}

// The options of another program, which write that program's settings file.
class OptionsOf : public CProgramOptions {
 public:
  explicit OptionsOf(std::string program_path) : program_path_(std::move(program_path)) {}

 protected:
  CConfig SettingsFile() const override { return CConfig(program_path_.c_str()); }

 private:
  std::string program_path_;
};

// The message box that OK opens over the options, read and answered.
struct CannotSaveBox {
  HWND owner = nullptr;
  bool found = false;
  std::string texts;
};
CannotSaveBox* g_cannot_save = nullptr;

BOOL CALLBACK CollectBoxText(HWND child, LPARAM texts) {
  *reinterpret_cast<std::string*>(texts) += Text(child) + "\n";
  return TRUE;
}
void CALLBACK AnswerCannotSave(HWND, UINT, UINT_PTR id, DWORD) {
  for (HWND w = FindWindowA("#32770", nullptr); w != nullptr; w = FindWindowExA(nullptr, w, "#32770", nullptr)) {
    if (w == g_cannot_save->owner || GetWindow(w, GW_OWNER) != g_cannot_save->owner || !IsWindowVisible(w)) continue;
    KillTimer(nullptr, id);
    g_cannot_save->found = true;
    g_cannot_save->texts = Text(w) + "\n";
    EnumChildWindows(w, CollectBoxText, reinterpret_cast<LPARAM>(&g_cannot_save->texts));
    PostMessageA(w, WM_COMMAND, IDOK, 0);
    return;
  }
}

// OK where no settings file can be written says so and leaves the dialog
// open with nothing written; Cancel then closes it. A folder in place of the
// settings file fails the write on Windows and under Wine alike, whatever
// the rights (a read-only file does not, under Wine as root).
TEST_F(ProgramOptions, OkWhereTheSettingsCannotBeSavedSaysSoAndStaysOpen) {
  TempFolder blocked;
  ASSERT_TRUE(CreateDirectoryA(blocked.file(kSettingsFileName).c_str(), nullptr));
  const struct {
    const char* name;
    std::string program;
    std::string why;
  } cases[] = {
      {"a program too deep for its settings file's path",
       GetProgramFolder() + "\\" + std::string(300, 'd') + "\\prog.exe",
       "the program's folder is too deep"},
      {"a folder in place of the settings file", blocked.file("prog.exe"),
       "the settings file " + blocked.file(kSettingsFileName) + " cannot be written"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OptionsOf dialog(c.program);
    CannotSaveBox box;
    bool open_after_ok = false;
    bool on_top_after_ok = true;
    INT_PTR result = RunModal(dialog, [&](HWND w) {
      Click(Item(w, IDC_OPTIONS_ON_TOP));  // 1 -> 0, a change OK would write
      box.owner = w;
      g_cannot_save = &box;
      const UINT_PTR answer = SetTimer(nullptr, 0, 30, AnswerCannotSave);
      SendMessageA(w, WM_COMMAND, IDOK, 0);
      KillTimer(nullptr, answer);
      open_after_ok = IsWindow(w) && IsWindowVisible(w);
      on_top_after_ok = Checked(Item(w, IDC_OPTIONS_ON_TOP));
      SendMessageA(w, WM_COMMAND, IDCANCEL, 0);
    });
    g_cannot_save = nullptr;
    EXPECT_TRUE(box.found) << "no message box over the dialog";
    EXPECT_NE(box.texts.find("Program options\n"), std::string::npos) << box.texts;
    EXPECT_NE(box.texts.find("The settings cannot be saved: " + c.why), std::string::npos) << box.texts;
    EXPECT_TRUE(open_after_ok) << "the dialog stays open";
    EXPECT_FALSE(on_top_after_ok) << "with the user's change";
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_FALSE(OptionsChanged);
    ExpectSettings(kDefaults, "the globals untouched");
    EXPECT_FALSE(Exists()) << "nothing written beside the program";
    char windows[MAX_PATH];
    GetWindowsDirectoryA(windows, MAX_PATH);
    EXPECT_EQ(GetFileAttributesA((std::string(windows) + "\\Quennet.ini").c_str()), INVALID_FILE_ATTRIBUTES)
        << "nor in the Windows folder";
  }
  const DWORD attributes = GetFileAttributesA(blocked.file(kSettingsFileName).c_str());
  EXPECT_TRUE(attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
      << "the folder in place of the file left as it was";
}

TEST_F(ProgramOptions, BrowsePutsTheChosenFilesFullPathInTheEdit) {
  std::string folder = GetProgramFolder() + "\\sounds";
  CreateDirectoryA(folder.c_str(), nullptr);
  std::string chosen = folder + "\\chime.wav";
  HANDLE f = CreateFileA(chosen.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  CloseHandle(f);

  SetSettings(kDefaults);
  PlaySoundOnStart2 = true;
  CProgramOptions dialog;
  std::string after_cancel, after_ok;
  FileDialogAnswer cancel{nullptr, ""}, ok{nullptr, chosen};
  RunModal(dialog, [&](HWND w) {
    cancel.owner = ok.owner = w;
    g_answer = &cancel;
    SetTimer(nullptr, 0, 50, AnswerFileDialog);
    Click(Item(w, IDC_OPTIONS_BROWSE_SOUND));  // returns once the file dialog is closed
    after_cancel = Text(Item(w, IDC_OPTIONS_SOUND_FILE));
    g_answer = &ok;
    SetTimer(nullptr, 0, 50, AnswerFileDialog);
    Click(Item(w, IDC_OPTIONS_BROWSE_SOUND));
    after_ok = Text(Item(w, IDC_OPTIONS_SOUND_FILE));
    Click(Item(w, IDCANCEL));
  });
  g_answer = nullptr;
  DeleteFileA(chosen.c_str());
  RemoveDirectoryA(folder.c_str());
  EXPECT_TRUE(cancel.found) << "the open-file dialog appears, owned by the options dialog";
  EXPECT_EQ(after_cancel, "Quennet.wav") << "Cancel changes nothing";
  EXPECT_TRUE(ok.found);
  EXPECT_EQ(after_ok, chosen);
}

}  // namespace
