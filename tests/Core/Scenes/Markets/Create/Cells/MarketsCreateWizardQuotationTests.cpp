// The quotation market's cells and per-team screens, driven headlessly: the
// purchases rule's menu and field, the players' availability, the list of
// customised teams over a navigation stack and its team search.
#include "Core/Scenes/Markets/Create/Cells/Quotation/MarketsCreateWizardQuotation.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/Scenes/Markets/Create/Cells/MarketsCreateCellsTestSupport.hpp"
#include "Core/Scenes/Markets/Create/Popups/MarketsCreateWizardPopups.hpp"
#include "Core/Scenes/Markets/List/MarketsListControls.hpp"
#include "Core/Scenes/Markets/List/Records/MarketsSharedRecords.hpp"
#include "Core/View/Components/Buttons/CheckBoxButton.hpp"
#include "Core/View/Components/Labels/LabelLarge.hpp"
#include "Core/View/Components/Labels/LabelSmall.hpp"
#include "Core/View/Components/Labels/TitleMedium.hpp"
#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/MenuButton.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/NavigationItem.hpp"
#include "Platform/UI/SearchBar.hpp"
#include "Platform/UI/SearchController.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/TextField.hpp"
#include "support/LocalizedTexts.hpp"

using namespace drovo;
using namespace drovo::test;

namespace {

using Purchases = MarketsCreateQuotationPurchasesType;
using Availability = MarketsCreateWizardCellAvailability;
using Players = MarketsCreateQuotationPlayersAvailabilityType;
using TeamAction = MarketsCreateQuotationTeamsSelectionAction;

// The teams are not in name order, so a screen that sorts by name puts team 2, Atletico Mare,
// first. No team name contains "ros", which leaves the manager Rossi as the one way for that text
// to find a team.
std::vector<MarketsTeam> leagueTeams() {
    return {{1, "Real Sogno", "Bianchi", "https://img.example/1.png", false},
            {2, "Atletico Mare", "Rossi", "https://img.example/2.png", false},
            {3, "Dinamo Colle", "Verdi", "https://img.example/3.png", false}};
}

} // namespace

using MarketsCreateWizardQuotationTest = MarketsCreateCellsTest;

