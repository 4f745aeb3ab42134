#include "shell/main_dialog_options.h"

#include <windows.h>
#include <mmsystem.h>

#include "shell/about_dlg.h"
#include "shell/option_icons.h"
#include "shell/program_options.h"
#include "shell/sound_player.h"

void LoadOptionDialogIcons() { LoadOptionIcons(); }

void PlayOptionSound(const std::string& path) { PlaySoundFile(path, SND_ASYNC | SND_NODEFAULT); }

bool RunProgramOptions() {
  CProgramOptions options;
  return options.DoModal() == IDOK;
}

void RunAboutBox() {
  CAboutDlg about;
  about.DoModal();
}
