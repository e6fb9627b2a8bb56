// The token market's exclusions driven headlessly: the thresholds' typing,
// the wizard cell (switch, exclusive boxes, errors, the typed value sent when
// editing ends, the button to the players), the list of players excluded one
// by one with its search over a navigation stack, and the values shown.
#include "Core/Scenes/Markets/Create/Token/MarketsCreateWizardTokenExclusions.hpp"

#include <algorithm>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Scenes/Markets/Create/Cells/MarketsCreateCellsTestSupport.hpp"
#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardCells.hpp"
#include "Core/View/Components/Buttons/CheckBoxButton.hpp"
#include "Core/View/Components/Labels/LabelLarge.hpp"
#include "Core/View/Components/Labels/LabelSmall.hpp"
#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/NavigationBar.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/NavigationItem.hpp"
#include "Platform/UI/SearchBar.hpp"
#include "Platform/UI/SearchController.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/Switch.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/TextField.hpp"

using namespace drovo;
using namespace drovo::test;

namespace {

using Excluded = MarketsCreateTokenExcludedType;
using Data = MarketsCreateTokenExcludedData;
using Availability = MarketsCreateWizardCellAvailability;
using Cell = MarketsCreateWizardPlayersToExcludeCell;

// Builds a roster entry whose two leagues are 100 apart, so a value read for the wrong league
// shows at once: 30 for classic is 130 for velandra. Without `xev` the second table stays empty,
// which leads to the fallback value tested below.
MarketsPlayer player(std::int64_t id, std::string name, std::string team, std::int64_t classic, std::optional<std::int64_t> xev) {
    MarketsPlayer p;
    p.id = id;
    p.name = std::move(name);
    p.teamName = std::move(team);
    p.currentQuotations = {{LeagueType::classic, classic}, {LeagueType::velandra, classic + 100}};
    if (xev) p.xevQuotations = {{LeagueType::classic, *xev}, {LeagueType::velandra, *xev + 100}};
    return p;
}

// Kept out of alphabetical order so that sorted lists prove themselves. Marco and Marcello share
// their first four letters for the search, and Alfa has no XEV value.
const std::vector<MarketsPlayer> released{player(1, "Zeta Rossi", "Inter", 30, 12),
                                          player(2, "Alfa Bianchi", "Milan", 8, std::nullopt),
                                          player(3, "Marco Verdi", "Roma", 15, 20), player(4, "Marcello Neri", "Lazio", 22, 7)};

// Describes an edit as a text field reports it: `length` characters from `location` on are
// replaced by `replacement`, and the outcome has to lie between `lower` and `upper`. An empty
// optional means that the edit is refused, while an empty string means that the field is cleared.
std::optional<std::string> typed(const std::string& text, std::size_t location, std::size_t length,
                                 const std::string& replacement, std::int64_t lower, std::int64_t upper) {
    return marketsCreateTokenThresholdTyping(text, {location, length, replacement}, lower, upper);
}

// Adds to the cells' fixture a record of the routes opened, next to the actions it already
// collects in `sent`. Nothing feeds an action back into the cell: a test shows the cell again with
// the value just sent, playing the wizard's part.
class MarketsCreateTokenExclusionsTest : public MarketsCreateCellsTest {
protected:
    void SetUp() override {
        MarketsCreateCellsTest::SetUp();
        // Puts fixed texts behind the keys, so that the tests can compare labels with plain
        // strings.
        fnd::LocalizationTable::main().addTexts({
            {"markets.mandatory_field.error_title", "Campo obbligatorio"},
            {"markets.token.excluded_players_number.title", "Escludi giocatori"},
            {"markets.token.excluded_players_firstCheckBox.title", "Quotazione fino a"},
            {"markets.token.excluded_players_secondCheckBox.title", "XEVp fino a"},
            {"markets.token.excluded_specific_players_number.title", "Giocatori specifici"},
            {"markets.exclude_player.placeholder", "Nessun giocatore escluso"},
            {"markets.search_player_to_exclude.placeholder", "Nessun risultato"},
            {"markets.selection_cell.quotation_title", "Q"},
            {"markets.selection_cell.xevp_title", "XEVp"},
        });
        routeSubscription = routes.asObservable().subscribe([this](const MarketsCreateWizardRoute& r) { opened.push_back(r); });
    }
    void TearDown() override {
        // The callback captures this fixture, so it is cut off before the base class takes its own
        // parts down.
        routeSubscription.dispose();
        MarketsCreateCellsTest::TearDown();
    }
    // Uses one cell for the whole test and passes it through `prepareForReuse` and `configure`, as
    // a table does with recycled cells. Text or state left over from the showing before would
    // therefore be seen by the checks that follow.
    std::shared_ptr<Cell> showCell(Excluded item, Availability availability = Availability::enabled, bool errors = false) {
        auto cell = cell_ ? cell_ : show(std::make_shared<Cell>());
        cell_ = cell;
        cell->prepareForReuse();
        cell->configure(
            std::make_shared<MarketsCreateWizardPlayersToExcludeCellViewModel>(item, availability, relay, routes, errors));
        return cell;
    }
    // Null when nothing was sent or when the last action carries another payload. It refers to the
    // last entry of `sent`, so read it before the next action is recorded.
    const Excluded* lastSent() const { return sent.empty() ? nullptr : sent.back().first.payload<Excluded>(); }
    // Reads the names in the order shown. `search` selects the cell class to cast to and must
    // match the table passed in, because the cast is used without a check.
    static std::vector<std::string> rowNames(ui::TableView& table, bool search) {
        std::vector<std::string> out;
        for (int row = 0; row < table.numberOfRows(0); ++row) {
            auto shown = table.cellForRow({0, row});
            if (search)
                out.push_back(std::dynamic_pointer_cast<MarketsCreateWizardPlayersSearchListCell>(shown)
                                  ->playerName.lock()
                                  ->text()
                                  .value_or(""));
            else
                out.push_back(std::dynamic_pointer_cast<MarketsCreateWizardPlayerSelectionListCell>(shown)
                                  ->playerNameLabel.lock()
                                  ->text()
                                  .value_or(""));
        }
        return out;
    }
    MarketsCreateWizardRouteRelay routes;
    std::vector<MarketsCreateWizardRoute> opened;
    rx::Disposable routeSubscription;
    // Empty until the first `showCell`, which creates the cell that later calls reuse.
    std::shared_ptr<Cell> cell_;
};

} // namespace

