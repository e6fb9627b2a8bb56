// Decoding straight from a parsed document against decoding its Value: the same records,
// the same errors, word for word and at the same key path.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Platform/Foundation/JsonCoding.hpp"
#include "Platform/Foundation/JsonDocument.hpp"

namespace json = fnd::json;
using fnd::Value;

namespace {

// The raw strings are "P" and "A". The texts below also use "Z", which fromRaw refuses, to make a
// role fail.
enum class DocumentTestRole { goalkeeper, forward };
std::string toRaw(DocumentTestRole r) { return r == DocumentTestRole::goalkeeper ? "P" : "A"; }
// The string is checked before anything is assigned, so out keeps its old value when the result is
// false.
bool fromRaw(const std::string& raw, DocumentTestRole& out) {
    if (raw != "P" && raw != "A") return false;
    out = raw == "P" ? DocumentTestRole::goalkeeper : DocumentTestRole::forward;
    return true;
}

// A coder that only knows Values: given a node of a document it gets a Value built for it.
struct DocumentTestEvenCoder {
    // An empty result from asInteger must be ruled out before it is dereferenced, hence the order
    // of the two tests. 4 % 2 is 0 and passes; 3 % 2 is 1 and is refused. Comparing with 0 rather
    // than 1 also refuses negative odd numbers, since -3 % 2 is -1 in C++.
    bool decode(const Value& v, std::int64_t& out, json::Decoder& d) const {
        auto i = v.asInteger();
        if (!i || *i % 2 != 0) return d.dataCorrupted("Expected an even number");
        out = *i;
        return true;
    }
    void encode(std::int64_t x, json::Encoder& e) const { e.writeInteger(x); }
};

struct DocumentTestClub {
    std::string name;
    // The texts give this key as a number, as null, not at all, and as 1e10, which is beyond 32
    // bits.
    std::optional<std::int32_t> founded;
    static constexpr auto fields() {
        return std::tuple{json::required("name", &DocumentTestClub::name), json::optional("founded", &DocumentTestClub::founded)};
    }
};

// One member for each way of decoding under test: numbers, text, a raw-valued enum, a list, a map,
// nested records, a free Value and a member with its own coder. Only id, name and role are
// required, so the shortest good text holds just those three.
struct DocumentTestPlayer {
    std::int64_t id = 0;
    std::string name;
    DocumentTestRole role = DocumentTestRole::goalkeeper;
    double value = 0;
    bool injured = false;
    std::vector<std::int32_t> grades;
    std::map<std::string, int> bonus;
    std::optional<DocumentTestClub> club;
    std::vector<DocumentTestClub> past;
    Value extra;
    std::int64_t even = 0;
    // The order of this tuple decides which error is reported, so moving an entry changes what the
    // tests compare. With {"role": "Z", "name": 3, "id": 1}, id is good and name fails before role
    // is considered, though role stands first in the text.
    static constexpr auto fields() {
        return std::tuple{json::required("id", &DocumentTestPlayer::id),
                          json::required("name", &DocumentTestPlayer::name),
                          json::required("role", &DocumentTestPlayer::role),
                          json::defaulted("value", &DocumentTestPlayer::value),
                          json::defaulted("injured", &DocumentTestPlayer::injured),
                          json::defaulted("grades", &DocumentTestPlayer::grades),
                          json::defaulted("bonus", &DocumentTestPlayer::bonus),
                          json::optional("club", &DocumentTestPlayer::club),
                          json::defaulted("past", &DocumentTestPlayer::past),
                          json::defaulted("extra", &DocumentTestPlayer::extra),
                          json::defaulted("even", &DocumentTestPlayer::even).with(DocumentTestEvenCoder{})};
    }
};

// Both roads are reduced to this form so they can be compared member by member. The members of the
// side that does not apply keep their defaults: a success has code 0 and an empty description, a
// failure an empty record.
struct DocumentTestOutcome {
    bool ok = false;
    std::string record; // described, when decoded
    long code = 0;
    std::string description;
    Value path;
};

// Comparing the described text means T needs no equality operator of its own.
template <class T>
DocumentTestOutcome documentTestOutcomeOf(const fnd::Result<T>& r) {
    DocumentTestOutcome o;
    o.ok = r.isSuccess();
    if (o.ok) {
        o.record = json::describe(r.value());
    } else {
        o.code = r.error().code();
        o.description = r.error().localizedDescription();
        auto p = r.error().userInfo().find(json::codingPathKey);
        // An error without a key path leaves path as a default Value, so a path present on one
        // road and absent on the other still shows up as a difference.
        if (p != r.error().userInfo().end()) o.path = p->second;
    }
    return o;
}

// Checks agreement only: a text refused by both roads passes if code, description and path are
// equal. What the result ought to be has to be asserted by the caller.
template <class T>
void documentTestSameRoads(const std::string& text, const json::ReaderOptions& options) {
    SCOPED_TRACE(text);
    auto parsed = json::parse(text);
    // The text must be well-formed JSON, because the Value road starts from the parsed result. A
    // failed ASSERT returns from this helper alone, so the caller's loop goes on to the next text.
    ASSERT_TRUE(parsed.isSuccess()) << parsed.error().localizedDescription();
    auto fromValue = documentTestOutcomeOf(json::decodeValue<T>(parsed.value(), options));
    auto fromDocument = documentTestOutcomeOf(json::decode<T>(text, options));
    EXPECT_EQ(fromDocument.ok, fromValue.ok);
    EXPECT_EQ(fromDocument.record, fromValue.record);
    EXPECT_EQ(fromDocument.code, fromValue.code);
    EXPECT_EQ(fromDocument.description, fromValue.description);
    EXPECT_EQ(fromDocument.path, fromValue.path);
}

} // namespace

