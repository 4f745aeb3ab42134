// The pages the support library opens: addresses made from the website the
// program handed over, and the test an address must pass before the shell
// is asked to open it. Pure.
#pragma once

#include <string>

// The feature-request and referral pages on the website.
constexpr const char* kFeatureRequestPage = "request-a-feature.php";
constexpr const char* kReferralPage = "refer-a-friend.php";

// A page on the website: the page's name after the website's address, with
// one "/" between. Empty when the website is null or empty.
std::string PageOnWebsite(const char* website, const char* page);

// Whether the shell may be asked to open the text as a page: an http or
// https address, of reasonable length, without blanks, quotes or control
// characters. Anything else (a program's path, a document, a command line)
// could make the shell run something instead of showing a page.
bool IsWebAddress(const std::string& text);
