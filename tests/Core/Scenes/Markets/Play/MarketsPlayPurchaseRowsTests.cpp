// The rows the market lists share: a free agent's purchase row (the column
// of the sorting, the mark's text, the under-age badge, reuse), the framed
// info row, and the cart button as a person taps it.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Scenes/Markets/MarketsKitResources.hpp"
#include "Core/Scenes/Markets/Play/FreeAgents/MarketsPlayFreeAgentsShoppingCartButton.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayPurchaseCells.hpp"
#include "Core/Scenes/Markets/Play/Release/MarketsPlayReleasePlayersViewModel.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/List/MarketsPlaySmartAuctionList.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/List/MarketsPlaySmartAuctionListCell.hpp"
#include "Core/Scenes/Players/List/PlayersListCell.hpp"
#include "Core/Scenes/Players/Rows/PlayersListCellViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayBadgeViews.hpp"
#include "Core/Scenes/Shared/Players/Player.hpp"
#include "Core/View/Components/Labels/LabelLarge.hpp"
#include "Core/View/Components/Labels/LabelMedium.hpp"
#include "Core/View/Components/Labels/LabelSmall.hpp"
#include "Core/View/Components/Labels/TitleMedium.hpp"
#include "Core/View/Components/Shapes/RoundedView.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LookCheck.hpp"
#include "Platform/UI/StackView.hpp"
#include "support/ShellTest.hpp"
#include "support/ui/UIDriver.hpp"

namespace drovo::test {
namespace {

// Fixture for the shared rows and buttons. It adds the markets' resources to the shell's own
// set-up and supplies one free agent whose age and mark each test can vary.
class MarketsPlayPurchaseRows : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        registerMarketsKitResources();
    }
    // The figures differ from one another on purpose for the checks: 14 games, quotation 30 and 45
    // for the other quotation, so the text in a column tells which field it was taken from. The
    // club's name and its abbreviation differ for the same reason.
    static MarketsPlayGenericFreeAgent rossi(std::int64_t age = 21, double mark = 6) {
        MarketsPlayGenericFreeAgent agent;
        agent.id = 9;
        agent.playerName = "Rossi";
        agent.teamName = "Velari";
        agent.teamAbbreviation = "VEL";
        agent.age = age;
        agent.playedGames = 14;
        agent.averageFantasyMark = mark;
        agent.currentQuotation = 30;
        agent.xevQuotation = 45;
        agent.classicRoles = {MarketsPlayerRole::Centrocampista};
        return agent;
    }
};

using S = MarketsPlayFreeAgentsSortingCriteria;

TEST_F(MarketsPlayPurchaseRows, TheThirdColumnFollowsTheSortingElseTheDefaultOne) {
    // The criterion in use comes first and the default one second. Sorting by `xevp` shows 45 and
    // by quotation 30, whatever the default is.
    EXPECT_EQ(MarketsPlayGenericPurchaseCellViewModel(rossi(), false, S::xevp, S::quotation, 21).thirdStatisticsText, "45");
    EXPECT_EQ(MarketsPlayGenericPurchaseCellViewModel(rossi(), false, S::quotation, S::xevp, 21).thirdStatisticsText, "30");
    // Sorting by games played has no value of its own for the third column, so the default
    // decides: 45 with `xevp`, 30 with quotation. The games are already in the first column.
    EXPECT_EQ(MarketsPlayGenericPurchaseCellViewModel(rossi(), false, S::gamesPlayed, S::xevp, 21).thirdStatisticsText, "45");
    EXPECT_EQ(MarketsPlayGenericPurchaseCellViewModel(rossi(), false, S::gamesPlayed, S::quotation, 21).thirdStatisticsText,
              "30");
    const MarketsPlayGenericPurchaseCellViewModel row(rossi(), false, S::xevp, S::xevp, std::nullopt);
    EXPECT_EQ(row.name, "Rossi");
    EXPECT_EQ(row.teamAbbreviation, "Velari") << "the club's name, not its abbreviation";
    EXPECT_EQ(row.firstStatisticsText, "14");
    EXPECT_TRUE(row.isEnvelopeIconHidden);
    // The row's badge model must equal one built directly from the same agent with the same disc
    // colour, which covers all that its equality compares in one check.
    EXPECT_EQ(row.playerViewModel, MarketsPlayPlayerViewModel(rossi(), false, assetColor("surface2")));
}

