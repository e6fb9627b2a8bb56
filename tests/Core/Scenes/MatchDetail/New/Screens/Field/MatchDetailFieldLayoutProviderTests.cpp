// The pitch at width 390: one team's and two teams' pitch groups and
// insets, the line unit and side unit of a formation, the away side drawn
// goalkeeper last, Velandra's short lines, the codes that find a formation
// and the fallback, and the shared sections the pitch asks of its base.
#include <gtest/gtest.h>

#include <algorithm>

#include "../MatchDetailLayoutTestSupport.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Field/MatchDetailFieldSectionModel.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Field/MatchDetailFieldSponsorViewModel.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Field/MatchDetailFormationLayouts.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/MatchDetailHeaderSupplementaryView.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/MatchDetailSharedLayoutProvider.hpp"
#include "Core/Scenes/Shared/SectionSponsor/SectionSponsorItem.hpp"

namespace drovo::test {
namespace {

using PitchState = MatchDetailFieldLayoutFormationState;
using PitchSection = MatchDetailSharedSectionType;
using PitchDimension = ui::LayoutDimension;

// Wraps one or two formation states in the model that a pitch section carries. Leaving out `away`
// gives the one-team form. The sponsor is empty and the single-team picture name is used in both
// forms, so tests built on this check frames and order, not which picture is chosen.
std::shared_ptr<const MatchDetailFieldSectionModel> pitchModel(PitchState home, std::optional<PitchState> away = std::nullopt) {
    return std::make_shared<const MatchDetailFieldSectionModel>(MatchDetailFieldSectionModel{
        MatchDetailFieldSponsorViewModel(std::nullopt, MatchDetailFieldSponsorViewModel::singleTeamImage, 0), std::move(home),
        std::move(away)});
}

class FieldLayoutProviderTest : public ::testing::Test {
protected:
    // Runs the given sections through the provider's real layout. `types` and `counts` are
    // parallel: entry i of each describes section i. The same `sections` object is the provider's
    // delegate and is handed to the collection, so the layout and the item counts can't disagree.
    // The delegate is set before layout() is asked for sections.
    std::shared_ptr<ui::CollectionView> layOut(std::vector<PitchSection> types, std::vector<int> counts) {
        sections->types = std::move(types);
        sections->counts = std::move(counts);
        provider->delegate = sections;
        return matchDetailLaidOut(provider->layout(), sections);
    }
    std::shared_ptr<MatchDetailFieldLayoutProvider> provider = std::make_shared<MatchDetailFieldLayoutProvider>();
    std::shared_ptr<MatchDetailLayoutSections> sections = std::make_shared<MatchDetailLayoutSections>();
};

TEST_F(FieldLayoutProviderTest, OneTeamPitchAndTheFourFourTwoUnits) {
    const auto section = provider->singleTeamFieldSection(390, PitchState::classicAvailable("442"));
    // At width 390 the pitch is 565.5 high, which is 1.45 times the width. The insets checked
    // below take 98.5 and 48.5 of that, leaving 418.5 for the lines.
    EXPECT_EQ(section.group.size, (ui::LayoutSize{PitchDimension::absolute(390), PitchDimension::absolute(565.5)}));
    EXPECT_DOUBLE_EQ(section.group.contentInsets.top, 98.5);
    EXPECT_DOUBLE_EQ(section.group.contentInsets.leading, 19.5);
    EXPECT_DOUBLE_EQ(section.group.contentInsets.trailing, 19.5);
    EXPECT_DOUBLE_EQ(section.group.contentInsets.bottom, 48.5);
    // The negative inset pulls the whole section up by 50 points, so the pitch begins above the
    // section's normal start. The drawn frame and the content height further down both show this
    // shift.
    EXPECT_EQ(section.contentInsets.top, -50);
    ASSERT_EQ(section.boundarySupplementaryItems.size(), 1u);
    const auto& sponsor = section.boundarySupplementaryItems[0];
    EXPECT_EQ(sponsor.elementKind, "MatchDetailFieldSponsorView");
    EXPECT_EQ(sponsor.alignment, ui::LayoutBoundarySupplementaryItem::Alignment::all);
    EXPECT_EQ(sponsor.size, section.group.size);
    // The picture has the group's own size and lies one level below the figures. With a z-index of
    // 0 or more it could cover them.
    EXPECT_EQ(sponsor.zIndex, -1);

    // Total weight 4: spacing 10 and scale 0.85, so U = 0.85 × (448.5 − 30) / 4 and H = 0.9 × 390 / 4.
    ASSERT_EQ(section.group.subgroups.size(), 1u);
    const auto& team = section.group.subgroups[0];
    // Four lines of 88.93125 and three gaps of 10 need 385.725 of the 418.5 points inside the
    // insets. Flexible spacing lets the remaining 32.775 go into the gaps, so 10 is a minimum and
    // not the drawn distance.
    EXPECT_TRUE(team.flexibleSpacing);
    EXPECT_EQ(team.interItemSpacing, 10);
    ASSERT_EQ(team.subgroups.size(), 4u);
    // The formation table holds multipliers, not points. The loop checks the conversion: leading
    // and trailing are multiplied by the side unit, 0.9 × 390 / 4 = 87.75, and top by the line
    // unit, 88.93125. A line's own content insets pass through unscaled.
    const auto table = classicFormationLayouts(ClassicFormation::fourFourTwo, true).linesLayout;
    for (std::size_t line = 0; line < 4; ++line) {
        EXPECT_DOUBLE_EQ(team.subgroups[line].size.height.value, 88.93125) << line;
        ASSERT_EQ(team.subgroups[line].subgroups.size(), table[line].items.size());
        EXPECT_EQ(team.subgroups[line].contentInsets, table[line].contentInsets);
        for (std::size_t slot = 0; slot < table[line].items.size(); ++slot) {
            const auto& m = table[line].items[slot].offsetMultipliers;
            const auto& spacing = team.subgroups[line].subgroups[slot].edgeSpacing;
            EXPECT_DOUBLE_EQ(spacing.leading, m.leading * 87.75);
            EXPECT_DOUBLE_EQ(spacing.trailing, m.trailing * 87.75);
            EXPECT_DOUBLE_EQ(spacing.top, m.top * 88.93125);
        }
    }

    // The same formation now goes through a real collection. The count of 11 has to match the
    // slots of the group: a goalkeeper and 4 + 4 + 2.
    auto collection = layOut({PitchSection::singleTeamField(pitchModel(PitchState::classicAvailable("442")))}, {11});
    auto drawn =
        matchDetailPlacedOf(*collection, ui::CollectionElementCategory::supplementaryView, "MatchDetailFieldSponsorView");
    ASSERT_TRUE(drawn);
    EXPECT_EQ(drawn->frame, (ui::Rect{0, -50, 390, 565.5})) << "the picture lies under the whole pitch, 50 points up";
    // Only the part below the section's start adds to the content: 565.5 − 50 = 515.5.
    EXPECT_DOUBLE_EQ(collection->contentSize().height, 515.5);
    for (int item = 0; item < 11; ++item) {
        auto figure = collection->layoutAttributesForItem({0, item});
        ASSERT_TRUE(figure) << item;
        EXPECT_DOUBLE_EQ(figure->frame.height(), 88.93125);
        // In collection coordinates the inner area runs from −50 + 98.5 = 48.5 to 515.5 − 48.5 =
        // 467. The 1e-9 absorbs rounding from adding up line heights and gaps.
        EXPECT_GE(figure->frame.minY(), -50 + 98.5 - 1e-9) << "inside the pitch's inner area";
        EXPECT_LE(figure->frame.maxY(), -50 + 565.5 - 48.5 + 1e-9) << item;
    }
}

TEST_F(FieldLayoutProviderTest, TwoTeamPitchPutsTheAwayGoalkeeperLowest) {
    const auto section =
        provider->doubleTeamFieldSection(390, PitchState::classicAvailable("442"), PitchState::classicAvailable("343"));
    // The pitch for two teams is 2.6 times the width, 1014, and not twice the 565.5 of one team,
    // which would be 1131. Its bottom inset is also 5 points smaller than the single pitch's.
    EXPECT_EQ(section.group.size, (ui::LayoutSize{PitchDimension::absolute(390), PitchDimension::absolute(1014)}));
    EXPECT_DOUBLE_EQ(section.group.contentInsets.top, 98.5);
    EXPECT_DOUBLE_EQ(section.group.contentInsets.bottom, 43.5);
    EXPECT_EQ(section.contentInsets.top, -50);

    auto collection = layOut(
        {PitchSection::doubleTeamField(pitchModel(PitchState::classicAvailable("442"), PitchState::classicAvailable("343")))},
        {22});
    // Items 0 to 10 are the home side and 11 to 21 the away side, so the positions found in this
    // list can be read directly as item indexes.
    std::vector<double> tops;
    for (int item = 0; item < 22; ++item) tops.push_back(collection->layoutAttributesForItem({0, item})->frame.minY());
    EXPECT_EQ(std::min_element(tops.begin(), tops.end()) - tops.begin(), 0) << "the home goalkeeper at the top";
    // max_element returns the first of equal maxima, so getting 21 proves that the last item lies
    // strictly lower than all the others. min_element also returns the first, so another figure
    // level with item 0 would still give 0.
    EXPECT_EQ(std::max_element(tops.begin(), tops.end()) - tops.begin(), 21) << "the away goalkeeper comes last, lowest";
    EXPECT_LT(*std::max_element(tops.begin(), tops.begin() + 11), *std::min_element(tops.begin() + 11, tops.end()))
        << "the home half above the away half";
    auto drawn =
        matchDetailPlacedOf(*collection, ui::CollectionElementCategory::supplementaryView, "MatchDetailFieldSponsorView");
    ASSERT_TRUE(drawn);
    EXPECT_DOUBLE_EQ(drawn->frame.height(), 1014);
}

TEST_F(FieldLayoutProviderTest, VelandraShortLinesAndTheCodesThatFindAFormation) {
    const auto threeFourTwoOne =
        MatchDetailFieldLayoutProvider::teamGroup(PitchState::velandraAvailable("3421"), true, false, 390);
    // Five lines, the goalkeeper and the four digits of the code, leave four gaps of 2. The unit
    // is 0.92 × 440.5 / 5 = 81.052, and a short line is three quarters of it, 60.789.
    const double unit = threeFourTwoOne.subgroups.front().size.height.value;
    EXPECT_DOUBLE_EQ(unit, 0.92 * (448.5 - 4 * 2) / 5) << "weight 5: spacing 2, scale 0.92";
    // Counts the lines at three quarters of the unit without fixing where they stand. Heights are
    // compared with a tolerance because they are computed doubles.
    int shortLines = 0;
    for (const auto& line : threeFourTwoOne.subgroups)
        if (std::abs(line.size.height.value - 0.75 * unit) < 1e-9) ++shortLines;
    EXPECT_EQ(shortLines, 2);

    auto classic = [](const std::string& code) {
        return MatchDetailFieldLayoutProvider::teamGroup(PitchState::classicAvailable(code), true, false, 390);
    };
    const auto fourFourTwo = classic("442");
    EXPECT_EQ(classic("4-4-2"), fourFourTwo) << "a dashed code is dashed again and falls back to 4-4-2";
    EXPECT_EQ(classic("991"), fourFourTwo);
    // Without this check the equalities above would also hold if each code gave the same group.
    EXPECT_NE(classic("343"), fourFourTwo);
    // The other role system has its own fallback: an unknown code gives that system's 442 group,
    // not the classic one.
    EXPECT_EQ(MatchDetailFieldLayoutProvider::teamGroup(PitchState::velandraAvailable("xyz"), true, false, 390),
              MatchDetailFieldLayoutProvider::teamGroup(PitchState::velandraAvailable("442"), true, false, 390));

    // A side without a line-up has no nested line groups, just one item of 448.5 points. That
    // single slot fits the one message item such a side brings to the pitch.
    const auto placeholder = MatchDetailFieldLayoutProvider::teamGroup(PitchState::unavailable(), true, false, 390);
    EXPECT_TRUE(placeholder.subgroups.empty());
    ASSERT_EQ(placeholder.subitems.size(), 1u);
    EXPECT_DOUBLE_EQ(placeholder.subitems[0].size.height.value, 448.5);
    EXPECT_EQ(placeholder.size.height, PitchDimension::fractionalHeight(0.5));
}

TEST_F(FieldLayoutProviderTest, SharedSectionsAndAGoneDelegateOrProvider) {
    // The bench gets a null model here, so its layout has to be built without reading that model.
    auto collection = layOut({PitchSection::of(PitchSection::Kind::header), PitchSection::benchList(nullptr),
                              PitchSection::of(PitchSection::Kind::loading)},
                             {2, 3, 1});
    auto gradient = matchDetailPlacedOf(*collection, ui::CollectionElementCategory::decorationView,
                                        MatchDetailHeaderSupplementaryView::elementKind);
    ASSERT_TRUE(gradient);
    // The header items stay at 0, so the gradient at −12 is drawn behind them.
    EXPECT_EQ(gradient->zIndex, -12);
    EXPECT_EQ(gradient->frame, (ui::Rect{0, 0, 390, 260})) << "behind both header items (unmeasured, 130 points each)";
    EXPECT_EQ(collection->layoutAttributesForItem({0, 0})->zIndex, 0);
    EXPECT_TRUE(matchDetailPlacedOf(*collection, ui::CollectionElementCategory::supplementaryView,
                                    MatchDetailSharedLayoutProvider::legendKind, 1))
        << "the pitch's bench has the legend";

    // The share picture: no gradient, the first visible header item under the rest.
    sections->flags = false;
    // Types and counts are unchanged and only `flags` differs, so the missing gradient and the new
    // z-index come from that switch alone.
    collection = matchDetailLaidOut(provider->layout(), sections);
    EXPECT_FALSE(matchDetailPlacedOf(*collection, ui::CollectionElementCategory::decorationView,
                                     MatchDetailHeaderSupplementaryView::elementKind));
    EXPECT_EQ(collection->layoutAttributesForItem({0, 0})->zIndex, -2);
    EXPECT_EQ(collection->layoutAttributesForItem({0, 1})->zIndex, 0);

    // The provider must not keep its delegate alive. Once the fixture lets go of `sections`,
    // section() answers with the empty section.
    sections.reset();
    EXPECT_EQ(provider->section(0, 390), CollectionLayoutProvider::emptySection());
    // The layout is taken while the provider exists and then outlives it. The new data source
    // still reports one footer item, so the absent attributes come from the lost provider and not
    // from an empty collection.
    auto layout = provider->layout();
    provider.reset();
    auto counts = std::make_shared<MatchDetailLayoutSections>();
    counts->types = {PitchSection::of(PitchSection::Kind::footer)};
    counts->counts = {1};
    collection = matchDetailLaidOut(layout, counts);
    EXPECT_FALSE(collection->layoutAttributesForItem({0, 0})) << "nothing is laid out once the provider has gone";
}

TEST(MatchDetailSharedLayoutProviderTest, LoadingFillsTheHeightFromSixteenPointsUp) {
    auto sections = std::make_shared<MatchDetailLayoutSections>();
    sections->types = {MatchDetailSharedSectionType::of(MatchDetailSharedSectionType::Kind::loading)};
    sections->counts = {1};
    auto provider = std::make_shared<MatchDetailListLayoutProvider>();
    provider->delegate = sections;
    auto collection = matchDetailLaidOut(provider->layout(), sections);
    // The cell keeps the full 844 points although it starts 16 higher, so it ends at 828 and not
    // at the bottom edge.
    EXPECT_EQ(collection->layoutAttributesForItem({0, 0})->frame, (ui::Rect{0, -16, 390, 844}));
    // Asked for with false, the bench has its header as the only boundary item and so no legend,
    // unlike the bench on the pitch tab.
    const auto bench = MatchDetailSharedLayoutProvider::benchSectionLayout(false);
    ASSERT_EQ(bench.boundarySupplementaryItems.size(), 1u);
    EXPECT_EQ(bench.boundarySupplementaryItems[0].elementKind, "MatchDetailBenchHeaderView");
}

} // namespace
} // namespace drovo::test
