/*
 * Exercises the JSON coding layer, which reads and writes plain structs from the field list that
 * each one returns from fields() or from a Fields specialization. The sample types cover required,
 * optional, defaulted and transient fields, nested and generic records, enums, dates and custom
 * coders. Decoding goes from text to a typed record or to an error with a code and a key path;
 * encoding goes back to text or to a Value. Strict, lenient and key-rejecting readers run on the
 * same types, so their differences show in the results.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Platform/Foundation/JsonCoding.hpp"

namespace json = fnd::json;
using fnd::Value;

namespace {

// A date type of the test's own, with the members the coding layer looks for.
struct TestDate {
    double seconds = 0; // since 2001-01-01 UTC
    double timeIntervalSinceReferenceDate() const { return seconds; }
    static TestDate fromTimeIntervalSinceReferenceDate(double s) { return TestDate{s}; }
    bool operator==(const TestDate&) const = default;
};

enum class Role { goalkeeper, defender, midfielder, forward };
// The enumerator's number is the index into the table, so both lists must keep the same order.
std::string toRaw(Role r) {
    static const char* names[] = {"P", "D", "C", "A"};
    return names[static_cast<int>(r)];
}
// Searches through toRaw, so the two directions cannot disagree. An unknown text returns false and
// leaves the output untouched, which the decoder reports as corrupt data at the field's path.
bool fromRaw(const std::string& raw, Role& out) {
    for (Role r : {Role::goalkeeper, Role::defender, Role::midfielder, Role::forward})
        if (toRaw(r) == raw) {
            out = r;
            return true;
        }
    return false;
}

enum class LeagueKind { ordinary = 0, open = 1 };
int toRaw(LeagueKind k) { return static_cast<int>(k); }
// The range is checked before the cast, so 2 is refused instead of becoming an enumerator that
// does not exist.
bool fromRaw(int raw, LeagueKind& out) {
    if (raw != 0 && raw != 1) return false;
    out = static_cast<LeagueKind>(raw);
    return true;
}

// The smallest record here: a required 32-bit number and an optional text, enough to separate
// missing, null, mistyped and out-of-range input.
struct Item {
    std::int32_t id = 0;
    std::optional<std::string> note;
    static constexpr auto fields() { return std::tuple{json::required("id", &Item::id), json::optional("note", &Item::note)}; }
};

struct Page {
    std::string title;
    std::vector<Item> items;
    static constexpr auto fields() {
        return std::tuple{json::required("title", &Page::title), json::required("items", &Page::items)};
    }
};

struct ErrorMessage {
    std::string id;
    std::string description;
    // The JSON key differs from the member's name, and error paths use the JSON key: a missing
    // text is reported as "descrizione".
    static constexpr auto fields() {
        return std::tuple{json::required("id", &ErrorMessage::id), json::required("descrizione", &ErrorMessage::description)};
    }
};

// The envelope shape the back-end answers with, generic over its payload.
template <class Payload>
struct Envelope {
    // Optional, so a reply without a payload still decodes, and under the lenient reader a broken
    // payload is dropped here.
    std::optional<Payload> data;
    double state = -1;
    bool success = false;
    std::string token;
    bool update = false;
    std::vector<ErrorMessage> errorMessages;
    // No field is required, so an empty object is a valid envelope with state -1 and empty texts
    // and lists.
    static constexpr auto fields() {
        return std::tuple{
            json::optional("data", &Envelope::data),        json::defaulted("state", &Envelope::state),
            json::defaulted("success", &Envelope::success), json::defaulted("token", &Envelope::token),
            json::defaulted("update", &Envelope::update),   json::defaulted("error_msgs", &Envelope::errorMessages)};
    }
};

// One member for each integer width tested and for both floating types, all defaulted, so a test
// can send just the ones it is about.
struct Numbers {
    std::int8_t i8 = 0;
    std::uint8_t u8 = 0;
    std::int32_t i32 = 0;
    std::uint32_t u32 = 0;
    std::int64_t i64 = 0;
    std::uint64_t u64 = 0;
    float f = 0;
    double d = 0;
    static constexpr auto fields() {
        return std::tuple{json::defaulted("i8", &Numbers::i8),   json::defaulted("u8", &Numbers::u8),
                          json::defaulted("i32", &Numbers::i32), json::defaulted("u32", &Numbers::u32),
                          json::defaulted("i64", &Numbers::i64), json::defaulted("u64", &Numbers::u64),
                          json::defaulted("f", &Numbers::f),     json::defaulted("d", &Numbers::d)};
    }
};

// Brings together the kinds of member the layer has to support: enums over text and number, dates
// with two strategies, a map, a free JSON value and a list with empty places.
struct Profile {
    std::int64_t id = 0;
    std::string name;
    bool active = false;
    Role role = Role::goalkeeper;
    std::optional<LeagueKind> kind;
    std::optional<TestDate> born;
    TestDate joined;
    std::map<std::string, int> scores;
    Value extra;
    std::vector<std::optional<int>> marks;
    // Transient, so it keeps 7 whatever the JSON holds; equality and description still include it.
    int localOnly = 7;
    static constexpr auto fields() {
        return std::tuple{json::required("id", &Profile::id),
                          json::required("name", &Profile::name),
                          json::defaulted("active", &Profile::active),
                          json::required("role", &Profile::role),
                          json::optional("kind", &Profile::kind),
                          json::optional("born", &Profile::born),
                          json::required("joined", &Profile::joined).dates(json::DateStrategy::millisecondsSince1970),
                          json::defaulted("scores", &Profile::scores),
                          json::defaulted("extra", &Profile::extra),
                          json::defaulted("marks", &Profile::marks),
                          json::transient("localOnly", &Profile::localOnly)};
    }
};

// Initial values and declared defaults differ on purpose, so a test can tell which was used. After
// a null or absent key, state becomes -1 and mark "-", while token, declared without a default,
// keeps "initial".
struct Defaults {
    double state = 0;
    std::string token = "initial";
    std::string mark = "initial";
    // Starts non-empty, so that an empty list after decoding proves emptyValue replaced the
    // initial content.
    std::vector<std::int64_t> marks = {7};
    static constexpr auto fields() {
        return std::tuple{json::defaulted("state", &Defaults::state, -1), json::defaulted("token", &Defaults::token),
                          json::defaulted("mark", &Defaults::mark, "-"),
                          json::defaulted("marks", &Defaults::marks, json::emptyValue)};
    }
};

struct Check {
    // Not read from JSON. It starts at 5 and didDecode sets it to 0, so a 0 shows that the hook
    // ran.
    std::int64_t id = 5;
    std::vector<std::string> platforms;
    static constexpr auto fields() {
        return std::tuple{json::transient("id", &Check::id), json::required("platforms", &Check::platforms)};
    }
    // Keeps only this platform's entries, as the record's readers expect.
    void didDecode() {
        // The comparison is case sensitive, so "ios" is removed while "IOS" and "ALL" stay.
        std::erase_if(platforms, [](const std::string& p) { return p != "IOS" && p != "ALL"; });
        id = 0;
    }
};

// A type that cannot carry its description is described from outside.
struct Outside {
    int a = 0;
};
} // namespace
template <>
struct fnd::json::Fields<Outside> {
    // A specialization of a template in fnd::json cannot be declared inside the unnamed namespace,
    // which is why that namespace is closed before it and reopened after.
    static constexpr auto get() { return std::tuple{json::required("a", &Outside::a)}; }
};
namespace {

// A coder of the test's own: a flag sent as the texts "1" / "0".
struct FlagAsText {
    // Accepts the two texts and nothing else. For other input it returns the result of
    // typeMismatch, so a real flag such as true fails too.
    bool decode(const Value& v, bool& out, json::Decoder& d) const {
        if (auto s = v.asString(); s && (*s == "1" || *s == "0")) {
            out = *s == "1";
            return true;
        }
        return d.typeMismatch("\"0\" or \"1\"", v);
    }
    void encode(bool x, json::Encoder& e) const { e.writeString(x ? "1" : "0"); }
};

struct Settings {
    bool push = false;
    std::optional<bool> mail;
    static constexpr auto fields() {
        // The coder works on a plain bool; the same one serves the optional member, where the
        // field handles absence.
        return std::tuple{json::required("push", &Settings::push).with(FlagAsText{}),
                          json::optional("mail", &Settings::mail).with(FlagAsText{})};
    }
};

std::string pathOf(const fnd::Error& e) {
    auto it = e.userInfo().find(json::codingPathKey);
    return it != e.userInfo().end() && it->second.asString() ? *it->second.asString() : "<none>";
}

// Reads the detail meant for the log, with the same marker when the entry is missing.
std::string detailOf(const fnd::Error& e) {
    auto it = e.userInfo().find(json::debugDescriptionKey);
    return it != e.userInfo().end() && it->second.asString() ? *it->second.asString() : "<none>";
}

} // namespace

// Each row: JSON of an `Item`, whether it decodes, and for failures the code and the path.
struct ItemCase {
    const char* json;
    bool ok;
    long code;
    const char* path;
};

TEST(JsonDecoding, StrictReaderAppliesTheValueRules) {
    // 2147483648 is one above the largest 32-bit integer. 1099511627776 is 2 to the 40th, whose
    // low 32 bits are zero, so a plain narrowing would turn it into 0 without an error. A missing
    // and a null id share the not-found code, while a wrong type or range is corrupt data.
    const ItemCase cases[] = {
        {R"({"id": 3})", true, 0, ""},
        {R"({"id": 3.0})", true, 0, ""},
        {R"({"id": -2147483648})", true, 0, ""},
        {R"({"id": 3, "note": null})", true, 0, ""},
        {R"({"id": 3, "unknown": [1, 2]})", true, 0, ""},
        {R"({})", false, json::decodingNotFoundCode, "id"},
        {R"({"id": null})", false, json::decodingNotFoundCode, "id"},
        {R"({"id": 3.5})", false, json::decodingCorruptCode, "id"},
        {R"({"id": "3"})", false, json::decodingCorruptCode, "id"},
        {R"({"id": true})", false, json::decodingCorruptCode, "id"},
        {R"({"id": 1099511627776})", false, json::decodingCorruptCode, "id"},
        {R"({"id": 2147483648})", false, json::decodingCorruptCode, "id"},
        {R"({"id": 1e300})", false, json::decodingCorruptCode, "id"},
        {R"({"id": 3, "note": 5})", false, json::decodingCorruptCode, "note"},
        {R"([{"id": 3}])", false, json::decodingCorruptCode, ""},
        {R"("text")", false, json::decodingCorruptCode, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        auto r = json::decode<Item>(c.json);
        ASSERT_EQ(r.isSuccess(), c.ok);
        if (c.ok) {
            // The accepted rows hold either 3 or the smallest 32-bit integer.
            EXPECT_TRUE(r.value().id == 3 || r.value().id == INT32_MIN);
            continue;
        }
        EXPECT_EQ(r.error().domain(), "NSCocoaErrorDomain");
        EXPECT_EQ(r.error().code(), c.code);
        EXPECT_EQ(pathOf(r.error()), c.path);
        // A person reads the platform's words for the kind; the log line's detail names the path.
        EXPECT_EQ(r.error().localizedDescription(),
                  c.code == json::decodingNotFoundCode ? "Impossibile leggere i dati perch\u00e9 mancano."
                                                       : "Impossibile leggere i dati perch\u00e9 non sono nel formato corretto.");
        // An error at the root has an empty path, so there is no quoted name to look for in the
        // detail.
        if (*c.path) {
            EXPECT_NE(detailOf(r.error()).find(std::string("\"") + c.path + "\""), std::string::npos) << detailOf(r.error());
        }
    }
}

TEST(JsonDecoding, ErrorsNameTheKeyPathThroughArraysAndNesting) {
    // Array positions count from zero: in the first row the third item has no id, giving
    // data.items[2].id. A missing key is named as well, although it does not appear in the text.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"data": {"title": "t", "items": [{"id": 1}, {"id": 2}, {"note": "x"}]}, "success": true})", "data.items[2].id"},
        {R"({"data": {"title": "t", "items": [{"id": 1}, {"id": "2"}]}})", "data.items[1].id"},
        {R"({"data": {"title": 4, "items": []}})", "data.title"},
        {R"({"data": {"title": "t", "items": {}}})", "data.items"},
        {R"({"data": {"title": "t", "items": []}, "error_msgs": [{"id": "LA22"}]})", "error_msgs[0].descrizione"},
        {R"({"state": "1"})", "state"},
        {R"({"success": 1})", "success"},
    };
    for (const auto& [text, path] : cases) {
        SCOPED_TRACE(text);
        auto r = json::decode<Envelope<Page>>(text);
        ASSERT_TRUE(r.isFailure());
        EXPECT_EQ(pathOf(r.error()), path);
        EXPECT_NE(detailOf(r.error()).find(std::string("\"") + path + "\""), std::string::npos) << detailOf(r.error());
    }
}

TEST(JsonDecoding, AbsentOrNullOptionalsAndDefaultsReadAsNone) {
    auto empty = json::decode<Envelope<Page>>("{}");
    ASSERT_TRUE(empty.isSuccess());
    EXPECT_FALSE(empty.value().data.has_value());
    EXPECT_EQ(empty.value().state, -1);
    EXPECT_FALSE(empty.value().success);
    EXPECT_TRUE(empty.value().errorMessages.empty());

    // An explicit null is treated like an absent key: the optional stays empty and defaulted
    // fields keep their fallback.
    auto nulls = json::decode<Envelope<Page>>(R"({"data": null, "state": null, "token": null, "error_msgs": null})");
    ASSERT_TRUE(nulls.isSuccess());
    EXPECT_FALSE(nulls.value().data.has_value());
    EXPECT_EQ(nulls.value().state, -1);
    EXPECT_EQ(nulls.value().token, "");

    // A given default replaces the initial value; without one the initial value stays.
    auto d = json::decode<Defaults>(R"({"state": null})");
    ASSERT_TRUE(d.isSuccess());
    EXPECT_EQ(d.value().state, -1);
    EXPECT_EQ(d.value().token, "initial");
    EXPECT_EQ(d.value().mark, "-");
    EXPECT_TRUE(d.value().marks.empty());

    // Given values replace the defaults; under the lenient reader a mistyped value reads as
    // the default, or as the initial value where there is none.
    auto given = json::decode<Defaults>(R"({"state": 2, "token": "t", "mark": "m", "marks": [1, 2]})");
    ASSERT_TRUE(given.isSuccess());
    EXPECT_EQ(given.value().state, 2);
    EXPECT_EQ(given.value().token, "t");
    EXPECT_EQ(given.value().mark, "m");
    EXPECT_EQ(given.value().marks, (std::vector<std::int64_t>{1, 2}));
    // One bad element spoils the list as a whole: [1, "x"] falls back to the empty default and
    // does not keep the 1.
    auto mistyped =
        json::decode<Defaults>(R"({"state": "x", "token": 1, "mark": 3, "marks": [1, "x"]})", json::ReaderOptions::lenient());
    ASSERT_TRUE(mistyped.isSuccess());
    EXPECT_EQ(mistyped.value().state, -1);
    EXPECT_EQ(mistyped.value().token, "initial");
    EXPECT_EQ(mistyped.value().mark, "-");
    EXPECT_TRUE(mistyped.value().marks.empty());
    // The strict reader does not fall back on a wrong type; defaults there cover absent and null
    // values alone.
    auto strict = json::decode<Defaults>(R"({"mark": 3})");
    ASSERT_TRUE(strict.isFailure());
    EXPECT_EQ(pathOf(strict.error()), "mark");
}

TEST(JsonDecoding, RejectUnknownKeysReaderNamesTheKey) {
    const char* text = R"({"data": {"title": "t", "items": [{"id": 1, "colour": "red"}]}})";
    ASSERT_TRUE(json::decode<Envelope<Page>>(text).isSuccess());
    // The same text decodes with the default options just above, so the unknown key is the sole
    // cause of this failure.
    auto r = json::decode<Envelope<Page>>(text, json::ReaderOptions::rejectingUnknownKeys());
    ASSERT_TRUE(r.isFailure());
    EXPECT_EQ(r.error().code(), json::decodingCorruptCode);
    EXPECT_EQ(pathOf(r.error()), "data.items[0].colour");
    // Declared keys, also null or absent ones, are not unknown.
    EXPECT_TRUE(
        json::decode<Envelope<Page>>(R"({"data": null, "token": "x"})", json::ReaderOptions::rejectingUnknownKeys()).isSuccess());
    // A transient field is not part of the JSON, so its name is unknown there.
    EXPECT_TRUE(json::decode<Check>(R"({"platforms": [], "id": 3})", json::ReaderOptions::rejectingUnknownKeys()).isFailure());
}

TEST(JsonDecoding, LenientReaderDropsMistypedOptionalsButNotRequiredValues) {
    auto lenient = json::ReaderOptions::lenient();
    auto r = json::decode<Item>(R"({"id": 4, "note": 12})", lenient);
    ASSERT_TRUE(r.isSuccess());
    EXPECT_EQ(r.value().id, 4);
    EXPECT_FALSE(r.value().note.has_value());

    // Two faults are absorbed separately: the mistyped state falls back to -1, and the payload
    // without a title is left out whole, while success is still read.
    auto env = json::decode<Envelope<Page>>(R"({"state": "x", "success": true, "data": {"items": []}})", lenient);
    ASSERT_TRUE(env.isSuccess());
    EXPECT_EQ(env.value().state, -1);
    EXPECT_TRUE(env.value().success);
    EXPECT_FALSE(env.value().data.has_value()); // the payload lacked its required title

    // The required id has no optional around it to absorb the fault, so even the lenient reader
    // fails.
    auto bad = json::decode<Item>(R"({"id": "4"})", lenient);
    ASSERT_TRUE(bad.isFailure());
    EXPECT_EQ(pathOf(bad.error()), "id");
}

TEST(JsonDecoding, IntegerWidthsAreRangeChecked) {
    struct Case {
        const char* json;
        bool ok;
    };
    // The rows sit on both sides of the limits. 1e19 is below 2 to the 64th, about 1.84e19, and
    // fits u64, while 2e19 does not. 1e300 is a valid double but beyond the range of a float.
    // Texts and flags are refused for numbers.
    const Case cases[] = {
        {R"({"i8": 127, "u8": 255})", true},
        {R"({"i8": -128, "u8": 0})", true},
        {R"({"i8": 128})", false},
        {R"({"u8": -1})", false},
        {R"({"u8": 256})", false},
        {R"({"i32": 2147483647, "u32": 4294967295})", true},
        {R"({"u32": 4294967296})", false},
        {R"({"i64": -9223372036854775808, "u64": 9223372036854775807})", true},
        {R"({"i64": 9223372036854775808})", false},
        {R"({"u64": -1})", false},
        {R"({"u64": 1e19})", true},
        {R"({"u64": 2e19})", false},
        {R"({"i64": 4.0e15})", true},
        {R"({"f": 1e300})", false},
        {R"({"f": 2.5, "d": 7})", true},
        {R"({"d": "7"})", false},
        {R"({"d": false})", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(json::decode<Numbers>(c.json).isSuccess(), c.ok);
    }
    // Integers beyond the signed 64-bit range travel as doubles (the value type holds signed
    // integers), so an unsigned 64-bit member reads them only when they are exact.
    auto big = json::decode<Numbers>(R"({"i64": -9223372036854775808, "u64": 9223372036854775807, "f": 2.5})");
    ASSERT_TRUE(big.isSuccess());
    EXPECT_EQ(big.value().i64, INT64_MIN);
    EXPECT_EQ(big.value().u64, static_cast<std::uint64_t>(INT64_MAX));
    // The number is 2 to the 63rd, one past the signed range but exact as a double, so the
    // unsigned member gets it unchanged.
    EXPECT_EQ(json::decode<Numbers>(R"({"u64": 9223372036854775808})").value().u64, 9223372036854775808ull);
    EXPECT_EQ(big.value().f, 2.5f);
}

TEST(JsonDecoding, EnumsDatesMapsAnyValueAndCustomCoders) {
    // Every field has a value, localOnly included, to show that the transient one is ignored and
    // not refused by the default reader.
    const char* text = R"({"id": 9, "name": "Rossi", "role": "C", "kind": 1, "born": 600000000.5,
        "joined": 1600000000000, "scores": {"a": 1, "b": 2}, "extra": {"x": [1, null]}, "marks": [1, null, 3],
        "localOnly": 99})";
    auto r = json::decode<Profile>(text);
    ASSERT_TRUE(r.isSuccess()) << r.error().localizedDescription();
    const Profile& p = r.value();
    EXPECT_EQ(p.role, Role::midfielder);
    EXPECT_EQ(p.kind, LeagueKind::open);
    ASSERT_TRUE(p.born.has_value());
    // This field names no strategy, so the number is taken as seconds since 2001.
    EXPECT_DOUBLE_EQ(p.born->seconds, 600000000.5);
    // This field reads milliseconds since 1970: 1600000000000 becomes 1600000000 seconds, less
    // 978307200 for the distance to 2001.
    EXPECT_DOUBLE_EQ(p.joined.seconds, 1600000000.0 - 978307200.0);
    EXPECT_EQ(p.scores, (std::map<std::string, int>{{"a", 1}, {"b", 2}}));
    EXPECT_EQ(p.extra, Value(Value::Object{{"x", Value::Array{1, nullptr}}}));
    // A null inside the list keeps its place as an empty element and does not shorten the list.
    EXPECT_EQ(p.marks, (std::vector<std::optional<int>>{1, std::nullopt, 3}));
    EXPECT_EQ(p.localOnly, 7); // transient: not read from JSON

    // The required fields are present with valid values apart from the role, so the error can come
    // from nowhere else. The next cases follow the same plan.
    auto badRole = json::decode<Profile>(R"({"id": 1, "name": "n", "role": "X", "joined": 0})");
    ASSERT_TRUE(badRole.isFailure());
    EXPECT_EQ(badRole.error().code(), json::decodingCorruptCode);
    EXPECT_EQ(pathOf(badRole.error()), "role");
    auto badKind = json::decode<Profile>(R"({"id": 1, "name": "n", "role": "P", "joined": 0, "kind": 2})");
    ASSERT_TRUE(badKind.isFailure());
    EXPECT_EQ(pathOf(badKind.error()), "kind");
    auto textDate = json::decode<Profile>(R"({"id": 1, "name": "n", "role": "P", "joined": "2020-01-01"})");
    ASSERT_TRUE(textDate.isFailure());
    EXPECT_EQ(pathOf(textDate.error()), "joined");
    // Map entries appear in the path by key, after a dot, unlike list positions in brackets.
    auto badMark = json::decode<Profile>(R"({"id": 1, "name": "n", "role": "P", "joined": 0, "scores": {"a": "1"}})");
    ASSERT_TRUE(badMark.isFailure());
    EXPECT_EQ(pathOf(badMark.error()), "scores.a");

    auto s = json::decode<Settings>(R"({"push": "1", "mail": "0"})");
    ASSERT_TRUE(s.isSuccess());
    EXPECT_TRUE(s.value().push);
    EXPECT_EQ(s.value().mail, false);
    // The custom coder takes the place of the usual flag reading, so a JSON true no longer counts.
    EXPECT_TRUE(json::decode<Settings>(R"({"push": true})").isFailure());
    EXPECT_EQ(json::encode(s.value()).value(), R"({"push":"1","mail":"0"})");
}

TEST(JsonDecoding, DateStrategiesOfReaderAndWriter) {
    // A type local to a function can carry its own field list too, since that needs a static
    // member function and no specialization.
    struct Stamp {
        TestDate at;
        static constexpr auto fields() { return std::tuple{json::required("at", &Stamp::at)}; }
    };
    // 2020-09-13T12:26:40Z: 1600000000 s after 1970, 621692800 s after 2001.
    const double since2001 = 1600000000.0 - 978307200.0;

    auto seconds = json::decode<Stamp>(R"({"at": 621692800})");
    ASSERT_TRUE(seconds.isSuccess());
    EXPECT_DOUBLE_EQ(seconds.value().at.seconds, since2001);

    // The same instant as above, but the strategy comes from the reader's options instead of the
    // default.
    auto ms = json::decode<Stamp>(R"({"at": 1600000000000})",
                                  json::ReaderOptions().withDates(json::DateStrategy::millisecondsSince1970));
    ASSERT_TRUE(ms.isSuccess());
    EXPECT_DOUBLE_EQ(ms.value().at.seconds, since2001);

    Stamp st{TestDate{since2001}};
    EXPECT_EQ(json::encode(st).value(), R"({"at":621692800})");
    EXPECT_EQ(json::encode(st, json::WriterOptions().withDates(json::DateStrategy::millisecondsSince1970)).value(),
              R"({"at":1600000000000})");
    // A field's own strategy wins over the writer's.
    Profile p;
    p.joined = TestDate{since2001};
    // The writer is left at its default of seconds since 2001, yet joined comes out in
    // milliseconds because its field says so.
    auto v = json::encodeValue(p);
    ASSERT_TRUE(v.isSuccess());
    EXPECT_EQ(*v.value().find("joined"), Value(1600000000000LL));
}

TEST(JsonDecoding, DescriptionFromOutsideTheType) {
    // 2.0 has no fraction, so it reads as the integer 2 and is written back below without a
    // decimal point.
    auto r = json::decode<std::vector<Outside>>(R"([{"a": 1}, {"a": 2.0}])");
    ASSERT_TRUE(r.isSuccess());
    EXPECT_EQ(r.value()[1].a, 2);
    EXPECT_EQ(json::encode(r.value()).value(), R"([{"a":1},{"a":2}])");
    auto bad = json::decode<std::vector<Outside>>(R"([{"a": 1}, {}])");
    ASSERT_TRUE(bad.isFailure());
    // With a list at the root the path starts with the index and no leading dot.
    EXPECT_EQ(pathOf(bad.error()), "[1].a");
}

TEST(JsonDecoding, DidDecodeRunsAfterTheFields) {
    // The filter runs once the list has been read; an earlier run would find it empty and leave
    // all four entries.
    auto r = json::decode<Check>(R"({"platforms": ["IOS", "AND", "ALL", "ios"]})");
    ASSERT_TRUE(r.isSuccess());
    EXPECT_EQ(r.value().platforms, (std::vector<std::string>{"IOS", "ALL"}));
    EXPECT_EQ(r.value().id, 0);
}

TEST(JsonEncoding, WritersOmitAbsentOptionalsAndOrderKeys) {
    Envelope<Page> env;
    env.success = true;
    env.state = 2.5;
    // Field order, no "data" key at all when there is no payload.
    EXPECT_EQ(json::encode(env).value(), R"({"state":2.5,"success":true,"token":"","update":false,"error_msgs":[]})");
    // Sorting goes by key text, so error_msgs comes first although its field is declared last.
    EXPECT_EQ(json::encode(env, json::WriterOptions::sortedKeys()).value(),
              R"({"error_msgs":[],"state":2.5,"success":true,"token":"","update":false})");
    // With this option the absent payload is written as null, in its declared place.
    EXPECT_EQ(json::encode(env, json::WriterOptions().writingNullForAbsent()).value(),
              R"({"data":null,"state":2.5,"success":true,"token":"","update":false,"error_msgs":[]})");

    Item item{4, std::nullopt};
    EXPECT_EQ(json::encode(item).value(), R"({"id":4})");
    // The dictionary follows the same rule as the text: the absent note has no key.
    EXPECT_EQ(json::asDictionary(item), (Value::Object{{"id", 4}}));
    item.note = "n\"q\n";
    EXPECT_EQ(json::encode(item).value(), R"({"id":4,"note":"n\"q\n"})");

    // Whole doubles are written without a fraction, as the platform writes them.
    Numbers n;
    n.d = 3.0;
    // 0.1f is slightly more than 0.1 as a double. The writer has to print the short float form and
    // not the digits of the widened value.
    n.f = 0.1f;
    EXPECT_EQ(json::encode(n, json::WriterOptions::sortedKeys()).value(),
              R"({"d":3,"f":0.1,"i32":0,"i64":0,"i8":0,"u32":0,"u64":0,"u8":0})");
    // The largest unsigned value exceeds the signed 64-bit range, so the text output must not pass
    // it through a signed integer.
    n.u64 = UINT64_MAX;
    EXPECT_NE(json::encode(n).value().find("18446744073709551615"), std::string::npos);
}

TEST(JsonEncoding, NonFiniteNumbersFailWithThePath) {
    Envelope<Numbers> env;
    env.data = Numbers{};
    // JSON has no form for infinity, so encoding fails and names the member instead of writing
    // something a reader would refuse.
    env.data->d = std::numeric_limits<double>::infinity();
    auto r = json::encode(env);
    ASSERT_TRUE(r.isFailure());
    EXPECT_EQ(r.error().code(), json::encodingInvalidCode);
    EXPECT_EQ(pathOf(r.error()), "data.d");
    EXPECT_TRUE(json::encodeValue(env).isFailure());
    EXPECT_TRUE(json::encode(env, json::WriterOptions::sortedKeys()).isFailure());
    // This call returns a plain dictionary with no room for an error, so a failure shows as an
    // empty one.
    EXPECT_TRUE(json::asDictionary(env).empty());

    // Also inside a member that holds any JSON.
    Profile p;
    // The not-a-number sits inside a free JSON value, so the check has to go down into its
    // elements; the path gives index 1.
    p.extra = Value(Value::Array{1, std::numeric_limits<double>::quiet_NaN()});
    auto v = json::encodeValue(p);
    ASSERT_TRUE(v.isFailure());
    EXPECT_EQ(pathOf(v.error()), "extra[1]");
}

TEST(JsonEncoding, AsDictionaryGivesObjectsOnlyAndNestedMaps) {
    Page page{"t", {Item{1, "a"}, Item{2, std::nullopt}}};
    auto dict = json::asDictionary(page);
    EXPECT_EQ(dict, (Value::Object{{"title", "t"},
                                   {"items", Value::Array{Value::Object{{"id", 1}, {"note", "a"}}, Value::Object{{"id", 2}}}}}));
    // Lists, numbers and texts are not JSON objects, so they give an empty dictionary.
    EXPECT_TRUE(json::asDictionary(std::vector<int>{1, 2}).empty());
    EXPECT_TRUE(json::asDictionary(3).empty());
    EXPECT_TRUE(json::asDictionary(std::string("text")).empty());
}

TEST(JsonCoding, NestedGenericRecordRoundTrips) {
    // Two levels of the generic envelope with a list between them, so the codec has to work
    // through its own template types.
    Envelope<std::vector<Envelope<Page>>> outer;
    outer.success = true;
    outer.token = "tok";
    outer.errorMessages = {ErrorMessage{"LA22", "Profilo aggiornato"}};
    Envelope<Page> inner;
    inner.data = Page{"Serie A", {Item{1, "è"}, Item{-7, std::nullopt}}};
    inner.state = 1700000000;
    // The second element has no payload, so the round trip covers an absent optional beside a
    // filled one.
    outer.data = std::vector<Envelope<Page>>{inner, Envelope<Page>{}};

    // Key order and the handling of absent values differ between the three writers, but reading
    // back must give an equal record each time.
    for (auto options :
         {json::WriterOptions::fieldOrdered(), json::WriterOptions::sortedKeys(), json::WriterOptions().writingNullForAbsent()}) {
        auto text = json::encode(outer, options);
        ASSERT_TRUE(text.isSuccess());
        // The key-rejecting reader also proves that the writer puts out declared keys alone.
        auto back =
            json::decode<Envelope<std::vector<Envelope<Page>>>>(text.value(), json::ReaderOptions::rejectingUnknownKeys());
        ASSERT_TRUE(back.isSuccess()) << back.error().localizedDescription();
        EXPECT_TRUE(json::equal(back.value(), outer)) << json::describe(back.value());
        auto value = json::encodeValue(outer, options);
        ASSERT_TRUE(value.isSuccess());
        // The same trip through a Value, without any text in between.
        auto fromValue = json::decodeValue<Envelope<std::vector<Envelope<Page>>>>(value.value());
        ASSERT_TRUE(fromValue.isSuccess());
        EXPECT_TRUE(json::equal(fromValue.value(), outer));
    }

    // The change is made in a copy, three records down, where the note was absent. Equality has to
    // reach that depth to see it.
    auto changed = outer;
    (*changed.data)[0].data->items[1].note = "x";
    EXPECT_FALSE(json::equal(changed, outer));
}

TEST(JsonCoding, EqualityAndDescriptionCoverEveryField) {
    Profile a;
    a.id = 3;
    a.name = "Rossi";
    a.role = Role::forward;
    a.marks = {1, std::nullopt};
    Profile b = a;
    EXPECT_TRUE(json::equal(a, b));
    // The JSON of both records is the same, so comparing encoded text would miss this difference.
    b.localOnly = 8; // transient fields are part of equality
    EXPECT_FALSE(json::equal(a, b));
    b = a;
    b.born = TestDate{1};
    EXPECT_FALSE(json::equal(a, b));

    // Absent optionals read as none and the role as its raw text. The transient field appears here
    // although it is left out of JSON.
    EXPECT_EQ(json::describe(a), R"({id: 3, name: "Rossi", active: false, role: "A", kind: none, born: none, joined: date(0), )"
                                 R"(scores: {}, extra: null, marks: [1, none], localOnly: 7})");

    std::vector<std::string> names;
    // Visits the fields in declared order and includes the transient one, which makes eleven.
    json::forEachField<Profile>([&](const auto& f) { names.emplace_back(f.key); });
    EXPECT_EQ(names.size(), 11u);
    EXPECT_EQ(names.front(), "id");
    EXPECT_EQ(names.back(), "localOnly");
}

// Replies of the wrong shape, as the network layer decodes them (the strict
// reader, and the lenient one beside it), into records nested three deep: each
// is that reply's decoding error, with the path where the shape breaks.
TEST(JsonDecoding, RepliesOfTheWrongShapeFailAsErrors) {
    using Reply = Envelope<std::vector<Envelope<Page>>>;
    // Ten thousand open brackets exceed the nesting the parser accepts, so the text must come back
    // as an error and not exhaust the stack.
    const std::string deep = std::string(10000, '[') + std::string(10000, ']');
    // 5 << 20 is 5,242,880 characters.
    const std::string huge = std::string(5 << 20, 'a');
    struct Case {
        const char* name;
        std::string text;
        long code;
        const char* path;          // nullptr: the text is not JSON at all
        bool lenientDrops = false; // the break is inside an optional member
    };
    // Rows without a path fail while the text is parsed: 1e400 is too large for a double, whereas
    // 1e19 parses and then fails at its 32-bit member with a path. The null rows carry the
    // not-found code, the others the corrupt code. Errors at the root or in the text itself are
    // not marked as droppable, because no optional or defaulted member encloses them.
    const std::vector<Case> cases = {
        {"an array for the object", R"([{"data": []}])", json::decodingCorruptCode, ""},
        {"an object for the list", R"({"data": {"data": {}}})", json::decodingCorruptCode, "data", true},
        {"an array for a nested record", R"({"data": [{"data": [3, "t"]}]})", json::decodingCorruptCode, "data[0].data", true},
        {"a text for a number", R"({"data": [{"data": {"title": "t", "items": [{"id": "7"}]}}]})", json::decodingCorruptCode,
         "data[0].data.items[0].id", true},
        {"a text for a flag", R"({"success": "true"})", json::decodingCorruptCode, "success", true},
        {"null for a required record", R"({"data": [{"data": {"title": "t", "items": [null]}}]})", json::decodingNotFoundCode,
         "data[0].data.items[0]", true},
        {"null for the whole reply", "null", json::decodingNotFoundCode, ""},
        {"a number for the whole reply", "7", json::decodingCorruptCode, ""},
        {"1e400 for a number", R"({"state": 1e400})", json::decodingCorruptCode, nullptr},
        {"1e400 deep inside", R"({"data": [{"data": {"title": "t", "items": [{"id": 1e400}]}}]})", json::decodingCorruptCode,
         nullptr},
        {"a number too large for its member", R"({"data": [{"data": {"title": "t", "items": [{"id": 1e19}]}}]})",
         json::decodingCorruptCode, "data[0].data.items[0].id", true},
        {"an array 10,000 deep", deep, json::decodingCorruptCode, nullptr},
        {"an array 10,000 deep for a member", R"({"data": [{"data": {"title": )" + deep + "}}]}", json::decodingCorruptCode,
         nullptr},
        {"a 5 MB text for a number", R"({"data": [{"data": {"title": "t", "items": [{"id": ")" + huge + R"("}]}}]})",
         json::decodingCorruptCode, "data[0].data.items[0].id", true},
        {"a 5 MB text for the list", R"({"data": ")" + huge + R"("})", json::decodingCorruptCode, "data", true},
        {"a cut body", R"({"data": [{"data": {"title": "t", "items": [{"id": 1}, {"id)", json::decodingCorruptCode, nullptr},
        {"an empty body", "", json::decodingCorruptCode, nullptr},
    };
    for (const auto& options : {json::ReaderOptions::strict(), json::ReaderOptions::lenient()}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (options.mode == json::ReaderOptions::Mode::strict ? " (strict)" : " (lenient)"));
            auto r = json::decode<Reply>(c.text, options);
            if (options.mode == json::ReaderOptions::Mode::lenient && c.lenientDrops) {
                // The lenient reader leaves the nearest optional around the break out, whole.
                ASSERT_TRUE(r.isSuccess());
                const auto& data = r.value().data;
                // Where the fault sits decides what is lost. A bad item id costs the inner
                // payload, so the list keeps one envelope without data; an object in place of the
                // list costs the whole outer payload. In the row with the text for a flag there
                // was no payload to begin with.
                EXPECT_TRUE(!data || (data->size() == 1 && !(*data)[0].data));
                // Holds for the droppable rows because none sends a valid success flag, so it
                // stays at its initial false.
                EXPECT_FALSE(r.value().success);
                continue;
            }
            ASSERT_TRUE(r.isFailure());
            EXPECT_EQ(r.error().domain(), "NSCocoaErrorDomain");
            EXPECT_EQ(r.error().code(), c.code);
            if (c.path) {
                EXPECT_EQ(pathOf(r.error()), c.path);
            } else {
                // A parsing failure has no key path to compare, but it still has to explain itself
                // in the detail.
                EXPECT_NE(detailOf(r.error()), "<none>");
            }
        }
    }

    // Every cut of a sound reply fails the same way, wherever it falls.
    const std::string sound =
        R"({"data": [{"data": {"title": "Serie A", "items": [{"id": 1, "note": "capitano"}, {"id": 2}]}, "success": true}],)"
        R"( "state": 1, "token": "t", "error_msgs": [{"id": "LA22", "descrizione": "Nome gi\u00e0 usato"}]})";
    // Guards the loop below: if the full text did not decode, the failures of its cuts would prove
    // nothing.
    ASSERT_TRUE(json::decode<Reply>(sound).isSuccess());
    for (std::size_t length = 0; length < sound.size(); ++length) {
        auto r = json::decode<Reply>(std::string_view(sound).substr(0, length));
        ASSERT_TRUE(r.isFailure()) << length;
        EXPECT_EQ(r.error().code(), json::decodingCorruptCode) << length;
    }
    // A long text where a text belongs is no fault of the shape.
    auto longName = json::decode<Reply>(R"({"data": [{"data": {"title": ")" + huge + R"(", "items": []}}]})");
    ASSERT_TRUE(longName.isSuccess());
    // The title arrives at full length, so size alone is no reason for refusal or shortening.
    EXPECT_EQ((*longName.value().data)[0].data->title.size(), huge.size());
}
