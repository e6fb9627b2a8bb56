// The rounds pages driven headlessly: the smart-auction and sealed-bid forms
// (proposed dates, the end picker's first choice, create), the two lists of
// rounds (latest end first, English dates in the device's zone, locked saved
// rounds, one removal per tap) and the role selector over the form's relay.

#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/Text/Formatting.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/Markets/Create/Cells/MarketsCreateCellsTestSupport.hpp"
#include "Core/Scenes/Markets/Create/Rounds/MarketsCreateWizardRounds.hpp"
#include "Core/View/Components/Buttons/PrimaryLargeButton.hpp"
#include "Core/View/Components/Labels/LabelLarge.hpp"
#include "Core/View/Components/Labels/TitleMedium.hpp"
#include "Core/View/Components/Style/ColorHex.hpp"
#include "Core/View/Components/Style/ReadableInk.hpp"
#include "Platform/Foundation/LogSink.hpp"
#include "Platform/Foundation/TimeZone.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/DatePicker.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LookCheck.hpp"
#include "Platform/UI/Popover.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/TableView.hpp"

using namespace drovo;
using namespace drovo::test;

namespace {

using R = MarketsPlayerRole;

// Turns compact digits into a date; text that does not fit the pattern fails at once through
// value(). The dates used here fall in winter time, when Rome is one hour ahead: 202603010900 is
// shown as 10:00.
fnd::Date utc(const std::string& text) { return toDate(text, "yyyyMMddHHmm").value(); }

// The roles the structures allow and, since a new form starts with all of them chosen, also the
// roles expected in an untouched round.
const std::vector<R> classic{R::Portiere, R::Difensore, R::Centrocampista, R::Attaccante};

// Fixes the conditions the forms depend on, namely the time zone and the start-date text, and
// records the routes they ask for. Sent actions are collected by the base fixture's side.
class MarketsCreateRoundsTest : public MarketsCreateCellsTest {
protected:
    void SetUp() override {
        MarketsCreateCellsTest::SetUp();
        // Formatted dates are compared as exact strings, so the zone must not depend on the
        // machine running the tests.
        fnd::TimeZone::setCurrent(fnd::TimeZone::named("Europe/Rome"));
        // The placeholder in this text is where the formatted start date lands, which lets a test
        // compare the whole sentence.
        fnd::LocalizationTable::main().addTexts({{"markets.smart_auction_newRound.market_start_date", "Inizio mercato: %@"}});
        // The subscription writes into a member of this fixture, so it must end before the fixture
        // does; TearDown disposes it.
        routeSubscription = routes.asObservable().subscribe([this](const MarketsCreateWizardRoute& r) { opened.push_back(r); });
    }
    // Undoes SetUp in reverse order. The zone is global, and leaving it set would carry Rome time
    // into tests that run later.
    void TearDown() override {
        routeSubscription.dispose();
        fnd::TimeZone::setCurrent(std::nullopt);
        MarketsCreateCellsTest::TearDown();
    }
    // The forms publish here what they want opened, instead of presenting it themselves, so a test
    // can inspect the request without any popover.
    MarketsCreateWizardRouteRelay routes;
    std::vector<MarketsCreateWizardRoute> opened;
    rx::Disposable routeSubscription;
};

} // namespace

TEST_F(MarketsCreateRoundsTest, TheSmartFormProposesTheLatestEndPlusTheTimeoutAndAQuarterAndCreatesWithAllRoles) {
    // No saved rounds, all four roles, a start at 09:00 UTC and a timeout of 60 minutes.
    MarketsCreateSmartAuctionRoundStructure structure{{}, classic, utc("202603010900"), 60};
    auto model = std::make_shared<MarketsCreateWizardNewRoundCellViewModel>(std::vector<MarketsCreateSmartAuctionRound>{},
                                                                            structure, relay, routes, false);
    auto cell = show(std::make_shared<MarketsCreateWizardNewRoundCell>());
    // Outputs carry the model's values into the views; inputs carry taps and picks back. Both are
    // needed here because the test reads the proposal and then taps create.
    cell->bindOutputs(*model);
    cell->bindInputs(*model);
    auto picker = cell->datePicker.lock();
    EXPECT_EQ(picker->date(), utc("202603011015")) << "start 10:00 Rome + 60 + 15 minutes";
    // The proposal is also the earliest end allowed: 09:00 plus 60 plus 15 minutes is 10:15 UTC.
    // The user can move it later but not earlier.
    EXPECT_EQ(picker->minimumDate, utc("202603011015"));
    EXPECT_EQ(model->formattedMarketsStartDate, "Inizio mercato: 01 Mar - 10:00") << "the market's start in Rome";
    EXPECT_EQ(cell->rolesView.lock()->badgeTexts().size(), 4u);
    // Create is tapped with nothing touched, so the proposed end and the full set of roles must be
    // enough for a valid round.
    ASSERT_TRUE(driver().tap("MarketsCreateWizardNewRoundCell.button"));
    ASSERT_EQ(sent.size(), 1u);
    const auto* round = sent[0].first.payload<MarketsCreateSmartAuctionRound>();
    ASSERT_TRUE(round);
    EXPECT_EQ(sent[0].first.kind(), MarketWizardCreateDataAction::Kind::addRound);
    EXPECT_EQ(round->endDate, utc("202603011015"));
    EXPECT_EQ(round->roles, (std::set<R>(classic.begin(), classic.end())));
    // The page item travels with the action and tells the receiver which page of the wizard it
    // came from.
    EXPECT_EQ(sent[0].second->itemType(), MarketsCreateWizardPageItemType::newRound);

    // A later pick is what create sends.
    ASSERT_TRUE(picker->pick(utc("202603021200")));
    ASSERT_TRUE(driver().tap("MarketsCreateWizardNewRoundCell.button"));
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].first.payload<MarketsCreateSmartAuctionRound>()->endDate, utc("202603021200"));
}

