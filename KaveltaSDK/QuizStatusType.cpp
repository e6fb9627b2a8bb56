#include "KaveltaSDK/QuizStatusType.hpp"

#include <array>
#include <utility>

namespace kavelta {

namespace {
constexpr std::array<std::pair<QuizStatusType, const char*>, 10> quizStatusTypeTable{{
    {QuizStatusType::StartQuiz, "StartQuiz"},
    {QuizStatusType::ShowdownQuiz, "ShowdownQuiz"},
    {QuizStatusType::EndQuiz, "EndQuiz"},
    {QuizStatusType::Tick, "Tick"},
    {QuizStatusType::Error, "Error"},
    {QuizStatusType::Loading, "Loading"},
    {QuizStatusType::Authenticated, "Authenticated"},
    {QuizStatusType::Button, "Button"},
    {QuizStatusType::CTAClicked, "CTAClicked"},
    {QuizStatusType::CTAPregameClicked, "CTAPregameClicked"},
}};
} // namespace

std::string toRaw(QuizStatusType type) {
    for (const auto& [t, raw] : quizStatusTypeTable)
        if (t == type) return raw;
    return {};
}

std::optional<QuizStatusType> quizStatusTypeFromRaw(const std::string& raw) {
    for (const auto& [t, text] : quizStatusTypeTable)
        if (raw == text) return t;
    return std::nullopt;
}

} // namespace kavelta
