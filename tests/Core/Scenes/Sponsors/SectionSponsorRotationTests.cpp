// The slot rotation and the stored configuration's reading, on a real
// database file filled through the sponsor document.
#include <gtest/gtest.h>

#include <cctype>
#include <limits>
#include <string>
#include <vector>

#include "Core/Scenes/Shared/SectionSponsor/SectionSponsorGetSponsorItemUseCase.hpp"
#include "Core/Scenes/Shared/SectionSponsor/SectionSponsorObjectValues.hpp"
#include "Core/Scenes/Shared/SectionSponsor/SectionSponsorRealmRepository.hpp"
#include "SponsorsTestSupport.hpp"

namespace drovo::test {
namespace {

using Section = SectionSponsor::Section;
using Slot = SectionSponsor::SubSection;

// Builds the JSON list of a slot with numbered tags: count 2 and prefix "x" give items tagged x0
// and x1, and count 0 gives "[]". The prefix goes in unescaped, so it must not contain quotes or
// backslashes.
std::string sponsorRotationItems(int count, const std::string& prefix = "item") {
    std::string out = "[";
    for (int i = 0; i < count; ++i) out += (i ? "," : "") + std::string(R"({"anTagView":")") + prefix + std::to_string(i) + "\"}";
    return out + "]";
}

class SectionSponsorRotation : public SponsorTest {
protected:
    // Each call goes through the use case and so moves the stored rotation on; calling it twice is
    // not the same as reading once. No value means that the slot gave no item, while "?" stands
    // for an item without a tag.
    std::optional<std::string> nextTag(Section section, Slot slot = Slot::main) {
        auto item = useCase.execute(section, slot);
        if (!item) return std::nullopt;
        return item->analyticsTag.value_or("?");
    }
    // The key is the section's raw name, an underscore and the slot's raw name, as in
    // MARKET_LIST_main. clearRotation in the base fixture removes the same keys before and after
    // every test.
    static std::optional<std::int64_t> storedPosition(const std::string& key) {
        return fnd::UserDefaults::standard().integer(key);
    }

    // The use case finds position and team sponsor by itself; the repository below takes them as
    // arguments, which lets tests ask for an exact position.
    SectionSponsorGetSponsorItemUseCase useCase;
    SectionSponsorRealmRepository repository;
};

TEST_F(SectionSponsorRotation, ThreeItemsAskedFourTimesOnAFreshInstallGiveOneTwoZeroOne) {
    ASSERT_TRUE(fetchDocument(R"([{"sectionId":"MARKET_LIST","main":)" + sponsorRotationItems(3) + "}]"));
    std::vector<std::optional<std::string>> shown;
    for (int i = 0; i < 4; ++i) shown.push_back(nextTag(Section::marketsList));
    // With nothing stored the rotation begins at item1, as if item0 had just been shown. The
    // stored number is the position last shown, so it is 1 after the fourth call and not the 2
    // that comes next.
    EXPECT_EQ(shown, (std::vector<std::optional<std::string>>{"item1", "item2", "item0", "item1"}));
    EXPECT_EQ(storedPosition("MARKET_LIST_main"), 1);
}

TEST_F(SectionSponsorRotation, OneItemComesEveryTimeAndSlotsOfOneSectionRotateApart) {
    ASSERT_TRUE(fetchDocument(R"([{"sectionId":"MATCH_DETAIL","main":)" + sponsorRotationItems(1, "m") + R"(,"extras":)" +
                              sponsorRotationItems(2, "x") + "}]"));
    EXPECT_EQ(nextTag(Section::matchDetail), "m0");
    EXPECT_EQ(nextTag(Section::matchDetail), "m0");
    EXPECT_EQ(storedPosition("MATCH_DETAIL_main"), 0);
    // The extra slot starts at x1 although main has already been asked twice, because each slot
    // keeps its position under its own key.
    EXPECT_EQ(nextTag(Section::matchDetail, Slot::extra), "x1");
    EXPECT_EQ(nextTag(Section::matchDetail, Slot::extra), "x0");
    EXPECT_FALSE(nextTag(Section::matchDetail, Slot::secondary));
    EXPECT_EQ(storedPosition("MATCH_DETAIL_secondary"), 0) << "a slot without items restarts its rotation";
}

TEST_F(SectionSponsorRotation, AShrunkConfigurationRestartsAtTheFirstItem) {
    ASSERT_TRUE(fetchDocument(R"([{"sectionId":"INFIRMARY","main":)" + sponsorRotationItems(5) + "}]"));
    // Position 4 is the last of the five items. After the list shrinks to two, the next position,
    // 5, lies outside it and becomes 0. Wrapping with 5 % 2 would give 1 and show item1, so the
    // expected item0 tells the two rules apart.
    fnd::UserDefaults::standard().set("INFIRMARY_main", fnd::Value(4));
    ASSERT_TRUE(fetchDocument(R"([{"sectionId":"INFIRMARY","main":)" + sponsorRotationItems(2) + "}]"));
    EXPECT_EQ(nextTag(Section::infirmary), "item0");
    EXPECT_EQ(storedPosition("INFIRMARY_main"), 0);
    // Adding one to this value would overflow a signed 64-bit integer, so it has to lead back to
    // position 0 instead.
    fnd::UserDefaults::standard().set("INFIRMARY_main", fnd::Value(std::numeric_limits<std::int64_t>::max()));
    EXPECT_EQ(nextTag(Section::infirmary), "item0") << "the largest position has no next one";
}

TEST_F(SectionSponsorRotation, ItemsForOneShirtSponsorGoOnlyToItsWearers) {
    ASSERT_TRUE(fetchDocument(R"([{"sectionId":"LINEUP_CREATION","main":[{"anTagView":"all"},{"anTagView":"five","sponsorId":5},
                                  {"anTagView":"seven","sponsorId":7}]}])"));
    // Asks the repository for positions 0, 1 and 2 directly and notes the position it answers with
    // next to the tag.
    auto kept = [&](std::int64_t sponsor) {
        std::vector<std::string> tags;
        for (std::int64_t i = 0; i < 3; ++i)
            if (auto answer = repository.rotatingSponsorItem(Section::setLineup, Slot::main, sponsor, i))
                tags.push_back(std::to_string(answer->first) + ":" + answer->second.analyticsTag.value_or(""));
        return tags;
    };
    // Positions count within the items left for the sponsor. Sponsor 5 keeps "all" and "five", so
    // position 2 is out of range and answers 0. Sponsor 0 keeps only "all", and every position
    // ends there.
    EXPECT_EQ(kept(5), (std::vector<std::string>{"0:all", "1:five", "0:all"}));
    EXPECT_EQ(kept(0), (std::vector<std::string>{"0:all", "0:all", "0:all"}));

