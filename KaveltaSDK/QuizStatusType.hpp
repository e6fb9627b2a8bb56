#pragma once
// The kinds of status the library reports to the host; the raw value is the
// case's name. StartQuiz, ShowdownQuiz, Loading and Button are declared for
// the host; nothing in the library produces them.
#include <optional>
#include <string>

#include "KaveltaSDKExport.hpp"

namespace kavelta {

enum class QuizStatusType {
    StartQuiz,
    ShowdownQuiz,
    EndQuiz,
    Tick,
    Error,
    Loading,
    Authenticated,
    Button,
    CTAClicked,
    CTAPregameClicked,
};

KAVELTASDK_EXPORT std::string toRaw(QuizStatusType type);
KAVELTASDK_EXPORT std::optional<QuizStatusType> quizStatusTypeFromRaw(const std::string& raw);

} // namespace kavelta
