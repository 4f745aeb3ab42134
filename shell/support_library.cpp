#include "shell/support_library.h"

#include "shell/config.h"
#include "shell/site_addresses.h"
#include "shell/upload_account.h"

namespace {

template <class Fn>
Fn Export(HMODULE module, const char* name) {
  if (module == nullptr) return nullptr;
  return reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

// The library is missing from the program's folder, or is not ours.
void ReportMissing() {
  std::string text = std::string("This needs the support library ") + kRegisterDllName +
                     ", which is missing from the program's folder or cannot be loaded.\n\n"
                     "Installing the program again puts it back.";
  MessageBoxA(GetActiveWindow(), text.c_str(), "Tarrowin", MB_OK | MB_ICONWARNING);
}

}  // namespace

SupportLibrary::SupportLibrary(const std::string& dll_path) {
  if (dll_path.empty()) return;
  // A full path, and the library's own folder for anything it loads.
  module_ = LoadLibraryExA(dll_path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
  get_reg_params_ = Export<GetRegParamsFn>(module_, "GetRegParams");
  set_reg_params_ = Export<SetRegParamsFn>(module_, "SetRegParams");
  help_file_ = Export<SupportPageFn>(module_, "HelpFile");
  forum_ = Export<SupportPageFn>(module_, "Forum");
  request_a_feature_ = Export<SupportPageFn>(module_, "RequestAFeature");
  refer_a_comrix_ = Export<SupportPageFn>(module_, "ReferAComrix");
  bug_report_ = Export<BugReportFn>(module_, "BugReport");
}

SupportLibrary::~SupportLibrary() {
  if (module_ != nullptr) FreeLibrary(module_);
}

bool SupportLibrary::GetRegParams(SInitParams* params) const {
  if (get_reg_params_ == nullptr) return false;
  get_reg_params_(params);
  return true;
}

bool SupportLibrary::SetRegParams(SInitParams* params) const {
  if (set_reg_params_ == nullptr) return false;
  set_reg_params_(params);
  return true;
}

namespace {
bool CallPage(SupportPageFn fn) {
  if (fn == nullptr) return false;
  fn();
  return true;
}
}  // namespace

bool SupportLibrary::HelpFile() const { return CallPage(help_file_); }
bool SupportLibrary::Forum() const { return CallPage(forum_); }
bool SupportLibrary::RequestAFeature() const { return CallPage(request_a_feature_); }
bool SupportLibrary::ReferAComrix() const { return CallPage(refer_a_comrix_); }

bool SupportLibrary::BugReport(const char* source, HWND game_window) const {
  if (bug_report_ == nullptr) return false;
  bug_report_(source, game_window);
  return true;
}

std::string SupportLibraryPathIn(const std::string& program_folder) {
  return FileInFolder(program_folder, kRegisterDllName);
}

const SupportLibrary& ProgramSupportLibrary() {
  // Never unloaded: the library keeps pointers into the block until the
  // process ends, and a report may be open while static objects go.
  static const SupportLibrary* library = new SupportLibrary(SupportLibraryPathIn(GetProgramFolder()));
  return *library;
}

void HandOverSupportParams() {
  // Both live for the whole run: the library keeps pointers into them.
  static SInitParams block;
  static std::string password;
  const SupportLibrary& library = ProgramSupportLibrary();
  if (!library.Loaded()) return;
  password = ReadUploadPassword(InstallationFilePath());
  block = SInitParams();
  library.GetRegParams(&block);
  block.Website = kWebsiteAddress;
  block.Instructions = kInstructionsAddress;
  block.WebsiteAgain = kWebsiteAddress;
  block.UploadHost = kUploadHost;
  block.UploadUser = kUploadUser;
  block.UploadPassword = password.c_str();
  library.SetRegParams(&block);
}

void HelpFile() {
  if (!ProgramSupportLibrary().HelpFile()) ReportMissing();
}
void Forum() {
  if (!ProgramSupportLibrary().Forum()) ReportMissing();
}
void RequestAFeature() {
  if (!ProgramSupportLibrary().RequestAFeature()) ReportMissing();
}
void ReferAComrix() {
  if (!ProgramSupportLibrary().ReferAComrix()) ReportMissing();
}
void BugReport(const char* source, HWND game_window) {
  if (!ProgramSupportLibrary().BugReport(source, game_window)) ReportMissing();
}
