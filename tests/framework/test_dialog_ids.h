// Numbers of the framework tests' dialog templates and controls; clear of
// the program's own resource numbers.
#pragma once

#define IDD_FRAMEWORK_TEST 3001
#define IDD_FRAMEWORK_INNER 3002
#define IDC_TEST_CHECK 3101
#define IDC_TEST_EDIT 3102
#define IDC_TEST_COMBO 3103
#define IDC_TEST_SLIDER 3104
#define IDC_TEST_PUSH 3105
#define IDC_TEST_OWNER_DRAWN 3106
#define IDC_TEST_STATIC 3107
#define IDC_TEST_MISSING 3199