// Covers the two things the existing rounds decide, the proposed end and whether another round
// fits, and then the rule that a round needs at least one role.
TEST_F(MarketsCreateRoundsTest, TheSmartFormTakesTheGreatestEndWhateverTheOrderAndStopsAtTwentyFourRounds) {
    MarketsCreateSmartAuctionRoundStructure structure{{}, classic, utc("202603010900"), 30};
    // The later round comes first on purpose. Taking the last element would propose a time on 3
    // March; taking the greatest end gives 17:00 + 30 + 15 = 17:45 UTC on 5 March.
    std::vector<MarketsCreateSmartAuctionRound> rounds{{utc("202603051700"), {R::Portiere}},
                                                       {utc("202603031100"), {R::Difensore}}};
    MarketsCreateWizardNewRoundCellViewModel model(rounds, structure, relay, routes, false);
    auto cell = show(std::make_shared<MarketsCreateWizardNewRoundCell>());
    cell->bindOutputs(model);
    EXPECT_EQ(cell->datePicker.lock()->date(), utc("202603051745")) << "5 March 18:00 Rome + 30 + 15";
    EXPECT_TRUE(cell->button.lock()->isEnabled());

    // Identical copies will do, since the limit looks at how many rounds there are and not at
    // whether they differ.
    std::vector<MarketsCreateSmartAuctionRound> full(23, rounds[0]);
    MarketsCreateWizardNewRoundCellViewModel almost(full, structure, relay, routes, false);
    auto second = show(std::make_shared<MarketsCreateWizardNewRoundCell>());
    second->bindOutputs(almost);
    EXPECT_TRUE(second->button.lock()->isEnabled()) << "23 rounds";
    full.push_back(rounds[1]);
    MarketsCreateWizardNewRoundCellViewModel most(full, structure, relay, routes, false);
    // Releases the bindings to the 23-round model before the same cell is bound to another one, so
    // that the button follows a single model.
    second->prepareForReuse();
    second->bindOutputs(most);
    EXPECT_FALSE(second->button.lock()->isEnabled()) << "24 rounds";

    // The first form's button was enabled above with two rounds in place, so the empty role set is
    // the one thing that can disable it now.
    model.rolesRelay.accept({});
    EXPECT_FALSE(cell->button.lock()->isEnabled()) << "no role";
    EXPECT_TRUE(cell->rolesView.lock()->badgeTexts().empty());
}

// Follows the selector from the route the form publishes, through the popover's placement, to the
// taps that change the form's own role relay. There is no confirm step: each tap shows in the form
// straight away.
TEST_F(MarketsCreateRoundsTest, TheRolesButtonOpensTheSelectorOverTheFormsOwnRoles) {
    MarketsCreateSmartAuctionRoundStructure structure{{}, classic, utc("202603010900"), 30};
    MarketsCreateWizardNewRoundCellViewModel model({}, structure, relay, routes, false);
    auto cell = show(std::make_shared<MarketsCreateWizardNewRoundCell>());
    cell->bindOutputs(model);
    // Without the inputs bound, the tap on the roles button would publish no route.
    cell->bindInputs(model);
    ASSERT_TRUE(driver().tap("MarketsCreateWizardNewRoundCell.rolesButton"));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].kind, MarketsCreateWizardRoute::Kind::rolesSelection);
    // The route names the whole roles area as its anchor, not the small button that was tapped,
    // because the popover takes its position and width from that view.
    EXPECT_EQ(opened[0].sourceView.lock(), cell->rolesContainer.lock());
    auto selector = opened[0].roleSelector;
    ASSERT_TRUE(selector);
    // The height follows the number of roles offered: 208 points for these four, against 136 for
    // the two roles in the next test.
    EXPECT_EQ(selector->prefferedHeight, 208);

    // Shown as a popover anchored under the roles area.
    auto presenter = std::make_shared<ui::ViewController>();
    window->setRootViewController(presenter);
    // The cell goes back onto the window after the root has changed, so that the anchor has a
    // place in window coordinates to measure against.
    window->addSubview(cell);
    presenter->present(marketsRoleSelectorPopover(selector, cell->rolesContainer.lock()), true);
    dispatch::TestMode::runUntilIdle();
    auto popup = std::dynamic_pointer_cast<MarketsRoleSelectorController>(presenter->presentedViewController());
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->modalPresentationStyle, ui::ModalPresentationStyle::popover);
    // No arrow direction is permitted, so the position depends on the source rectangle alone.
    EXPECT_EQ(popup->popoverPresentationController().permittedArrowDirections, 0u);
    const auto anchor = cell->rolesContainer.lock()->bounds();
    // 104 is half of the 208 height. A popover centred on a point that far below the area spans
    // from the area's lower edge to 208 points under it, leaving the roles row itself uncovered.
    EXPECT_EQ(popup->popoverPresentationController().sourceRect.origin.y, anchor.maxY() + 104);
    EXPECT_EQ(ui::preferredContentSize(*popup).height, 208);
    // Guards the comparison that follows: if the anchor had no width, equal widths would prove
    // nothing.
    ASSERT_GT(anchor.width(), 280);
    EXPECT_EQ(ui::preferredContentSize(*popup).width, anchor.width()) << "never opened zero points wide";
    // It stands under the roles row and as wide as it, so the rows it covers are covered whole, none cut at its sides.
    const auto frame = ui::popoverFrame(*popup, window->bounds());
    // The popover's frame is in window coordinates, so the anchor's origin is converted before the
    // two are compared.
    const auto roles = cell->rolesContainer.lock()->convertToWindow({0, 0});
    EXPECT_NEAR(frame.minX(), roles.x, 0.5);
    EXPECT_NEAR(frame.width(), anchor.width(), 0.5);
    EXPECT_GE(frame.minY(), roles.y + anchor.height());

    // A second driver works on the popup's own view, so texts are looked up in the sheet and not
    // in the form behind it.
    UIDriver sheet(popup->view());
    auto collection = popup->collectionView.lock();
    // The rows must be laid out before they can be found and tapped.
    collection->layoutIfNeeded();
    ASSERT_EQ(collection->numberOfItems(0), 4);
    const auto defenders = pluralDescriptions().at(R::Difensore);
    // All four roles start selected, so this first tap takes the defenders away.
    ASSERT_TRUE(sheet.tap(defenders));
    EXPECT_EQ(model.rolesRelay.value(), (std::set<R>{R::Portiere, R::Centrocampista, R::Attaccante}));
    EXPECT_EQ(cell->rolesView.lock()->badgeTexts(),
              (std::vector<std::string>{abbreviation(R::Portiere), abbreviation(R::Centrocampista), abbreviation(R::Attaccante)}))
        << "the form's badges follow at once";
    collection->layoutIfNeeded();
    auto row = std::dynamic_pointer_cast<MarketsRoleSelectorCell>(collection->cellForItem({0, 1}));
    ASSERT_TRUE(row);
    // The colour is asked of the view model and not written out, so the test follows the role's
    // colour wherever it is defined.
    const auto defendersHex = MarketsRoleSelectorViewModel::makeCellViewModels({R::Difensore}, {})[0].hexColorString;
    // A deselected role uses its colour at zero opacity for the fill and at full opacity for the
    // border, which leaves an outline.
    EXPECT_EQ(row->roleView.lock()->backgroundColor(), colorFromHex(defendersHex, 0));
    EXPECT_EQ(row->roleView.lock()->layer().borderColor, colorFromHex(defendersHex, 1));
    EXPECT_EQ(row->roleViewLabel.lock()->textColor, readableShade(colorFromHex(defendersHex, 1), assetColor("surface")))
        << "an outlined badge in the role's colour, darkened until it reads on the card";
    // Each selection reloads the rows; the sheet is laid out again before the next touch.
    for (auto role : {R::Difensore, R::Portiere, R::Centrocampista, R::Attaccante}) {
        // Reloading replaces the cells, so a tap without this layout could find no row or an old
        // one.
        collection->layoutIfNeeded();
        ASSERT_TRUE(sheet.tap(pluralDescriptions().at(role)));
    }
    // The relay held three roles before the loop. Tapping the defenders makes it four, and the
    // next three taps remove the others one at a time, which leaves the defenders alone.
    EXPECT_EQ(model.rolesRelay.value(), (std::set<R>{R::Difensore}));
}