// The pairs 1 to 99 and 0 to 9999 are the bounds of the two thresholds. An insertion is first
// tried within the whole text; if the number leaves the range, the typed digits are tried alone,
// and if they do not fit either, the edit is refused. So 9999 with a 1 added would be 99991 and
// becomes 1, while a lone 0 under the bounds 1 to 99 is refused.
TEST(MarketsCreateTokenThresholdTyping, AnOutOfRangeInsertionRestartsWithTheTypedDigitsAndADeletionDropsOneDigit) {
    EXPECT_EQ(typed("9", 1, 0, "9", 1, 99), "99");
    EXPECT_EQ(typed("99", 2, 0, "9", 1, 99), "9") << "999 is too much: the typed 9 alone";
    EXPECT_EQ(typed("", 0, 0, "0", 1, 99), std::nullopt) << "0 is below the quotation's least";
    EXPECT_EQ(typed("", 0, 0, "0", 0, 9999), "0");
    EXPECT_EQ(typed("0", 1, 0, "5", 0, 9999), "5") << "no leading zero";
    EXPECT_EQ(typed("9999", 4, 0, "1", 0, 9999), "1");
    // A deletion does not restart the number: 120 without its last digit is 12.
    EXPECT_EQ(typed("120", 2, 1, "", 0, 9999), "12");
    EXPECT_EQ(typed("45", 0, 2, "", 1, 99), "4") << "a deleted selection drops one digit only";
    EXPECT_EQ(typed("7", 0, 1, "", 1, 99), "") << "the last digit gone: an empty field";
    EXPECT_EQ(typed("", 0, 0, "1a2", 1, 99), "12") << "a paste keeps its digits";
}

