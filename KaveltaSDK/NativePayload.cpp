#include "KaveltaSDK/NativePayload.hpp"

#include <cstdio>
#include <vector>

#include "KaveltaSDK/PolicyManager.hpp"
#include "KaveltaSDK/PollingManager.hpp"
#include "KaveltaSDK/detail/RecordFields.hpp"

namespace kavelta {

namespace {
struct PayloadArgument {
    std::string text;
    bool isString = true;
};

std::string payloadScript(const std::string& function, const std::vector<PayloadArgument>& arguments, bool masked) {
    std::string script = "javascript:(function() {" + function + "(";
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (i) script += ",";
        const auto& argument = arguments[i];
        if (!argument.isString) script += argument.text;
        else script += masked ? "'***'" : NativePayload::scriptStringLiteral(argument.text);
    }
    script += ");})()";
    return script;
}

std::string payloadPoliciesText(const NativePayload& payload) {
    auto policies = payload.parsePolicies();
    if (!policies || policies->empty()) return {};
    fnd::Value::Object members;
    for (const auto& [key, policy] : *policies) members.emplace(key, policy.toValue());
    auto text = fnd::json::write(fnd::Value(std::move(members)));
    return text.isSuccess() ? text.value() : std::string();
}

std::vector<PayloadArgument> payloadArguments(const NativePayload& payload, bool withQuiz) {
    std::vector<PayloadArgument> arguments{
        {payload.jwt}, {payload.user.toJSON()}, {payload.appKey}, {payloadPoliciesText(payload)}};
    if (withQuiz)
        if (auto quiz = PollingManager::shared()->lastQuizEntityReceived()) arguments.push_back({quiz->toJSON()});
    arguments.push_back({payload.showDialog ? "true" : "false", false});
    return arguments;
}
} // namespace

std::string NativePayload::scriptStringLiteral(const std::string& text) {
    std::string out = "'";
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        switch (c) {
        case '\\': out += "\\\\"; continue;
        case '\'': out += "\\'"; continue;
        case '\n': out += "\\n"; continue;
        case '\r': out += "\\r"; continue;
        default: break;
        }
        // U+2028 and U+2029 end a line inside a script literal.
        if (c == 0xE2 && i + 2 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0x80 &&
            (static_cast<unsigned char>(text[i + 2]) == 0xA8 || static_cast<unsigned char>(text[i + 2]) == 0xA9)) {
            out += static_cast<unsigned char>(text[i + 2]) == 0xA8 ? "\\u2028" : "\\u2029";
            i += 2;
            continue;
        }
        if (c < 0x20 || c == 0x7F) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
            out += escaped;
            continue;
        }
        out += static_cast<char>(c);
    }
    out += "'";
    return out;
}

std::string NativePayload::buildJSEvent() const {
    return payloadScript("fromClientSetPayload", payloadArguments(*this, false), false);
}

std::string NativePayload::buildJSEventWithQuiz() const {
    return payloadScript("fromClientSetPayloadWithQuiz", payloadArguments(*this, true), false);
}

std::string NativePayload::buildJSEventWithQuizFullscreen() const {
    return payloadScript("fromClientSetPayloadWithQuizFullscreen", payloadArguments(*this, true), false);
}

std::string NativePayload::maskedJSEvent() const {
    return payloadScript("fromClientSetPayload", payloadArguments(*this, false), true);
}

std::string NativePayload::maskedJSEventWithQuiz() const {
    return payloadScript("fromClientSetPayloadWithQuiz", payloadArguments(*this, true), true);
}

std::string NativePayload::maskedJSEventWithQuizFullscreen() const {
    return payloadScript("fromClientSetPayloadWithQuizFullscreen", payloadArguments(*this, true), true);
}

std::optional<std::map<std::string, ContestPolicyPayload>> NativePayload::parsePolicies() const {
    auto stored = PolicyManager::shared()->retrievePolicies();
    if (!stored || !stored->isObject()) return std::nullopt;
    std::map<std::string, ContestPolicyPayload> policies;
    for (const auto& [key, value] : *stored->asObject()) {
        const std::string* text = value.asString();
        if (!text) continue;
        auto policy = ContestPolicyPayload::fromJSON(*text);
        if (policy.isSuccess()) policies.emplace(key, std::move(policy).value());
    }
    return policies;
}

} // namespace kavelta