// The cell is driven one step at a time. Each change lands in sent, and the next view model is
// built by hand from that payload or from a chosen rule, because a tap alone does not redraw the
// cell with the new rule.
TEST_F(MarketsCreateWizardQuotationTest, FissoOnAFreeRuleShowsAnEmptyFieldAndOnAFlaggedPageTheRequiredError) {
    MarketsCreateWizardRouteRelay routes;
    auto cell = show(std::make_shared<MarketsCreateWizardPurchasesCell>());
    auto free = std::make_shared<MarketsCreateWizardPurchasesCellViewModel>(Purchases::free(), relay, routes,
                                                                            Availability::enabled, true);
    cell->configure(free);
    // A free rule has no number, so the whole box of the number is hidden and not just emptied.
    EXPECT_TRUE(cell->fixedPurchasesContainer.lock()->isHidden());
    // The first tap opens the menu and the second picks an entry by its shown title, so the order
    // matters.
    ASSERT_TRUE(driver().tap("MarketsCreateWizardPurchasesCell.purchaseTypeButton"));
    ASSERT_TRUE(driver().tap("Fisso"));
    ASSERT_EQ(sent.size(), 1u);
    // Choosing a fixed rule carries no number yet. It is nullopt and not 0, which lets the next
    // step tell a missing number from a real zero.
    EXPECT_EQ(*sent[0].first.payload<Purchases>(), Purchases::fixed(std::nullopt));
    EXPECT_EQ(sent[0].second->itemType(), MarketsCreateWizardPageItemType::purchases);

    // The payload just sent becomes the new rule, with the last argument flagging the page for
    // validation; the flag together with the missing number brings out the required error.
    auto fixed = std::make_shared<MarketsCreateWizardPurchasesCellViewModel>(*sent[0].first.payload<Purchases>(), relay, routes,
                                                                             Availability::enabled, true);
    cell->prepareForReuse();
    cell->configure(fixed);
    // This field is held for the rest of the test. The later configure calls work on the same
    // object, so its text and enabled state can be read after each of them.
    auto field = cell->textField.lock();
    EXPECT_FALSE(cell->fixedPurchasesContainer.lock()->isHidden());
    EXPECT_EQ(field->text(), "");
    EXPECT_EQ(cell->errorLabel.lock()->text(), "Campo obbligatorio");
    EXPECT_FALSE(cell->errorLabel.lock()->isHidden());
    EXPECT_EQ(field->layer().borderColor, assetColor("error"));
    // The error colour stays on the number's field. The box of the customised teams keeps its
    // neutral border, and its button is off as long as there is no default number for the teams to
    // differ from.
    EXPECT_EQ(cell->customTeamsContainer.lock()->layer().borderColor, assetColor("surface3"));
    EXPECT_FALSE(cell->customTeamsButton.lock()->isEnabled());

    std::vector<MarketsCreateWizardRoute> opened;
    // The callback writes into opened by reference, and opened is destroyed before routes, so the
    // subscription is disposed at the end of the test.
    auto watch = routes.asObservable().subscribe([&](const MarketsCreateWizardRoute& route) { opened.push_back(route); });
    // 999 followed by 5 would make 9995, which is over the range, so the typed digit replaces the
    // text and leaves "5".
    field->type("999");
    field->type("5");
    EXPECT_EQ(field->text(), "5");
    // The number is sent when editing ends. The count goes from one to two here, which also shows
    // that neither of the two typed texts sent anything.
    field->resignFirstResponder();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(*sent[1].first.payload<Purchases>(), Purchases::fixed(5));

    // Two customised teams on a default of 5, with the cell partly enabled: the rule and its
    // number are locked, while the customisation can still be opened.
    auto withTeams = std::make_shared<MarketsCreateWizardPurchasesCellViewModel>(Purchases::fixed(5, {{1, 2}, {3, 4}}), relay,
                                                                                 routes, Availability::partiallyEnabled, true);
    cell->prepareForReuse();
    cell->configure(withTeams);
    // With entries present, their count takes the place of the plus image.
    EXPECT_TRUE(cell->customPlusImage.lock()->isHidden());
    EXPECT_EQ(cell->customTeamsNumberLabel.lock()->text(), "2");
    EXPECT_DOUBLE_EQ(cell->purchaseTypeButtonContainer.lock()->alpha(), 0.4) << "partly enabled dims its own controls";
    EXPECT_FALSE(field->isEnabled());
    // As drawn: a view's alpha times its containers' up to the cell.
    const auto seenAlpha = [&](std::shared_ptr<ui::View> view) {
        // Multiplying up the chain exposes a double fade: a field at 1 in a box at 0.4 gives 0.4,
        // while dimming both would give 0.16. The walk stops before the cell, whose own alpha is
        // not counted.
        double alpha = 1;
        for (; view && view.get() != cell.get(); view = view->superview()) alpha *= view->alpha();
        return alpha;
    };
    EXPECT_DOUBLE_EQ(seenAlpha(field), 0.4) << "the locked number fades once, with its box, and stays readable";
    EXPECT_EQ(field->text(), "5");
    EXPECT_DOUBLE_EQ(seenAlpha(cell->purchasesNumberDescriptionLabel.lock()), 1) << "its label does not";
    // The result of tap is what matters here: false means that the button did not take it, so no
    // menu can change the locked rule.
    EXPECT_FALSE(cell->purchaseTypeButton.lock()->tap()) << "no menu unless enabled";
    ASSERT_TRUE(cell->customTeamsButton.lock()->tap()) << "the per-team part stays usable";
    // The tap above is the only one that opened a route. It hands over the default number and both
    // entries, which is what the per-team list needs to start from.
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].defaultNumberOfPurchases, 5);
    EXPECT_EQ(opened[0].customTeams.size(), 2u);
    // Ends the callback's use of opened before that vector goes out of scope.
    watch.dispose();
}