// Follows the switch from off to on and back. Turning it on sends exclusions with empty data, so
// "on with nothing chosen" is a state of its own and differs from "no players excluded".
TEST_F(MarketsCreateTokenExclusionsTest, TheSwitchTurnsExclusionsOnWithNothingChosenAndOffAgain) {
    auto cell = showCell(Excluded::noPlayersExcluded());
    EXPECT_EQ(driver().text("MarketsCreateWizardPlayersToExcludeCell.title"), "Escludi giocatori");
    EXPECT_FALSE(cell->toggle.lock()->isOn());
    EXPECT_TRUE(cell->checkBoxStackView.lock()->isHidden());
    ASSERT_TRUE(driver().tap("MarketsCreateWizardPlayersToExcludeCell.toggle"));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].first.kind(), MarketWizardCreateDataAction::Kind::setPlayersToExclude);
    EXPECT_EQ(*lastSent(), Excluded::playersExcluded(Data::empty()));
    EXPECT_EQ(sent[0].second->itemType(), MarketsCreateWizardPageItemType::playersToExclude);

    // The value just sent is put back into the cell, which now has to show the switch on and the
    // boxes open.
    cell = showCell(Excluded::playersExcluded(Data::empty()));
    EXPECT_TRUE(cell->toggle.lock()->isOn());
    EXPECT_FALSE(cell->checkBoxStackView.lock()->isHidden());
    EXPECT_FALSE(cell->firstCheckBoxTextField.lock()->isEnabled()) << "no box ticked: both fields off";
    EXPECT_EQ(cell->firstCheckBoxTextField.lock()->alpha(), 0.5);
    EXPECT_EQ(cell->secondCheckBoxTextField.lock()->alpha(), 0.5);
    EXPECT_FALSE(cell->plusIconImage.lock()->isHidden()) << "nobody excluded one by one: the plus";
    EXPECT_TRUE(cell->customPlayerContainer.lock()->isHidden());
    ASSERT_TRUE(driver().tap("MarketsCreateWizardPlayersToExcludeCell.toggle"));
    ASSERT_EQ(sent.size(), 2u);
    // Switching off sends the plain "none" value, which has no room for thresholds or players.
    EXPECT_EQ(*lastSent(), Excluded::noPlayersExcluded());
}

