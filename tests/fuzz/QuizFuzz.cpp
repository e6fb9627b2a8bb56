/*
 * Sends libFuzzer's bytes to the quiz check, which picks the decoder itself.
 */
#include "fuzz/QuizFuzz.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    drovo::fuzz::fuzzQuiz(data, size);
    return 0;
}
