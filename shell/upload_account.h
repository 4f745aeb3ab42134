// The upload account's password: a setting of the installation, never a
// constant of the program. The installation keeps it in "Installation.ini"
// beside the program, section "UPLOAD", key "Password", sealed with the
// platform's data protection for this machine (CryptProtectData) and written
// as hexadecimal digits, so the file never holds it in the clear. The
// program only reads it, and holds the clear text in memory alone: it is
// never written, logged or shown. Windows build.
#pragma once

#include <string>

constexpr const char* kInstallationFileName = "Installation.ini";
constexpr const char* kUploadSection = "UPLOAD";
constexpr const char* kUploadPasswordKey = "Password";

// The full path of the installation's settings beside the program; empty
// when the program has no folder or the path would not fit in 260
// characters. The second takes the program's folder.
std::string InstallationFilePath();
std::string InstallationFilePathIn(const std::string& program_folder);

// The full path of an installation file named on a command line: a
// relative name is taken from the current folder. Empty when it cannot be
// made full or would not fit in 260 characters.
std::string FullInstallationPath(const std::string& named);

// The password from an installation file; empty when the file, the key or
// a valid sealed value is missing (a value in the clear is not accepted).
std::string ReadUploadPassword(const std::string& installation_file);
// Seals the password and stores it in the installation file, for the
// installer; false when it is empty, cannot be sealed or written, and for a
// path that is not full (the profile functions would put a relative one in
// the Windows folder). why_not, when given, then says why in a sentence
// for the installer, without a final full stop.
bool StoreUploadPassword(const std::string& installation_file, const std::string& password,
                         std::string* why_not = nullptr);
