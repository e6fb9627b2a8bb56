// The fuzz target's kept inputs (seeds and past findings) for the quiz
// schedule and the quiz page's messages, replayed through its properties.
#include <gtest/gtest.h>

#include "fuzz/FuzzReplay.hpp"
#include "fuzz/QuizFuzz.hpp"

TEST(FuzzInputs, QuizScheduleAndPageMessagesKeepTheirProperties) { drovo::fuzz::replayFuzzInputs("quiz", drovo::fuzz::fuzzQuiz); }