TEST(JsonDocument, DecodingFromTheDocumentMatchesDecodingTheValue) {
    const std::string whole =
        R"({"id": 7, "name": "Rossi", "role": "A", "value": 12.5, "injured": true, "grades": [6, 7, 5.0],
            "bonus": {"gol": 3, "assist": 1}, "club": {"name": "Roma", "founded": 1927},
            "past": [{"name": "Lecce"}, {"name": "Bari", "founded": null}], "extra": {"a": [1, "x", null]},
            "even": 4, "unknown": {"deep": [true]}})";
    const std::string texts[] = {
        whole,
        R"({"id": 1, "name": "A", "role": "P"})",
        // a key given twice: the last one counts, whether the first was good or bad
        R"({"id": "x", "name": "A", "role": "P", "id": 2})",
        R"({"id": 2, "name": "A", "role": "P", "id": "x"})",
        // the first failure in declaration order is the error, wherever it stands in the text
        R"({"role": "Z", "name": 3, "id": 1})",
        R"({"grades": [1, 2, "3"], "id": 1, "name": "A", "role": "P"})",
        R"({"id": 1, "name": "A", "role": "P", "past": [{"name": "Lecce"}, {"founded": 1900}]})",
        R"({"id": 1, "name": "A", "role": "P", "club": {"name": "Roma", "founded": 1e10}})",
        R"({"id": 1.5, "name": "A", "role": "P"})",
        R"({"id": 3.0, "name": "A", "role": "P", "value": 2})",
        R"({"id": 18446744073709551615, "name": "A", "role": "P"})",
        R"({"id": null, "name": "A", "role": "P"})",
        R"({"name": "A", "role": "P"})",
        // members of a map fail in key order
        R"({"id": 1, "name": "A", "role": "P", "bonus": {"z": "bad", "a": "bad too"}})",
        R"({"id": 1, "name": "A", "role": "P", "bonus": {"k": 1, "k": "bad"}})",
        // a coder of Values only, and its failure
        R"({"id": 1, "name": "A", "role": "P", "even": 3})",
        R"({"id": 1, "name": "A", "role": "P", "injured": 1})",
        R"([{"id": 1}])",
        R"("text")",
        "null",
    };
    for (const auto& text : texts) {
        documentTestSameRoads<DocumentTestPlayer>(text, json::ReaderOptions::strict());
        documentTestSameRoads<DocumentTestPlayer>(text, json::ReaderOptions::lenient());
        documentTestSameRoads<DocumentTestPlayer>(text, json::ReaderOptions::rejectingUnknownKeys());
        documentTestSameRoads<std::optional<DocumentTestPlayer>>(text, json::ReaderOptions::strict());
        // Wrapped in an array, the same record is decoded one level deeper, so a key path has to
        // account for the element as well.
        documentTestSameRoads<std::vector<DocumentTestPlayer>>("[" + text + "]", json::ReaderOptions::strict());
        // The text under test stands first but under "b", while the full record under "a" comes
        // first in key order. Text order and key order therefore differ here too.
        documentTestSameRoads<std::map<std::string, DocumentTestPlayer>>(R"({"b": )" + text + R"(, "a": )" + whole + "}",
                                                                         json::ReaderOptions::strict());
    }
    // Several unknown keys: the first in byte order is named, as a Value's members come.
    const std::string unknown = R"({"zeta": 1, "id": 1, "name": "A", "role": "P", "beta": 2, "Alpha": 3})";
    documentTestSameRoads<DocumentTestPlayer>(unknown, json::ReaderOptions::rejectingUnknownKeys());
    auto r = json::decode<DocumentTestPlayer>(unknown, json::ReaderOptions::rejectingUnknownKeys());
    ASSERT_TRUE(r.isFailure());
    // Agreement between the roads would not show which key was named, so it is stated here. 'A' is
    // byte 65, before 'b' (98) and 'z' (122), so "Alpha" wins although it is last in the text.
    EXPECT_EQ(r.error().userInfo().at(json::codingPathKey), Value("Alpha"));
}

