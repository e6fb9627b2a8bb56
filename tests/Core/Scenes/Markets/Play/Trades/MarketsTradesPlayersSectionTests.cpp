// The players one side of a proposal gives: the add item and remove buttons
// only while composing, "Seleziona" while empty, a removal that takes every
// occurrence of the player out, and the under-age badge by the league's limit.
#include <gtest/gtest.h>

#include "Core/Scenes/Markets/Play/Trades/MarketsTradesTestSupport.hpp"
#include "Core/Scenes/Markets/Play/Trades/Proposal/MarketPlayTradesProposalDetailPlayersSelectionView.hpp"
#include "Core/Scenes/Markets/Play/Trades/Proposal/MarketsPlayTradesProposalDetail.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayBadgeViews.hpp"

using namespace drovo;
using namespace drovo::test;

namespace {

using Section = MarketPlayTradesProposalDetailPlayersSelectionSection;
using Kind = MarketPlayTradesProposalDetailPlayersSelectionCellType::Kind;

// Checks the sections and cells that the players selection view model derives from the chosen
// relay. The tests put players into that relay, take the first value of each observable and
// compare it. The relay works both ways: the model reads it to build the rows, and a removal sent
// through a cell's relay changes it. The last test carries on to a real cell, to measure its
// badge.
class MarketsTradesPlayersSection : public MarketsTradesTest {
protected:
    // The default age of 30 is over the limit of 21 used below, so a player gets a badge only when
    // a test passes a lower age.
    static MarketsPlayer player(std::int64_t id, const std::string& name, std::int64_t age = 30) {
        MarketsPlayer p;
        p.id = id;
        p.name = name;
        p.teamAbbreviation = "ROM";
        p.age = age;
        return p;
    }
    static std::vector<std::string> names(const std::vector<MarketsPlayer>& list) {
        std::vector<std::string> out;
        for (const auto& p : list) out.push_back(p.name);
        return out;
    }
    rx::BehaviorRelay<std::vector<MarketsPlayer>> chosen{std::vector<MarketsPlayer>{}};
    rx::PublishRelay<bool> selectTapped;
};

} // namespace

TEST_F(MarketsTradesPlayersSection, ComposingLeadsWithTheAddItemAndARemovalTakesThePlayerOut) {
    MarketPlayTradesProposalDetailPlayersSelectionViewModel model(chosen, selectTapped, false, 21, true, true);
    EXPECT_EQ(first(model.isCollectionViewHidden()), true);
    EXPECT_EQ(first(model.isSelectButtonHidden()), false) << "\"Seleziona\" while empty";
    auto empty = first(model.dataSource());
    ASSERT_TRUE(empty);
    // While composing there are two sections even with nobody chosen: the add item alone in the
    // first, the players in the second.
    ASSERT_EQ(empty->size(), 2u);
    EXPECT_EQ((*empty)[0].items.size(), 1u);
    EXPECT_EQ((*empty)[0].items[0].kind, Kind::add);
    EXPECT_TRUE((*empty)[1].items.empty());

    // Rossi is in the list twice on purpose: he takes two of the three rows, and a single removal
    // has to clear both.
    chosen.accept({player(1, "Rossi", 20), player(2, "Bianchi"), player(1, "Rossi", 20)});
    EXPECT_EQ(first(model.isCollectionViewHidden()), false);
    EXPECT_EQ(first(model.isSelectButtonHidden()), true);
    auto sections = first(model.dataSource());
    ASSERT_TRUE(sections);
    ASSERT_EQ((*sections)[1].items.size(), 3u);
    const auto& cell = *(*sections)[1].items[0].player;
    EXPECT_EQ(cell.playerName, "Rossi");
    EXPECT_EQ(cell.teamAbbreviation, "ROM");
    EXPECT_FALSE(cell.isRemoveButtonHidden);
    ASSERT_TRUE(cell.underViewModel) << "20 is within the limit of 21";
    // Bianchi has the default age of 30, over the limit of 21, so there is no badge.
    EXPECT_FALSE((*sections)[1].items[1].player->underViewModel);

    ASSERT_TRUE(cell.removeRelay);
    // The player sent here is aged 30 while the chosen ones are 20, so the removal cannot depend
    // on the whole value being equal.
    cell.removeRelay->accept(player(1, "Rossi"));
    EXPECT_EQ(names(chosen.value()), (std::vector<std::string>{"Bianchi"}));
}

TEST_F(MarketsTradesPlayersSection, AStoredProposalShowsThePlayersOnly) {
    chosen.accept({player(3, "Verdi", 18)});
    MarketPlayTradesProposalDetailPlayersSelectionViewModel model(chosen, selectTapped, true, std::nullopt, false, false);
    auto sections = first(model.dataSource());
    ASSERT_TRUE(sections);
    ASSERT_EQ(sections->size(), 1u) << "no add item";
    EXPECT_EQ((*sections)[0].title, "Players");
    // With no add section in front, the players are at index 0 here rather than at 1.
    const auto& cell = *(*sections)[0].items[0].player;
    EXPECT_TRUE(cell.isRemoveButtonHidden);
    EXPECT_FALSE(cell.removeRelay);
    // Verdi is 18, so the missing badge comes from the missing limit and not from the age.
    EXPECT_FALSE(cell.underViewModel) << "no limit in the league";
}

TEST_F(MarketsTradesPlayersSection, AnUnderAgePlayersBadgeShowsItsWholeText) {
    chosen.accept({player(1, "Rossi", 20)});
    MarketPlayTradesProposalDetailPlayersSelectionViewModel model(chosen, selectTapped, true, 21, false, false);
    auto sections = first(model.dataSource());
    ASSERT_TRUE(sections && !sections->empty() && !(*sections)[0].items.empty());
    auto cell = std::make_shared<MarketPlayTradesProposalDetailPlayersSelectionCell>();
    cell->configure(*(*sections)[0].items[0].player);
    // The cell exposes its badge as a weak pointer. Locking it keeps the badge alive for the
    // checks.
    auto under = cell->underView.lock();
    ASSERT_TRUE(under);
    EXPECT_FALSE(under->isHidden());
    // A frame narrower than the intrinsic width would shorten the text. The test runs no layout of
    // its own, so the frame has to be right after configure().
    EXPECT_GE(under->frame().width(), under->intrinsicContentSize().width) << "\"U21\" is not cut to \"U...\"";
}