TEST_F(MarketsPlayPurchaseRows, MarksAndTheUnderAgeBadge) {
    // A mark is written without needless zeros: 6.0 gives "6" and 6.5 gives "6.5", while 6.25
    // keeps both decimals.
    EXPECT_EQ(marketsPlayMarkText(6.0), "6");
    EXPECT_EQ(marketsPlayMarkText(6.25), "6.25");
    EXPECT_EQ(marketsPlayMarkText(6.5), "6.5");
    EXPECT_EQ(MarketsPlayGenericPurchaseCellViewModel(rossi(21, 6.25), false, S::xevp, S::xevp, 21).secondStatisticsText, "6.25");

    // The limit is inclusive: at 21 with a limit of 21 the badge is there, at 22 it is gone.
    const MarketsPlayGenericPurchaseCellViewModel young(rossi(21), false, S::xevp, S::xevp, 21);
    ASSERT_TRUE(young.underViewModel);
    EXPECT_EQ(*young.underViewModel, MarketsPlayUnderViewModel(21, false));
    EXPECT_FALSE(MarketsPlayGenericPurchaseCellViewModel(rossi(22), false, S::xevp, S::xevp, 21).underViewModel);
    EXPECT_FALSE(MarketsPlayGenericPurchaseCellViewModel(rossi(18), false, S::xevp, S::xevp, std::nullopt).underViewModel)
        << "no limit, no badge";
}

TEST_F(MarketsPlayPurchaseRows, ARowReusedForAnOlderPlayerHidesTheBadgeLeftBehind) {
    MarketsPlayGenericPurchaseCell cell;
    // The player is 20 and the limit 21, and the badge's text is the one for 21: it states the
    // limit, not the age.
    cell.configure(MarketsPlayGenericPurchaseCellViewModel(rossi(20), false, S::xevp, S::xevp, 21));
    EXPECT_FALSE(cell.underView->isHidden());
    EXPECT_EQ(cell.underView->label->text(), MarketsPlayUnderViewModel(21, false).text);
    EXPECT_EQ(cell.nameLabel->text(), "Rossi");
    EXPECT_EQ(cell.teamLabel->text(), "Velari");
    EXPECT_EQ(cell.firstStatisticsLabel->text(), "14");
    EXPECT_EQ(cell.secondStatisticsLabel->text(), "6");
    EXPECT_EQ(cell.thirdStatisticsLabel->text(), "45");
    EXPECT_TRUE(cell.envelopeIcon->isHidden());

    // The table's order of calls for a recycled row: reset first, then configure with the next
    // player. After both, nothing of the first player may show.
    cell.prepareForReuse();
    auto older = MarketsPlayGenericPurchaseCellViewModel(rossi(30), false, S::quotation, S::xevp, 21);
    // The model starts with the envelope hidden, so the test sets the flag itself to see that the
    // cell follows it.
    older.isEnvelopeIconHidden = false;
    cell.configure(older);
    // The new model has no badge, since 30 is over the limit of 21. The row must hide the old one,
    // or the badge of the first player would stay on this one.
    EXPECT_TRUE(cell.underView->isHidden());
    EXPECT_FALSE(cell.envelopeIcon->isHidden()) << "a player in one of the user's offers";
    EXPECT_EQ(cell.thirdStatisticsLabel->text(), "30");
    // The static type name and the class name the cell reports must agree, since code may refer to
    // the cell by either.
    EXPECT_EQ(std::string(MarketsPlayGenericPurchaseCell::typeName), cell.className());
}

TEST_F(MarketsPlayPurchaseRows, TheInfoRowIsFramedInTheLightColours) {
    // The colours are checked on the model first and then on the cell, so a failure tells a wrong
    // choice of colour from one that was not applied.
    const MarketsPlayTableInfoCellViewModel model("Nessuna asta seguita");
    EXPECT_EQ(model.labelTextColor, assetColor("onSurface"));
    EXPECT_EQ(model.containerColor, assetColor("surface5"));
    EXPECT_EQ(model.borderColor, assetColor("inversePrimary"));
    MarketsPlayTableInfoCell cell;
    cell.configure(model);
    EXPECT_EQ(cell.label->text(), "Nessuna asta seguita");
    EXPECT_EQ(cell.labelContainer->backgroundColor(), assetColor("surface5"));
    EXPECT_EQ(cell.labelContainer->layer().borderWidth, 1);
    MarketsPlayGenericTableViewHeader header;
    header.label->setText("Squadre");
    EXPECT_EQ(header.className(), "MarketsPlayGenericTableViewHeader");
}