// The 5 given to each view model is the highest limit. The test goes from a free rule to a limit,
// then to all players, and ends with the restricted forms of the cell.
TEST_F(MarketsCreateWizardQuotationTest, TheAvailabilityLimitTakesOneToMaxAndATapOnItsFieldSwitchesToALimit) {
    auto cell = show(std::make_shared<MarketsCreateWizardPlayersAvailabilityCell>());
    auto free = std::make_shared<MarketsCreateWizardPlayersAvailabilityCellViewModel>(Players::free(), relay,
                                                                                      Availability::enabled, 5, true);
    cell->configure(free);
    EXPECT_TRUE(cell->freePlayersCheckView.lock()->isSelected);
    auto field = cell->textField.lock();
    // The touch is given to the cell at a point just inside the field. With the free rule it does
    // not edit at once: it sends a limit without a number and notes in
    // textFieldShouldBecomeFirstResponder that editing is wanted.
    cell->touchBegan({field->frame().origin.x + 2, field->frame().origin.y + 2});
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(*sent[0].first.payload<Players>(), Players::limited(std::nullopt));
    EXPECT_TRUE(cell->textFieldShouldBecomeFirstResponder);

    // The rule that the touch asked for comes back as a new view model. The noted wish to edit has
    // to survive this configure, because beginEditingIfRequested acts on it afterwards.
    auto limited = std::make_shared<MarketsCreateWizardPlayersAvailabilityCellViewModel>(Players::limited(std::nullopt), relay,
                                                                                         Availability::enabled, 5, true);
    cell->configure(limited);
    cell->beginEditingIfRequested();
    EXPECT_TRUE(field->isFirstResponder()) << "the rebuilt cell starts editing";
    // A limit without a number counts as missing on a flagged page, so the error is visible even
    // while the field is being edited.
    EXPECT_FALSE(cell->errorLabel.lock()->isHidden());
    field->type("0");
    EXPECT_EQ(field->text(), "") << "0 is refused";
    // 4 is within 1 to 5 and stays. Adding 5 would make 45, which is over the limit, so the field
    // starts again from the typed digit and shows "5".
    field->type("4");
    field->type("5");
    EXPECT_EQ(field->text(), "5");
    // Leaving the field sends the limit once; the refused 0 and the replaced 4 never reach sent.
    field->resignFirstResponder();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(*sent[1].first.payload<Players>(), Players::limited(5));

    ASSERT_TRUE(cell->allPlayersButton.lock()->tap());
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(*sent[2].first.payload<Players>(), Players::all());

    // When partly enabled, a rule of all players cannot be changed at all: its button is off, its
    // check is dimmed and the field of the limit is locked.
    auto restricted = std::make_shared<MarketsCreateWizardPlayersAvailabilityCellViewModel>(
        Players::all(), relay, Availability::partiallyEnabled, 5, false);
    EXPECT_FALSE(restricted->isAllPlayersButtonEnabled);
    EXPECT_DOUBLE_EQ(restricted->allPlayersCheckAlpha, 0.4);
    EXPECT_FALSE(restricted->isTextFieldEnabled);
    // The same availability with a limit already set leaves the field open, so the field's state
    // depends on the rule as well as on the availability.
    auto restrictedLimit = std::make_shared<MarketsCreateWizardPlayersAvailabilityCellViewModel>(
        Players::limited(3), relay, Availability::partiallyEnabled, 5, false);
    EXPECT_TRUE(restrictedLimit->isTextFieldEnabled) << "only the limit can still change";
    EXPECT_EQ(restrictedLimit->numberOfTeams, "3");
    cell->prepareForReuse();
    cell->configure(restricted);
    // The same touch that sent an action under the free rule is repeated on the restricted cell.
    // The count staying at three proves that the disabled field is checked before anything is
    // sent.
    cell->touchBegan({field->frame().origin.x + 2, field->frame().origin.y + 2});
    EXPECT_EQ(sent.size(), 3u) << "a disabled field changes nothing";
}

