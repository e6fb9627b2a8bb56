// The payload scripts' arguments: policies, flag and the escaping of texts.
#include <gmock/gmock.h>

#include "KaveltaSDK/NativePayload.hpp"
#include "KaveltaTestSupport.hpp"
#include "support/JsonValues.hpp"

namespace kaveltatest {
namespace {

using kavelta::NativePayload;

const char* const policyJSON =
    R"({"url":"https://b/u","contest_id":%d,"fields":{"bucket":"b","X-Amz-Algorithm":"A","X-Amz-Credential":"C","X-Amz-Date":"D","Policy":"P","X-Amz-Signature":"S"}})";

std::string policyFor(int contest) {
    char text[512];
    std::snprintf(text, sizeof text, policyJSON, contest);
    return text;
}

using Payloads = KaveltaTest;

TEST_F(Payloads, ThePoliciesArgumentHoldsTheStoredContests) {
    NativePayload payload{"t", "k", kavelta::User{}, false};
    EXPECT_FALSE(payload.parsePolicies());
    auto call = parseScriptCall(payload.buildJSEvent());
    ASSERT_TRUE(call);
    EXPECT_EQ(textArgument(*call, 3), "");

    fnd::UserDefaults::standard().set("policies", fnd::Value("not a dictionary"));
    EXPECT_FALSE(payload.parsePolicies());

    fnd::UserDefaults::standard().set("policies",
                                      fnd::Value(fnd::Value::Object{{"12", policyFor(12)}, {"15", policyFor(15)}, {"16", 3}}));
    auto parsed = payload.parsePolicies();
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->size(), 2u);
    call = parseScriptCall(payload.buildJSEvent());
    auto members = drovo::test::json(textArgument(*call, 3));
    ASSERT_TRUE(members.isObject());
    EXPECT_EQ(members.asObject()->size(), 2u);
    EXPECT_EQ(*members.find("15")->find("fields")->find("X-Amz-Signature"), fnd::Value("S"));
}

TEST_F(Payloads, TheFlagIsTheLastArgumentAsABooleanLiteral) {
    for (bool shown : {false, true}) {
        NativePayload payload{"t", "", kavelta::User{}, shown};
        auto call = parseScriptCall(payload.buildJSEvent());
        ASSERT_TRUE(call);
        ASSERT_EQ(call->arguments.size(), 5u);
        EXPECT_EQ(call->arguments[4], ScriptArgument(shown));
    }
}

TEST(PayloadLiterals, TextsReachThePageFunctionUnchanged) {
    const std::vector<std::string> texts{
        "D'Amico", "back\\slash",    "line\nbreak\rreturn", "tab\tand\x01control", "sep\u2028ara\u2029tori", "accènti è ü",
        "",        "'; alert(1); '",
    };
    for (const auto& text : texts) {
        auto literal = NativePayload::scriptStringLiteral(text);
        EXPECT_EQ(literal.find('\n'), std::string::npos) << "one line: " << text;
        auto call = parseScriptCall("javascript:(function() {f(" + literal + ");})()");
        ASSERT_TRUE(call) << literal;
        EXPECT_EQ(textArgument(*call, 0), text);
    }
}

} // namespace
} // namespace kaveltatest
