#include "shell/program_options.h"

#include <commdlg.h>
#include <mmsystem.h>

#include <cstdio>
#include <vector>

#include "framework/data_exchange.h"
#include "res/resource.h"
#include "shell/config.h"
#include "shell/option_icons.h"
#include "shell/settings.h"
#include "shell/sound_player.h"

const char* const CProgramOptions::kPlayTimeNames[7] = {"1 hour",  "2 hour",  "4 hour",    "8 hour",
                                                         "16 hour", "24 hour", "Never Stop"};

CProgramOptions::CProgramOptions(HWND parent) : CDialog(IDD_PROGRAM_OPTIONS, parent) {}

CProgramOptions::~CProgramOptions() = default;

std::string CProgramOptions::SpeedLabel(int position) {
  char text[64];
  std::snprintf(text, sizeof text, "Play Speed        %d  ", position);
  return text;
}

void CProgramOptions::DoDataExchange(DataExchange& dx) {
  dx.Control(IDC_OPTIONS_BROWSE_SOUND, BrowseButton);
  dx.Control(IDC_OPTIONS_TEST_SOUND, TestSoundButton);
  dx.Control(IDC_OPTIONS_SPEED_SLIDER, SpeedSlider);
  dx.Control(IDC_OPTIONS_PLAY_TIME, PlayTimeCombo);
  dx.Check(IDC_OPTIONS_ON_TOP, AlwaysOnTopCheck);
  dx.Check(IDC_OPTIONS_ALWAYS_HINT, AlwaysHintCheck);
  dx.Check(IDC_OPTIONS_TO_TRAY, MinimizeToTrayCheck);
  dx.Check(IDC_OPTIONS_PLAY_AGAIN, AlwaysPlayAgainCheck);
  dx.Check(IDC_OPTIONS_PLAY_SOUND, PlaySoundCheck);
  dx.Text(IDC_OPTIONS_SOUND_FILE, SoundFileText);
  dx.Check(IDC_OPTIONS_WIN3_CHECK, Win3InARowCheck);
}

BOOL CProgramOptions::OnInitDialog() {
  CDialog::OnInitDialog();
  SpeedSlider.SetRange(kMinPlaySpeed, kMaxPlaySpeed, false);
  SpeedSlider.SetTicFreq(1);
  // A template's list data is not relied on: the entries are added here.
  PlayTimeCombo.ResetContent();
  for (const char* name : kPlayTimeNames) PlayTimeCombo.AddString(name);
  LoadOptionIcons();
  BrowseButton.SetIcon(BrowseIcon);
  TestSoundButton.SetIcon(TestSoundIcon);
  LoadFromSettings();
  return TRUE;
}

void CProgramOptions::LoadFromSettings() {
  AlwaysHintCheck = AlwaysHint ? 1 : 0;
  MinimizeToTrayCheck = MinimizeToTray ? 1 : 0;
  AlwaysOnTopCheck = AlwaysOnTop ? 1 : 0;
  AlwaysPlayAgainCheck = AlwaysPlayAgain ? 1 : 0;
  PlayTimeCombo.SetCurSel(PlayTime);  // outside 0 to 6: no selection
  PlaySoundCheck = PlaySoundOnStart2 ? 1 : 0;
  SoundFileText = SoundFile;
  Win3InARowCheck = win3inarow ? 1 : 0;
  if (PlaySpeed < kMinPlaySpeed || PlaySpeed > kMaxPlaySpeed) PlaySpeed = kDefaultPlaySpeed;
  SpeedSlider.SetPos(PlaySpeed);
  SetSpeedLabel();
  UpdateData(false);
  OnPlaySoundOnStartup();
  OnAlwaysPlayAgain();
}

void CProgramOptions::OnDefault() {
  AlwaysHintCheck = kDefaultAlwaysHint ? 1 : 0;
  MinimizeToTrayCheck = kDefaultMinimizeToTray ? 1 : 0;
  AlwaysOnTopCheck = kDefaultAlwaysOnTop ? 1 : 0;
  AlwaysPlayAgainCheck = kDefaultAlwaysPlayAgain ? 1 : 0;
  PlayTimeCombo.SetCurSel(kDefaultPlayTime);
  PlaySoundCheck = kDefaultPlaySoundOnStart2 ? 1 : 0;
  SoundFileText = kDefaultSoundFile;
  SpeedSlider.SetPos(kDefaultPlaySpeed);
  Win3InARowCheck = kDefaultWin3InARow ? 1 : 0;
  SetSpeedLabel();
  UpdateData(false);
  OnPlaySoundOnStartup();
  OnAlwaysPlayAgain();
}

void CProgramOptions::SetSpeedLabel() {
  SetDlgItemTextA(hwnd(), IDC_OPTIONS_SPEED_GROUP, SpeedLabel(SpeedSlider.GetPos()).c_str());
}

void CProgramOptions::OnHScroll(UINT code, UINT position, HWND scroll_bar) {
  SetSpeedLabel();
  CDialog::OnHScroll(code, position, scroll_bar);
}