// The reducer takes the entries, an action and the default number, and returns the new entries.
// Each entry is a team id with its number of purchases, and each call here starts from a fresh
// list, so no result depends on an earlier one.
TEST_F(MarketsCreateWizardQuotationTest, TheTeamsReducerAddsOnceRemovesAllAndMovesAModifiedEntryToTheEnd) {
    std::vector<MarketsCreateQuotationPurchasesCustomTeam> teams{{1, 3}, {2, 3}};
    EXPECT_EQ(marketsCreateReduceCustomTeams(teams, TeamAction::addTeam(1), 3), teams) << "a quick double tap adds once";
    // A new team goes to the end with the default number, 3, which is the last argument.
    EXPECT_EQ(marketsCreateReduceCustomTeams(teams, TeamAction::addTeam(3), 3),
              (std::vector<MarketsCreateQuotationPurchasesCustomTeam>{{1, 3}, {2, 3}, {3, 3}}));
    // Team 1 is listed twice with different numbers, 3 and 9. Removal goes by the id alone, so
    // both entries go.
    EXPECT_EQ(marketsCreateReduceCustomTeams({{1, 3}, {2, 3}, {1, 9}}, TeamAction::removeTeam(1), 3),
              (std::vector<MarketsCreateQuotationPurchasesCustomTeam>{{2, 3}}));
    // The entry is taken out and added again at the end: {1, 3} before {2, 3} becomes {1, 7} after
    // it. Code that compares the lists has to expect the new order.
    EXPECT_EQ(marketsCreateReduceCustomTeams(teams, TeamAction::modifyTeamPurchases(1, 7), 3),
              (std::vector<MarketsCreateQuotationPurchasesCustomTeam>{{2, 3}, {1, 7}}));
    // Changing a team that has no entry does not create one.
    EXPECT_EQ(marketsCreateReduceCustomTeams(teams, TeamAction::modifyTeamPurchases(9, 7), 3), teams);
}

