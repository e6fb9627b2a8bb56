/*
 * Fixes by example how JSON text becomes a Value and back again: which texts json::parse takes,
 * what they read as, and the words and byte position of the error when it refuses one. The parsing
 * tests mostly walk tables of texts, naming the row with SCOPED_TRACE so that a failure points at
 * its input. Malformed texts go through json::decode as well as json::parse, since the two report
 * separate code constants but carry the same detail under debugDescriptionKey. The last two tests
 * cover json::write, whose output must parse back to an equal Value, and the conversion to and
 * from nlohmann::json.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>

#include "Platform/Foundation/JsonCoding.hpp"
#include "Platform/Foundation/JsonNlohmann.hpp"
#include "Platform/Foundation/JsonParser.hpp"
#include "Platform/Foundation/JsonTextEncoder.hpp"

namespace json = fnd::json;
using fnd::Value;

namespace {
// The parser's own words for a failure, kept for the logs.
std::string parserDetailOf(const fnd::Error& error) {
    // A missing key and a value that is not a string both end as an empty string. A search for
    // expected words then simply finds nothing and the expectation fails, instead of a null
    // pointer being read.
    auto it = error.userInfo().find(json::debugDescriptionKey);
    const auto* text = it == error.userInfo().end() ? nullptr : it->second.asString();
    return text ? *text : std::string();
}
} // namespace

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
        // ASSERT leaves the whole test on a failure, so value() is not asked of a failed result;
        // the rows after it are then not tried.
        ASSERT_TRUE(r.isSuccess()) << r.error().localizedDescription();
        EXPECT_EQ(r.value(), expected);
    }
    // Top-level scalars decode into plain types too.
    EXPECT_EQ(json::decode<int>("3").value(), 3);
    EXPECT_EQ(json::decode<std::string>("\"x\"").value(), "x");
    EXPECT_EQ(json::decode<std::vector<std::string>>("[\"a\",\"b\"]").value().size(), 2u);
}

TEST(JsonParser, MalformedTextGivesAClearError) {
    // These are plain C strings, which end at their first NUL; texts with NUL bytes inside need
    // the std::string table of MalformedTextsKeepTheirErrors.
    const char* cases[] = {
        "",    "   ",   "{",           "{\"a\": }",    "[1, 2,]",        "{'a': 1}",
        "tru", "01",    "1 2",         "{\"a\": 1} x", "\"unterminated", "\"bad \xff byte\"",
        "NaN", "1e400", "\"\\ud800\"",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        auto r = json::parse(text);
        ASSERT_TRUE(r.isFailure());
        EXPECT_EQ(r.error().domain(), "NSCocoaErrorDomain");
        EXPECT_EQ(r.error().code(), json::parseCorruptCode);
        EXPECT_EQ(r.error().localizedDescription(), "Impossibile leggere i dati perch\u00e9 non sono nel formato corretto.");
        EXPECT_TRUE(r.error().userInfo().count(json::debugDescriptionKey)) << "the detail stays for the logs";

        // The int asked for plays no part in the outcome. Even a row such as "{\"a\": }", which
        // could not become an int anyway, has to fail as corrupt data and not as a mismatch of
        // types.
        auto d = json::decode<int>(text);
        ASSERT_TRUE(d.isFailure());
        EXPECT_EQ(d.error().code(), json::decodingCorruptCode);
    }
    auto r = json::parse("{\"a\": }");
    // The detail is streamed as well, so a failed search prints the words that were really there.
    EXPECT_NE(parserDetailOf(r.error()).find("unexpected '}'"), std::string::npos) << parserDetailOf(r.error());
}

TEST(JsonParser, DeepNestingIsRefusedNotACrash) {
    // The brackets are never closed, so this text is also truncated. Finding "nesting" in the
    // detail shows that the depth limit stopped the reader before it came to the end of the input.
    std::string deep(100000, '[');
    auto r = json::parse(deep);
    ASSERT_TRUE(r.isFailure());
    EXPECT_NE(parserDetailOf(r.error()).find("nesting"), std::string::npos);

    // The limit is inclusive: exactly maxDepth arrays inside one another still parse, and one more
    // is refused, as the deep nesting rows further down check.
    std::string ok = std::string(json::maxDepth, '[') + std::string(json::maxDepth, ']');
    EXPECT_TRUE(json::parse(ok).isSuccess());
}

namespace {
// A person reads the platform's words for data in the wrong format; the detail is for the logs.
std::string notJsonDescription(const std::string&) {
    // The argument is ignored because the same sentence stands for whatever detail is passed; only
    // the userInfo entry tells one malformed text from another.
    return "Impossibile leggere i dati perch\u00e9 non sono nel formato corretto.";
}
} // namespace

// Each text with the detail of its error, word for word and with its byte position, as
// the reader has always written them; decoding the same text fails with the same words.
TEST(JsonParser, MalformedTextsKeepTheirErrors) {
    const std::pair<std::string, std::string> cases[] = {
        // truncated
        {"{\"a\": [1, 2",
         "parse error at line 1, column 12: syntax error while parsing array - unexpected end of input; expected ']' (byte 12)"},
        {"[1, 2,",
         "parse error at line 1, column 7: syntax error while parsing value - unexpected end of input; expected '[', '{', or a "
         "literal (byte 7)"},
        {"{\"a\"",
         "parse error at line 1, column 5: syntax error while parsing object separator - unexpected end of input; expected ':' "
         "(byte 5)"},
        {"\"abc",
         "parse error at line 1, column 5: syntax error while parsing value - invalid string: missing closing quote; last read: "
         "'\"abc' (byte 5)"},
        {"tru", "parse error at line 1, column 4: syntax error while parsing value - invalid literal; last read: 'tru' (byte 4)"},
        {"1.",
         "parse error at line 1, column 3: syntax error while parsing value - invalid number; expected digit after '.'; last "
         "read: '1.' (byte 3)"},
        {"\"\\u12\"",
         "parse error at line 1, column 6: syntax error while parsing value - invalid string: '\\u' must be followed by 4 hex "
         "digits; last read: '\"\\u12\"' (byte 6)"},
        // trailing content
        {"{\"a\": 1} x",
         "parse error at line 1, column 10: syntax error while parsing value - invalid literal; last read: '1} x'; expected end "
         "of input (byte 10)"},
        {"1 2",
         "parse error at line 1, column 3: syntax error while parsing value - unexpected number literal; expected end of input "
         "(byte 3)"},
        {"[1]]",
         "parse error at line 1, column 4: syntax error while parsing value - unexpected ']'; expected end of input (byte 4)"},
        {"\"a\" \"b\"",
         "parse error at line 1, column 7: syntax error while parsing value - unexpected string literal; expected end of input "
         "(byte 7)"},
        // NUL bytes inside the value
        {std::string("[1,\0 2]", 7),
         "parse error at line 1, column 4: syntax error while parsing value - unexpected end of input; expected '[', '{', or a "
         "literal (byte 4)"},
        {std::string("\"a\0b\"", 5),
         "parse error at line 1, column 3: syntax error while parsing value - invalid string: control character U+0000 (NUL) "
         "must be escaped to \\u0000; last read: '\"a<U+0000>' (byte 3)"},
        {std::string("\0", 1),
         "parse error at line 1, column 1: syntax error while parsing value - unexpected end of input; expected '[', '{', or a "
         "literal (byte 1)"},
        // lone surrogates
        {"\"\\ud800\"",
         "parse error at line 1, column 8: syntax error while parsing value - invalid string: surrogate U+D800..U+DBFF must be "
         "followed by U+DC00..U+DFFF; last read: '\"\\ud800\"' (byte 8)"},
        {"\"\\udc00\"",
         "parse error at line 1, column 7: syntax error while parsing value - invalid string: surrogate U+DC00..U+DFFF must "
         "follow U+D800..U+DBFF; last read: '\"\\udc00' (byte 7)"},
        {"\"\\ud800\\u0041\"",
         "parse error at line 1, column 13: syntax error while parsing value - invalid string: surrogate U+D800..U+DBFF must be "
         "followed by U+DC00..U+DFFF; last read: '\"\\ud800\\u0041' (byte 13)"},
        // numbers beyond a double
        {"1e400", "number overflow parsing '1e400' (byte 5)"},
        {"-1e400", "number overflow parsing '-1e400' (byte 6)"},
        {"[1.8e308]", "number overflow parsing '1.8e308' (byte 8)"},
        // ill-formed UTF-8
        {"\"bad \xff byte\"",
         "parse error at line 1, column 6: syntax error while parsing value - invalid string: ill-formed UTF-8 byte; last read: "
         "'\"bad \xff"
         "' (byte 6)"},
        {"\"\xc0\xaf\"",
         "parse error at line 1, column 2: syntax error while parsing value - invalid string: ill-formed UTF-8 byte; last read: "
         "'\"\xc0"
         "' (byte 2)"},
        {"\"\xed\xa0\x80\"",
         "parse error at line 1, column 3: syntax error while parsing value - invalid string: ill-formed UTF-8 byte; last read: "
         "'\"\xed"
         "\xa0"
         "' (byte 3)"},
        {"\"\xe2\x82\"",
         "parse error at line 1, column 4: syntax error while parsing value - invalid string: ill-formed UTF-8 byte; last read: "
         "'\"\xe2"
         "\x82"
         "\"' (byte 4)"},
        {"\xff",
         "parse error at line 1, column 1: syntax error while parsing value - invalid literal; last read: '\xff"
         "' (byte 1)"},
        // not JSON's grammar
        {"\"a\tb\"",
         "parse error at line 1, column 3: syntax error while parsing value - invalid string: control character U+0009 (HT) must "
         "be escaped to \\u0009 or \\t; last read: '\"a<U+0009>' (byte 3)"},
        {"01",
         "parse error at line 1, column 2: syntax error while parsing value - unexpected number literal; expected end of input "
         "(byte 2)"},
        {"+1", "parse error at line 1, column 1: syntax error while parsing value - invalid literal; last read: '+' (byte 1)"},
        {"NaN", "parse error at line 1, column 1: syntax error while parsing value - invalid literal; last read: 'N' (byte 1)"},
        {"[1,]",
         "parse error at line 1, column 4: syntax error while parsing value - unexpected ']'; expected '[', '{', or a literal "
         "(byte 4)"},
        {"{\"a\":1,}",
         "parse error at line 1, column 8: syntax error while parsing object key - unexpected '}'; expected string literal (byte "
         "8)"},
        {"{\"a\" 1}",
         "parse error at line 1, column 6: syntax error while parsing object separator - unexpected number literal; expected ':' "
         "(byte 6)"},
        {"\"\\x\"",
         "parse error at line 1, column 3: syntax error while parsing value - invalid string: forbidden character after "
         "backslash; last read: '\"\\x' (byte 3)"},
        {"truex",
         "parse error at line 1, column 5: syntax error while parsing value - invalid literal; last read: 'truex'; expected end "
         "of input (byte 5)"},
        {"\f1",
         "parse error at line 1, column 1: syntax error while parsing value - invalid literal; last read: '<U+000C>' (byte 1)"},
        // any bytes after the top-level value, a NUL among them
        {std::string("123\0", 4),
         "parse error at line 1, column 4: syntax error while parsing value - unexpected NUL byte; expected end of input (byte "
         "4)"},
        {std::string("123\0 456", 8),
         "parse error at line 1, column 4: syntax error while parsing value - unexpected NUL byte; expected end of input (byte "
         "4)"},
        {std::string("{}\0\0", 4),
         "parse error at line 1, column 3: syntax error while parsing value - unexpected NUL byte; expected end of input (byte "
         "3)"},
        {std::string("{\n\"a\": [1]}\n\0", 13),
         "parse error at line 3, column 1: syntax error while parsing value - unexpected NUL byte; expected end of input (byte "
         "13)"},
        // deep nesting
        {std::string(json::maxDepth + 1, '[') + std::string(json::maxDepth + 1, ']'), "nesting deeper than 512 levels"},
        {[] {
             // Objects count towards the same limit as arrays. The loop includes i == maxDepth, so
             // it opens maxDepth + 1 objects, matching the closing braces below; the 1 gives the
             // innermost key a value, so that depth is the only thing wrong with the text.
             std::string deep;
             for (std::size_t i = 0; i <= json::maxDepth; ++i) deep += "{\"a\":";
             return deep + "1" + std::string(json::maxDepth + 1, '}');
         }(),
         "nesting deeper than 512 levels"},
    };
    for (const auto& [text, detail] : cases) {
        // The deep nesting rows grow with maxDepth, so only the first 40 bytes go into the trace.
        SCOPED_TRACE(text.substr(0, 40));
        auto r = json::parse(text);
        ASSERT_TRUE(r.isFailure());
        EXPECT_EQ(r.error().domain(), "NSCocoaErrorDomain");
        EXPECT_EQ(r.error().code(), json::parseCorruptCode);
        // The whole detail is compared, position included, so a change of wording in the reader
        // shows up here. at() throws when the key is absent, which ends the test as a failure.
        EXPECT_EQ(r.error().userInfo().at(json::debugDescriptionKey), Value(detail));
        EXPECT_EQ(r.error().localizedDescription(), notJsonDescription(detail));

        // Decoding into Value itself asks for no particular type, which leaves the malformed text
        // as the reason for the failure.
        auto d = json::decode<Value>(text);
        ASSERT_TRUE(d.isFailure());
        EXPECT_EQ(d.error().code(), json::decodingCorruptCode);
        EXPECT_EQ(d.error().localizedDescription(), notJsonDescription(detail));
        EXPECT_EQ(d.error().userInfo().at(json::debugDescriptionKey), Value(detail));
    }
}

// Texts at the edges of the grammar that have always been read, and what they read as.
TEST(JsonParser, EdgeTextsKeepTheirValues) {
    // Integers stay integers up to the limits of 64 signed bits and become doubles one step
    // beyond. -9223372036854775809 rounds to -2^63 as a double, while -9223372036854775808 has the
    // same magnitude and is still an integer. A number too small for a double, such as 1e-400,
    // becomes 0.0, whereas 1e400 is an error. In the last row b is given twice with another key
    // between, and the later object replaces the 1.
    const std::pair<std::string, Value> cases[] = {
        {"123456789012345678901234567890", Value(1.2345678901234568e+29)}, // beyond 64 bits: a double
        {"18446744073709551616", Value(18446744073709551616.0)},
        {"-9223372036854775809", Value(-9223372036854775808.0)},
        {"-9223372036854775808", Value(static_cast<long long>(std::numeric_limits<std::int64_t>::min()))},
        {"9223372036854775807", Value(static_cast<long long>(std::numeric_limits<std::int64_t>::max()))},
        {"1e-400", Value(0.0)},
        {"-0", Value(0)},
        {"1E2", Value(100.0)},
        {"\xEF\xBB\xBF[1]", Value(Value::Array{1})}, // a byte order mark
        {"\"a\\u0000b\"", Value(std::string("a\0b", 3))},
        {"{\"b\": 1, \"a\": [true, null], \"b\": {\"c\": \"x\"}, \"\": -2.5}",
         Value(Value::Object{{"", -2.5}, {"a", Value::Array{true, nullptr}}, {"b", Value::Object{{"c", "x"}}}})},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        auto r = json::parse(text);
        ASSERT_TRUE(r.isSuccess()) << r.error().localizedDescription();
        EXPECT_EQ(r.value(), expected);
    }
    // Negative zero stands apart from the table because -0.0 == 0.0: an equality check would pass
    // even if the sign were lost, so the sign bit is read instead.
    auto negativeZero = json::parse("-0.0");
    ASSERT_TRUE(negativeZero.isSuccess());
    // asDouble() is dereferenced next, so the type has to be settled with an ASSERT first. Without
    // a fraction, -0 reads as the integer 0 in the table above.
    ASSERT_TRUE(negativeZero.value().isDouble());
    EXPECT_TRUE(std::signbit(*negativeZero.value().asDouble()));
}

// Large texts take another road through the reader than small ones; the answers are the same.
TEST(JsonParser, HugeStringsReadWholeOrFailAtTheirEnd) {
    // 5u << 20 is 5,242,880 characters.
    const std::string body(5u << 20, 'x');
    auto whole = json::parse("[\"" + body + "\", 1]");
    ASSERT_TRUE(whole.isSuccess());
    EXPECT_EQ(*whole.value().asArray()->at(0).asString(), body);

    auto open = json::parse("\"" + body);
    ASSERT_TRUE(open.isFailure());
    const std::string detail = *open.error().userInfo().at(json::debugDescriptionKey).asString();
    // The text is the opening quote and the body, 5,242,881 bytes, and the missing quote is
    // noticed one past the end: body.size() + 2 = 5,242,882.
    const std::string at = std::to_string(body.size() + 2);
    // rfind with position 0 can match only at the very start, so this checks a prefix without
    // searching through megabytes of detail.
    EXPECT_EQ(detail.rfind("parse error at line 1, column " + at +
                               ": syntax error while parsing value - invalid string: missing closing quote; last read: '\"xxx",
                           0),
              0u);
    // The detail quotes the unfinished string uncut. Three of its x's belong to the prefix checked
    // above, and the remaining body.size() - 3 must stand right before the position.
    EXPECT_TRUE(detail.ends_with(std::string(body.size() - 3, 'x') + "' (byte " + at + ")"));

    // The string itself is complete here, so the NUL counts as content after the value and not as
    // the end of input. The length of 1 is needed, since "\0" alone would make an empty string.
    auto trailing = json::parse("\"" + body + "\"" + std::string("\0", 1));
    ASSERT_TRUE(trailing.isFailure());
    EXPECT_NE(parserDetailOf(trailing.error()).find("unexpected NUL byte"), std::string::npos);
}

TEST(JsonWriter, WritesSortedCompactTextThatParsesBack) {
    Value v(Value::Object{
        {"b", Value::Array{1, 2.5, true, nullptr}}, {"a", Value::Object{{"z", "\u00e8\"\\\x01"}, {"y", -3}}}, {"c", 1e300}});
    auto text = json::write(v);
    ASSERT_TRUE(text.isSuccess());
    EXPECT_EQ(text.value(), R"({"a":{"y":-3,"z":"è\"\\\u0001"},"b":[1,2.5,true,null],"c":1e+300})");
    // Equality after the round trip also covers the escapes: what the writer escaped, the parser
    // has to turn back into the same bytes.
    EXPECT_EQ(json::parse(text.value()).value(), v);

    // Ill-formed UTF-8 is replaced so the output stays valid JSON.
    auto bad =
        json::write(Value(std::string("a\xff"
                                      "b")));
    // One bad byte becomes one U+FFFD, which is EF BF BD in UTF-8. The literals are split because
    // a hex escape swallows the hex digits that follow it, and b is one: \xBDb would not be the
    // byte BD and a letter.
    EXPECT_EQ(bad.value(),
              "\"a\xEF\xBF\xBD"
              "b\"");
    // JSON has no number for NaN, so the writer fails instead of putting out text that no parser
    // would take.
    EXPECT_TRUE(json::write(Value(std::numeric_limits<double>::quiet_NaN())).isFailure());
}

TEST(JsonNlohmann, ConvertsBothWays) {
    // nlohmann keeps 18446744073709551615 as an unsigned 64-bit integer. It does not fit a signed
    // one, so it has to arrive as a double, just as it does when json::parse reads the same
    // digits.
    auto j = nlohmann::json::parse(R"({"a": [1, -2, 2.5, "x", null, false], "u": 18446744073709551615})");
    auto v = json::fromNlohmann(j);
    ASSERT_TRUE(v.isSuccess());
    EXPECT_EQ(*v.value().find("a"), Value(Value::Array{1, -2, 2.5, "x", nullptr, false}));
    EXPECT_TRUE(v.value().find("u")->isDouble());
    auto back = json::toNlohmann(*v.value().find("a"));
    EXPECT_EQ(back, j["a"]);

    nlohmann::json nan = std::numeric_limits<double>::quiet_NaN();
    // nlohmann reads these braces as {"x": [NaN]}: a list of pairs that start with a string
    // becomes an object, and {nan} an array of one. The value is built in code because JSON text
    // cannot spell NaN.
    nlohmann::json wrapped = {{"x", {nan}}};
    auto r = json::fromNlohmann(wrapped);
    ASSERT_TRUE(r.isFailure());
    // The path leads to the offending value from the top: the key x, then the zero-based index of
    // the element in its array.
    EXPECT_EQ(r.error().userInfo().at(json::codingPathKey), Value("x[0]"));
}
