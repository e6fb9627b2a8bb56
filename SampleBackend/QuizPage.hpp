#pragma once
// The quiz service's web pages ("quiz-web/"): the quiz page, which takes the
// library's payload (greeting the user by name), reports its height, its
// authentication, its first call and its contest's upload policy, shows the
// evening's questions one at a time (each answer a message), ends the quiz,
// offers the leaderboard and closes the screen; and the leaderboard page.
#include <optional>
#include <string>

#include "support/LoopbackServer.hpp"

namespace drovo::sample {

// The page for a path under "quiz-web/", none for other paths.
std::optional<test::Route> answerQuizPage(const test::RecordedRequest& request, const std::string& path);

} // namespace drovo::sample