TEST_F(MarketsCreateWizardQuotationTest, TheTeamsListCommitsOnEveryDisappearanceAndItsSearchSharesTheEntries) {
    // Team 99 is not in the league. Its entry has no row to show it, yet it has to stay in the
    // entries and in every commit that follows.
    auto model = std::make_shared<MarketsCreateQuotationTeamsSelectionsListViewModel>(
        std::vector<MarketsCreateQuotationPurchasesCustomTeam>{{2, 4}, {99, 1}}, 3, relay, leagueTeams());
    auto rows = model->rows();
    ASSERT_EQ(rows.size(), 1u) << "a team not in the league shows no row";
    EXPECT_EQ(rows[0].teamName, "Atletico Mare");
    EXPECT_EQ(rows[0].numberOfPurchases, "4");

    auto list = std::make_shared<MarketsCreateQuotationTeamsSelectionsListController>(model);
    auto first = std::make_shared<ui::ViewController>();
    auto navigation = std::make_shared<ui::NavigationController>(first);
    window->setRootViewController(navigation);
    // The list is pushed over a plain first screen, so that popping it later makes it disappear as
    // it would when a person goes back.
    navigation->pushViewController(list, false);
    // The work queued by the push has to run before the table is read.
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(list->title(), "Acquisti per squadra");
    auto table = list->tableView.lock();
    ASSERT_EQ(table->numberOfRows(0), 1);
    auto row = std::dynamic_pointer_cast<MarketsCreateQuotationTeamsSelectionListCell>(table->cellForRow({0, 0}));
    auto rowField = row->textField.lock();
    rowField->becomeFirstResponder();
    // The field holds "4". Deleting its last digit would leave it empty, and a team row turns that
    // into "0".
    rowField->deleteBackward();
    EXPECT_EQ(rowField->text(), "0") << "deleting never empties a team's number";
    rowField->resignFirstResponder();
    // Ending the edit writes to the shared entries through the same rule as the reducer, so team 2
    // moves behind team 99 with its new 0.
    EXPECT_EQ(model->selectedTeams.value(), (std::vector<MarketsCreateQuotationPurchasesCustomTeam>{{99, 1}, {2, 0}}));
    EXPECT_TRUE(sent.empty()) << "nothing reaches the wizard while the list shows";

    // Pushing the search covers the list, and a covered list counts as disappearing; that is what
    // commits here, not the button itself.
    ASSERT_TRUE(list->addTeamsButton->tap());
    dispatch::TestMode::runUntilIdle();
    ASSERT_EQ(sent.size(), 1u) << "pushing the search commits once";
    // The commit carries the default number and all the entries, with team 99 included although no
    // row ever showed it.
    EXPECT_EQ(*sent[0].first.payload<Purchases>(), Purchases::fixed(3, {{99, 1}, {2, 0}}));
    // The cast gives null if some other screen is on top, and the check below then stops the test
    // before the search is used.
    auto search = std::dynamic_pointer_cast<MarketsCreateQuotationTeamsSearchController>(navigation->topViewController());
    ASSERT_TRUE(search);
    EXPECT_EQ(list->navigationItem().rightBarButtonItem(), list->addTeamsButton);

    auto bar = search->searchController->searchBar();
    auto searchTable = search->tableView.lock();
    EXPECT_EQ(searchTable->numberOfRows(0), 3) << "no text: every team";
    // Typing adds to what is there, so "Ro" and then "s" make "Ros" and cross the minimum of three
    // characters.
    bar->searchTextField()->type("Ro");
    EXPECT_EQ(searchTable->numberOfRows(0), 0) << "under three characters: none";
    EXPECT_FALSE(search->placeHolderView.lock()->isHidden());
    bar->searchTextField()->type("s");
    ASSERT_EQ(searchTable->numberOfRows(0), 1) << "found by its manager Rossi";
    auto found = std::dynamic_pointer_cast<MarketsCreateQuotationTeamsSearchListCell>(searchTable->cellForRow({0, 0}));
    // The search reads the same entries as the list. Team 2 is already among them, so its box is
    // ticked before anything is tapped.
    EXPECT_TRUE(found->addTeamCheckBoxButton.lock()->isChecked());
    // One button both removes and adds, depending on whether the team has an entry. The change
    // shows in the model at once, without leaving the search.
    ASSERT_TRUE(found->tappableButton.lock()->tap());
    EXPECT_EQ(model->selectedTeams.value(), (std::vector<MarketsCreateQuotationPurchasesCustomTeam>{{99, 1}}));
    // The row is fetched again after the change, so the check reads the table's current cell and
    // not one obtained before.
    found = std::dynamic_pointer_cast<MarketsCreateQuotationTeamsSearchListCell>(searchTable->cellForRow({0, 0}));
    EXPECT_FALSE(found->addTeamCheckBoxButton.lock()->isChecked());
    ASSERT_TRUE(found->tappableButton.lock()->tap());
    // The earlier 0 of team 2 was lost with its removal. Coming back it gets the default 3 and the
    // last place.
    EXPECT_EQ(model->selectedTeams.value(), (std::vector<MarketsCreateQuotationPurchasesCustomTeam>{{99, 1}, {2, 3}}))
        << "added back with the default number";

    navigation->popViewController(false);
    dispatch::TestMode::runUntilIdle();
    // One row for two entries: team 2 is shown and team 99 still is not.
    EXPECT_EQ(table->numberOfRows(0), 1);
    // This pop makes the list itself disappear. The count of two below means that both pops
    // together added exactly one commit.
    navigation->popViewController(false);
    dispatch::TestMode::runUntilIdle();
    ASSERT_EQ(sent.size(), 2u) << "leaving commits again";
    EXPECT_EQ(*sent[1].first.payload<Purchases>(), Purchases::fixed(3, {{99, 1}, {2, 3}}));
}

