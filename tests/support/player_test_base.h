// The fixture of every test that needs a player. An error in the engine log fails the test, unless the test has taken
// it with `TakeErrors`: that is where a failure inside a callback ends up.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/sandbox.h"

namespace support {

class PlayerTest : public testing::Test, public Sandbox {
 protected:
  // A fixture that needs other settings gives them in its constructor.
  void SetUp() override { player(); }

  void TearDown() override {
    Quit();
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
  }
};

}  // namespace support