TEST(JsonDocument, NodesReadTheDocumentAsItsValueReadsIt) {
    const std::string text =
        R"({"k": 1, "list": [1, -2, 2.5, 18446744073709551615, "x", true, null, [], {}], "k": "last", "": {}})";
    auto document = json::Document::parse(text);
    ASSERT_TRUE(document.isSuccess());
    const json::Node root = document.value().root();
    EXPECT_EQ(root.value(), nullptr); // read in place, not through a Value
    EXPECT_EQ(root.kind(), json::Node::Kind::object);
    EXPECT_EQ(root.size(), 4u); // the key given twice counts twice
    ASSERT_TRUE(root.find("k"));
    // "k" is first 1 and then "last"; find answers with the later one.
    EXPECT_EQ(root.find("k")->text(), "last");
    EXPECT_FALSE(root.find("missing"));
    // An empty key is a key like the others and can be looked up.
    EXPECT_TRUE(root.find(""));

    const json::Node list = *root.find("list");
    using K = json::Node::Kind;
    const K kinds[] = {K::integer, K::integer, K::real, K::real, K::text, K::boolean, K::null, K::array, K::object};
    auto elements = list.elements();
    json::Node e;
    std::size_t i = 0;
    while (elements.next(e)) {
        // Stops the test before kinds is read past its end, should the cursor yield too many
        // elements. Too few are caught by the size check after the loop.
        ASSERT_LT(i, std::size(kinds));
        EXPECT_EQ(e.kind(), kinds[i]) << i;
        ++i;
    }
    EXPECT_EQ(i, list.size());
    json::Node::Scalar scalars[4];
    // A fresh cursor is needed, as the first one has been run to its end.
    auto batch = list.elements();
    // Asks for just the four leading numbers, which is also the room in scalars. It is an ASSERT
    // because the entries are read straight after.
    ASSERT_EQ(batch.nextScalars(scalars, 4), 4u);
    EXPECT_EQ(scalars[1].integer, -2);
    EXPECT_EQ(scalars[2].real, 2.5);
    EXPECT_EQ(scalars[3].real, 18446744073709551615.0); // beyond 64 bits signed: a double, as in a Value

    // The whole document, and any node of it, as the Value the parser gives.
    auto parsed = json::parse(text);
    ASSERT_TRUE(parsed.isSuccess());
    EXPECT_EQ(list.toValue(), *parsed.value().find("list"));
    EXPECT_EQ(root.toValue(), parsed.value());
    // Taking the Value comes last: root and list are nodes of this document and are not used after
    // it.
    EXPECT_EQ(document.value().takeValue(), parsed.value());

    // Text simdjson refuses but the reader accepts (a byte order mark) is held as a Value.
    auto marked = json::Document::parse("\xEF\xBB\xBF[1, 2]");
    ASSERT_TRUE(marked.isSuccess());
    // The counterpart of the null check on root above: here the node does stand on a Value, yet
    // size answers in the same way.
    ASSERT_NE(marked.value().root().value(), nullptr);
    EXPECT_EQ(marked.value().root().size(), 2u);

    // Refused text gives the parser's error.
    auto bad = json::Document::parse("[1, 2");
    ASSERT_TRUE(bad.isFailure());
    EXPECT_EQ(bad.error().localizedDescription(), json::parse("[1, 2").error().localizedDescription());
}

TEST(JsonDocument, ManyDocumentsAtOnceStayReadable) {
    // Each live document keeps its own parser; documents made and dropped in turn reuse them.
    std::vector<json::Document> documents;
    // The padding grows from 0 to 4000 characters, so the documents differ in length as well as in
    // content.
    for (int i = 0; i < 5; ++i) {
        auto d = json::Document::parse("{\"n\": " + std::to_string(i) + ", \"pad\": \"" + std::string(i * 1000, 'x') + "\"}");
        ASSERT_TRUE(d.isSuccess());
        documents.push_back(std::move(d).value());
    }
    // Read only once all five exist, so a later parse that overwrote an earlier document's storage
    // would show as a wrong number.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(documents[i].root().find("n")->integer(), i);
    json::Document moved = std::move(documents[2]);
    // Destroys the other four documents and the moved-from one. The moved document must still read
    // its number and its 2 * 1000 characters of padding, so it cannot depend on the vector's
    // elements.
    documents.clear();
    EXPECT_EQ(moved.root().find("n")->integer(), 2);
    EXPECT_EQ(moved.root().find("pad")->text().size(), 2000u);
}