    // Through the use case: the team of the stored login wears sponsor 5.
    logIn(42);
    // Needs the login stored just before, since it writes the team's id into that record.
    wearSponsor(900, 5);
    EXPECT_EQ(SectionSponsorGetSponsorItemUseCase::teamSponsorId(), 5);
    // The first call moves from 0 to 1, which is "five" in the filtered list; the second would be
    // 2 and returns to "all".
    EXPECT_EQ(nextTag(Section::setLineup), "five");
    EXPECT_EQ(nextTag(Section::setLineup), "all");
    wearSponsor(901, std::nullopt);
    EXPECT_EQ(SectionSponsorGetSponsorItemUseCase::teamSponsorId(), 0) << "a shirt without settings wears no sponsor";

    ASSERT_TRUE(fetchDocument(R"([{"sectionId":"LINEUP_CREATION","main":[{"anTagView":"seven","sponsorId":7}]}])"));
    // The only item belongs to sponsor 7 and the team wears none, so the filtered list is empty
    // and the slot shows nothing.
    EXPECT_FALSE(nextTag(Section::setLineup));
}

TEST_F(SectionSponsorRotation, TheExactPositionQueryAndUnknownSectionIdentifiers) {
    ASSERT_TRUE(fetchDocument(R"([{"sectionId":"MARKET_LIST","main":)" + sponsorRotationItems(2, "list") +
                              R"(},{"sectionId":"NOT_A_CASE","main":)" + sponsorRotationItems(1, "odd") + "}]"));
    // Without a position the first item is meant. Unlike the rotating query, this one does not
    // fall back to 0: with two items, both 2 and -1 give nothing.
    EXPECT_EQ(repository.sponsorItem(Section::marketsList, Slot::main, std::nullopt)->analyticsTag, "list0");
    EXPECT_EQ(repository.sponsorItem(Section::marketsList, Slot::main, 1)->analyticsTag, "list1");
    EXPECT_FALSE(repository.sponsorItem(Section::marketsList, Slot::main, 2));
    EXPECT_FALSE(repository.sponsorItem(Section::marketsList, Slot::main, -1));
    // A section stored under an unknown identifier is found by asking for undocumented, whereas a
    // known section missing from the document, like DASHBOARD_CARD here, gives nothing.
    EXPECT_EQ(repository.sponsorItem(Section::undocumented, Slot::main, 0)->analyticsTag, "odd0");
    EXPECT_FALSE(repository.sponsorItem(Section::dashboardCard, Slot::main, 0));
}

