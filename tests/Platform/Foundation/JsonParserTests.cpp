#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "Platform/Foundation/JsonCoding.hpp"
#include "Platform/Foundation/JsonNlohmann.hpp"
#include "Platform/Foundation/JsonParser.hpp"
#include "Platform/Foundation/JsonTextEncoder.hpp"

namespace json = fnd::json;
using fnd::Value;

TEST(JsonParser, AcceptsAnyTopLevelValue) {
    const std::pair<const char*, Value> cases[] = {
        {"3", Value(3)},
        {"-0.5", Value(-0.5)},
        {"3.0", Value(3.0)},
        {"\"text\"", Value("text")},
        {"true", Value(true)},
        {"null", Value()},
        {"[1]", Value(Value::Array{1})},
        {" {\"a\": {\"b\": []}} ", Value(Value::Object{{"a", Value::Object{{"b", Value::Array{}}}}})},
        {"\"\\u00e8\\ud83d\\ude00\"", Value("\u00e8\U0001F600")},
        {"18446744073709551615", Value(18446744073709551615.0)},
        {"{\"k\": 1, \"k\": 2}", Value(Value::Object{{"k", 2}})},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        auto r = json::parse(text);
        ASSERT_TRUE(r.isSuccess()) << r.error().localizedDescription();
        EXPECT_EQ(r.value(), expected);
    }
    // Top-level scalars decode into plain types too.
    EXPECT_EQ(json::decode<int>("3").value(), 3);
    EXPECT_EQ(json::decode<std::string>("\"x\"").value(), "x");
    EXPECT_EQ(json::decode<std::vector<std::string>>("[\"a\",\"b\"]").value().size(), 2u);
}

TEST(JsonParser, MalformedTextGivesAClearError) {
    const char* cases[] = {
        "",
        "   ",
        "{",
        "{\"a\": }",
        "[1, 2,]",
        "{'a': 1}",
        "tru",
        "01",
        "1 2",
        "{\"a\": 1} x",
        "\"unterminated",
        "\"bad \xff byte\"",
        "NaN",
        "1e400",
        "\"\\ud800\"",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        auto r = json::parse(text);
        ASSERT_TRUE(r.isFailure());
        EXPECT_EQ(r.error().domain(), "NSCocoaErrorDomain");
        EXPECT_EQ(r.error().code(), json::parseCorruptCode);
        EXPECT_NE(r.error().localizedDescription().find("isn\u2019t valid JSON"), std::string::npos)
            << r.error().localizedDescription();

        auto d = json::decode<int>(text);
        ASSERT_TRUE(d.isFailure());
        EXPECT_EQ(d.error().code(), json::decodingCorruptCode);
    }
    auto r = json::parse("{\"a\": }");
    EXPECT_NE(r.error().localizedDescription().find("unexpected '}'"), std::string::npos)
        << r.error().localizedDescription();
}

TEST(JsonParser, DeepNestingIsRefusedNotACrash) {
    std::string deep(100000, '[');
    auto r = json::parse(deep);
    ASSERT_TRUE(r.isFailure());
    EXPECT_NE(r.error().localizedDescription().find("nesting"), std::string::npos);

    std::string ok = std::string(json::maxDepth, '[') + std::string(json::maxDepth, ']');
    EXPECT_TRUE(json::parse(ok).isSuccess());
}

TEST(JsonWriter, WritesSortedCompactTextThatParsesBack) {
    Value v(Value::Object{{"b", Value::Array{1, 2.5, true, nullptr}},
                          {"a", Value::Object{{"z", "\u00e8\"\\\x01"}, {"y", -3}}},
                          {"c", 1e300}});
    auto text = json::write(v);
    ASSERT_TRUE(text.isSuccess());
    EXPECT_EQ(text.value(), R"({"a":{"y":-3,"z":"è\"\\\u0001"},"b":[1,2.5,true,null],"c":1e+300})");
    EXPECT_EQ(json::parse(text.value()).value(), v);

    // Ill-formed UTF-8 is replaced so the output stays valid JSON.
    auto bad = json::write(Value(std::string("a\xff" "b")));
    EXPECT_EQ(bad.value(), "\"a\xEF\xBF\xBD" "b\"");
    EXPECT_TRUE(json::write(Value(std::numeric_limits<double>::quiet_NaN())).isFailure());
}

TEST(JsonNlohmann, ConvertsBothWays) {
    auto j = nlohmann::json::parse(R"({"a": [1, -2, 2.5, "x", null, false], "u": 18446744073709551615})");
    auto v = json::fromNlohmann(j);
    ASSERT_TRUE(v.isSuccess());
    EXPECT_EQ(*v.value().find("a"), Value(Value::Array{1, -2, 2.5, "x", nullptr, false}));
    EXPECT_TRUE(v.value().find("u")->isDouble());
    auto back = json::toNlohmann(*v.value().find("a"));
    EXPECT_EQ(back, j["a"]);

    nlohmann::json nan = std::numeric_limits<double>::quiet_NaN();
    nlohmann::json wrapped = {{"x", {nan}}};
    auto r = json::fromNlohmann(wrapped);
    ASSERT_TRUE(r.isFailure());
    EXPECT_EQ(r.error().userInfo().at(json::codingPathKey), Value("x[0]"));
}