TEST_F(MarketsCreateTokenExclusionsTest, TheBoxesAreExclusiveTheTypedValueIsSentWhenEditingEndsAndMissingOnesAreFlagged) {
    Data data;
    data.customPlayers = {7, 8};
    // The quotation box is ticked but has no value, which is the state the error flag is meant
    // for.
    data.isQuotationActive = true;
    auto cell = showCell(Excluded::playersExcluded(data), Availability::enabled, true);
    EXPECT_TRUE(cell->firstCheckBoxButton.lock()->isChecked());
    EXPECT_FALSE(cell->secondCheckBoxButton.lock()->isChecked());
    EXPECT_FALSE(cell->firstCheckBoxErrorLabel.lock()->isHidden());
    EXPECT_EQ(driver().text("MarketsCreateWizardPlayersToExcludeCell.firstCheckBoxErrorLabel"), "Campo obbligatorio");
    EXPECT_EQ(cell->firstCheckBoxTextField.lock()->layer().borderColor, assetColor("error"));
    // The second threshold has no value either, yet it is not flagged because its box is not
    // ticked. Errors follow the ticked box and not every empty field.
    EXPECT_TRUE(cell->secondCheckBoxErrorLabel.lock()->isHidden());
    EXPECT_EQ(cell->secondCheckBoxTextField.lock()->layer().borderColor, ui::Color::clear());
    EXPECT_EQ(driver().text("MarketsCreateWizardPlayersToExcludeCell.customPlayerCounterLabel"), "2");
    EXPECT_FALSE(cell->customPlayerContainer.lock()->isHidden());
    EXPECT_TRUE(cell->plusIconImage.lock()->isHidden());

    // Typed digit by digit into the enabled field; sent once editing ends.
    auto field = cell->firstCheckBoxTextField.lock();
    EXPECT_TRUE(field->isEnabled());
    EXPECT_EQ(field->alpha(), 1);
    EXPECT_FALSE(cell->secondCheckBoxTextField.lock()->isEnabled());
    // The field goes from 9 to 99, then 999 exceeds the limit and restarts it at 9, and the 5
    // makes it 95. That is the number expected once editing ends.
    field->type("9");
    field->type("9");
    EXPECT_EQ(field->text(), "99");
    field->type("9");
    EXPECT_EQ(field->text(), "9");
    field->type("5");
    EXPECT_TRUE(sent.empty()) << "nothing while typing";
    field->resignFirstResponder();
    ASSERT_EQ(sent.size(), 1u);
    // The expected value is a copy of the data with the threshold added, so the two players and
    // the ticked box must come through unchanged.
    Data typedData = data;
    typedData.quotationValue = 95;
    EXPECT_EQ(*lastSent(), Excluded::playersExcluded(typedData));

    // The other box: ticked alone, both values dropped, the players kept.
    cell = showCell(Excluded::playersExcluded(typedData));
    EXPECT_EQ(cell->firstCheckBoxTextField.lock()->text(), "95");
    ASSERT_TRUE(driver().tap("MarketsCreateWizardPlayersToExcludeCell.secondCheckBoxButton"));
    // Starts from fresh data and not from a copy: the 95 and the quotation tick must both be gone.
    Data xevp;
    xevp.customPlayers = {7, 8};
    xevp.isXEVpActive = true;
    EXPECT_EQ(*lastSent(), Excluded::playersExcluded(xevp));
    cell = showCell(Excluded::playersExcluded(xevp));
    auto second = cell->secondCheckBoxTextField.lock();
    EXPECT_TRUE(second->isEnabled());
    // Zero is accepted here, since this threshold starts at 0 and the quotation's at 1. The 5 then
    // replaces it, as 05 would have a leading zero.
    second->type("0");
    EXPECT_EQ(second->text(), "0");
    second->type("5");
    EXPECT_EQ(second->text(), "5");
    ASSERT_TRUE(driver().tap("MarketsCreateWizardPlayersToExcludeCell.secondCheckBoxButton"));
    // Neither box is ticked now, which is allowed: the players chosen one by one can stand alone.
    // Just the last action is compared, so a value sent because the tap ended the editing would
    // not matter.
    Data none;
    none.customPlayers = {7, 8};
    EXPECT_EQ(*lastSent(), Excluded::playersExcluded(none)) << "a ticked box's tap clears it";

    // Editing that ends on an empty field sends nothing.
    const auto before = sent.size();
    // The data has no XEVp value, so the reused cell must also have lost the 5 typed before. If it
    // stayed in the field, ending the editing would send it.
    cell = showCell(Excluded::playersExcluded(xevp));
    second = cell->secondCheckBoxTextField.lock();
    second->becomeFirstResponder();
    second->resignFirstResponder();
    EXPECT_EQ(sent.size(), before);
}

// Checks the way out of the cell to the player list, and the two states in which the cell must not
// act: exclusions switched off, and the cell disabled.
TEST_F(MarketsCreateTokenExclusionsTest, TheButtonOpensThePlayersAndADisabledCellIsDimmedAndUntouchable) {
    Data data;
    data.customPlayers = {2};
    data.isXEVpActive = true;
    data.xevpValue = 40;
    auto cell = showCell(Excluded::playersExcluded(data));
    EXPECT_EQ(driver().text("MarketsCreateWizardPlayersToExcludeCell.secondCheckBoxTextField"), "40");
    ASSERT_TRUE(driver().tap("MarketsCreateWizardPlayersToExcludeCell.excludePlayerButton"));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].kind, MarketsCreateWizardRoute::Kind::playersSelection);
    // The route carries the complete value with the threshold of 40, and not just the player ids.
    // The list needs it to hand the thresholds back when it commits.
    EXPECT_EQ(opened[0].excludedPlayers, Excluded::playersExcluded(data));

    cell = showCell(Excluded::noPlayersExcluded());
    EXPECT_TRUE(driver().find("MarketsCreateWizardPlayersToExcludeCell.excludePlayerButton") != nullptr);
    // The tap goes straight to the button object and not through the driver, so the missing route
    // is due to the button's own handling.
    cell->excludePlayerButton.lock()->tap();
    EXPECT_EQ(opened.size(), 1u) << "no route while exclusions are off";

    cell = showCell(Excluded::playersExcluded(data), Availability::disabled);
    // Dimming and blocking both sit on the container, so they cover everything inside it while the
    // values stay visible.
    EXPECT_EQ(cell->container.lock()->alpha(), 0.5);
    EXPECT_FALSE(cell->container.lock()->isUserInteractionEnabled());
}