// Uses the selector without a popover: first its list of rows over a shared relay, then a single
// cell drawn from one of those rows.
TEST_F(MarketsCreateRoundsTest, TheSelectorOffersTheLeaguesRoleSystemAndDrawsSelectionAsAFilledBadge) {
    rx::BehaviorRelay<std::set<R>> roles(std::set<R>{R::Por});
    // The flag switches the role system. With it on, two roles are offered and the selector asks
    // for less height.
    MarketsRoleSelectorViewModel velandra(roles, true);
    EXPECT_EQ(velandra.prefferedHeight, 136);
    std::vector<MarketsRoleSelectorCellViewModel> rows;
    // The current rows arrive during the subscribe call itself, which is why they can be checked
    // on the next line. Later changes replace the whole vector.
    auto watch = velandra.data().subscribe([&](const auto& values) { rows = values; });
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].role, R::Por);
    EXPECT_TRUE(rows[0].isSelected);
    EXPECT_EQ(rows[1].role, R::MOV);
    EXPECT_FALSE(rows[1].isSelected);
    EXPECT_FALSE(rows[0].id == rows[1].id);
    // A hash sign and six hexadecimal digits make seven characters, the form the colour conversion
    // below is given.
    EXPECT_EQ(rows[0].hexColorString.size(), 7u);
    EXPECT_EQ(rows[0].hexColorString[0], '#');
    // Choosing a role sends it through the same relay a tap uses. MOV was not in the set, so it is
    // added and the rows are rebuilt.
    velandra.selectedRole.accept(R::MOV);
    EXPECT_TRUE(rows[1].isSelected) << "rebuilt from the shared relay";
    EXPECT_EQ(roles.value(), (std::set<R>{R::Por, R::MOV}));

    MarketsRoleSelectorCell cell;
    cell.configure(rows[1]);
    const auto full = colorFromHex(rows[1].hexColorString, 1);
    // The reverse of the deselected look: the fill is at full opacity and the border at none.
    EXPECT_EQ(cell.roleView.lock()->backgroundColor(), full);
    EXPECT_EQ(cell.roleView.lock()->layer().borderColor, colorFromHex(rows[1].hexColorString, 0));
    EXPECT_EQ(cell.roleViewLabel.lock()->textColor, readableInk(full, assetColor("onPrimary")))
        << "white, or a dark ink on a light role's fill";
    EXPECT_EQ(cell.roleViewLabel.lock()->text(), rows[1].abbreviation);
    EXPECT_EQ(cell.mainLabel.lock()->text(), rows[1].title);
    // The callback writes into the local rows vector, so it is disconnected before that vector
    // goes away.
    watch.dispose();
}

