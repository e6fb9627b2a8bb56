#pragma once
// The scheduled quiz: the schedule feed's document, or a quiz the page hands
// back in a script message. Decoded leniently, key by key: a missing, null or
// mistyped member takes its default and nothing inside the object fails the
// quiz (only a document that is not an object does). "scheduled_ts" is read
// from a text of decimal digits and written as a number, so a quiz written
// and read again comes back with scheduledTs 0.
//
// Once decoded a quiz is shared, never changed: QuizEntityPtr.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "KaveltaSDK/Contest.hpp"
#include "KaveltaSDK/CustomConfig.hpp"
#include "KaveltaSDK/Media.hpp"
#include "KaveltaSDK/Reward.hpp"
#include "KaveltaSDK/Sponsorship.hpp"

namespace kavelta {

struct KAVELTASDK_EXPORT QuizEntity {
    std::int64_t id = 0;
    std::int64_t contestId = 0;
    std::optional<Contest> contest;
    std::string externalId;
    // Seconds since 1970-01-01 UTC.
    std::int64_t scheduledTs = 0;
    std::int64_t breakDuration = 10;
    std::int64_t showdownDuration = 15;
    std::string title;
    std::string subtitle;
    bool isManualStart = false;
    std::int64_t manualStartTs = 0;
    std::int64_t manualEndTs = 0;
    std::optional<Reward> reward;
    std::optional<Media> media;
    std::optional<Sponsorship> sponsorship;
    std::optional<std::string> questions;
    // Seconds, counted from scheduledTs.
    std::int64_t duration = 0;
    // All or nothing: one element that cannot be read empties the list.
    std::vector<CustomConfig> customConfigs;

    bool operator==(const QuizEntity&) const = default;

    // Clock tests, each against the device clock at the call. D is the whole
    // seconds left until the start (scheduledTs minus now, truncated toward
    // zero): positive before the start, negative after it.
    std::int64_t secondsFromStart() const;
    // D + duration > 0: the scheduled run has not ended.
    bool isRunnable() const;
    // D < 0 and -D < 120: started at least a whole second and less than two minutes ago.
    bool isInGraceTime() const;
    // D <= 119 and runnable.
    bool canShowFloatingButton() const;

    // The first entry's value for the key.
    std::optional<std::string> customConfigValue(std::string_view key) const;

    static fnd::Result<QuizEntity> fromValue(const fnd::Value& value);
    static fnd::Result<QuizEntity> fromJSON(std::string_view json);
    fnd::Value toValue() const;
    // Compact JSON with all eighteen keys.
    std::string toJSON() const;

    // The quiz under "quiz" of a script message's payload: a non-empty text
    // holding a quiz document; none for anything else.
    static std::optional<QuizEntity> parseQuizFromPayload(const fnd::Value::Object& messagePayload);
};

using QuizEntityPtr = std::shared_ptr<const QuizEntity>;

} // namespace kavelta