TEST_F(MarketsPlayPurchaseRows, TheCartButtonCountsTintsItsImageAndTakesTapsAnywhere) {
    // Images are looked up by name, so both must be registered before the button asks for them.
    ui::Image::registerNamed("markets_play_shopping_cart", {24, 24});
    ui::Image::registerNamed("markets_release_cart", {24, 24});
    const MarketsPlayFreeAgentsShoppingCartButtonViewModel empty(0);
    // With nothing in the cart the text is still "0", but its label is hidden; only the flag keeps
    // the zero off the screen.
    EXPECT_EQ(empty.counterText, "0");
    EXPECT_TRUE(empty.isCounterLabelHidden);
    EXPECT_EQ(empty.containerColor, assetColor("surface2"));
    EXPECT_EQ(empty.contentColor, assetColor("onSurface"));

    auto root = std::make_shared<ui::View>(ui::Rect{0, 0, 200, 100});
    auto button = std::make_shared<MarketsPlayFreeAgentsShoppingCartButton>(ui::Rect{20, 20, 44, 44});
    root->addSubview(button);
    int taps = 0;
    button->addAction(ui::ControlEvent::touchUpInside, [&taps](ui::Control&) { ++taps; });
    // One item is enough to change the look: the counter appears, the box takes the secondary
    // colour, and the text and image take the colour meant to lie on it.
    button->configure(MarketsPlayFreeAgentsShoppingCartButtonViewModel(1));
    EXPECT_FALSE(button->counterLabel->isHidden());
    EXPECT_EQ(button->counterLabel->text(), "1");
    EXPECT_EQ(button->counterLabel->textColor, assetColor("onSecondary"));
    EXPECT_EQ(button->container->backgroundColor(), assetColor("secondary"));
    ASSERT_TRUE(button->shoppingCartImage->image);
    // The template mode makes the image draw in its tint instead of its own colours; without it
    // the tint below would have no effect.
    EXPECT_EQ(button->shoppingCartImage->image->renderingMode(), ui::ImageRenderingMode::alwaysTemplate);
    EXPECT_EQ(button->shoppingCartImage->image->tintColor(), assetColor("onSecondary"));

    // On the counter, on the image, on the background: one event each.
    const UIDriver driver(root);
    // The counter's frame is in the container's coordinates, so its centre is converted from the
    // container to the root, where the driver taps. The other two points are in the button's own:
    // (22, 22) is its middle, (2, 40) is near its lower left corner.
    const auto counter = button->counterLabel->frame();
    ASSERT_TRUE(driver.tapAt(button->container->convert({counter.midX(), counter.midY()}, root.get())));
    ASSERT_TRUE(driver.tapAt(button->convert({22, 22}, root.get())));
    ASSERT_TRUE(driver.tapAt(button->convert({2, 40}, root.get())));
    // Three taps, three events: the label, the image and the box must let the touch reach the
    // button, and none may send it twice.
    EXPECT_EQ(taps, 3);

    button->setImageName("markets_release_cart");
    EXPECT_EQ(button->shoppingCartImage->image->name(), "markets_release_cart");
    // An unknown name brings back the default cart image; the button neither goes blank nor keeps
    // the release cart set just before.
    button->setImageName("no_such_image");
    EXPECT_EQ(button->shoppingCartImage->image->name(), "markets_play_shopping_cart");
}

