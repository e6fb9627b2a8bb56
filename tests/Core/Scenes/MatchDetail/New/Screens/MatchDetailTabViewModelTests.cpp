// The pitch and list tabs' view models over the shared view model, a real
// database file and the loopback main host: the sections rebuilt at once on
// a compact toggle, compact mode stored per tab, a share request answered
// with the current sections, the tab seen last, the screen names, and which
// list rows blink.
#include <gtest/gtest.h>

#include "Core/Persistence/Repositories/PreferencesDefaultRepoitory.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/List/MatchDetailListViewModel.hpp"
#include "Core/Scenes/MatchDetail/New/UseCases/MatchDetailSceneModelUseCases.hpp"
#include "MatchDetailTabsTestSupport.hpp"
#include "Platform/Foundation/UserDefaults.hpp"

namespace drovo::test {
namespace {

using TabViewModelTest = MatchDetailTabsTest;

TEST_F(TabViewModelTest, CompactToggleRebuildsAtOnceAndIsStoredPerTab) {
    open();
    ASSERT_TRUE(loaded());
    EXPECT_EQ(field->analyticsIdentifier(), "match_detail_pitch");
    EXPECT_EQ(list->analyticsIdentifier(), "match_detail_list");
    EXPECT_FALSE(compactRow(fieldBuilds.back()));
    const auto fieldBefore = fieldBuilds.size(), listBefore = listBuilds.size();
    post(MatchDetailSharedActions::setCompactMode(true, true));
    ASSERT_GT(fieldBuilds.size(), fieldBefore);
    EXPECT_TRUE(compactRow(fieldBuilds.back()));
    EXPECT_TRUE(field->isCompactMode().value());
    EXPECT_EQ(fnd::UserDefaults::standard().boolValue("is_match_field_compressed"), true);
    // The list keeps its own flag.
    EXPECT_EQ(listBuilds.size(), listBefore);
    EXPECT_FALSE(list->isCompactMode().value());
    EXPECT_FALSE(fnd::UserDefaults::standard().boolValue("is_match_list_compressed"));
    post(MatchDetailSharedActions::setCompactMode(true, false));
    EXPECT_EQ(fnd::UserDefaults::standard().boolValue("is_match_list_compressed"), true);
    EXPECT_TRUE(compactRow(listBuilds.back()));

    // A new view model opens as stored.
    list.reset();
    MatchDetailListUseCases again;
    again.getCompactModeUseCase =
        std::make_shared<MatchDetailGetCompactModeUseCase>(std::make_shared<PreferencesDefaultRepoitory>());
    EXPECT_TRUE(MatchDetailListViewModel(shared, again).isCompactMode().value());
}

TEST_F(TabViewModelTest, AShareRequestIsAnsweredByItsOwnTabWithTheCurrentSections) {
    open();
    ASSERT_TRUE(loaded());
    actions.clear();
    post(MatchDetailSharedActions::shareTapped(false));
    std::vector<const MatchDetailSharedActions*> shares;
    for (const auto& a : actions)
        if (a.kind == MatchDetailSharedActions::Kind::share) shares.push_back(&a);
    ASSERT_EQ(shares.size(), 1u);
    EXPECT_FALSE(shares[0]->isField);
    ASSERT_TRUE(shares[0]->data);
    EXPECT_EQ(shares[0]->data->size(), listBuilds.back().size());
    EXPECT_EQ(shares[0]->data->at(1).model.kind, MatchDetailSharedSectionType::Kind::startersList);
}

TEST_F(TabViewModelTest, TheTabAboutToAppearIsTheOneSeenLastAndLiveNamesTheScreen) {
    open(true);
    EXPECT_EQ(field->analyticsIdentifier(), "live_match_detail_pitch");
    EXPECT_EQ(list->analyticsIdentifier(), "live_match_detail_list");
    field->willAppear();
    EXPECT_EQ(fnd::UserDefaults::standard().boolValue("is_match_field_last_seen"), true);
    list->willAppear();
    EXPECT_EQ(fnd::UserDefaults::standard().boolValue("is_match_field_last_seen"), false);
    std::vector<bool> hidden;
    bag.insert(field->isLiveButtonHidden().drive([&](bool h) { hidden.push_back(h); }));
    ASSERT_TRUE(pumpUntil([&] { return !hidden.empty(); }));
    EXPECT_TRUE(hidden.back());
}

TEST_F(TabViewModelTest, AListRowBlinksOnlyWhenItsStampChangesAfterFirstSight) {
    open();
    EXPECT_FALSE(list->recordShown(7, 100));
    EXPECT_FALSE(list->recordShown(7, 100));
    EXPECT_TRUE(list->recordShown(7, 101));
    EXPECT_FALSE(list->recordShown(7, 101));
    EXPECT_FALSE(list->recordShown(8, std::nullopt));
    EXPECT_FALSE(list->recordShown(8, 5));
}

} // namespace
} // namespace drovo::test