// Three rounds given out of order are followed through sorting, locking and removal, and the same
// cell is then configured again with no rounds at all.
TEST_F(MarketsCreateRoundsTest, TheSmartListShowsLatestEndFirstWithLockedSavedRoundsAndSendsOneRemovalPerTap) {
    // These roles are listed with the attacker first, while the badges are expected with the
    // goalkeeper first: the display has its own order.
    const MarketsCreateSmartAuctionRound a{utc("202603030900"), {R::Attaccante, R::Portiere}};
    const MarketsCreateSmartAuctionRound b{utc("202603011800"), {R::Difensore}};
    const MarketsCreateSmartAuctionRound c{utc("202603052030"), {R::Centrocampista}};
    // Saved with the same end but other roles: not the same round.
    const MarketsCreateSmartAuctionRound bOther{b.endDate, {R::Portiere}};
    // The first list is what is shown and the second what is already saved. Round a is in both; b
    // has a saved near twin that shares just its end.
    MarketsCreateWizardRoundsListCellViewModel model({a, b, c}, {a, bOther}, relay);
    auto cell = show(std::make_shared<MarketsCreateWizardRoundsListCell>());
    cell->configure(model);
    auto table = cell->tableView.lock();
    // The table grows to its rows' height when the cell is laid out.
    table->layoutIfNeeded();
    cell->layoutIfNeeded();
    // The first layout may have been done at the old height. After the cell has grown, the table
    // is laid out again so that all three rows exist.
    table->layoutIfNeeded();
    EXPECT_EQ(cell->roundsNumberLabel.lock()->text(), "3 / max 24");
    ASSERT_EQ(table->numberOfRows(0), 3);
    std::vector<std::string> dates;
    for (int i = 0; i < 3; ++i) {
        auto row = std::dynamic_pointer_cast<MarketsCreateWizardRoundsListItemCell>(table->cellForRow({0, i}));
        ASSERT_TRUE(row);
        dates.push_back(row->endRoundTimeLabel.lock()->text().value_or(""));
    }
    // Sorted by end, latest first, and moved to Rome time: 20:30 UTC on 5 March reads 21:30, 09:00
    // reads 10:00 and 18:00 reads 19:00.
    EXPECT_EQ(dates, (std::vector<std::string>{"05 Mar - 21:30", "03 Mar - 10:00", "01 Mar - 19:00"}));
    // The table's height is a constraint set from its rows, 3 times 64 = 192 points, so the outer
    // list scrolls and no row is hidden.
    EXPECT_EQ(cell->tableViewHeightConstraint->constant(), 3 * 64) << "as tall as its rows";

    auto locked = std::dynamic_pointer_cast<MarketsCreateWizardRoundsListItemCell>(table->cellForRow({0, 1}));
    EXPECT_EQ(locked->rolesView.lock()->badgeTexts(),
              (std::vector<std::string>{abbreviation(R::Portiere), abbreviation(R::Attaccante)}));
    EXPECT_FALSE(locked->button.lock()->isEnabled());
    EXPECT_TRUE(locked->verticalSeparator.lock()->isHidden());
    // The locked state has an image of its own, so a saved round is recognisable and does not
    // merely ignore touches.
    EXPECT_TRUE(locked->button.lock()->image(ui::controlStateDisabled));
    EXPECT_FALSE(locked->button.lock()->tap()) << "a saved round cannot be deleted";
    // Row 2 is round b, the earliest end. Matching saved rounds by end alone would lock it by
    // mistake; the roles have to match too.
    auto open = std::dynamic_pointer_cast<MarketsCreateWizardRoundsListItemCell>(table->cellForRow({0, 2}));
    EXPECT_TRUE(open->button.lock()->isEnabled()) << "the same end with other roles is not the saved round";
    ASSERT_TRUE(open->button.lock()->tap());
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].first.kind(), MarketWizardCreateDataAction::Kind::removeRound);
    // Compared by value: the action has to carry the whole round, because that is what identifies
    // the one to remove.
    EXPECT_EQ(*sent[0].first.payload<MarketsCreateSmartAuctionRound>(), b);
    EXPECT_EQ(sent[0].second->itemType(), MarketsCreateWizardPageItemType::roundsList);
    // Reuse must cut the link between the button and the round. A recycled row would otherwise
    // remove a round it no longer shows.
    open->prepareForReuse();
    open->button.lock()->tap();
    EXPECT_EQ(sent.size(), 1u) << "a reused row no longer sends its old round";

    MarketsCreateWizardRoundsListCellViewModel none({}, {}, relay);
    cell->prepareForReuse();
    cell->configure(none);
    table->layoutIfNeeded();
    EXPECT_EQ(cell->roundsNumberLabel.lock()->text(), "0 / max 24");
    // An empty list still has one row, which holds the empty message, so its height is 64 and not
    // 0.
    ASSERT_EQ(table->numberOfRows(0), 1);
    EXPECT_TRUE(std::dynamic_pointer_cast<MarketsCreateWizardRoundsListEmptyCell>(table->cellForRow({0, 0})));
    EXPECT_EQ(cell->tableViewHeightConstraint->constant(), 64);
}

// The sealed form differs from the smart one in that the proposed end is not yet a choice. The
// test goes through binding, a pick, two creations and then the combinations that disable the
// button.
TEST_F(MarketsCreateRoundsTest, TheSealedFormWaitsForAnEndPickedByAPersonAndNeedsTheStartBeforeIt) {
    MarketsCreateSealedBidRoundStructure structure{{}, classic, utc("202603010900")};
    MarketsCreateWizardNewSealedBidRoundCellViewModel model({}, structure, relay, routes, false);
    auto cell = show(std::make_shared<MarketsCreateWizardNewSealedBidRoundCell>());
    cell->startMarketLabel.lock()->setText(model.formattedMarketsStartDate);
    cell->setupTexts();
    // Inputs are connected before the outputs set the pickers' dates. If a date set by code were
    // taken for a pick, it would reach the model here and the checks below would fail.
    cell->bindInputs(model);
    cell->bindOutputs(model);
    auto start = cell->startDatePicker.lock();
    auto end = cell->endDatePicker.lock();
    auto create = cell->button.lock();
    // The market starts at 09:00 UTC and a quarter of an hour is added, which gives 09:15 as both
    // the proposal and the earliest start.
    EXPECT_EQ(start->date(), utc("202603010915"));
    EXPECT_EQ(start->minimumDate, utc("202603010915"));
    EXPECT_EQ(end->minimumDate, utc("202603010915"));
    // Two hours after the proposed start: 09:15 becomes 11:15. The picker holds this date although
    // the model has no end yet.
    EXPECT_EQ(end->date(), utc("202603011115"));
    // UIKit skips views with an alpha under 0.01 when it looks for the touched view. A value just
    // above that keeps the picker reachable while the placeholder is what the user sees.
    EXPECT_EQ(end->alpha(), 0.01000001) << "still touchable, nearly invisible";
    EXPECT_FALSE(cell->endDatePlaceHolder.lock()->isHidden());
    EXPECT_FALSE(create->isEnabled()) << "binding is no choice of an end";
    // The model's end stays empty until a person picks one, and that is what keeps create
    // disabled.
    EXPECT_FALSE(model.selectedEndDate.value());
    EXPECT_FALSE(create->tap());
    EXPECT_TRUE(sent.empty());

    ASSERT_TRUE(end->pick(utc("202603011300")));
    EXPECT_EQ(end->alpha(), 1);
    EXPECT_TRUE(cell->endDatePlaceHolder.lock()->isHidden());
    EXPECT_TRUE(create->isEnabled());
    ASSERT_TRUE(driver().tap("MarketsCreateWizardNewSealedBidRoundCell.button"));
    // The second tap changes nothing in the form, so the two rounds are equal apart from their
    // ids, which must be new for each round.
    ASSERT_TRUE(driver().tap("MarketsCreateWizardNewSealedBidRoundCell.button"));
    ASSERT_EQ(sent.size(), 2u);
    const auto* first = sent[0].first.payload<MarketsCreateSealedBidRound>();
    const auto* second = sent[1].first.payload<MarketsCreateSealedBidRound>();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(sent[0].first.kind(), MarketWizardCreateDataAction::Kind::addSealedBidRound);
    EXPECT_EQ(first->startDate, utc("202603010915")) << "the proposed start, untouched";
    EXPECT_EQ(first->endDate, utc("202603011300"));
    EXPECT_EQ(first->roles, (std::set<R>(classic.begin(), classic.end())));
    EXPECT_NE(first->id, second->id);
    EXPECT_FALSE(first->id.empty());

    // The chosen end stays at 13:00, so a start at 14:00 makes the order impossible and disables
    // create without touching the end.
    ASSERT_TRUE(start->pick(utc("202603011400")));
    EXPECT_FALSE(create->isEnabled()) << "a start past the end";
    // The roles are emptied before the start is put right. With 10:00 before 13:00 again, the
    // missing role is the reason left for a disabled button.
    model.rolesRelay.accept({});
    ASSERT_TRUE(start->pick(utc("202603011000")));
    EXPECT_FALSE(create->isEnabled()) << "no role";
    // One role is enough; the form does not need the full set it started with.
    model.rolesRelay.accept({R::Portiere});
    EXPECT_TRUE(create->isEnabled());
    EXPECT_EQ(cell->rolesView.lock()->badgeTexts(), (std::vector<std::string>{abbreviation(R::Portiere)}));
}

