// Stand-in while the settings dialogs are not in the tree.
#include "shell/main_dialog_options.h"

void LoadOptionDialogIcons() {}
void PlayOptionSound(const std::string&) {}
bool RunProgramOptions() { return false; }
void RunAboutBox() {}
