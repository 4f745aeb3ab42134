// CProgramOptions: the modal "Program options" dialog (template 130), where
// the user edits the settings. It works on copies: its controls are filled
// from the settings globals when it opens, OK writes every setting to the
// settings file and sets OptionsChanged, and the globals are left to
// LoadSettings, which the caller runs after OK. Cancel writes nothing.
//
// When the settings cannot be saved (the program's folder is too deep for
// the settings file's path, or a write of the file fails), OK says so and
// why, and leaves the dialog open; Cancel still closes it. Windows build.
#pragma once

#include <string>

#include "framework/button.h"
#include "framework/combo_box.h"
#include "framework/dialog.h"
#include "framework/slider.h"
#include "shell/config.h"

class CProgramOptions : public CDialog {
 public:
  // parent: the window the dialog belongs to (disabled while it is open).
  explicit CProgramOptions(HWND parent = nullptr);
  ~CProgramOptions() override;

  CButton BrowseButton;
  CButton TestSoundButton;
  CSliderCtrl SpeedSlider;
  CComboBox PlayTimeCombo;
  int AlwaysOnTopCheck = 0;
  int AlwaysHintCheck = 0;
  int MinimizeToTrayCheck = 0;
  int AlwaysPlayAgainCheck = 0;
  int PlaySoundCheck = 0;
  std::string SoundFileText;
  int Win3InARowCheck = 0;

  // The play-time list's entries, in order; the index is PlayTime.
  static const char* const kPlayTimeNames[7];
  // The speed group's caption for a slider position.
  static std::string SpeedLabel(int position);

 protected:
  void DoDataExchange(DataExchange& dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  bool OnCommand(UINT id, UINT code, HWND control) override;
  void OnHScroll(UINT code, UINT position, HWND scroll_bar) override;
  // The settings file OK writes: the one beside the program. A test gives
  // one of a program too deep for its path, or one that cannot be written.
  virtual CConfig SettingsFile() const;

 private:
  void LoadFromSettings();
  void OnDefault();
  void OnPlaySoundOnStartup();
  void OnAlwaysPlayAgain();
  void OnPlayTimeChange();
  void OnBrowseSound();
  void OnTestSound();
  // False when the settings file has no path or a write of it fails;
  // why_not then says why, for the user.
  bool SaveSettings(std::string& why_not);
  void SetSpeedLabel();
};