// A reload of the wizard's list may configure a shown form again with no reuse
// in between: each form then still adds one round per tap on create.
TEST_F(MarketsCreateRoundsTest, FormsConfiguredAgainWithoutAReuseAddOneRoundPerTap) {
    auto smart = std::make_shared<MarketsCreateWizardNewRoundCellViewModel>(
        std::vector<MarketsCreateSmartAuctionRound>{},
        MarketsCreateSmartAuctionRoundStructure{{}, classic, utc("202603010900"), 60}, relay, routes, false);
    auto smartCell = show(std::make_shared<MarketsCreateWizardNewRoundCell>());
    smartCell->configure(smart);
    // The second configure has to replace the bindings of the first. If it added to them, the tap
    // below would send the same round twice.
    smartCell->configure(smart);
    ASSERT_TRUE(driver().tap("MarketsCreateWizardNewRoundCell.button"));
    ASSERT_EQ(sent.size(), 1u) << "the smart form, configured twice";
    EXPECT_EQ(sent[0].first.kind(), MarketWizardCreateDataAction::Kind::addRound);
    // Taken off the window so that the next form has it to itself.
    smartCell->removeFromSuperview();

    auto sealed = std::make_shared<MarketsCreateWizardNewSealedBidRoundCellViewModel>(
        std::vector<MarketsCreateSealedBidRound>{}, MarketsCreateSealedBidRoundStructure{{}, classic, utc("202603010900")}, relay,
        routes, false);
    auto sealedCell = show(std::make_shared<MarketsCreateWizardNewSealedBidRoundCell>());
    sealedCell->configure(sealed);
    sealedCell->configure(sealed);
    // The sealed form cannot create before an end is picked, so the pick is part of the set-up
    // here.
    ASSERT_TRUE(sealedCell->endDatePicker.lock()->pick(utc("202603011300")));
    ASSERT_TRUE(driver().tap("MarketsCreateWizardNewSealedBidRoundCell.button"));
    // One action from each form. A doubled binding in the sealed one would make it three.
    ASSERT_EQ(sent.size(), 2u) << "the sealed form, configured twice";
    EXPECT_EQ(sent[1].first.kind(), MarketWizardCreateDataAction::Kind::addSealedBidRound);
}

// A tap where "Giorno" and "Ora" show opens the end's wheels on the proposed
// end: from then on the box shows that end, not the placeholders, and it is
// the end a round is made with, even when the wheels are closed untouched.
TEST_F(MarketsCreateRoundsTest, OpeningTheEndsWheelsChoosesTheEndTheyShow) {
    MarketsCreateSealedBidRoundStructure structure{{}, classic, utc("202603010900")};
    MarketsCreateWizardNewSealedBidRoundCellViewModel model({}, structure, relay, routes, false);
    auto cell = show(std::make_shared<MarketsCreateWizardNewSealedBidRoundCell>());
    cell->setupTexts();
    cell->bindInputs(model);
    cell->bindOutputs(model);
    auto end = cell->endDatePicker.lock();
    auto placeholder = cell->endDatePlaceHolder.lock();
    ASSERT_FALSE(placeholder->isHidden());
    EXPECT_EQ(cell->dayPlaceholder.lock()->text(), localizedString("markets_wizard.day_placeholder"));

    // The placeholder lets the touch through to the picker under it.
    window->layoutIfNeeded();
    // The tap goes to a point and not to a named control, so that the search for the touched view
    // is tested too. The placeholder lies on top at that point, and the picker has to receive the
    // touch.
    const auto box = inWindow(*placeholder);
    ASSERT_TRUE(driver().tapAt({box.midX(), box.midY()}));
    EXPECT_TRUE(end->isFirstResponder()) << "the wheels are open";
    EXPECT_TRUE(placeholder->isHidden());
    EXPECT_EQ(end->alpha(), 1);
    // The end already proposed, 09:00 plus a quarter plus two hours, becomes the chosen one by
    // opening the wheels, without any pick.
    EXPECT_EQ(model.selectedEndDate.value(), utc("202603011115"));
    // Closing the wheels must not undo the choice, so the placeholder has to stay hidden and the
    // end must still be there for create.
    ASSERT_TRUE(end->resignFirstResponder());
    EXPECT_TRUE(placeholder->isHidden()) << "closed untouched, the end stays chosen";
    ASSERT_TRUE(driver().tap("MarketsCreateWizardNewSealedBidRoundCell.button"));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].first.payload<MarketsCreateSealedBidRound>()->endDate, utc("202603011115"));
}

