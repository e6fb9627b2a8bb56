// Typed names and messages: bytes that are no UTF-8, control characters and
// names that show nothing are told apart from text that reads as typed.
#include <gtest/gtest.h>

#include <string>

#include "Core/Helper/Text/TypedText.hpp"

using drovo::TypedTextFault;
using drovo::typedTextFault;
using drovo::TypedTextKind;

TEST(TypedText, TellsTheFaultOfANameOrAMessage) {
    struct Case {
        std::string text;
        TypedTextFault name, message;
    } cases[] = {
        {"Demo FC", TypedTextFault::none, TypedTextFault::none},
        {"Atl\xc3\xa9tico \xe2\x9a\xbd \xf0\x9f\x8f\x86", TypedTextFault::none, TypedTextFault::none},
        {"", TypedTextFault::none, TypedTextFault::none},
        // No UTF-8: a stray byte, a cut sequence, an overlong one, a surrogate, past U+10FFFF.
        {"Demo \xff FC", TypedTextFault::notText, TypedTextFault::notText},
        {"Demo \xc3", TypedTextFault::notText, TypedTextFault::notText},
        {"\xc0\xaf", TypedTextFault::notText, TypedTextFault::notText},
        {"\xed\xa0\x80", TypedTextFault::notText, TypedTextFault::notText},
        {"\xf4\x90\x80\x80", TypedTextFault::notText, TypedTextFault::notText},
        // Control characters; a message keeps its line breaks and tabs.
        {std::string("Demo\x01"
                     "FC"),
         TypedTextFault::controlCharacters, TypedTextFault::controlCharacters},
        {"Demo\x1b[31mFC", TypedTextFault::controlCharacters, TypedTextFault::controlCharacters},
        {"Demo\x7f", TypedTextFault::controlCharacters, TypedTextFault::controlCharacters},
        {"Demo\xc2\x85"
         "FC",
         TypedTextFault::controlCharacters, TypedTextFault::controlCharacters},
        {"riga uno\nriga due\tfine", TypedTextFault::controlCharacters, TypedTextFault::none},
        {std::string("a\0b", 3), TypedTextFault::controlCharacters, TypedTextFault::controlCharacters},
        // Nothing that shows: spaces, zero-width characters, joiners, marks, fillers.
        {"   ", TypedTextFault::onlyInvisible, TypedTextFault::none},
        {"\xe2\x80\x8b\xe2\x80\x8c\xe2\x80\x8d", TypedTextFault::onlyInvisible, TypedTextFault::none},
        {"\xef\xbb\xbf\xe2\x81\xa0\xc2\xa0\xe3\x80\x80", TypedTextFault::onlyInvisible, TypedTextFault::none},
        {"\xe2\x80\x8e\xe2\x80\x8f\xe3\x85\xa4", TypedTextFault::onlyInvisible, TypedTextFault::none},
        {"\xe2\x80\x8b"
         "A\xe2\x80\x8b",
         TypedTextFault::none, TypedTextFault::none},
        // A name or a message whose direction is turned (embeddings,
        // overrides, isolates) reads otherwise than it is kept.
        {"Demo \xe2\x80\xae"
         "CF",
         TypedTextFault::directionOverride, TypedTextFault::directionOverride},
        {"\xe2\x80\xaa"
         "Demo\xe2\x80\xac",
         TypedTextFault::directionOverride, TypedTextFault::directionOverride},
        {"Demo\xe2\x80\xad", TypedTextFault::directionOverride, TypedTextFault::directionOverride},
        {"Demo \xe2\x80\xab"
         "FC",
         TypedTextFault::directionOverride, TypedTextFault::directionOverride},
        {"\xe2\x81\xa6"
         "Demo\xe2\x81\xa9",
         TypedTextFault::directionOverride, TypedTextFault::directionOverride},
        {"Demo \xe2\x81\xa7"
         "FC\xe2\x81\xa8",
         TypedTextFault::directionOverride, TypedTextFault::directionOverride},
        {"\xe2\x80\xae", TypedTextFault::directionOverride, TypedTextFault::directionOverride},
        // The marks that only hint a direction stay allowed beside letters.
        {"Demo\xe2\x80\x8f"
         "FC",
         TypedTextFault::none, TypedTextFault::none},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.text));
        EXPECT_EQ(typedTextFault(c.text, TypedTextKind::name), c.name);
        EXPECT_EQ(typedTextFault(c.text, TypedTextKind::message), c.message);
        // A chat nickname is held to the names' rule.
        EXPECT_EQ(typedTextFault(c.text, TypedTextKind::nickname), c.name);
    }
    // Each fault has its own sentence; none has none.
    EXPECT_TRUE(drovo::typedTextFaultText(TypedTextFault::none).empty());
    const auto notText = drovo::typedTextFaultText(TypedTextFault::notText);
    const auto control = drovo::typedTextFaultText(TypedTextFault::controlCharacters);
    const auto invisible = drovo::typedTextFaultText(TypedTextFault::onlyInvisible);
    EXPECT_FALSE(notText.empty());
    EXPECT_NE(notText, control);
    EXPECT_NE(control, invisible);
    EXPECT_NE(invisible.find("invisibili"), std::string::npos) << invisible;
    const auto turned = drovo::typedTextFaultText(TypedTextFault::directionOverride);
    EXPECT_NE(turned.find("direzione"), std::string::npos) << turned;
    // A message is told of as a message, a nickname as a nickname, a name as a name.
    EXPECT_EQ(drovo::typedTextFaultText(TypedTextFault::directionOverride, TypedTextKind::message),
              "Il messaggio non può contenere caratteri che cambiano la direzione del testo.");
    EXPECT_EQ(drovo::typedTextFaultText(TypedTextFault::directionOverride, TypedTextKind::nickname),
              "Il nome in chat non può contenere caratteri che cambiano la direzione del testo.");
    EXPECT_EQ(turned, "Il nome non può contenere caratteri che cambiano la direzione del testo.");
}