// The release row at a phone's and a tablet's width, with a short and a long
// name: the card keeps its margins, the value box sits at the card's end, the
// name and the team stop before it, and nothing is left at no size.
TEST_F(MarketsPlayPurchaseRows, AReleaseRowKeepsItsValueAtTheCardsEndAndItsTextsBeforeItAtEveryWidth) {
    struct Case {
        double width;
        const char* name;
    };
    // Each width is tried with a name that fits and with one that is long enough to press on the
    // value box.
    for (const Case& c : {Case{390, "Rossi"}, Case{390, "Bartolomeo Castiglione-Montefeltro di Sopra"}, Case{1024, "Rossi"},
                          Case{1024, "Bartolomeo Castiglione-Montefeltro di Sopra"}}) {
        SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(c.width));
        auto cell = std::make_shared<MarketsPlayReleasePlayersCell>();
        cell->setFrame({0, 0, c.width, 80});
        cell->playerNameLabel->setText(c.name);
        cell->teamAbbreviationLabel->setText("Velari");
        cell->releaseValueLabel->setText("125");
        // The badge is hidden so that the team's line holds only its text.
        cell->underView->setHidden(true);
        // Frames are valid only after this pass, so the texts and the hidden badge must be set
        // before it.
        cell->layoutIfNeeded();
        const auto card = cell->containerView->frame();
        // At a width of 390 the card is 358 wide: 16 points are left on each side, and 4 above and
        // below its 72 in a row of 80.
        EXPECT_EQ(card, (ui::Rect{16, 4, c.width - 32, 72}));
        // Where each piece lies on the card, whatever holds it there (the row's stacks).
        auto onCard = [&](const ui::View& view) {
            // A frame is relative to the view's direct parent, which may be a stack inside the
            // card. Converting the origin to the card puts all pieces in one system, so their
            // edges can be compared.
            return ui::Rect{view.convert({0, 0}, cell->containerView.get()), view.frame().size};
        };
        const auto box = onCard(*cell->releaseValueContainer);
        EXPECT_GT(box.width(), 0);
        EXPECT_GT(box.height(), 0);
        // At 390 the box ends at 350 on a card of 358; at 1024 it ends at 984 on one of 992.
        EXPECT_DOUBLE_EQ(box.maxX(), card.width() - 8) << "the value at the card's end";
        const auto name = onCard(*cell->playerNameLabel);
        const auto team = onCard(*cell->teamAbbreviationLabel);
        EXPECT_GT(name.width(), 0);
        EXPECT_GT(name.height(), 0);
        // The name is the part that gives way. If it kept its full width, a long one would run
        // under the value box or push it off the card; eight points stay free between them.
        EXPECT_LE(name.maxX(), box.minX() - 8) << "the name stops before the value";
        EXPECT_LE(team.maxX(), box.minX() - 8);
        EXPECT_GE(team.minY(), name.maxY()) << "the team under the name";
        EXPECT_LE(team.maxY(), card.height());
        const auto badge = onCard(*cell->playerView);
        EXPECT_EQ(badge.size, (ui::Size{56, 56}));
        EXPECT_LE(badge.maxX(), name.minX());
        const auto value = cell->releaseValueLabel->frame();
        // The label must be at least as wide as its text needs, so that "125" is not shortened
        // when the name is long.
        EXPECT_GE(value.width(), cell->releaseValueLabel->intrinsicContentSize().width) << "the value whole";
    }
}

// The cart button made with no frame, as the purchase screens make it,
// takes its square in the filter bar's row of buttons (as wide as its
// buttons), its box filling it and the cart image in its middle.
TEST_F(MarketsPlayPurchaseRows, TheCartButtonMadeWithoutAFrameTakesItsSquareInARowOfButtons) {
    constexpr double side = MarketsPlayFreeAgentsShoppingCartButton::side;
    auto root = std::make_shared<ui::View>(ui::Rect{0, 0, 390, 44});
    auto row = std::make_shared<ui::StackView>();
    row->axis = ui::StackView::Axis::horizontal;
    root->addSubview(row);
    // The row is exactly three sides wide and ends 16 points before the root's right edge, so the
    // buttons get their full square only if nothing is added between them.
    row->setFrame({390 - 16 - 3 * side, 0, 3 * side, side});
    std::vector<std::shared_ptr<MarketsPlayFreeAgentsShoppingCartButton>> buttons;
    for (int i = 0; i < 3; ++i) {
        // The empty rectangle gives the button no size to keep; what it measures after the layout
        // comes from the button itself and the row.
        buttons.push_back(std::make_shared<MarketsPlayFreeAgentsShoppingCartButton>(ui::Rect{}));
        row->addArrangedSubview(buttons.back());
    }
    // The layout starts at the root so that it passes through the row to the buttons and on to
    // their contents.
    root->layoutIfNeeded();
    for (const auto& button : buttons) {
        EXPECT_EQ(button->frame().size, (ui::Size{side, side}));
        EXPECT_EQ(button->container->frame(), button->bounds());
        const auto image = button->shoppingCartImage->frame();
        EXPECT_EQ(image.size, (ui::Size{24, 24}));
        EXPECT_DOUBLE_EQ(image.midX(), button->bounds().midX());
    }
}