// The form's proposal is checked against the latest existing round, the limit directly on the
// model, and the list with one saved round and two new ones.
TEST_F(MarketsCreateRoundsTest, TheSealedFormStartsAQuarterAfterTheLatestRoundAndTheListLocksSavedRounds) {
    MarketsCreateSealedBidRound early{"a", utc("202603030900"), utc("202603031100"), {R::Difensore}};
    MarketsCreateSealedBidRound late{"b", utc("202603051500"), utc("202603051700"), {R::Attaccante, R::Portiere}};
    MarketsCreateSealedBidRound middle{"c", utc("202603040900"), utc("202603041000"), {R::Portiere}};
    // Only the late round is saved, so it is the one whose row must be locked further down.
    MarketsCreateSealedBidRoundStructure structure{{late}, classic, utc("202603010900")};
    MarketsCreateWizardNewSealedBidRoundCellViewModel model({late, early}, structure, relay, routes, false);
    auto form = show(std::make_shared<MarketsCreateWizardNewSealedBidRoundCell>());
    form->bindOutputs(model);
    // The latest end is 17:00 UTC on 5 March, so the start is 17:15 and the end two hours later,
    // 19:15. The market's own start no longer matters.
    EXPECT_EQ(form->startDatePicker.lock()->date(), utc("202603051715")) << "18:15 in Rome";
    EXPECT_EQ(form->endDatePicker.lock()->date(), utc("202603051915")) << "20:15 in Rome";

    std::vector<MarketsCreateSealedBidRound> full(24, early);
    MarketsCreateWizardNewSealedBidRoundCellViewModel most(full, structure, relay, routes, false);
    // An end far after the proposed start is chosen first. Without it the button would be disabled
    // for lack of an end, and the limit would go untested.
    most.selectedEndDate.accept(utc("202612010000"));
    // Starts as true, so that the expectation below can only hold if the model really delivered
    // false.
    bool enabled = true;
    auto watch = most.isCreateButtonEnabled().subscribe([&](bool value) { enabled = value; });
    EXPECT_FALSE(enabled) << "24 rounds";
    watch.dispose();

    MarketsCreateWizardSealedBidRoundsListCellViewModel list({early, late, middle}, structure.savedRounds, relay);
    auto cell = show(std::make_shared<MarketsCreateWizardSealedBidRoundsListCell>());
    cell->configure(list);
    auto table = cell->tableView.lock();
    table->layoutIfNeeded();
    EXPECT_EQ(cell->roundsNumberLabel.lock()->text(), "3 / max 24");
    ASSERT_EQ(table->numberOfRows(0), 3);
    std::vector<std::string> ends;
    // Reads the end labels from top to bottom to check the order: latest end first, though the
    // rounds were passed as early, late, middle.
    for (int i = 0; i < 3; ++i)
        ends.push_back(std::dynamic_pointer_cast<MarketsCreateWizardSealedBidRoundsListItemCell>(table->cellForRow({0, i}))
                           ->endRoundTimeLabel.lock()
                           ->text()
                           .value_or(""));
    EXPECT_EQ(ends, (std::vector<std::string>{"05 Mar - 18:00", "04 Mar - 11:00", "03 Mar - 12:00"}));
    auto saved = std::dynamic_pointer_cast<MarketsCreateWizardSealedBidRoundsListItemCell>(table->cellForRow({0, 0}));
    // A sealed round shows its start as well as its end: 15:00 UTC becomes 16:00 in Rome.
    EXPECT_EQ(saved->startRoundTimeLabel.lock()->text(), "05 Mar - 16:00");
    EXPECT_FALSE(saved->button.lock()->isEnabled());
    EXPECT_TRUE(saved->verticalSeparator.lock()->isHidden());
    // The last row is the early round, which is not among the saved ones, so its button sends a
    // removal.
    auto added = std::dynamic_pointer_cast<MarketsCreateWizardSealedBidRoundsListItemCell>(table->cellForRow({0, 2}));
    ASSERT_TRUE(added->button.lock()->tap());
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].first.kind(), MarketWizardCreateDataAction::Kind::removeSealedBidRound);
    EXPECT_EQ(*sent[0].first.payload<MarketsCreateSealedBidRound>(), early);
    EXPECT_EQ(sent[0].second->itemType(), MarketsCreateWizardPageItemType::sealedBidRoundList);

    MarketsCreateWizardSealedBidRoundsListCellViewModel none({}, {}, relay);
    cell->prepareForReuse();
    cell->configure(none);
    table->layoutIfNeeded();
    EXPECT_EQ(cell->roundsNumberLabel.lock()->text(), "0 / max 24");
    ASSERT_EQ(table->numberOfRows(0), 1);
    EXPECT_TRUE(std::dynamic_pointer_cast<MarketsCreateWizardSealedBidRoundsListEmptyCell>(table->cellForRow({0, 0})));
}

// The new-round forms' rows, which size themselves, are as high as their
// pieces reach (the create button's foot), not the list's estimate; the
// roles' button shows its edit icon.
TEST_F(MarketsCreateRoundsTest, TheNewRoundFormsRowsReachTheirCreateButtonAndShowTheRolesButton) {
    // Measures a form as the list would and compares the result with where its button really ends.
    // The lambda returns nothing, as the ASSERT macros require; a failed one leaves the lambda,
    // and the other form is still checked.
    auto check = [this](ui::CollectionViewCell& cell, const std::shared_ptr<ui::View>& create,
                        const std::weak_ptr<ui::Button>& roles, const char* name) {
        ASSERT_TRUE(create) << name;
        // The width is binding while the height gives way, so the result is the least height the
        // form's constraints accept at 390 points.
        const auto size = cell.contentView()->systemLayoutSizeFitting({390, 100}, ui::LayoutPriority::required,
                                                                      ui::LayoutPriority::fittingSizeLevel);
        cell.setFrame({0, 0, 390, size.height});
        // The window takes shared ownership, so the cells passed in must already be owned by a
        // shared pointer.
        window->addSubview(cell.shared_from_this());
        window->layoutIfNeeded();
        // The button may sit inside other views, so its lower edge is converted to the content
        // view's coordinates before it is compared with the measured height.
        const auto foot = create->convert({0, create->bounds().height()}, cell.contentView().get()).y;
        EXPECT_GE(size.height, foot) << name;
        // 100 is the height the cells are created with. A form that merely kept it would cut off
        // its button.
        EXPECT_GT(foot, 100) << name << ": more than the estimate";
        ASSERT_TRUE(roles.lock()) << name;
        EXPECT_TRUE(roles.lock()->currentImage()) << name;
    };
    // Registered before the cells are built, so that the image is there when the roles button
    // looks for it.
    ui::Image::registerNamed("edit.icon", {24, 24}, 3); // the catalogue's, as the program has it
    auto smart = std::make_shared<MarketsCreateWizardNewRoundCell>(ui::Rect{0, 0, 390, 100});
    check(*smart, smart->button.lock(), smart->rolesButton, "smart auction");
    auto sealed = std::make_shared<MarketsCreateWizardNewSealedBidRoundCell>(ui::Rect{0, 0, 390, 100});
    check(*sealed, sealed->button.lock(), sealed->rolesButton, "sealed bid");
}

