// Puts every program-wide value of the model, and the screen points it reads,
// back to its start-up state, so each test starts from a fresh run.
#pragma once

#include <initializer_list>
#include <string>

#include <gtest/gtest.h>

void ResetModelValues();

// A screen flags text, one character for each screen element, with "X" at
// the given elements.
std::string FlagsWith(std::initializer_list<int> set);

class ModelTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetModelValues(); }
};