// An empty per-team list, at a phone's width and a tablet's, says in the
// program's own words what it would list and that nothing is there, whole;
// the first team added from the search takes its place; the search says
// why it finds none.
TEST_F(MarketsCreateWizardQuotationTest, AnEmptyPerTeamListAndItsSearchSayWhatTheyListUntilATeamIsAdded) {
    // The Italian texts have to be loaded before the screens are built, because the checks below
    // compare whole sentences.
    ItalianTexts italian;
    ASSERT_TRUE(italian.loaded());
    drawAsTheProgram();
    for (const double width : {390.0, 834.0}) {
        SCOPED_TRACE(width);
        window->setFrame({0, 0, width, 900});
        // The model is built anew for each width, since the pass adds a team to it and the next
        // one needs an empty list again.
        auto model = std::make_shared<MarketsCreateQuotationTeamsSelectionsListViewModel>(
            std::vector<MarketsCreateQuotationPurchasesCustomTeam>{}, 3, relay, leagueTeams());
        auto list = std::make_shared<MarketsCreateQuotationTeamsSelectionsListController>(model);
        auto navigation = std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>());
        window->setRootViewController(navigation);
        navigation->pushViewController(list, false);
        dispatch::TestMode::runUntilIdle();
        auto table = list->tableView.lock();
        EXPECT_EQ(table->numberOfRows(0), 0);
        EXPECT_FALSE(list->placeHolderStackView.lock()->isHidden());
        EXPECT_EQ(driver().text("MarketsCreateQuotationTeamsSelectionsListController.placeHolderLabel"),
                  "Nessuna squadra con acquisti propri: tutte hanno il numero di acquisti del mercato");
        // Comparing with an empty list instead of checking a flag makes a failure print the faults
        // that were found.
        EXPECT_EQ(lookFaults(), std::vector<std::string>{});

        ASSERT_TRUE(driver().tap("MarketsCreateQuotationTeamsSelectionsListController.addTeamsButton"));
        dispatch::TestMode::runUntilIdle();
        auto search = std::dynamic_pointer_cast<MarketsCreateQuotationTeamsSearchController>(navigation->topViewController());
        ASSERT_TRUE(search);
        // With no search text every team has a row, sorted by name, which makes Atletico Mare the
        // first row although it is second in the league.
        auto found =
            std::dynamic_pointer_cast<MarketsCreateQuotationTeamsSearchListCell>(search->tableView.lock()->cellForRow({0, 0}));
        ASSERT_TRUE(found);
        EXPECT_EQ(found->titleLabel.lock()->text(), "Atletico Mare");
        // Adds the team to the entries that the list shares, so the list has a row waiting when
        // the search is popped.
        ASSERT_TRUE(found->tappableButton.lock()->tap());
        // Too few letters: the search says why it finds no team.
        search->searchController->searchBar()->searchTextField()->type("At");
        // "At" does begin Atletico Mare, but two characters are under the minimum, so the search
        // shows its placeholder and no rows.
        EXPECT_EQ(search->tableView.lock()->numberOfRows(0), 0);
        EXPECT_FALSE(search->placeHolderView.lock()->isHidden());
        EXPECT_EQ(driver().text("MarketsCreateQuotationTeamsSearchController.placeHolderLabel"),
                  "Nessuna squadra trovata: scrivi almeno 3 lettere del nome della squadra o dell'allenatore");
        navigation->popViewController(false);
        dispatch::TestMode::runUntilIdle();
        EXPECT_EQ(table->numberOfRows(0), 1);
        EXPECT_TRUE(list->placeHolderStackView.lock()->isHidden());
        // The window outlives the pass, so the screens are taken off it before the next width is
        // set.
        window->setRootViewController(nullptr);
    }
}

