// The dialog data exchange on the real controls of a dialog: values written
// to the controls come back unchanged, and what the controls cannot hold
// comes back as the control holds it.
#include <windows.h>

#include <commctrl.h>

#include <gtest/gtest.h>

#include "framework/button.h"
#include "framework/combo_box.h"
#include "framework/data_exchange.h"
#include "framework/slider.h"
#include "tests/framework/test_dialog.h"

namespace {

struct Values {
  int check = 0;
  std::string text;
  int combo = -1;
  int slider = 0;
};

class Exchange : public ::testing::Test {
 protected:
  void SetUp() override {
    dialog_.on_exchange = [this](DataExchange& dx) {
      dx.Control(IDC_TEST_COMBO, combo_);
      dx.Control(IDC_TEST_SLIDER, slider_);
      dx.Check(IDC_TEST_CHECK, values_.check);
      dx.Text(IDC_TEST_EDIT, values_.text);
      dx.ComboIndex(IDC_TEST_COMBO, values_.combo);
      dx.SliderPosition(IDC_TEST_SLIDER, values_.slider);
      dx.Check(IDC_TEST_MISSING, missing_);
      dx.Text(IDC_TEST_MISSING, missing_text_);
    };
    ASSERT_TRUE(dialog_.Create());
    ASSERT_NE(combo_.hwnd(), nullptr) << "OnInitDialog's exchange binds the controls";
    for (const char* item : {"one", "two", "three"}) combo_.AddString(item);
    slider_.SetRange(1, 10, false);
  }
  void TearDown() override { DestroyWindow(dialog_.hwnd()); }

  // Members to controls, members scrambled, controls to members.
  Values RoundTrip(const Values& in) {
    values_ = in;
    dialog_.UpdateData(false);
    values_ = Values{-5, "scrambled", -5, -5};
    dialog_.UpdateData(true);
    return values_;
  }

  TestDialog dialog_;
  CComboBox combo_;
  CSliderCtrl slider_;
  Values values_;
  int missing_ = 77;
  std::string missing_text_ = "untouched";
};

TEST_F(Exchange, ValuesTheControlsCanHoldComeBackUnchanged) {
  const Values cases[] = {
      {0, "", 0, 1},
      {1, "Quennet.wav", 2, 10},
      {0, "C:\\Sounds\\a long name with spaces.wav", 1, 4},
      {1, std::string(300, 'x'), -1, 7},
  };
  for (const Values& c : cases) {
    Values out = RoundTrip(c);
    EXPECT_EQ(out.check, c.check);
    EXPECT_EQ(out.text, c.text);
    EXPECT_EQ(out.combo, c.combo);
    EXPECT_EQ(out.slider, c.slider);
  }
  EXPECT_EQ(missing_, 77) << "an id the dialog lacks is skipped";
  EXPECT_EQ(missing_text_, "untouched");
}

TEST_F(Exchange, ValuesBeyondTheControlsComeBackAsTheyShowThem) {
  struct Case {
    Values in;
    Values expected;
  } cases[] = {
      {{1, "a", 9, 0}, {1, "a", -1, 1}},    // no entry 9: no selection; slider clamps low
      {{0, "b", -3, 11}, {0, "b", -1, 10}},  // clamps high
  };
  for (const Case& c : cases) {
    Values out = RoundTrip(c.in);
    EXPECT_EQ(out.combo, c.expected.combo);
    EXPECT_EQ(out.slider, c.expected.slider);
  }
}

TEST_F(Exchange, TheControlsShowWhatWasWritten) {
  values_ = Values{1, "shown", 1, 6};
  dialog_.UpdateData(false);
  EXPECT_EQ(SendDlgItemMessageA(dialog_.hwnd(), IDC_TEST_CHECK, BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_EQ(WindowGetText(GetDlgItem(dialog_.hwnd(), IDC_TEST_EDIT)), "shown");
  EXPECT_EQ(combo_.GetCurSel(), 1);
  EXPECT_EQ(slider_.GetPos(), 6);
  // A user's click changes the check box; saving reads it.
  SendDlgItemMessageA(dialog_.hwnd(), IDC_TEST_CHECK, BM_CLICK, 0, 0);
  dialog_.UpdateData(true);
  EXPECT_EQ(values_.check, 0);
}

TEST_F(Exchange, BindingHappensOnceAcrossExchanges) {
  HWND combo = combo_.hwnd();
  dialog_.UpdateData(false);
  dialog_.UpdateData(true);
  EXPECT_EQ(combo_.hwnd(), combo);
  EXPECT_EQ(CWnd::FromHandle(combo), &combo_);
}

}  // namespace