void CProgramOptions::OnPlaySoundOnStartup() {
  UpdateData(true);
  const BOOL on = PlaySoundCheck != 0 ? TRUE : FALSE;
  ::EnableWindow(GetDlgItem(IDC_OPTIONS_SOUND_FILE), on);
  ::EnableWindow(GetDlgItem(IDC_OPTIONS_TEST_SOUND), on);
  ::EnableWindow(GetDlgItem(IDC_OPTIONS_BROWSE_SOUND), on);
}

void CProgramOptions::OnAlwaysPlayAgain() {
  const int before = AlwaysPlayAgainCheck;
  UpdateData(true);
  ::EnableWindow(GetDlgItem(IDC_OPTIONS_PLAY_TIME), AlwaysPlayAgainCheck != 0 ? TRUE : FALSE);
  // Without playing again there is no time to limit.
  if (before != 0 && AlwaysPlayAgainCheck == 0) PlayTimeCombo.SetCurSel(kPlayTimeNeverStop);
}

void CProgramOptions::OnPlayTimeChange() {
  UpdateData(true);
  AlwaysPlayAgainCheck = 1;
  UpdateData(false);
}

void CProgramOptions::OnBrowseSound() {
  // Room for any path the dialog can give, so that none is cut.
  std::vector<char> file(32768, '\0');
  std::snprintf(file.data(), file.size(), "%s", "*.wav");
  OPENFILENAMEA ofn = {};
  ofn.lStructSize = sizeof ofn;
  ofn.hwndOwner = hwnd();
  ofn.lpstrFile = file.data();
  ofn.nMaxFile = static_cast<DWORD>(file.size());
  ofn.lpstrDefExt = "wav";
  ofn.Flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT;
  if (!GetOpenFileNameA(&ofn)) return;
  SoundFileText = file.data();
  SetDlgItemTextA(hwnd(), IDC_OPTIONS_SOUND_FILE, SoundFileText.c_str());
}

void CProgramOptions::OnTestSound() {
  UpdateData(true);
  if (SoundFileText.empty()) return;
  PlaySoundFile(JoinPath(GetProgramFolder(), SoundFileText), SND_ASYNC);
}

CConfig CProgramOptions::SettingsFile() const { return CConfig(); }

bool CProgramOptions::SaveSettings(std::string& why_not) {
  UpdateData(true);
  const CConfig config = SettingsFile();
  if (!config.HasPath()) {
    why_not = "the program's folder is too deep for the settings file's path (260 characters at most).\n\n"
              "Move the program to a shorter folder, or press Cancel.";
    return false;
  }
  // The first write that fails ends the save (the rest would fail alike),
  // and the error it left says why.
  bool saved = true;
  DWORD error = ERROR_SUCCESS;
  auto written = [&](bool ok) {
    if (ok) return;
    saved = false;
    error = GetLastError();
  };
  auto write = [&](const SettingKey& k, int value) {
    if (saved) written(config.WriteInt(k.section, k.key, value));
  };
  write(kPlaySpeedKey, SpeedSlider.GetPos());
  write(kAlwaysHintKey, AlwaysHintCheck);
  write(kMinimizeToTrayKey, MinimizeToTrayCheck);
  write(kAlwaysOnTopKey, AlwaysOnTopCheck);
  write(kAlwaysPlayAgainKey, AlwaysPlayAgainCheck);
  write(kPlayTimeKey, PlayTimeCombo.GetCurSel());
  write(kPlaySoundOnStart2Key, PlaySoundCheck);
  if (saved) written(config.WriteString(kSoundFileKey.section, kSoundFileKey.key, SoundFileText.c_str()));
  write(kWin3InARowKey, Win3InARowCheck);
  if (saved) return true;
  why_not = "the settings file " + std::string(config.IniPath) + " cannot be written (" + SystemErrorText(error) +
            ").\n\nCheck that the file and its folder may be changed, or press Cancel.";
  return false;
}

void CProgramOptions::OnOK() {
  std::string why_not;
  if (!SaveSettings(why_not)) {
    MessageBoxA(hwnd(), ("The settings cannot be saved: " + why_not).c_str(), "Program options",
                MB_OK | MB_ICONWARNING);
    return;
  }
  OptionsChanged = true;
  CDialog::OnOK();
}

bool CProgramOptions::OnCommand(UINT id, UINT code, HWND control) {
  if (code == BN_CLICKED) {
    switch (id) {
      case IDC_OPTIONS_DEFAULT:
        OnDefault();
        return true;
      case IDC_OPTIONS_PLAY_SOUND:
        OnPlaySoundOnStartup();
        return true;
      case IDC_OPTIONS_TEST_SOUND:
        OnTestSound();
        return true;
      case IDC_OPTIONS_BROWSE_SOUND:
        OnBrowseSound();
        return true;
      case IDC_OPTIONS_PLAY_AGAIN:
        OnAlwaysPlayAgain();
        return true;
    }
  }
  if (id == IDC_OPTIONS_PLAY_TIME && code == CBN_SELCHANGE) {
    OnPlayTimeChange();
    return true;
  }
  return CDialog::OnCommand(id, code, control);
}