// Configures the same view several times, so that badges left over from an earlier call would show
// up in the counts and texts.
TEST_F(MarketsCreateRoundsTest, TheRolesViewShowsOnlyItsLatestRolesInTheirOrder) {
    MarketsCreateWizardRoundsRolesView view;
    view.configure({R::Portiere, R::Difensore, R::Centrocampista, R::Attaccante});
    EXPECT_EQ(view.stackView->arrangedSubviews().size(), 4u);
    // Every role's letter reads on its fill: white on the dark ones, dark ink on the light ones.
    for (const auto& badge : view.stackView->arrangedSubviews()) {
        auto letter = std::dynamic_pointer_cast<ui::Label>(badge->subviews().at(0));
        ASSERT_TRUE(letter && badge->backgroundColor());
        // Colours may differ between light and dark appearance, so both are resolved for the light
        // one before their contrast is measured.
        const auto ink = letter->textColor.resolved(ui::UserInterfaceStyle::light);
        const auto fill = badge->backgroundColor()->resolved(ui::UserInterfaceStyle::light);
        EXPECT_GE(ui::contrastRatio(ink.red, ink.green, ink.blue, fill.red, fill.green, fill.blue), ui::minimumTextContrast)
            << letter->text().value_or("");
    }
    // From four roles down to one: the old badges must be removed, not just followed by the new
    // one.
    view.configure({R::Attaccante});
    ASSERT_EQ(view.stackView->arrangedSubviews().size(), 1u);
    EXPECT_EQ(view.badgeTexts(), (std::vector<std::string>{abbreviation(R::Attaccante)}));
    const auto& badge = view.stackView->arrangedSubviews()[0];
    EXPECT_EQ(badge->backgroundColor(), color(R::Attaccante));
    auto label = std::dynamic_pointer_cast<ui::Label>(badge->subviews().at(0));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->textColor, assetColor("onPrimary"));
    // This role has no entry to take a letter or a colour from, so the badge falls back to a dash
    // on black.
    view.configure({R::Allenatore});
    EXPECT_EQ(view.badgeTexts(), (std::vector<std::string>{"-"})) << "a role without a row";
    EXPECT_EQ(view.stackView->arrangedSubviews()[0]->backgroundColor(), ui::Color::black());
    view.configure({});
    EXPECT_TRUE(view.stackView->arrangedSubviews().empty());
}