// Walks through one visit to the list: open, search, add, cancel, search again, remove and leave.
// The changes gather in the view model shared by the list and its search, and one action goes out
// when the controller is popped.
TEST_F(MarketsCreateTokenExclusionsTest, TheListShowsThePlayersByNameSearchAddsListRemovesAndLeavingCommitsKeepingThresholds) {
    Data data;
    data.customPlayers = {1, 2};
    data.isQuotationActive = true;
    data.quotationValue = 10;
    // Takes the players already excluded, the league type that picks their values, the relay for
    // the commit, the full value to preserve, and the roster that the search looks through.
    auto model = std::make_shared<MarketsCreateWizardPlayersSelectionsListViewModel>(
        std::vector<MarketsPlayer>{released[0], released[1]}, LeagueType::classic, relay, Excluded::playersExcluded(data),
        released);
    auto list = std::make_shared<MarketsCreateWizardPlayersSelectionsListController>(model);
    // A plain controller lies beneath the list so that there is something to pop back to, since
    // leaving is what commits the changes.
    auto navigation = std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>());
    window->setRootViewController(navigation);
    navigation->pushViewController(list, false);
    dispatch::TestMode::runUntilIdle();

    auto& navigationBar = *navigation->navigationBar();
    navigationBar.layoutIfNeeded();
    // Looks for a title view with this text among the bar's item views, so the title has to be
    // really displayed and not just set on the navigation item.
    const auto shownTitle =
        std::find_if(navigationBar.itemViews().begin(), navigationBar.itemViews().end(), [](const ui::ViewPtr& view) {
            auto item = std::dynamic_pointer_cast<ui::NavigationBarItemView>(view);
            return item && item->kind() == ui::NavigationBarItemView::Kind::title && item->text() == "Giocatori specifici";
        });
    EXPECT_NE(shownTitle, navigationBar.itemViews().end()) << "the list says what it lists";
    auto table = list->tableView.lock();
    // Zeta was passed in first, so this order comes from sorting by name.
    ASSERT_EQ(rowNames(*table, false), (std::vector<std::string>{"Alfa Bianchi", "Zeta Rossi"}));
    auto alfa = std::dynamic_pointer_cast<MarketsCreateWizardPlayerSelectionListCell>(table->cellForRow({0, 0}));
    EXPECT_EQ(alfa->playerTeamLabel.lock()->text(), "Milan");
    EXPECT_EQ(alfa->playerQuotationLabel.lock()->text(), "8");
    EXPECT_EQ(alfa->playerXEVpLabel.lock()->text(), "1") << "no XEV value: 1";
    EXPECT_EQ(alfa->quotationTitle.lock()->text(), "Q");
    EXPECT_TRUE(list->placeHolderStackView.lock()->isHidden());
    EXPECT_EQ(list->navigationItem().searchController, list->searchController);
    EXPECT_EQ(list->navigationItem().rightBarButtonItem(), list->addPlayerButton);
    EXPECT_EQ(list->navigationItem().largeTitleDisplayMode, ui::NavigationItem::LargeTitleDisplayMode::never);

    // "+" opens the search; three letters find by name.
    ASSERT_TRUE(driver().tap("MarketsCreateWizardPlayersSelectionsListController.addPlayerButton"));
    EXPECT_TRUE(list->searchController->isActive());
    auto results =
        std::dynamic_pointer_cast<MarketsCreateWizardPlayersSearchController>(list->searchController->searchResultsController());
    ASSERT_TRUE(results);
    auto found = results->tableView.lock();
    auto bar = list->searchController->searchBar();
    // "ma" already fits Marco and Marcello, so the empty result comes from the minimum of three
    // letters and not from a lack of matches.
    bar->searchTextField()->type("ma");
    EXPECT_EQ(found->numberOfRows(0), 0) << "two letters find nothing";
    EXPECT_FALSE(results->placeHolderView.lock()->isHidden());
    bar->searchTextField()->type("r");
    // Sorted as well: the roster has Marco before Marcello, but "Marce" comes before "Marco".
    ASSERT_EQ(rowNames(*found, true), (std::vector<std::string>{"Marcello Neri", "Marco Verdi"}));
    auto marco = std::dynamic_pointer_cast<MarketsCreateWizardPlayersSearchListCell>(found->cellForRow({0, 1}));
    EXPECT_FALSE(marco->addPlayerCheckBoxButton.lock()->isChecked());
    EXPECT_EQ(marco->quotationValue.lock()->text(), "15");
    EXPECT_EQ(marco->xevpValue.lock()->text(), "20");
    // Each number under its caption, as in the list's rows.
    window->layoutIfNeeded();
    ASSERT_EQ(marco->captionLabels.size(), 2u);
    const std::vector<std::pair<std::string, std::shared_ptr<ui::Label>>> captioned{{"Q", marco->quotationValue.lock()},
                                                                                    {"XEVp", marco->xevpValue.lock()}};
    for (std::size_t column = 0; column < captioned.size(); ++column) {
        auto caption = marco->captionLabels[column].lock();
        EXPECT_EQ(caption->text(), captioned[column].first);
        EXPECT_FALSE(caption->isHidden());
        // Compares positions in the window: the caption must end above its number, and their
        // centres may differ by one point at most.
        EXPECT_LE(inWindow(*caption).maxY(), inWindow(*captioned[column].second).minY());
        EXPECT_NEAR(inWindow(*caption).midX(), inWindow(*captioned[column].second).midX(), 1);
    }
    ASSERT_TRUE(marco->tappableButton.lock()->tap());
    // The row is fetched again because the tap may have refreshed the table, and the earlier
    // pointer could then belong to a cell that no longer stands for this row.
    marco = std::dynamic_pointer_cast<MarketsCreateWizardPlayersSearchListCell>(found->cellForRow({0, 1}));
    EXPECT_TRUE(marco->addPlayerCheckBoxButton.lock()->isChecked());
    EXPECT_EQ(rowNames(*table, false), (std::vector<std::string>{"Alfa Bianchi", "Marco Verdi", "Zeta Rossi"}))
        << "the list follows the search at once";

    // Cancelled: the bar goes with the search until "+" brings it back.
    ASSERT_TRUE(bar->tapCancelButton());
    EXPECT_FALSE(list->searchController->isActive());
    EXPECT_EQ(list->navigationItem().searchController, nullptr);
    ASSERT_TRUE(driver().tap("MarketsCreateWizardPlayersSelectionsListController.addPlayerButton"));
    EXPECT_EQ(list->navigationItem().searchController, list->searchController);
    EXPECT_TRUE(list->searchController->isActive());
    ASSERT_TRUE(bar->tapCancelButton());

    // The bin removes a row.
    auto zeta = std::dynamic_pointer_cast<MarketsCreateWizardPlayerSelectionListCell>(table->cellForRow({0, 2}));
    ASSERT_TRUE(zeta->cancelButton.lock()->tap());
    EXPECT_EQ(rowNames(*table, false), (std::vector<std::string>{"Alfa Bianchi", "Marco Verdi"}));
    EXPECT_TRUE(sent.empty()) << "nothing reaches the wizard while the list shows";

    navigation->popViewController(false);
    dispatch::TestMode::runUntilIdle();
    // Two changes were made, but a single action is sent. From the players 1 and 2, adding 3 and
    // removing 1 leaves 2 and 3.
    ASSERT_EQ(sent.size(), 1u);
    Data kept = data;
    kept.customPlayers = {2, 3};
    EXPECT_EQ(*lastSent(), Excluded::playersExcluded(kept)) << "the thresholds as they were";
    EXPECT_EQ(sent[0].second->itemType(), MarketsCreateWizardPageItemType::playersToExclude);
}

