// Typing a text: letters only, one every 50 ms, and only into the window in
// front.
#include "screen/input/text_typing.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/screen/input/recording_device.h"

namespace {

using Lines = std::vector<std::string>;

class TypeTextTest : public ::testing::Test {
 protected:
  RecordingDevice device;
  ScopedInputDevice scope{device};
  HWND target = device.AddWindow(0, 0, 300, 200);
  HWND other = device.AddWindow(400, 0, 300, 200);
};

TEST_F(TypeTextTest, TypesLettersOnly) {
  struct Case {
    std::string text;
    Lines expected;
  } cases[] = {
      {"12,3 !?", {}},
      {"", {}},
      {"ab1c", {"sleep 50", "keys A+ A-", "sleep 50", "keys B+ B-", "sleep 50", "keys C+ C-"}},
      {"Zz", {"sleep 50", "keys Z+ Z-", "sleep 50", "keys Z+ Z-"}},
      {std::string("a\0b", 3), {"sleep 50", "keys A+ A-", "sleep 50", "keys B+ B-"}},
      {"\xe9t\xe9", {"sleep 50", "keys T+ T-"}},
  };
  for (const Case& c : cases) {
    device.log.clear();
    EXPECT_FALSE(TypeText(target, c.text));
    EXPECT_TRUE(SameSequence(device.log, c.expected)) << c.text;
  }
}

TEST_F(TypeTextTest, StopsSendingButStillPausesOnceTheWindowLosesTheFront) {
  int letters = 0;
  device.on_pause = [&](unsigned) {
    if (++letters == 3) device.foreground = other;
  };
  TypeText(target, "abcde");
  Lines expected{"sleep 50", "keys A+ A-", "sleep 50", "keys B+ B-",
                 "sleep 50", "sleep 50",   "sleep 50"};
  EXPECT_TRUE(SameSequence(device.log, expected));
}

TEST_F(TypeTextTest, NoWindowTypesNothing) {
  EXPECT_FALSE(TypeText(nullptr, "abc"));
  EXPECT_TRUE(device.log.empty());
}

}  // namespace
