#pragma once
// The live quiz's outside data: the schedule file from the content host, and
// the messages the quiz page posts to the library (their "message" payload).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "KaveltaSDK/ColorHex.hpp"
#include "KaveltaSDK/ContestPolicyPayload.hpp"
#include "KaveltaSDK/MessageHandlers.hpp"
#include "KaveltaSDK/QuizEntity.hpp"
#include "KaveltaSDK/User.hpp"
#include "Platform/Foundation/JsonParser.hpp"
#include "fuzz/FuzzCheck.hpp"

namespace drovo::fuzz {

// What decodes writes back as a document that decodes to the same.
template <class Record>
void checkRoundTrip(const Record& record, const char* property) {
    auto again = Record::fromJSON(record.toJSON());
    check(again.isSuccess() && again.value().toJSON() == record.toJSON(), property);
}

// A quiz writes itself as one JSON object of its eighteen keys (its start as a
// number, which a schedule gives as a text: it does not read back).
inline void checkQuizWritten(const kavelta::QuizEntity& quiz, const char* property) {
    auto written = fnd::json::parse(quiz.toJSON());
    check(written && written.value().asObject() && written.value().asObject()->size() == 18, property);
}

inline void fuzzQuizSchedule(const std::uint8_t* data, std::size_t size) {
    const std::string_view json(reinterpret_cast<const char*>(data), size);
    auto quiz = kavelta::QuizEntity::fromJSON(json);
    if (quiz.isSuccess()) checkQuizWritten(quiz.value(), "a schedule's quiz writes all its keys");
}

inline void fuzzQuizBridge(const std::uint8_t* data, std::size_t size) {
    const std::string_view json(reinterpret_cast<const char*>(data), size);
    auto body = fnd::json::parse(json);
    if (!body || !body.value().asObject()) return;
    const auto& object = *body.value().asObject();
    auto message = object.find("message");
    if (message == object.end() || !message->second.asObject()) return;
    const auto& payload = *message->second.asObject();
    if (auto quiz = kavelta::QuizEntity::parseQuizFromPayload(payload))
        checkQuizWritten(*quiz, "a page's quiz writes all its keys");
    if (auto user = kavelta::User::parseUserFromPayload(payload)) checkRoundTrip(*user, "a page's user writes back as itself");
    for (const char* key : {"policies", "topColor", "bottomColor", "name"}) {
        auto field = payload.find(key);
        if (field == payload.end() || !field->second.asString()) continue;
        const auto& text = *field->second.asString();
        if (auto policy = kavelta::ContestPolicyPayload::fromJSON(text); policy.isSuccess())
            checkRoundTrip(policy.value(), "a page's policy writes back as itself");
        (void)kavelta::colorFromHex(text);
        if (auto handler = kavelta::messageHandlerFromRaw(text))
            check(kavelta::toRaw(*handler) == text, "a handler's name reads back as itself");
    }
}

// The first byte chooses the decoder.
inline void fuzzQuiz(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return;
    if (data[0] & 1) fuzzQuizBridge(data + 1, size - 1);
    else fuzzQuizSchedule(data + 1, size - 1);
}

} // namespace drovo::fuzz
