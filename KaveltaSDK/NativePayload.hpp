#pragma once
// What the page gets after every load: the user's token and profile, the
// host's app key, the stored contest policies and the start-up dialog flag,
// as a script calling one of three page functions with, in order: the token,
// the profile's JSON, the app key, the policies' JSON (empty without any),
// the last quiz's JSON (the with-quiz scripts, only when a quiz is known) and
// the flag. Texts are single-quoted script literals escaped so that the page
// function receives them exactly.
#include <map>
#include <optional>
#include <string>

#include "KaveltaSDK/ContestPolicyPayload.hpp"
#include "KaveltaSDK/User.hpp"

namespace kavelta {

struct KAVELTASDK_EXPORT NativePayload {
    std::string jwt;
    std::string appKey;
    User user;
    bool showDialog = false;

    // fromClientSetPayload(...)
    std::string buildJSEvent() const;
    // fromClientSetPayloadWithQuiz(...), with the poller's last quiz.
    std::string buildJSEventWithQuiz() const;
    // fromClientSetPayloadWithQuizFullscreen(...), the same otherwise.
    std::string buildJSEventWithQuizFullscreen() const;
    // The same scripts with every text argument shown as "***" (for the log).
    std::string maskedJSEvent() const;
    std::string maskedJSEventWithQuiz() const;
    std::string maskedJSEventWithQuizFullscreen() const;

    // The stored policies by contest; entries that are not texts or do not
    // decode are left out. None when nothing (or no dictionary) is stored.
    std::optional<std::map<std::string, ContestPolicyPayload>> parsePolicies() const;

    // A single-quoted script literal holding exactly `text`.
    static std::string scriptStringLiteral(const std::string& text);
};

} // namespace kavelta
