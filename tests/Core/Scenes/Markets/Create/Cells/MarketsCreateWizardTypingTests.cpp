// The five number fields' typing rules and the text cell's limit, as tables
// of (text, edit) → shown text: each rule has its own corner cases.
#include <gtest/gtest.h>

#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardCells.hpp"

using namespace drovo;

namespace {

// Typing at the end of the text.
MarketsCreateTextEdit typedAtEnd(const std::string& text, const std::string& typed) { return {text.size(), 0, typed}; }
// Deleting the last byte (the keyboard's delete over an ASCII text).
MarketsCreateTextEdit deletion(const std::string& text) {
    // An empty text has no last byte: size() - 1 on an unsigned size would wrap to a huge
    // position, so the edit is one that changes nothing.
    if (text.empty()) return {0, 0, ""};
    return {text.size() - 1, 1, ""};
}

// A shown text of "" is an accepted edit that empties the field, which is different from none.
struct TypingCase {
    std::string text;
    MarketsCreateTextEdit edit;
    std::optional<std::string> shown; // none: refused, the text stays
};

} // namespace

// The edited text is read as a whole first and kept if it is in range. If not, the typed digits
// are tried alone, and if these fail too the edit is refused.
TEST(MarketsCreateWizardTyping, IntInputTakesTheTypedDigitsAloneWhenTheWholeNumberIsOutOfRange) {
    struct Case {
        std::int64_t lower, upper;
        TypingCase typing;
    };
    // In 1 to 24, "2" and 5 make 25, so "5" is left, while 23 fits. In 5 to 24, deleting from "12"
    // leaves 1, with no typed digit to fall back on, so it is refused; emptying "7" is allowed. A
    // position of 3 in a text of one byte is refused as well.
    const Case cases[] = {
        {1, 24, {"2", typedAtEnd("2", "5"), "5"}},
        {1, 24, {"2", typedAtEnd("2", "3"), "23"}},
        {1, 24, {"", typedAtEnd("", "0"), std::nullopt}},
        {5, 24, {"12", deletion("12"), std::nullopt}},
        {5, 24, {"7", deletion("7"), ""}},
        {0, 10, {"", typedAtEnd("", "x"), "0"}},
        {0, 100, {"", {0, 0, "1a2"}, "12"}},
        // Too many digits for 64 bits read as 0 when 0 is in range.
        {0, 100, {"50", {0, 2, "99999999999999999999"}, "0"}},
        {1, 100, {"50", {0, 2, "99999999999999999999"}, std::nullopt}},
        {0, 100, {"999999999999999999999", deletion("999999999999999999999"), "0"}},
        {5, 24, {"999999999999999999999", deletion("999999999999999999999"), std::nullopt}},
        {0, 100, {"5", {3, 0, "1"}, std::nullopt}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(marketsCreateIntInputTyping(c.typing.text, c.typing.edit, c.lower, c.upper), c.typing.shown)
            << c.typing.text << " + \"" << c.typing.edit.replacement << "\" in " << c.lower << "..." << c.upper;
}

TEST(MarketsCreateWizardTyping, PopupRowsShowPercentagesWithTheSignAndKeepTheirNumber) {
    struct Case {
        TypingCase typing;
        std::optional<std::int64_t> lower, upper;
        bool percent;
        std::optional<std::int64_t> value;
    };
    // The sign is not part of the number: "50%" and 7 make 507, over 100, so "7%" is shown. An
    // emptied field has no value, and a row without bounds refuses typing.
    const Case cases[] = {
        {{"50%", typedAtEnd("50%", "7"), "7%"}, 0, 100, true, 7},
        {{"10%", typedAtEnd("10%", "0"), "100%"}, 0, 100, true, 100},
        {{"8", typedAtEnd("8", "5"), "5"}, 1, 30, false, 5},
        {{"8", typedAtEnd("8", "0"), std::nullopt}, 1, 30, false, std::nullopt},
        {{"5%", {0, 2, ""}, ""}, 0, 100, true, std::nullopt},
        {{"", typedAtEnd("", "3"), std::nullopt}, std::nullopt, std::nullopt, false, std::nullopt},
        {{"1", typedAtEnd("1", "99999999999999999999"), std::nullopt}, 0, 100, true, std::nullopt},
    };
    for (const auto& c : cases) {
        auto result = marketsCreatePopupRowTyping(c.typing.text, c.typing.edit, c.lower, c.upper, c.percent);
        // Both must agree on refusal before the result is read.
        ASSERT_EQ(result.has_value(), c.typing.shown.has_value()) << c.typing.text << " + " << c.typing.edit.replacement;
        if (result) {
            EXPECT_EQ(result->text, *c.typing.shown);
            EXPECT_EQ(result->value, c.value);
        }
    }
}

TEST(MarketsCreateWizardTyping, PurchasesAvailabilityAndTeamRowsEachKeepTheirOwnBounds) {
    // Letters are dropped, and no digits at all read as 0. "007" and 1 make 0071, shown as "71".
    // With "999" and 1234 both the whole and the typed part are too large, so the edit is refused.
    const TypingCase purchases[] = {
        {"999", typedAtEnd("999", "5"), "5"},  {"12", typedAtEnd("12", "a"), "12"},
        {"", typedAtEnd("", "a"), "0"},        {"7", deletion("7"), ""},
        {"120", deletion("120"), "12"},        {"999", typedAtEnd("999", "1234"), std::nullopt},
        {"007", typedAtEnd("007", "1"), "71"},
    };
    for (const auto& c : purchases)
        EXPECT_EQ(marketsCreatePurchasesTyping(c.text, c.edit), c.shown) << "purchases " << c.text << " + " << c.edit.replacement;

    // With a maximum of 5, 45 falls back to 5, while 0 and 9 have no valid part.
    const TypingCase availability[] = {
        {"4", typedAtEnd("4", "5"), "5"},
        {"", typedAtEnd("", "0"), std::nullopt},
        {"", typedAtEnd("", "9"), std::nullopt},
        {"", typedAtEnd("", "3"), "3"},
        {"3", deletion("3"), ""},
    };
    for (const auto& c : availability)
        EXPECT_EQ(marketsCreateAvailabilityTyping(c.text, c.edit, 5), c.shown)
            << "availability " << c.text << " + " << c.edit.replacement;
    EXPECT_EQ(marketsCreateAvailabilityTyping("", typedAtEnd("", "1"), 0), std::nullopt) << "no limit accepted: nothing changes";

    // Unlike the purchases field, where deleting the only digit leaves "", a team row goes to "0".
    const TypingCase teamRows[] = {
        {"7", deletion("7"), "0"},
        {"45", deletion("45"), "4"},
        {"999", typedAtEnd("999", "5"), "5"},
        {"0", typedAtEnd("0", "x"), "0"},
    };
    for (const auto& c : teamRows)
        EXPECT_EQ(marketsCreateTeamPurchasesTyping(c.text, c.edit), c.shown)
            << "team row " << c.text << " + " << c.edit.replacement;
}

TEST(MarketsCreateWizardTyping, TheTextLimitCountsCharactersAsAPersonSeesThem) {
    const std::string twenty(20, 'a');
    // The emoji is four bytes but one character: it is refused after twenty letters and fits after
    // nineteen.
    EXPECT_FALSE(marketsCreateTextEditFits(twenty, typedAtEnd(twenty, "b"), 20));
    EXPECT_FALSE(marketsCreateTextEditFits(twenty, typedAtEnd(twenty, "\xF0\x9F\x98\x80"), 20)) << "an emoji is one more";
    const std::string nineteen(19, 'a');
    EXPECT_TRUE(marketsCreateTextEditFits(nineteen, typedAtEnd(nineteen, "\xF0\x9F\x98\x80"), 20));
    // The replaced part is taken off before counting: 20 - 5 + 5 is 20 and fits, while six new
    // letters make 21.
    EXPECT_TRUE(marketsCreateTextEditFits(twenty, {0, 5, "bcdef"}, 20)) << "a paste over a selection";
    EXPECT_FALSE(marketsCreateTextEditFits(twenty, {0, 5, "bcdefg"}, 20));
    EXPECT_TRUE(marketsCreateTextEditFits(twenty, typedAtEnd(twenty, "b"), std::nullopt));
    // Without a limit the range is still checked: 2 plus 5 goes past the three bytes of the text.
    EXPECT_FALSE(marketsCreateTextEditFits("abc", {2, 5, ""}, std::nullopt)) << "a range outside the text";
}
