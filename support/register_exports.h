// The exports of Register.dll, as the library itself declares them. The
// program does not include this header: it finds each export by name
// (shell/support_library.h).
#pragma once

#include "support/register_params.h"

#ifdef TW_BUILDING_REGISTER_DLL
#define TW_REGISTER_EXPORT extern "C" __declspec(dllexport)
#else
#define TW_REGISTER_EXPORT extern "C" __declspec(dllimport)
#endif

// Fills the block with the library's values: fields 0 and 1 (field count and
// version), the others as the last SetRegParams left them (zero at first).
TW_REGISTER_EXPORT void __cdecl GetRegParams(SInitParams* params);
// Takes the filled block; the library keeps a copy of it for the run.
TW_REGISTER_EXPORT void __cdecl SetRegParams(SInitParams* params);
// Open a page of the website in the user's default browser: the
// instructions, the home page, a feature request, a referral.
TW_REGISTER_EXPORT void __cdecl HelpFile();
TW_REGISTER_EXPORT void __cdecl Forum();
TW_REGISTER_EXPORT void __cdecl RequestAFeature();
TW_REGISTER_EXPORT void __cdecl ReferAComrix();
// Runs the bug-report window until the user closes it. source says where the
// report was asked for; game_window is the game's window, or null.
TW_REGISTER_EXPORT void __cdecl BugReport(const char* source, HWND game_window);