// Every text of the rounds pages whole and inside its row, at a phone's width
// and at a tablet column's, the badges at their size without a broken
// constraint: the forms and the lists of both kinds, with rounds of four roles.
TEST_F(MarketsCreateRoundsTest, TheRoundsFormsAndListsShowEveryTextWholeAtAPhonesAndATabletColumnsWidth) {
    // Some of these texts are deliberately long, so that they wrap at a phone's width and would be
    // cut by a row with a fixed height.
    fnd::LocalizationTable::main().addTexts({
        {"markets_wizard.rounds_title",
         "Aggiungi i turni dell'asta: alla fine di ogni turno i giocatori chiamati vanno a chi ha offerto di più"},
        {"markets_wizard.sealedBid_description",
         "Aggiungi i turni delle buste: in ogni turno ogni squadra offre per i ruoli ammessi"},
        {"markets_wizard.sealedBid_start_round.title", "Apertura delle buste"},
        {"markets_wizard.sealedBid_end_round.title", "Chiusura delle buste"},
        {"markets_wizard.sealedBid_allowed_roles", "Ruoli ammessi"},
        {"markets_wizard.rounds_role_description", "Ruoli del turno"},
        {"markets_wizard.rounds_start_description", "Inizio del turno"},
        {"markets_wizard.sealed_bid.rounds_end_description", "Chiusura delle buste"},
        {"markets_wizard.rounds_end_description", "Fine del turno"},
        {"markets_wizard.day_placeholder", "Giorno"},
        {"markets_wizard.hour_placeholder", "Ora"},
        {"markets_wizard.rounds_added_description", "Turni aggiunti"},
        {"markets_wizard.sealedBid.rounds_added_description", "Turni di buste aggiunti"},
    });
    window->setBackgroundColor(ui::Color::white());
    std::vector<std::string> broken;
    // The layout reports a constraint it had to break only in the log, so the sink collects those
    // lines for the check at the end of each width.
    fnd::LogSink::set([&broken](const std::string&, const std::string& line) {
        if (line.find("Unable to satisfy") != std::string::npos) broken.push_back(line);
    });
    // A label's text wrapped at its width fits its height, and a one-line text its width.
    auto whole = [](ui::Label& label) {
        // The line limit is lifted while measuring, since a limited label would report the cut
        // height as enough, and is then put back.
        const int lines = label.numberOfLines;
        label.numberOfLines = 0;
        const auto wrapped = label.textSizeFitting(label.bounds().width());
        label.numberOfLines = lines;
        // A width this large prevents wrapping, so the result is the text's full length on one
        // line. It is compared with the label's width just for labels limited to one line.
        const auto oneLine = label.textSizeFitting(1e6);
        return wrapped.height <= label.bounds().height() + 0.5 && (lines != 1 || oneLine.width <= label.bounds().width() + 0.5);
    };
    // Walks the whole view tree below a row. It is a std::function because a lambda held in auto
    // could not call itself by name.
    std::function<void(ui::View&, ui::View&, double, const std::string&)> checkTexts = [&](ui::View& view, ui::View& row,
                                                                                           double width,
                                                                                           const std::string& name) {
        for (const auto& sub : view.subviews()) {
            // The alpha limit leaves out the sealed form's end picker, which is laid out at about
            // 0.01 under its placeholder and is not meant to be read.
            if (sub->isHidden() || sub->alpha() < 0.02) continue;
            // (A badge's letter shrinks to its badge.)
            auto label = std::dynamic_pointer_cast<ui::Label>(sub);
            if (label && label->text().value_or("") != "" && !label->adjustsFontSizeToFitWidth) {
                EXPECT_TRUE(whole(*label)) << name << " at " << width << ": " << label->accessibilityIdentifier << " cut in "
                                           << label->bounds().width() << " x " << label->bounds().height() << ": "
                                           << label->textSizeFitting(label->bounds().width()).height;
                // The right edge is converted to the row's own coordinates, since a label can be
                // nested several views deep and still run over the side.
                const auto end = label->convert({label->bounds().width(), 0}, &row).x;
                EXPECT_LE(end, row.bounds().width() + 0.5) << name << " at " << width << ": " << label->accessibilityIdentifier;
            }
            checkTexts(*sub, row, width, name);
        }
    };
    const MarketsCreateSmartAuctionRound smartRound{utc("202603030900"), {classic.begin(), classic.end()}};
    const MarketsCreateSealedBidRound sealedRound{
        "a", utc("202603030900"), utc("202603031100"), {classic.begin(), classic.end()}};
    MarketsCreateSmartAuctionRoundStructure smartStructure{{}, classic, utc("202603010900"), 30};
    MarketsCreateSealedBidRoundStructure sealedStructure{{}, classic, utc("202603010900")};
    for (double width : {390.0, 340.0}) {
        // New models and cells for each width, so that no height or constraint from the first
        // round of the loop affects the second.
        MarketsCreateWizardNewRoundCellViewModel smartModel({}, smartStructure, relay, routes, false);
        MarketsCreateWizardNewSealedBidRoundCellViewModel sealedModel({}, sealedStructure, relay, routes, false);
        MarketsCreateWizardRoundsListCellViewModel smartList({smartRound}, {}, relay);
        MarketsCreateWizardSealedBidRoundsListCellViewModel sealedList({sealedRound}, {}, relay);
        auto smart = std::make_shared<MarketsCreateWizardNewRoundCell>();
        auto sealed = std::make_shared<MarketsCreateWizardNewSealedBidRoundCell>();
        auto smartRows = std::make_shared<MarketsCreateWizardRoundsListCell>();
        auto sealedRows = std::make_shared<MarketsCreateWizardSealedBidRoundsListCell>();
        smart->bindOutputs(smartModel);
        sealed->bindOutputs(sealedModel);
        smartRows->configure(smartList);
        sealedRows->configure(sealedList);
        double top = 0;
        // Keeps the cells alive together with the names used in failure messages.
        std::vector<std::pair<std::shared_ptr<ui::CollectionViewCell>, std::string>> rows{
            {smart, "smart form"}, {sealed, "sealed form"}, {smartRows, "smart list"}, {sealedRows, "sealed list"}};
        for (auto& [row, name] : rows) {
            window->addSubview(row);
            for (int pass = 0; pass < 2; ++pass) { // the lists grow to their rows once laid out
                // The first pass measures a list before its table has set its height from its
                // rows. Laying it out updates that constraint, and the second pass measures the
                // final height.
                const auto fitted = row->contentView()->systemLayoutSizeFitting({width, 0}, ui::LayoutPriority::required,
                                                                                ui::LayoutPriority::fittingSizeLevel);
                row->setFrame({0, top, width, fitted.height});
                window->layoutIfNeeded();
            }
            // Each row starts where the one before it ends, so that no form covers another when
            // the looks are checked.
            top += row->frame().height();
        }
        for (auto& [row, name] : rows) checkTexts(*row, *row, width, name);
        // A table's rows are checked on their own because they have their own width. The lambda
        // returns a value, so it uses EXPECT, and a missing row is skipped in the loop below.
        auto firstRow = [](const std::shared_ptr<ui::TableView>& table) {
            table->layoutIfNeeded();
            auto cell = table->cellForRow({0, 0});
            EXPECT_TRUE(cell);
            return cell;
        };
        for (auto& cell : {firstRow(smartRows->tableView.lock()), firstRow(sealedRows->tableView.lock())}) {
            if (!cell) continue;
            checkTexts(*cell, *cell, width, cell->accessibilityIdentifier);
        }
        auto roles = smart->rolesView.lock();
        ASSERT_EQ(roles->stackView->arrangedSubviews().size(), 4u);
        for (const auto& badge : roles->stackView->arrangedSubviews())
            EXPECT_EQ(badge->bounds().size, (ui::Size{22, 22})) << "a badge at its size at " << width;
        EXPECT_EQ(broken, std::vector<std::string>{}) << "at " << width;
        // What the rows' layout answers for (their colours are the screen's; the
        // role badges show their texts' keys here, not the one-letter codes; the
        // four rows stacked one under another run past the window's bottom).
        std::vector<ui::LookFault> faults;
        // Keeps the faults the rows' layout is responsible for. Cut text is dropped only where its
        // detail names a role abbreviation key; any other cut text still fails.
        for (const auto& fault : ui::checkLooks(*window))
            if (fault.kind != "low-contrast" && fault.kind != "placeholder" && fault.kind != "off-screen" &&
                !(fault.kind == "cut-text" && fault.detail.find("_role_abbreviation") != std::string::npos))
                faults.push_back(fault);
        // Comparing formatted text with an empty string makes a failure print the faults
        // themselves and not just their number.
        EXPECT_EQ(ui::formatLookFaults(faults), "") << "at " << width;
        // Empties the window and the log list, so that the next width reports its own faults
        // alone.
        for (auto& [row, name] : rows) row->removeFromSuperview();
        broken.clear();
    }
    // The sink refers to the local list of broken constraints, so it is removed before the test
    // ends.
    fnd::LogSink::set({});
}
