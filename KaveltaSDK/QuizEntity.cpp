#include "KaveltaSDK/QuizEntity.hpp"

#include <cmath>
#include <limits>

#include "KaveltaSDK/detail/RecordFields.hpp"
#include "Platform/Foundation/Date.hpp"

namespace kavelta {

namespace detail {

bool ScheduledTsCoder::parse(const std::string& text, std::int64_t& out) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    if (i == text.size()) return false;
    // Accumulated as a negative number, whose range is one larger.
    std::int64_t value = 0;
    constexpr std::int64_t lowest = std::numeric_limits<std::int64_t>::min();
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (c < '0' || c > '9') return false;
        int digit = c - '0';
        if (value < (lowest + digit) / 10) return false;
        value = value * 10 - digit;
    }
    if (!negative) {
        if (value == lowest) return false;
        value = -value;
    }
    out = value;
    return true;
}

} // namespace detail

namespace {
// Whole seconds from now until `scheduled` (truncated toward zero), kept
// inside 64 bits for schedules absurdly far from now.
std::int64_t quizSecondsUntil(std::int64_t scheduled) {
    double d = std::trunc(static_cast<double>(scheduled) - fnd::Date::now().timeIntervalSince1970());
    constexpr double limit = 9.2e18;
    if (d >= limit) return std::numeric_limits<std::int64_t>::max();
    if (d <= -limit) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(d);
}
} // namespace

std::int64_t QuizEntity::secondsFromStart() const { return quizSecondsUntil(scheduledTs); }

bool QuizEntity::isRunnable() const { return static_cast<__int128>(secondsFromStart()) + static_cast<__int128>(duration) > 0; }

bool QuizEntity::isInGraceTime() const {
    std::int64_t d = secondsFromStart();
    if (d >= 0) return false;
    return -static_cast<__int128>(d) < 120;
}

bool QuizEntity::canShowFloatingButton() const { return secondsFromStart() <= 119 && isRunnable(); }

std::optional<std::string> QuizEntity::customConfigValue(std::string_view key) const {
    for (const auto& entry : customConfigs)
        if (entry.key == key) return entry.value;
    return std::nullopt;
}

fnd::Result<QuizEntity> QuizEntity::fromValue(const fnd::Value& value) {
    return fnd::json::decodeValue<QuizEntity>(value, detail::quizRecordReader());
}

fnd::Result<QuizEntity> QuizEntity::fromJSON(std::string_view json) {
    return fnd::json::decode<QuizEntity>(json, detail::quizRecordReader());
}

fnd::Value QuizEntity::toValue() const {
    auto encoded = fnd::json::encodeValue(*this);
    return encoded.isSuccess() ? encoded.value() : fnd::Value(fnd::Value::Object{});
}

std::string QuizEntity::toJSON() const {
    auto text = fnd::json::encode(*this);
    return text.isSuccess() ? text.value() : std::string();
}

std::optional<QuizEntity> QuizEntity::parseQuizFromPayload(const fnd::Value::Object& messagePayload) {
    auto entry = messagePayload.find("quiz");
    if (entry == messagePayload.end()) return std::nullopt;
    const std::string* text = entry->second.asString();
    if (!text || text->empty()) return std::nullopt;
    auto quiz = fromJSON(*text);
    if (quiz.isFailure()) return std::nullopt;
    return quiz.value();
}

} // namespace kavelta
