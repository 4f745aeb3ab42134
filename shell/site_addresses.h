// The maker's website and the upload account's public parts: the addresses
// the program hands to its support library and shows in the About box.
#pragma once

// The website's home page, and its host name as the About box shows it.
constexpr const char* kWebsiteAddress = "https://www.tarrowin.example/";
constexpr const char* kWebsiteDisplay = "www.tarrowin.example";
// The instructions page and the support contact page on the website.
constexpr const char* kInstructionsAddress = "https://www.tarrowin.example/instructions.php";
constexpr const char* kContactAddress = "https://www.tarrowin.example/contact-support.php";
// The support contact as the About box shows it.
constexpr const char* kContactDisplay = "support@tarrowin.example";

// The upload server for bug-report pictures and the upload account's user.
// Its password is a setting of the installation (shell/upload_account.h).
constexpr const char* kUploadHost = "upload.tarrowin.example";
constexpr const char* kUploadUser = "reports@tarrowin.example";