// Covers the empty list, then the functions behind the shown values and the search, and at last a
// visit that changes nothing.
TEST_F(MarketsCreateTokenExclusionsTest, AnEmptyListShowsItsPlaceholderAndValuesFollowTheLeaguesRoleSystem) {
    auto model = std::make_shared<MarketsCreateWizardPlayersSelectionsListViewModel>(
        std::vector<MarketsPlayer>{}, LeagueType::velandra, relay, Excluded::playersExcluded(Data::empty()), released);
    auto list = std::make_shared<MarketsCreateWizardPlayersSelectionsListController>(model);
    auto navigation = std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>());
    window->setRootViewController(navigation);
    navigation->pushViewController(list, false);
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(list->tableView.lock()->numberOfRows(0), 0);
    EXPECT_FALSE(list->placeHolderStackView.lock()->isHidden());
    EXPECT_EQ(driver().text("MarketsCreateWizardPlayersSelectionsListController.placeHolderLabel"), "Nessun giocatore escluso");

    // Zeta has 30 and 12 in classic, so velandra must give 130 and 112; reading the wrong league
    // would return the smaller numbers.
    EXPECT_EQ(marketsCreateCurrentQuotation(released[0], LeagueType::velandra), 130);
    EXPECT_EQ(marketsCreateXevQuotation(released[0], LeagueType::velandra), 112);
    // A player without any values has two different fallbacks: 0 for the current quotation and 1
    // for the XEV one.
    MarketsPlayer bare;
    EXPECT_EQ(marketsCreateCurrentQuotation(bare, LeagueType::classic), 0);
    EXPECT_EQ(marketsCreateXevQuotation(bare, LeagueType::classic), 1);
    // Having no search text finds nobody, rather than listing the whole roster.
    EXPECT_TRUE(marketsCreateMatchingPlayers(released, std::nullopt).empty());
    EXPECT_EQ(marketsCreateMatchingPlayers(released, std::string("ROSSI")).size(), 1u) << "any letter case";
    // "Inter" is long enough for a search and is Zeta's team, so the empty result shows that teams
    // are not searched.
    EXPECT_TRUE(marketsCreateMatchingPlayers(released, std::string("Inter")).empty()) << "the name only";

    navigation->popViewController(false);
    dispatch::TestMode::runUntilIdle();
    // Leaving commits even when nothing was changed, and the value sent equals the one passed in.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(*lastSent(), Excluded::playersExcluded(Data::empty()));
}

