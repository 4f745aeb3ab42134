#include "support/web_pages.h"

#include <cctype>

namespace {

constexpr std::size_t kLongestAddress = 2048;

bool StartsWithNoCase(const std::string& text, const char* start) {
  std::size_t i = 0;
  for (; start[i] != '\0'; ++i) {
    if (i >= text.size()) return false;
    if (std::tolower(static_cast<unsigned char>(text[i])) != start[i]) return false;
  }
  return true;
}

}  // namespace

std::string PageOnWebsite(const char* website, const char* page) {
  if (website == nullptr || website[0] == '\0') return std::string();
  std::string address = website;
  if (address.back() != '/') address += '/';
  return address + page;
}

bool IsWebAddress(const std::string& text) {
  std::size_t scheme = 0;
  if (StartsWithNoCase(text, "https://")) {
    scheme = 8;
  } else if (StartsWithNoCase(text, "http://")) {
    scheme = 7;
  } else {
    return false;
  }
  if (text.size() <= scheme || text.size() > kLongestAddress) return false;
  for (char c : text) {
    unsigned char u = static_cast<unsigned char>(c);
    if (u <= 0x20 || u == 0x7f || c == '"') return false;
  }
  return true;
}