// Where the under-age badge sits on a texts' line, in an auction's row, in
// a column of a sheet, or by a frame larger than its text: it takes its
// text's size (or keeps the larger frame), shows its text whole inside its
// box, and does not lie over the text beside it; its text reads on the box.
TEST_F(MarketsPlayPurchaseRows, TheUnderBadgeTakesItsTextsSizeWhereverItSits) {
    const MarketsPlayUnderViewModel model(21, false);
    // The checks common to the three places: a badge with some size, a label no smaller than its
    // text rounded up to whole points and within the badge's sides, and a background that covers
    // the badge exactly. The badge must be laid out before this is called.
    auto wholeInside = [](const MarketsPlayUnderView& under) {
        const auto text = under.label->frame();
        EXPECT_GT(under.frame().width(), 0);
        EXPECT_GT(under.frame().height(), 0);
        EXPECT_GE(text.width(), std::ceil(under.label->intrinsicContentSize().width)) << "the text whole";
        EXPECT_GE(text.height(), std::ceil(under.label->intrinsicContentSize().height));
        EXPECT_GE(text.minX(), 0);
        EXPECT_LE(text.maxX(), under.bounds().width());
        EXPECT_EQ(under.backGround->frame(), under.bounds()) << "the box fills the badge";
    };
    // The badge, the team and the bid can have different parents, so their places are compared in
    // the cell's coordinates.
    auto onCell = [](const ui::View& view, const ui::View& cell) {
        return ui::Rect{view.convert({0, 0}, &cell), view.frame().size};
    };
    {
        SCOPED_TRACE("the running auctions' row: team, badge, closing time");
        MarketsPlaySmartAuctionListCell cell;
        cell.setFrame({0, 0, 390, 96});
        cell.playerNameLabel->setText("Rossi");
        cell.teamAbbreviationLabel->setText("Velari");
        cell.endingTimeLabel->setText("31/12 - 01:00");
        cell.winningBidLabel->setText("26");
        // The badge is shown explicitly, so the test does not depend on how the cell starts; a
        // hidden one would take no room in a stack.
        cell.underView->setHidden(false);
        cell.underView->configure(model);
        cell.layoutIfNeeded();
        wholeInside(*cell.underView);
        const auto badge = onCell(*cell.underView, cell);
        const auto team = onCell(*cell.teamAbbreviationLabel, cell);
        EXPECT_GE(badge.minX(), team.maxX()) << "after the team, not over it";
        // The badge has a neighbour on each side: it starts after the team's text and ends before
        // the box with the winning bid.
        EXPECT_LE(badge.maxX(), onCell(*cell.winningBidContainer, cell).minX());
    }
    {
        SCOPED_TRACE("a sheet's column, centred under the name");
        auto root = std::make_shared<ui::View>(ui::Rect{0, 0, 390, 200});
        auto name = std::make_shared<ui::Label>();
        name->setText("Rossi");
        auto under = std::make_shared<MarketsPlayUnderView>();
        under->configure(model);
        auto column = std::make_shared<ui::StackView>(std::vector<ui::ViewPtr>{name, under});
        column->axis = ui::StackView::Axis::vertical;
        // Centring lets each view keep its own width; a filling alignment would stretch the badge
        // across the 390 points of the sheet.
        column->alignment = ui::StackView::Alignment::center;
        // The column is placed by the four constraints below. Left on, this flag would turn its
        // empty frame into constraints that conflict with them.
        column->translatesAutoresizingMaskIntoConstraints = false;
        root->addSubview(column);
        ui::LayoutConstraint::activate({column->topAnchor().constraintEqualTo(root->topAnchor()),
                                        column->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
                                        column->trailingAnchor().constraintEqualTo(root->trailingAnchor()),
                                        column->bottomAnchor().constraintEqualTo(root->bottomAnchor())});
        root->layoutIfNeeded();
        wholeInside(*under);
        // Name and badge do not fill the 200 points of height, so one of them takes the rest. It
        // must not be the badge, whose size has to equal that of its content.
        EXPECT_EQ(under->frame().size, under->intrinsicContentSize()) << "not stretched to the column's room";
    }
    {
        SCOPED_TRACE("framed larger than its text");
        // Here the frame is given and no stack takes part: the badge must keep its 60 by 24, with
        // the text around the middle at 30 and not at the left edge.
        MarketsPlayUnderView under(ui::Rect{0, 0, 60, 24});
        under.configure(model);
        under.layoutIfNeeded();
        wholeInside(under);
        EXPECT_DOUBLE_EQ(under.label->frame().midX(), 30) << "centred";
        EXPECT_EQ(under.frame().size, (ui::Size{60, 24}));
    }
    // Well past the 4.5 small text asks: it lies in lists that popups dim.
    for (const bool highlighted : {false, true}) {
        // Both looks of the badge are measured, as each has its own pair of text and box colours.
        const MarketsPlayUnderViewModel shown(23, highlighted);
        MarketsPlayUnderView under;
        under.configure(shown);
        // The ratio needs plain components, so the light variant is taken of both colours; mixing
        // variants would measure a pair that is not shown together.
        const auto ink = under.label->textColor.light(), box = shown.backgroundColor.light();
        EXPECT_GE(ui::contrastRatio(ink.red, ink.green, ink.blue, box.red, box.green, box.blue), 8.0) << highlighted;
    }
}

