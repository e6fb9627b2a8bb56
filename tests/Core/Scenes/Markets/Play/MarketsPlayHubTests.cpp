// The hub's shared sections as a person sees them in a market's first tab:
// the sponsor header, the state cell with its strip and counter, the
// information cell when the market cannot be played, by division, pause and
// end; and the cells' models (colours, the sponsor header's taps).
#include "Core/Scenes/Markets/Play/MarketsPlayTestSupport.hpp"

#include "Core/Scenes/Markets/Play/Hub/MarketsPlayHubCells.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlaySummaryView.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationHub.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationItem.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardDIContainer.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardItem.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesHub.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesItem.hpp"
#include "Core/View/Components/Labels/LabelLarge.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/CollectionView.hpp"

namespace drovo::test {
namespace {

class MarketsPlayHubTest : public MarketsPlayScreenTest {
protected:
    // The first tab's collection: the hub every kind opens.
    std::shared_ptr<ui::CollectionView> hubCollection() const {
        // Null when no hub is open, and cells() then gives an empty list.
        auto first = hub();
        return first ? first->collectionView : nullptr;
    }
    // The hub's cells in order, by class.
    std::vector<std::shared_ptr<ui::CollectionViewCell>> cells() const {
        std::vector<std::shared_ptr<ui::CollectionViewCell>> out;
        auto collection = hubCollection();
        if (!collection) return out;
        // Cells exist only after a layout, so it is forced before they are asked for.
        collection->layoutIfNeeded();
        // Goes section by section, so the order is that of the screen from the top down. An item
        // without a cell stays in the list as null, which classes() shows as "none".
        for (int s = 0; s < collection->numberOfSections(); ++s)
            for (int i = 0; i < collection->numberOfItems(s); ++i) out.push_back(collection->cellForItem({s, i}));
        return out;
    }
    std::vector<std::string> classes() const {
        std::vector<std::string> out;
        for (const auto& cell : cells()) out.push_back(cell ? cell->className() : "none");
        return out;
    }
    // An empty text means that no information cell is there; the running market in the test of
    // pauses relies on that.
    std::string infoText() const {
        for (const auto& cell : cells())
            if (auto info = std::dynamic_pointer_cast<MarketsPlayInfoHubCell>(cell)) return labelText(info->label);
        return "";
    }
    std::shared_ptr<MarketsPlayGenericHubStateCell> stateCell() const {
        for (const auto& cell : cells())
            if (auto state = std::dynamic_pointer_cast<MarketsPlayGenericHubStateCell>(cell)) return state;
        return nullptr;
    }
    // Each call starts from a new stack, so a test can open several markets one after the other
    // and stateCell() finds the cell of the latest.
    template <class Item>
    void open(MarketsType kind, Item market) {
        openStack();
        play(MarketsPlayRoute::make(kind, std::move(market)));
    }
};

using K = MarketsType;
using T = MarketsType;

TEST_F(MarketsPlayHubTest, AnAdministratorOfAnotherDivisionSeesTheHeaderTheEmptyStateAndWhyNothingMore) {
    // The user's own division is B, listed first, and the market is of A. The first argument makes
    // him an administrator, which the other tests leave null.
    enterLeague(1, {"B", "A"});
    auto market = item<MarketsPlayStandardItem>("1", "A", T::standard);
    // The market has credits to show, so the "-" expected below comes from the division and not
    // from a missing value.
    market.remainingCredits = 300;
    open(K::standard, market);
    EXPECT_EQ(classes(), (std::vector<std::string>{"MarketsPlaySponsorTopCell", "MarketsPlayGenericHubStateCell",
                                                   "MarketsPlayInfoHubCell"}));
    auto state = stateCell();
    ASSERT_TRUE(state);
    EXPECT_EQ(*state->summaryView->creditsLabel->text(), "-");
    EXPECT_EQ(*state->summaryView->playersCountLabel->text(), "-");
    EXPECT_TRUE(state->infoContainer->isHidden());
    EXPECT_EQ(labelText(state->marketNameLabel), "Mercato 1");
    EXPECT_EQ(infoText(), "Non puoi partecipare al mercato di un'altra divisione");
    // The market is a standard one, yet the section asked for is the smart auction's.
    EXPECT_EQ(sponsor->asked.front(),
              std::make_pair(SectionSponsor::Section::smartAuctionMarket, SectionSponsor::SubSection::main))
        << "every kind asks the same header section";
}

TEST_F(MarketsPlayHubTest, PausedAndEndedMarketsSayWhyAndAMemberNeverHearsOfDivisions) {
    struct Case {
        std::optional<std::int64_t> admin;
        bool paused;
        double endsIn;
        const char* text;
    };
    // The second row is both paused and ended, and the end wins. A negative endsIn puts the end in
    // the past; the empty text of the last row stands for no information cell at all.
    const Case cases[] = {
        {std::nullopt, true, 86400, "Il mercato è in pausa"},
        {std::nullopt, true, -60, "Il mercato è chiuso"},
        {std::nullopt, false, -60, "Il mercato è chiuso"},
        {std::nullopt, false, 86400, ""},
    };
    // The member's team plays in B; the markets are of A.
    enterLeague(std::nullopt, {"B", "A"});
    for (const auto& c : cases) {
        open(K::standard, item<MarketsPlayStandardItem>("2", "A", T::standard, c.paused, c.endsIn));
        EXPECT_EQ(infoText(), c.text) << c.paused << " " << c.endsIn;
        auto state = stateCell();
        ASSERT_TRUE(state);
        // The state cell's own info container and the information cell exclude each other: one is
        // hidden exactly when the other has a text.
        EXPECT_EQ(state->infoContainer->isHidden(), std::string(c.text) != "");
        // Leaves this market before the next row opens its own.
        navigation->popToRootViewController(false);
        settle();
    }
}

TEST_F(MarketsPlayHubTest, TheCountersOfLimitedOperationsAndTheRunningStrip) {
    enterLeague(std::nullopt);
    auto trades = item<MarketsPlayTradesItem>("3", "A", T::trades);
    // A limit of zero is still a limit: the counter has to show with 0 and not vanish as if there
    // were none.
    trades.remainingOpertions = MarketsPlayRemainingOperations::limited(0);
    trades.remainingCredits = 120;
    trades.rosterOptions.playersConstraint = MarketsPlayRosterConstraint::fixed(25);
    trades.rosterOptions.playersInRoster = 23;
    open(K::trades, trades);
    auto state = stateCell();
    ASSERT_TRUE(state);
    EXPECT_FALSE(state->operationsContainer->isHidden());
    EXPECT_EQ(*state->operationLabel->text(), "Scambi rimanenti: 0");
    {
        // The counter whole under the summary, at the card's trailing side, inside the card.
        state->layoutIfNeeded();
        // Gives a view's frame in the cell's coordinates. The label and the summary may sit in
        // different containers, so their own frames could not be compared.
        auto inCell = [&](const ui::View& view) { return ui::Rect{view.convert({0, 0}, state.get()), view.frame().size}; };
        const auto counter = inCell(*state->operationLabel);
        const auto summary = inCell(*state->summaryView);
        EXPECT_GE(counter.width(), state->operationLabel->intrinsicContentSize().width) << "not squeezed";
        EXPECT_GE(counter.height(), state->operationLabel->intrinsicContentSize().height);
        EXPECT_GE(counter.minY(), summary.maxY());
        EXPECT_LE(counter.maxY(), state->bounds().height());
    }
    EXPECT_EQ(*state->summaryView->creditsLabel->text(), "120");
    // Players in the roster over the fixed constraint, 23 of 25.
    EXPECT_EQ(*state->summaryView->playersCountLabel->text(), "23/25");
    EXPECT_FALSE(state->infoContainer->isHidden());

    // No limit is set on this item, so the model hides the counter and gives no text. From here on
    // the models are built directly, without a screen.
    auto unlimited = item<MarketsPlayTradesItem>("4", "A", T::trades);
    const auto relay = rx::PublishRelay<MarketsPlayHubAction>();
    // This local hides the fixture's open() for the rest of the test.
    MarketsPlayGenericHubStateCellViewModel open(unlimited, MarketsPlayGenericState::running, false, false, relay);
    EXPECT_TRUE(open.isOperationsContainerHidden);
    EXPECT_FALSE(open.operationsText);
    // The same counter has another wording for each kind: purchases here, exchanges for the trades
    // above.
    auto quotation = item<MarketsPlayQuotationItem>("5", "A", T::playerQuotation);
    quotation.remainingOpertions = MarketsPlayRemainingOperations::limited(4);
    EXPECT_EQ(
        MarketsPlayGenericHubStateCellViewModel(quotation, MarketsPlayGenericState::running, false, false, relay).operationsText,
        "Acquisti rimanenti: 4");
    // The item still has 4 operations left; the paused state alone takes the text away.
    EXPECT_FALSE(
        MarketsPlayGenericHubStateCellViewModel(quotation, MarketsPlayGenericState::paused, false, false, relay).operationsText)
        << "only while running";
}

TEST_F(MarketsPlayHubTest, TheIconColourTakesSixHexDigitsElseWhite) {
    const auto relay = rx::PublishRelay<MarketsPlayHubAction>();
    // The digits are read in pairs and divided by 255: 1E is 30, so red is about 0.118, and 90 is
    // 144, so green is about 0.565. The leading # and the case of the letters make no difference,
    // while four digits give opaque white.
    const std::pair<const char*, ui::RGBA> cases[] = {
        {"#1E90FF", {0x1E / 255.0, 0x90 / 255.0, 1, 1}},
        {"1e90ff", {0x1E / 255.0, 0x90 / 255.0, 1, 1}},
        {"1e90", {1, 1, 1, 1}},
    };
    for (const auto& [text, expected] : cases) {
        auto market = item<MarketsPlayStandardItem>("6", "A", T::standard);
        market.color = text;
        MarketsPlayGenericHubStateCellViewModel model(market, MarketsPlayGenericState::running, false, false, relay);
        EXPECT_EQ(model.iconContainerColor, ui::Color(expected)) << text;
    }
}

TEST_F(MarketsPlayHubTest, TheSponsorHeaderOpensItsLinkLogsItsTagsAndWithoutSponsorShowsTheDefault) {
    enterLeague(std::nullopt);
    // The picture comes from the test's own server, so the header has something to load without
    // the network outside.
    SectionSponsorItem sponsorItem(RemoteImage{fnd::URL::fromString(server.url("/hub.png")), std::nullopt});
    sponsorItem.analyticsTag = "hub view";
    SectionSponsorItemTap tap;
    tap.analyticsTag = "hub tap";
    tap.link = fnd::URL::fromString("https://sponsor.example/hub");
    sponsorItem.tap = tap;
    // Set before the market opens, because the hub asks for its sponsor while opening.
    sponsor->items = {sponsorItem};
    open(K::standard, item<MarketsPlayStandardItem>("7", "A", T::standard));
    auto top = std::dynamic_pointer_cast<MarketsPlaySponsorTopCell>(cells().front());
    ASSERT_TRUE(top);
    // The application is shared and may already hold addresses opened earlier, so the test counts
    // from here instead of expecting exactly one.
    const auto before = ui::Application::shared().openedURLs().size();
    // A person's tap in the middle of the picture.
    const auto picture = top->imageView->bounds();
    // The middle of the picture is converted to the window's coordinates, which are the ones the
    // tap is given in.
    ASSERT_TRUE(driver().tapAt(top->imageView->convert({picture.midX(), picture.midY()}, window.get())));
    ASSERT_EQ(ui::Application::shared().openedURLs().size(), before + 1);
    EXPECT_EQ(ui::Application::shared().openedURLs().back().absoluteString(), "https://sponsor.example/hub");
    std::vector<std::string> names;
    for (const auto& event : analytics->events()) names.push_back(event.name);
    // The tags are logged with an underscore in place of the space: "hub view" becomes "hub_view".
    EXPECT_NE(std::find(names.begin(), names.end(), "hub_view"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "hub_tap"), names.end());

    // A model without a sponsor, carrying only the name of the default picture.
    MarketsPlaySponsorTopCellViewModel none(std::nullopt, {}, "markets_nav_bar_image");
    // The same cell is used again, as a collection does when it recycles one. The former sponsor's
    // picture and link must not survive into the new model.
    top->prepareForReuse();
    top->configure(none);
    ASSERT_TRUE(top->imageView->image);
    EXPECT_EQ(top->imageView->image->name(), "markets_nav_bar_image");
    // The recognizer still takes the tap, but the count stays where the first tap left it.
    ASSERT_TRUE(top->tapGestureRecognizer->tap());
    EXPECT_EQ(ui::Application::shared().openedURLs().size(), before + 1) << "nothing to open";
}

// Needs no screen: the provider only describes the sections, and the test reads the sizes back.
TEST(MarketsPlayHubLayout, TheThreeSharedSections) {
    const MarketsPlayHubLayoutProvider provider;
    const auto header = provider.headerSection();
    // The header has a fixed height, while the two sections below only estimate theirs and leave
    // the final height to their content.
    EXPECT_EQ(header.group.subitems.front().size.height, ui::LayoutDimension::absolute(220));
    const auto state = provider.hubStateSection();
    EXPECT_EQ(state.group.subitems.front().size.height, ui::LayoutDimension::estimated(128));
    // With a header of 220, the inset of -20 lets the state cell start at 200.
    EXPECT_EQ(state.contentInsets.top, -20) << "the state cell rises into the header";
    const auto info = provider.infoSection();
    EXPECT_EQ(info.group.subitems.front().size.height, ui::LayoutDimension::estimated(200));
    EXPECT_EQ(info.contentInsets, ui::DirectionalEdgeInsets{});
}

} // namespace
} // namespace drovo::test
