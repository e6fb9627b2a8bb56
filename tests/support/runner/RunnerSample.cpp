// The program the test runner's own tests start: suites that pass, fail, crash,
// hang, leak or leave state behind, as real tests sometimes do. Never run by
// CTest itself.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>

namespace drovo::runner_sample {

int leftBehind = 0;

TEST(Passing, AddsUp) { EXPECT_EQ(2 + 2, 4); }
TEST(Passing, Compares) { EXPECT_LT(1, 2); }

TEST(Failing, Fails) { ADD_FAILURE() << "the sample's own failure text"; }
TEST(Failing, PassesBesideIt) { EXPECT_TRUE(true); }

TEST(Crashing, Aborts) { std::abort(); }
TEST(Crashing, RunsAfterIt) { EXPECT_TRUE(true); }

TEST(Hanging, Waits) {
    for (;;) pause();
}
TEST(Hanging, RunsAfterIt) { EXPECT_TRUE(true); }

// Passes alone; fails after its neighbour in one process.
TEST(LeavesState, Sets) {
    leftBehind = 1;
    EXPECT_EQ(leftBehind, 1);
}
TEST(LeavesState, ExpectsNone) { EXPECT_EQ(leftBehind, 0); }

TEST(Leaking, Leaks) {
    auto* leaked = new int[4]{1, 2, 3, 4};
    EXPECT_EQ(leaked[3], 4);
    leaked = nullptr;
}
TEST(Leaking, RunsBesideIt) { EXPECT_TRUE(true); }

// Suites of several sizes, for the deal of whole suites to shards.
TEST(DealtA, One) { EXPECT_TRUE(true); }
TEST(DealtA, Two) { EXPECT_TRUE(true); }
TEST(DealtA, Three) { EXPECT_TRUE(true); }
TEST(DealtA, Four) { EXPECT_TRUE(true); }
TEST(DealtB, One) { EXPECT_TRUE(true); }
TEST(DealtB, Two) { EXPECT_TRUE(true); }
TEST(DealtC, One) { EXPECT_TRUE(true); }
TEST(DealtD, One) { EXPECT_TRUE(true); }
TEST(DealtD, Two) { EXPECT_TRUE(true); }
TEST(DealtD, Three) { EXPECT_TRUE(true); }
TEST(DealtE, One) { EXPECT_TRUE(true); }

} // namespace drovo::runner_sample
