// The main of every test program: each test starts and ends with the statics at their program-start
// values (every registered reset step runs), so no test sees what another left behind.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/StaticState.h"

namespace {

class FreshStatics final : public ::testing::EmptyTestEventListener {
    // Around the whole test: before its fixture is made and after it is gone.
    void OnTestStart(const ::testing::TestInfo&) override { engine::StaticState::resetAll(); }
    void OnTestEnd(const ::testing::TestInfo&) override { engine::StaticState::resetAll(); }
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleMock(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshStatics);
    return RUN_ALL_TESTS();
}
