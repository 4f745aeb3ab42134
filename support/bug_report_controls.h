// The controls of the bug-report window, by id, for whoever drives it from
// outside (tests, accessibility tools).
#pragma once

enum BugReportControl : int {
  kBugReportDescription = 101,  // multi-line edit: what happened
  kBugReportContact = 102,      // edit: the user's e-mail address
  kBugReportPicture = 103,      // check box: include a picture of the game window
  kBugReportSavedPath = 104,    // read-only edit: where the report was saved
  kBugReportNote = 105,         // static: what saving does, then what to do next
  kBugReportSave = 1,           // IDOK, "Save report"
  kBugReportClose = 2,          // IDCANCEL, "Close"
};
