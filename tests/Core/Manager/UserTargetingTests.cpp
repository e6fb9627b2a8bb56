// The user key and the favourite club that sponsor links and ad requests carry.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>

#include "Core/Manager/UserTargeting.hpp"
#include "Core/Scenes/Sponsors/SponsorsTestSupport.hpp"

namespace drovo::test {
namespace {

bool userTargetingIsKeyCharacter(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) || std::isupper(static_cast<unsigned char>(c));
}

TEST(UserTargetingCharacters, DrawsTheCountFromTheAlphabetEvenly) {
    EXPECT_TRUE(randomCharacters(0, targetingAlphabet).empty());
    auto drawn = randomCharacters(62000, targetingAlphabet);
    ASSERT_EQ(drawn.size(), 62000u);
    std::map<char, int> counts;
    for (char c : drawn) {
        ASSERT_NE(targetingAlphabet.find(c), std::string_view::npos) << c;
        ++counts[c];
    }
    EXPECT_EQ(counts.size(), targetingAlphabet.size());
    for (const auto& [c, n] : counts) EXPECT_GT(n, 700) << c << ": far below 1,000 draws of an even source";
    EXPECT_EQ(randomCharacters(5, "q"), (std::vector<char>(5, 'q')));
}

class UserTargeting : public SponsorTest {};

TEST_F(UserTargeting, TheKeyIsTheUserIdentifierAndTenNewCapitalsOrDigits) {
    auto anonymous = userTargetingKey();
    ASSERT_EQ(anonymous.size(), 10u);
    for (char c : anonymous) EXPECT_TRUE(userTargetingIsKeyCharacter(c)) << anonymous;

    logIn(4711);
    std::set<std::string> keys;
    for (int i = 0; i < 5; ++i) {
        auto key = userTargetingKey();
        ASSERT_EQ(key.size(), 14u) << key;
        EXPECT_EQ(key.substr(0, 4), "4711");
        for (char c : key.substr(4)) EXPECT_TRUE(userTargetingIsKeyCharacter(c)) << key;
        keys.insert(key);
    }
    EXPECT_EQ(keys.size(), 5u);
}

TEST_F(UserTargeting, TheFavouriteClubIsTheFirstStoredClubOfTheProfilesName) {
    RLM_Utenti profile;
    profile.squadra = "Genoa";
    auto first = std::make_shared<RLM_Squadre>();
    first->id_s = 1;
    first->s = "Genoa";
    auto second = std::make_shared<RLM_Squadre>();
    second->id_s = 2;
    second->s = "Genoa";
    auto other = std::make_shared<RLM_Squadre>();
    other->s = "genoa";
    EXPECT_EQ(favouriteClub({other, first, second}, profile), first);
    EXPECT_EQ(favouriteClub({other}, profile), nullptr) << "names match case included";

    auto request = makeTargetedAdRequest();
    EXPECT_EQ(request.customTargeting.size(), 1u) << "without a profile only the user key";
    EXPECT_TRUE(request.customTargeting.count("user_id"));

    logIn(7, "Genoa");
    storeClub(3, "Inter");
    EXPECT_EQ(makeTargetedAdRequest().customTargeting.at("favourite_team"), "") << "no stored club of that name";
    storeClub(4, "Genoa");
    auto targeted = makeTargetedAdRequest().customTargeting;
    EXPECT_EQ(targeted.at("favourite_team"), "Genoa");
    EXPECT_EQ(targeted.at("user_id").substr(0, 1), "7");
}

} // namespace
} // namespace drovo::test