// The players list's row: the under-age badge and the owner's team side by
// side on the row's third line, the team first when there is no badge.
TEST_F(MarketsPlayPurchaseRows, ThePlayersListRowPutsTheBadgeBeforeTheOwnersTeam) {
    for (const bool young : {true, false}) {
        SCOPED_TRACE(young ? "with the badge" : "without it");
        PlayersListCell cell;
        cell.setFrame({0, 0, 390, 76});
        PlayersListPlayer player;
        player.id = 9;
        player.name = "Rossi";
        player.teamName = "Velari";
        // With the limit of 21 given to the model below, 20 brings the badge and 30 leaves it out.
        player.age = young ? 20 : 30;
        // The owner's team is stored by division, and the model is asked for the same key "A"; id
        // and name are both filled in under it.
        player.fantaTeamId["A"] = 1;
        player.fantaTeamName["A"] = "Demo FC";
        const PlayersListCellViewModel model(player, false, false, std::nullopt, std::string("A"), 21);
        // These two stop the test early: with the team hidden, or the badge not as the case
        // expects, the positions below would say nothing.
        ASSERT_FALSE(model.isFantaTeamContainerHidden);
        ASSERT_EQ(model.underViewModel.has_value(), young);
        cell.configure(model);
        cell.layoutIfNeeded();
        // The frames are compared without conversion, unlike in the release row, which holds as
        // long as the team, the badge and the club label have the same parent.
        const auto team = cell.fantaTeamContainer->frame();
        if (young) {
            const auto badge = cell.underView->frame();
            EXPECT_GT(badge.width(), 0);
            EXPECT_GE(cell.underView->label->frame().width(), cell.underView->label->intrinsicContentSize().width);
            EXPECT_LT(badge.minX(), team.minX()) << "the badge first";
            EXPECT_LE(badge.maxX(), team.minX()) << "side by side, not over each other";
            EXPECT_DOUBLE_EQ(badge.midY(), team.midY());
        } else {
            // Without the badge no gap may stay in its place: the team moves to the left edge of
            // the club's label.
            EXPECT_DOUBLE_EQ(team.minX(), cell.teamLabel->frame().minX()) << "the team under the club";
        }
        // Whether or not the badge takes room on the line, "Demo FC" must fit whole in its
        // container.
        EXPECT_GE(team.width(), cell.fantaTeamLabel->intrinsicContentSize().width);
    }
}

} // namespace
} // namespace drovo::test