TEST_F(MarketsCreateWizardQuotationTest, TheTeamScreensKeepTheirListsEndAboveTheKeyboard) {
    using Title = ui::NavigationItem::LargeTitleDisplayMode;
    // The search is built from this model's entries, teams and action relay. These three are what
    // ties the two screens together.
    auto model = std::make_shared<MarketsCreateQuotationTeamsSelectionsListViewModel>(
        std::vector<MarketsCreateQuotationPurchasesCustomTeam>{{2, 4}}, 3, relay, leagueTeams());
    // Both screens are held by their common base, so one loop can drive them through the same
    // keyboard calls.
    std::shared_ptr<MarketsCreateKindListController> list =
        std::make_shared<MarketsCreateQuotationTeamsSelectionsListController>(model);
    std::shared_ptr<MarketsCreateKindListController> search = std::make_shared<MarketsCreateQuotationTeamsSearchController>(
        std::make_shared<MarketsCreateQuotationTeamsSearchViewModel>(model->selectedTeams, model->allTeams(),
                                                                     model->cellActionRelay));
    // The gap is the space kept between the end of the list and the keyboard, on top of the
    // keyboard's height.
    struct Case {
        std::shared_ptr<MarketsCreateKindListController> screen;
        double gap;
        Title title;
    };
    for (const auto& [screen, gap, title] : {Case{list, 30, Title::never}, Case{search, 0, Title::automatic}}) {
        SCOPED_TRACE(screen->className());
        window->setRootViewController(std::make_shared<ui::NavigationController>(screen));
        dispatch::TestMode::runUntilIdle();
        EXPECT_EQ(screen->navigationItem().largeTitleDisplayMode, title);
        auto table = screen->tableView.lock();
        // The keyboard is 300 high, so the bottom inset becomes 330 for the list, with its gap of
        // 30, and 300 for the search. The scroll indicator has to follow the same value.
        screen->keyboardWillShow({0, 544, 390, 300}, 0.25);
        EXPECT_EQ(table->contentInset.bottom, 300 + gap);
        EXPECT_EQ(table->verticalScrollIndicatorInsets.bottom, 300 + gap);
        screen->keyboardWillHide(0.25);
        // Hiding the keyboard takes the gap away too, so the list does not stay at 30.
        EXPECT_EQ(table->contentInset.bottom, 0);
    }
}

TEST_F(MarketsCreateWizardQuotationTest, TeamSearchMatchesNameOrManagerInAnyCaseFromThreeCharacters) {
    auto teams = leagueTeams();
    // No text and an empty text both mean no filter, while one or two characters find nothing. The
    // three outcomes must stay apart: "Ro" gives no teams, not all of them.
    EXPECT_EQ(marketsCreateMatchingTeams(teams, std::nullopt).size(), 3u);
    EXPECT_EQ(marketsCreateMatchingTeams(teams, std::string("")).size(), 3u);
    EXPECT_TRUE(marketsCreateMatchingTeams(teams, std::string("Ro")).empty());
    // The capitals match Rossi, and the result is the team and not the manager.
    auto byManager = marketsCreateMatchingTeams(teams, std::string("ROS"));
    ASSERT_EQ(byManager.size(), 1u);
    EXPECT_EQ(byManager[0].name, "Atletico Mare");
    EXPECT_EQ(marketsCreateMatchingTeams(teams, std::string("din")).size(), 1u);

    // Team 3 alone has an entry. Sorted by name it comes second, so row 1 is the ticked one. The
    // action relay is left empty because no row is tapped here.
    rx::BehaviorRelay<std::vector<MarketsCreateQuotationPurchasesCustomTeam>> selected({{3, 1}});
    MarketsCreateQuotationTeamsSearchViewModel model(selected, teams, {});
    auto rows = model.rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].teamName, "Atletico Mare") << "sorted by name";
    EXPECT_TRUE(rows[1].isSelected);
    EXPECT_EQ(rows[1].teamName, "Dinamo Colle");
}

