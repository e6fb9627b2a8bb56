#pragma once
// The quiz service's web pages ("quiz-web/"): the quiz page, which takes the
// library's payload (greeting the user by name), reports its height, its
// authentication, its first call and its contest's upload policy, shows the
// evening's questions one at a time (each answer a message), ends the quiz,
// offers the leaderboard and closes the screen; and the leaderboard page,
// which shows the service's table of the quiz (the user's points counted
// from the answers the quiz page sent).
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "support/LoopbackServer.hpp"

namespace drovo::sample {

// The page for a path under "quiz-web/", none for other paths; the quizzes
// are one a day from `firstQuizStart` (seconds since 1970).
std::optional<test::Route> answerQuizPage(const test::RecordedRequest& request, const std::string& path,
                                          std::int64_t firstQuizStart);

// Whether the answer (both counted from 0) to the quiz's question is the
// right one; none for a question or an answer the quiz does not have.
std::optional<bool> quizAnswerIsRight(int question, int answer);
// The quiz's table with the user of that name and points among its players:
// rows of "name", "points" and "me", best first.
nlohmann::json quizLeaderboard(const std::string& name, int points);

} // namespace drovo::sample