// At a phone's width and a tablet's: the cell's switch and the players'
// remove buttons keep to the trailing margin, a long name wraps in a taller
// row, and nothing is cut, overlapped or left at no size.
// The faults but the one known today, which must still be there.
std::vector<std::string> withoutFault(std::vector<std::string> faults, const std::string& known) {
    // Compares the beginning of each fault only, as the text may go on with details after the
    // control's name.
    const auto found = std::find_if(faults.begin(), faults.end(), [&](const std::string& f) { return f.rfind(known, 0) == 0; });
    EXPECT_NE(found, faults.end()) << "no \"" << known << "\" now: take it out of the test";
    // Removes one entry, so a second fault with the same beginning stays in the list and fails the
    // caller. The check also keeps `erase` away from the end iterator, which it must not be given.
    if (found != faults.end()) faults.erase(found);
    return faults;
}

TEST_F(MarketsCreateTokenExclusionsTest, TheCellAndTheListFollowTheScreensWidthWithEveryTextWhole) {
    drawAsTheProgram();
    Data data;
    data.customPlayers = {1, 2};
    data.isQuotationActive = true;
    data.quotationValue = 10;
    // Begins with "Alessandro" so that it sorts ahead of Zeta and takes row 0. It is not part of
    // the roster and its id is not in the data: the rows come from the players handed to the view
    // model.
    auto longName = player(5, "Alessandro Maria Giovanni Della Valle Montefeltro Scaligeri", "Fiorentina", 12, 9);
    for (const double width : {390.0, 834.0}) {
        SCOPED_TRACE(width);
        // Resized before anything is built, so that both the cell and the list are laid out for
        // this width.
        window->setFrame({0, 0, width, 900});
        auto cell = show(std::make_shared<Cell>(), width);
        cell->configure(std::make_shared<MarketsCreateWizardPlayersToExcludeCellViewModel>(
            Excluded::playersExcluded(data), Availability::enabled, relay, routes, true));
        // Holds the width fixed and lets the height give way, which yields the height the content
        // needs. The cell then gets exactly that height, so a text that is cut off is due to the
        // layout and not to the frame chosen here.
        const auto fitted =
            cell->systemLayoutSizeFitting({width, 0}, ui::LayoutPriority::required, ui::LayoutPriority::fittingSizeLevel);
        cell->setFrame({0, 0, width, fitted.height});
        EXPECT_GT(fitted.height, 200) << "the switch, both thresholds and the players' button";
        // The cell keeps 32 points free on each side: at a width of 390 the switch ends at 358 and
        // the players' box is 326 wide, and at 834 the numbers are 802 and 770.
        EXPECT_NEAR(inWindow(*cell->toggle.lock()).maxX(), width - 32, 1);
        EXPECT_NEAR(inWindow(*cell->excludeSpecificPlayerContainer.lock()).width(), width - 64, 1);
        EXPECT_FALSE(cell->customPlayerContainer.lock()->isHidden()) << "the count of two players";
        // The second threshold's empty field shows its tinted box; the rest is whole.
        EXPECT_EQ(lookFaults(), std::vector<std::string>{});
        // Taken out before the list is shown, so that the second search for faults looks at the
        // list alone.
        cell->removeFromSuperview();

        auto model = std::make_shared<MarketsCreateWizardPlayersSelectionsListViewModel>(
            std::vector<MarketsPlayer>{released[0], longName}, LeagueType::classic, relay, Excluded::playersExcluded(data),
            released);
        auto list = std::make_shared<MarketsCreateWizardPlayersSelectionsListController>(model);
        auto navigation = std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>());
        window->setRootViewController(navigation);
        navigation->pushViewController(list, false);
        dispatch::TestMode::runUntilIdle();
        window->layoutIfNeeded();
        auto table = list->tableView.lock();
        ASSERT_EQ(table->numberOfRows(0), 2);
        auto wrapped = std::dynamic_pointer_cast<MarketsCreateWizardPlayerSelectionListCell>(table->cellForRow({0, 0}));
        auto plain = std::dynamic_pointer_cast<MarketsCreateWizardPlayerSelectionListCell>(table->cellForRow({0, 1}));
        // A name that fits on one line keeps the row at its base height of 72, the measure for the
        // wrapped row below.
        EXPECT_EQ(plain->frame().height(), 72);
        // Wrapping is demanded at the narrow width alone; at 834 the row's height is left open,
        // since the name may fit on one line there.
        if (width < 500) {
            EXPECT_GT(wrapped->frame().height(), 72) << "the long name on more lines";
        }
        // The remove buttons end 16 points from the edge, at 374 and 818, in the tall row as well
        // as in the plain one.
        for (const auto& row : {wrapped, plain}) EXPECT_NEAR(inWindow(*row->cancelButton.lock()).maxX(), width - 16, 1);
        // The search field likewise, today.
        EXPECT_EQ(
            withoutFault(lookFaults(), "invisible-control MarketsCreateWizardPlayersSelectionsListController.searchTextField "),
            std::vector<std::string>{});
        navigation->popViewController(false);
        dispatch::TestMode::runUntilIdle();
        // Clears the window, so that the next width starts without this list behind its cell.
        window->setRootViewController(nullptr);
    }
}
