// The members of an object value: ordered-map answers from a sorted vector, and the parser's
// object building (sorted once per set of keys, reused for the next records) checked
// against the values nlohmann's own reader gives.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>
#include <vector>

#include "Platform/Foundation/JsonNlohmann.hpp"
#include "Platform/Foundation/JsonParser.hpp"
#include "Platform/Foundation/Value.hpp"

using fnd::Value;

namespace {

std::vector<std::string> keysOf(const Value::Object& o) {
    std::vector<std::string> keys;
    for (const auto& [k, v] : o) keys.push_back(k);
    return keys;
}

} // namespace

TEST(SortedMembers, KeepsKeysInByteOrderOnceEach) {
    Value::Object o;
    o["zeta"] = 1;
    o["Zeta"] = 2;
    o["\xc3\xa8ta"] = 3; // a byte above 0x7f sorts after every ASCII key
    o["alfa"] = 4;
    o["al"] = 5;
    EXPECT_TRUE(o.emplace("alfa", 40).second == false);
    EXPECT_EQ(o.at("alfa"), Value(4)); // emplace keeps the first value
    EXPECT_TRUE(o.insert_or_assign("al", 50).second == false);
    EXPECT_EQ(o.at("al"), Value(50));
    EXPECT_EQ(keysOf(o), (std::vector<std::string>{"Zeta", "al", "alfa", "zeta", "\xc3\xa8ta"}));

    EXPECT_EQ(o.count("zeta"), 1u);
    EXPECT_EQ(o.find("zet"), o.end());
    EXPECT_THROW(o.at("missing"), std::out_of_range);
    EXPECT_EQ(o.erase("zeta"), 1u);
    EXPECT_EQ(o.erase("zeta"), 0u);
    EXPECT_EQ(o.size(), 4u);
    EXPECT_TRUE(o["new"].isNull()); // [] adds a null member, as a map does
    EXPECT_EQ(o.size(), 5u);
}

TEST(SortedMembers, ListsKeepTheFirstOfAKeyAndCompareWhateverTheOrderOfAdding) {
    Value::Object listed{{"b", 1}, {"a", 2}, {"b", 3}};
    EXPECT_EQ(keysOf(listed), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(listed.at("b"), Value(1));

    Value::Object added;
    added.emplace("a", 2);
    added.emplace("b", 1);
    EXPECT_EQ(Value(listed), Value(added));
    added["b"] = 9;
    EXPECT_FALSE(Value(listed) == Value(added));
}

TEST(SortedMembers, ParsedObjectsMatchAnotherReader) {
    // Records repeating one key order, alternating with an optional key, in another order,
    // with a key twice, with as many keys but other names, and nested at several depths.
    const char* texts[] = {
        R"([{"b":1,"a":2},{"b":3,"a":4},{"a":5,"b":6},{"b":7,"a":8,"b":9},{"b":10,"c":11}])",
        (R"([{"id":1,"n":"x","note":"y"},{"id":2,"n":"z"},{"id":3,"n":"w"},{"id":4,"n":"v","note":"u"},)"
         R"({"n":"t","id":5}])"),
        R"({"data":[{"k":{"z":1,"y":2}},{"k":{"z":3,"y":4,"z":5}},{"k":{"y":6,"x":7}}],"k":{"y":0,"z":0}})",
        R"([{"a":1,"a":2,"a":3},{"a":4,"a":5,"a":6},{"a":7,"b":8,"a":9},{},{"":1,"\u0000k":2}])",
        R"([[{"q":1,"p":2}],[{"q":3,"p":4}],{"q":5,"p":[{"q":6,"p":7}]}])",
    };
    for (const char* text : texts) {
        auto parsed = fnd::json::parse(text);
        auto reference = fnd::json::fromNlohmann(nlohmann::json::parse(text));
        ASSERT_TRUE(parsed.isSuccess()) << text;
        ASSERT_TRUE(reference.isSuccess()) << text;
        EXPECT_EQ(parsed.value(), reference.value()) << text << "\n" << parsed.value().dump();
    }
    auto first = fnd::json::parse(texts[0]).value();
    EXPECT_EQ((*first.asArray())[3], Value(Value::Object{{"a", 8}, {"b", 9}}));
}