// At a phone's width and a tablet's: the purchases cell's boxes span the row
// within its margins with the number's field at its end, the customised teams'
// rows keep their field and bin at the trailing margin, a long team name wraps
// in a taller row, and nothing is cut or overlapped.
TEST_F(MarketsCreateWizardQuotationTest, ThePurchasesCellAndTheTeamsFollowTheScreensWidthWithEveryTextWhole) {
    drawAsTheProgram();
    MarketsCreateWizardRouteRelay routes;
    auto teams = leagueTeams();
    // The name is far too long for one line on a phone, and it is set before the models take their
    // copy of the teams.
    teams[0].name = "Polisportiva Dilettantistica Real Sogno di Borgo San Giovanni in Persiceto";
    for (const double width : {390.0, 834.0}) {
        SCOPED_TRACE(width);
        window->setFrame({0, 0, width, 900});
        auto cell = show(std::make_shared<MarketsCreateWizardPurchasesCell>(), width);
        cell->configure(std::make_shared<MarketsCreateWizardPurchasesCellViewModel>(Purchases::fixed(5, {{1, 2}}), relay, routes,
                                                                                    Availability::enabled, true));
        // The height is measured for the given width, which is required, with the height as small
        // as the content allows. Without a frame of that size the positions below would not be
        // those of a laid out cell.
        cell->setFrame(
            {0, 0, width,
             cell->systemLayoutSizeFitting({width, 0}, ui::LayoutPriority::required, ui::LayoutPriority::fittingSizeLevel)
                 .height});
        for (const auto& box : {cell->purchaseTypeButtonContainer.lock(), cell->customTeamsContainer.lock()}) {
            // A margin of 16 on each side leaves boxes 358 wide on the phone and 802 on the
            // tablet, within one point.
            EXPECT_NEAR(inWindow(*box).minX(), 16, 1);
            EXPECT_NEAR(inWindow(*box).width(), width - 32, 1);
        }
        EXPECT_NEAR(inWindow(*cell->textFieldContainer.lock()).maxX(), width - 16, 1);
        EXPECT_GE(cell->frame().height(), 52 * 2 + 44) << "the menu, the number and the customisation";
        EXPECT_EQ(lookFaults(), std::vector<std::string>{});
        // The cell leaves the window so that it is not there when the list is checked for faults.
        cell->removeFromSuperview();

        auto model = std::make_shared<MarketsCreateQuotationTeamsSelectionsListViewModel>(
            std::vector<MarketsCreateQuotationPurchasesCustomTeam>{{teams[0].id, 4}, {teams[1].id, 2}}, 3, relay, teams);
        auto list = std::make_shared<MarketsCreateQuotationTeamsSelectionsListController>(model);
        auto navigation = std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>());
        window->setRootViewController(navigation);
        navigation->pushViewController(list, false);
        dispatch::TestMode::runUntilIdle();
        // Forces the layout now, since the positions are read straight after it.
        window->layoutIfNeeded();
        auto table = list->tableView.lock();
        ASSERT_EQ(table->numberOfRows(0), 2);
        // The larger height of the two is kept, so the check does not depend on which row holds
        // the long name.
        double tallest = 0;
        for (int index = 0; index < 2; ++index) {
            auto row = std::dynamic_pointer_cast<MarketsCreateQuotationTeamsSelectionListCell>(table->cellForRow({0, index}));
            // The bin ends 16 from the edge, at 374 on the phone, and the field has to end before
            // the bin begins.
            EXPECT_NEAR(inWindow(*row->cancelButton.lock()).maxX(), width - 16, 1);
            EXPECT_LT(inWindow(*row->textField.lock()).maxX(), inWindow(*row->cancelButton.lock()).minX());
            EXPECT_GE(row->frame().height(), 72);
            tallest = std::max(tallest, row->frame().height());
        }
        // Nothing is claimed for the tablet, where the name may fit on one line and leave both
        // rows at the minimum height.
        if (width < 500) {
            EXPECT_GT(tallest, 72) << "the long name on more lines";
        }
        EXPECT_EQ(lookFaults(), std::vector<std::string>{});
        navigation->popViewController(false);
        dispatch::TestMode::runUntilIdle();
        window->setRootViewController(nullptr);
    }
}
