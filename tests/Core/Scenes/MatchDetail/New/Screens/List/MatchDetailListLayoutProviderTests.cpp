// The list at width 390: the starters under the sponsor band (22 points
// over the section, rows 36 below it) with the header's gradient and the
// bench legend, the same match drawn for sharing (rows 4 points up, no band,
// legend or gradient), and a line-up that cannot be shown.
#include <gtest/gtest.h>

#include "../MatchDetailLayoutTestSupport.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/List/MatchDetailListGetSectionsUseCases.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/List/MatchDetailListHeaderSupplementaryView.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/MatchDetailSharedLayoutProvider.hpp"

namespace drovo::test {
namespace {

using ListLayoutSection = MatchDetailSharedSectionType;
using ListLayoutCategory = ui::CollectionElementCategory;

ListLayoutSection listStarters(MatchDetailListStartersState state) {
    auto model = std::make_shared<MatchDetailListStartersSectionModel>();
    model->state = state;
    return ListLayoutSection::startersList(model);
}

class ListLayoutProviderTest : public ::testing::Test {
protected:
    std::shared_ptr<ui::CollectionView> layOut(MatchDetailListStartersState state, bool flags) {
        sections->types = {ListLayoutSection::of(ListLayoutSection::Kind::header), listStarters(state),
                           ListLayoutSection::benchList(nullptr)};
        sections->counts = {1, state == MatchDetailListStartersState::available ? 3 : 1, 2};
        sections->flags = flags;
        provider->delegate = sections;
        return matchDetailLaidOut(provider->layout(), sections);
    }
    std::shared_ptr<MatchDetailListLayoutProvider> provider = std::make_shared<MatchDetailListLayoutProvider>();
    std::shared_ptr<MatchDetailLayoutSections> sections = std::make_shared<MatchDetailLayoutSections>();
};

TEST_F(ListLayoutProviderTest, StartersUnderTheSponsorBandWithGradientAndLegend) {
    auto collection = layOut(MatchDetailListStartersState::available, true);
    const double headerEnd = collection->layoutAttributesForItem({0, 0})->frame.maxY();
    auto band = matchDetailPlacedOf(*collection, ListLayoutCategory::supplementaryView, "MatchDetailListSponsorView", 1);
    ASSERT_TRUE(band);
    EXPECT_DOUBLE_EQ(band->frame.minY(), headerEnd - 22);
    EXPECT_DOUBLE_EQ(band->frame.height(), 58);
    EXPECT_DOUBLE_EQ(collection->layoutAttributesForItem({1, 0})->frame.minY(), headerEnd + 36);
    EXPECT_DOUBLE_EQ(collection->layoutAttributesForItem({1, 1})->frame.minY(),
                     collection->layoutAttributesForItem({1, 0})->frame.maxY())
        << "each row is its own group";
    auto gradient =
        matchDetailPlacedOf(*collection, ListLayoutCategory::decorationView, MatchDetailListHeaderSupplementaryView::elementKind);
    ASSERT_TRUE(gradient);
    EXPECT_EQ(gradient->zIndex, 0);
    EXPECT_TRUE(
        matchDetailPlacedOf(*collection, ListLayoutCategory::supplementaryView, MatchDetailSharedLayoutProvider::legendKind, 2));
    EXPECT_TRUE(matchDetailPlacedOf(*collection, ListLayoutCategory::supplementaryView, "MatchDetailBenchHeaderView", 2));
}

TEST_F(ListLayoutProviderTest, TheSharePictureDropsBandLegendAndGradient) {
    auto collection = layOut(MatchDetailListStartersState::available, false);
    const double headerEnd = collection->layoutAttributesForItem({0, 0})->frame.maxY();
    EXPECT_FALSE(matchDetailPlacedOf(*collection, ListLayoutCategory::supplementaryView, "MatchDetailListSponsorView", 1));
    EXPECT_DOUBLE_EQ(collection->layoutAttributesForItem({1, 0})->frame.minY(), headerEnd - 4);
    EXPECT_FALSE(matchDetailPlacedOf(*collection, ListLayoutCategory::decorationView,
                                     MatchDetailListHeaderSupplementaryView::elementKind));
    EXPECT_FALSE(
        matchDetailPlacedOf(*collection, ListLayoutCategory::supplementaryView, MatchDetailSharedLayoutProvider::legendKind, 2));
    EXPECT_EQ(collection->layoutAttributesForItem({0, 0})->zIndex, -2);
}

TEST_F(ListLayoutProviderTest, AnUnavailableLineupIsHalfTheScreenUnderTheBandWhateverTheFlags) {
    for (bool flags : {true, false}) {
        auto collection = layOut(MatchDetailListStartersState::unavailable, flags);
        const double headerEnd = collection->layoutAttributesForItem({0, 0})->frame.maxY();
        auto message = collection->layoutAttributesForItem({1, 0});
        ASSERT_TRUE(message);
        EXPECT_DOUBLE_EQ(message->frame.height(), 422) << flags;
        EXPECT_DOUBLE_EQ(message->frame.minY(), headerEnd + 36);
        EXPECT_TRUE(matchDetailPlacedOf(*collection, ListLayoutCategory::supplementaryView, "MatchDetailListSponsorView", 1))
            << flags;
    }
    sections->types[1] = ListLayoutSection::of(ListLayoutSection::Kind::singleTeamField);
    EXPECT_EQ(provider->section(1), CollectionLayoutProvider::emptySection()) << "the list never draws a pitch";
}

} // namespace
} // namespace drovo::test
