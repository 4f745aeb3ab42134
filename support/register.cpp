// Register.dll's exports: the parameter block and the website's pages. The
// bug-report window is in bug_report_window.cpp.
#include <windows.h>
#include <shellapi.h>

#include <string>

#include "support/register_exports.h"
#include "support/register_state.h"
#include "support/web_pages.h"

namespace {

SInitParams g_params = {};

// Opens a page in the user's default browser; anything but a web address
// is refused, so a damaged block cannot make the shell run a program.
void OpenPage(const std::string& address) {
  if (!IsWebAddress(address)) return;
  ShellExecuteA(nullptr, "open", address.c_str(), "", nullptr, SW_SHOW);
}

std::string Text(const char* text) { return text == nullptr ? std::string() : std::string(text); }

}  // namespace

const SInitParams& HandedOverParams() { return g_params; }
void KeepParams(const SInitParams& params) { g_params = params; }

void __cdecl GetRegParams(SInitParams* params) {
  if (params == nullptr) return;
  *params = g_params;
  params->Library[0] = kRegParamsFieldCount;
  params->Library[1] = kRegLibraryVersion;
}

void __cdecl SetRegParams(SInitParams* params) {
  if (params == nullptr) return;
  KeepParams(*params);
}

void __cdecl HelpFile() { OpenPage(Text(g_params.Instructions)); }

void __cdecl Forum() { OpenPage(Text(g_params.Website)); }

void __cdecl RequestAFeature() { OpenPage(PageOnWebsite(g_params.Website, kFeatureRequestPage)); }

void __cdecl ReferAComrix() { OpenPage(PageOnWebsite(g_params.Website, kReferralPage)); }
