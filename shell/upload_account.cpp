#include "shell/upload_account.h"

#include <windows.h>
#include <wincrypt.h>

#include <vector>

#include "shell/config.h"

namespace {

// Frees a buffer the data protection functions handed out.
struct LocalBuffer {
  DATA_BLOB blob{0, nullptr};
  ~LocalBuffer() {
    if (blob.pbData == nullptr) return;
    SecureZeroMemory(blob.pbData, blob.cbData);
    LocalFree(blob.pbData);
  }
};

std::string ToHex(const BYTE* data, DWORD size) {
  static const char kDigits[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(static_cast<std::size_t>(size) * 2);
  for (DWORD i = 0; i < size; ++i) {
    hex += kDigits[data[i] >> 4];
    hex += kDigits[data[i] & 15];
  }
  return hex;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool FromHex(const std::string& hex, std::vector<BYTE>& bytes) {
  if (hex.empty() || hex.size() % 2 != 0) return false;
  bytes.clear();
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    int high = HexDigit(hex[i]), low = HexDigit(hex[i + 1]);
    if (high < 0 || low < 0) return false;
    bytes.push_back(static_cast<BYTE>(high * 16 + low));
  }
  return true;
}

// Why a write of the installation file failed, with the error it left.
std::string WriteFailure(DWORD error) {
  std::string why = SystemErrorText(error);
  if (error == ERROR_ACCESS_DENIED) {
    why += " (for a folder that only administrators may change, open the Command Prompt with \"Run as "
           "administrator\")";
  }
  return why;
}

bool Fail(std::string* why_not, const std::string& why) {
  if (why_not != nullptr) *why_not = why;
  return false;
}

CConfig InstallationConfig(const std::string& installation_file) {
  CConfig config;
  config.SetPath(installation_file.c_str());
  return config;
}

}  // namespace

std::string InstallationFilePathIn(const std::string& program_folder) {
  std::string path = FileInFolder(program_folder, kInstallationFileName);
  return path.size() < kSettingsPathSize ? path : std::string();
}

std::string InstallationFilePath() { return InstallationFilePathIn(GetProgramFolder()); }

std::string FullInstallationPath(const std::string& named) {
  if (named.empty()) return std::string();
  char full[kSettingsPathSize] = {};
  const DWORD length = GetFullPathNameA(named.c_str(), sizeof full, full, nullptr);
  if (length == 0 || length >= sizeof full) return std::string();
  return IsFullPath(full) ? std::string(full, length) : std::string();
}

std::string ReadUploadPassword(const std::string& installation_file) {
  if (installation_file.empty()) return std::string();
  CConfig config = InstallationConfig(installation_file);
  std::vector<BYTE> sealed;
  if (!FromHex(config.GetString(kUploadSection, kUploadPasswordKey, ""), sealed)) return std::string();
  DATA_BLOB in{static_cast<DWORD>(sealed.size()), sealed.data()};
  LocalBuffer out;
  if (!CryptUnprotectData(&in, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out.blob)) {
    return std::string();
  }
  return std::string(reinterpret_cast<const char*>(out.blob.pbData), out.blob.cbData);
}

bool StoreUploadPassword(const std::string& installation_file, const std::string& password, std::string* why_not) {
  if (!IsFullPath(installation_file)) return Fail(why_not, "the file is not named by a full path");
  if (password.empty()) return Fail(why_not, "no password was given");
  const CConfig config = InstallationConfig(installation_file);
  if (!config.HasPath()) return Fail(why_not, "its path does not fit in 260 characters");
  std::vector<BYTE> clear(password.begin(), password.end());
  DATA_BLOB in{static_cast<DWORD>(clear.size()), clear.data()};
  LocalBuffer out;
  BOOL sealed = CryptProtectData(&in, L"Tarrowin upload account", nullptr, nullptr, nullptr,
                                 CRYPTPROTECT_UI_FORBIDDEN | CRYPTPROTECT_LOCAL_MACHINE, &out.blob);
  const DWORD seal_error = GetLastError();
  SecureZeroMemory(clear.data(), clear.size());
  if (!sealed) return Fail(why_not, "it could not be sealed: " + SystemErrorText(seal_error));
  if (!config.WriteString(kUploadSection, kUploadPasswordKey, ToHex(out.blob.pbData, out.blob.cbData).c_str())) {
    return Fail(why_not, WriteFailure(GetLastError()));
  }
  return true;
}