TEST_F(SectionSponsorRotation, StoredValuesAreReadIntoColoursTapsAndPictures) {
    ASSERT_TRUE(fetchDocument(R"([{"sectionId":"DASHBOARD_CARD","main":[{
        "colors":["#1a2B3c","#1A2b3C","abc"],"textInfo":{"text":"Hi","color":"  #ff0000 "},
        "imageSmall":{"light":"","dark":"https://img/d.png"},
        "tap":{"key":"k","routeType":"OPEN_WEBVIEW","link":"https://x/a?b=1"}},
        {"tap":{"key":"k2","routeType":"open_webview","link":""}}]}])"));
    auto item = repository.sponsorItem(Section::dashboardCard, Slot::main, 0);
    ASSERT_TRUE(item);
    ASSERT_EQ(item->colors.size(), 3u);
    // Hexadecimal digits are read in either letter case, so both spellings give the same colour.
    EXPECT_EQ(item->colors[0], ui::Color::hex(0x1A2B3C));
    EXPECT_EQ(item->colors[1], ui::Color::hex(0x1A2B3C));
    EXPECT_EQ(item->colors[2], ui::Color::hex(0xFFFFFF)) << "three characters read as white";
    // The blanks around the stored text colour are ignored when it is read.
    EXPECT_EQ(item->textInfo->color, ui::Color::hex(0xFF0000));
    ASSERT_TRUE(item->imageSmall);
    // An empty light address is read as none, but the picture itself remains because of its dark
    // one.
    EXPECT_FALSE(item->imageSmall->light);
    EXPECT_EQ(item->imageSmall->dark->absoluteString(), "https://img/d.png");
    EXPECT_EQ(item->tap->route, AppRoute::webView);
    EXPECT_EQ(item->tap->link->absoluteString(), "https://x/a?b=1");

    // The second item holds the weak values: a route name in lower case, an empty link and no
    // route data. Route and link are read as absent, while the route data is present but empty.
    auto bare = repository.sponsorItem(Section::dashboardCard, Slot::main, 1)->tap;
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->analyticsTag, "k2");
    EXPECT_FALSE(bare->route) << "route names match exactly";
    EXPECT_FALSE(bare->link);
    ASSERT_TRUE(bare->routeData);
    EXPECT_TRUE(bare->routeData->empty());
}

// The character functions are undefined for negative values other than EOF, and char may be
// signed, hence the casts.
bool sponsorRotationIsKeyCharacter(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) || std::isupper(static_cast<unsigned char>(c));
}

TEST_F(SectionSponsorRotation, LinkPlaceholdersGetTheUserKeyAndTheFavouriteClubAsQueryValues) {
    const std::string document = R"([{"sectionId":"COMMUNICATIONS","main":[{"tap":{"key":"k",
        "link":"https://ads.example/t?u=[user_id]&again=[user_id]&club=[favourite_team]"}}]}])";
    ASSERT_TRUE(fetchDocument(document));
    // Every call reads the item from the repository again, so the placeholders are filled in anew
    // each time.
    auto link = [&] { return repository.sponsorItem(Section::communications, Slot::main, 0)->tap->link->absoluteString(); };

    // Nobody logged in and no profile: the key is ten characters and the club placeholder stays.
    EXPECT_EQ(expandPlaceholders("u=[user_id]&c=[favourite_team]").size(), std::string("u=&c=[favourite_team]").size() + 10);

    // From here on the user's id stands in front of the ten drawn characters, so [user_id] becomes
    // 42 followed by the key.
    logIn(42, "Hellas Verona");
    storeClub(1, "Inter");
    storeClub(2, "Hellas Verona");
    const std::string prefix = "https://ads.example/t?u=42";
    auto first = link();
    auto second = link();
    ASSERT_EQ(first.rfind(prefix, 0), 0u) << first;
    // Cuts out the ten characters after the 42, so that the complete link can be rebuilt from them
    // below.
    const std::string key = first.substr(prefix.size(), 10);
    for (char c : key) EXPECT_TRUE(sponsorRotationIsKeyCharacter(c)) << first;
    // Both [user_id] places must carry the same key, and the space in the club's name must arrive
    // as %20 because it is a query value.
    EXPECT_EQ(first, prefix + key + "&again=42" + key + "&club=Hellas%20Verona") << "one key for the whole link";
    EXPECT_NE(first, second) << "every read draws a new key";

    // A favourite team that names no stored club gives an empty club.
    auto realm = RealmManager::shared().realm();
    // Only the stored profile changes; the next read of the link has to pick up the new name.
    RealmManager::updateFields(*realm, [&] { RLM_Utenti::current(realm)->squadra = "Nowhere FC"; });
    auto empty = link();
    // The key differs on every read, so only the end is compared: "&club=" has six characters and
    // nothing may follow it.
    EXPECT_EQ(empty.substr(empty.size() - 6), "&club=") << empty;
}

} // namespace
} // namespace drovo::test
