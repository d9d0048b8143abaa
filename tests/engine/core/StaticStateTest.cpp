// The reset steps: a step registered from a file's static initialisation runs on every `resetAll`,
// a machine's step is left out of `resetProgram`, and the harness resets before each test.
#include <gtest/gtest.h>

#include "engine/core/StaticState.h"

namespace {

// Classes keeping state in statics, registered the way the game's classes are.
struct ProgramCounter {
    static inline int value = 0;
    static inline int resets = 0;
    static void resetStatics() {
        value = 0;
        ++resets;
    }
};
WORDGAME_RESET_STATICS(ProgramCounter);

struct MachineCounter {
    static inline int value = 0;
    static void resetStatics() { value = 0; }
};
WORDGAME_RESET_MACHINE_STATICS(MachineCounter);

TEST(StaticState, ResetAllRunsEveryRegisteredStep) {
    ProgramCounter::value = MachineCounter::value = 7;
    const int before = ProgramCounter::resets;
    engine::StaticState::resetAll();
    EXPECT_EQ(ProgramCounter::value, 0);
    EXPECT_EQ(MachineCounter::value, 0);
    EXPECT_EQ(ProgramCounter::resets, before + 1);
    ProgramCounter::value = MachineCounter::value = 7;  // left for the harness to reset
}

TEST(StaticState, ANewRunOfTheProgramKeepsTheMachine) {
    ProgramCounter::value = MachineCounter::value = 7;
    engine::StaticState::resetProgram();
    EXPECT_EQ(ProgramCounter::value, 0);
    EXPECT_EQ(MachineCounter::value, 7);
}

TEST(StaticState, TheHarnessResetsBeforeEachTest) {
    EXPECT_GT(ProgramCounter::resets, 0);
    EXPECT_EQ(ProgramCounter::value, 0);
    EXPECT_EQ(MachineCounter::value, 0);
}

}  // namespace
