// The roster market tapped through as the administrator does, on a stack with
// a loopback markets host: division B chosen from the bar's menu, then a team
// opened, whose lists and carts all ask for B; the purchase cart typed into,
// the keyboard's room below its rows, its pop once the toast went; the
// release cart's preset chips and the list reloaded without the released
// player; the movements' own division menu; the import button.
#include <gtest/gtest.h>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Manager/ConfigurationValues.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/App/RLM_Check.hpp"
#include "Core/Scenes/Markets/Play/FreeAgents/MarketsPlayFreeAgentsFilter.hpp"
#include "Core/Scenes/Markets/Play/FreeAgents/MarketsPlayFreeAgentsShoppingCartButton.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayPurchaseCells.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlaySummaryView.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailController.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementsListController.hpp"
#include "Core/Scenes/Markets/Play/Roster/Carts/MarketsPlayRosterCarts.hpp"
#include "Core/Scenes/Markets/Play/Roster/Lists/MarketsPlayRosterMovementsList.hpp"
#include "Core/Scenes/Markets/Play/Roster/Lists/MarketsPlayRosterMovementsListController.hpp"
#include "Core/Scenes/Markets/Play/Roster/Lists/MarketsPlayRosterPurchase.hpp"
#include "Core/Scenes/Markets/Play/Roster/Lists/MarketsPlayRosterPurchaseController.hpp"
#include "Core/Scenes/Markets/Play/Roster/Lists/MarketsPlayRosterReleasablePlayers.hpp"
#include "Core/Scenes/Markets/Play/Roster/Lists/MarketsPlayRosterReleasablePlayersController.hpp"
#include "Core/Scenes/Markets/Play/Roster/Lists/MarketsPlayRosterTeamsListCell.hpp"
#include "Core/Scenes/Markets/Play/Roster/Lists/MarketsPlayRosterTeamsListController.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterHomeController.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsRosterScreensTestSupport.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayBadgeViews.hpp"
#include "Core/View/Components/Buttons/PrimaryLargeWithShadowButton.hpp"
#include "Core/View/Components/Feedback/ActivityIndicatorView.hpp"
#include "Core/View/Components/Labels/LabelLarge.hpp"
#include "Core/View/Components/Labels/LabelSmall.hpp"
#include "Core/View/Components/Labels/TitleMedium.hpp"
#include "Core/ViewControllers/WebView/WebViewController.hpp"
#include "Core/ViewControllers/WebView/WebViewViewModel.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/GraphicsContext.hpp"
#include "Platform/UI/LookCheck.hpp"
#include "Platform/UI/MenuButton.hpp"
#include "Platform/UI/NavigationItem.hpp"
#include "Platform/UI/SearchBar.hpp"
#include "Platform/UI/TabSwipeController.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/TextField.hpp"
#include "Platform/UI/Toolbar.hpp"

namespace drovo::test {
namespace {

// Plays whole journeys through the screens against canned answers: each test stores players and
// teams, registers answers by path, taps its way in, then compares what the rows and labels show
// with the requests that reached the host. Answers and stored data go in before the screen that
// reads them opens; the release test swaps one midway so that a reload differs from the first
// load. Loading and redrawing take time, so checks that depend on them wait through pumpUntil() or
// settle(). The helpers return null or false when a step fails, and the tests turn that into an
// assertion at the call.
class MarketsRosterTapThrough : public MarketsRosterScreens {
protected:
    // Division A gets one team and B two others, so the names in the teams list are enough to tell
    // which division it shows.
    void SetUp() override {
        MarketsRosterScreens::SetUp();
        // typeAmount() finds the keyboard bar's button by this text, so the two have to change
        // together.
        fnd::LocalizationTable::main().addTexts({{"done", "Fine"}});
        storeTeam(1, "Alfa", "A");
        storeTeam(12, "Rosmarino", "B", {"Gino"});
        storeTeam(13, "Zefiro", "B");
        logIn(1, 1);
        answer("v1/overlaps/A/9", 200, "true");
        answer("v1/overlaps/B/9", 200, "true");
    }
    void TearDown() override {
        // ConfigurationValues is shared by the whole process and the import test fills it. An
        // empty check put back here keeps those addresses out of the tests that run next.
        ConfigurationValues::shared().update(RLM_Check());
        MarketsRosterScreens::TearDown();
    }

    // The teams list's menu, in the bar of the home around it.
    std::shared_ptr<ui::MenuButton> barDivisionButton(const std::shared_ptr<MarketsPlayRosterHomeController>& screen) const {
        // Null at any missing step: no screen, no item on the right of the bar, or an item whose
        // view is not a menu button.
        auto item = screen ? screen->navigationItem().rightBarButtonItem() : nullptr;
        return item ? std::dynamic_pointer_cast<ui::MenuButton>(item->customView) : nullptr;
    }
    // Reads the names from the cells rather than from a view model, so the result is what the rows
    // show, in their order. No list gives an empty vector, a row without a cell of this type is
    // left out, and a label without text counts as an empty name.
    std::vector<std::string> teamNames() const {
        std::vector<std::string> out;
        auto list = teams();
        if (!list) return out;
        for (int i = 0; i < list->tableView->numberOfRows(0); ++i)
            if (auto row = std::dynamic_pointer_cast<MarketsPlayRosterTeamsListCell>(list->tableView->cellForRow({0, i})))
                out.push_back(row->teamNameLabel->text().value_or(""));
        return out;
    }
    // The whole vector is compared, so the order counts and a team left over from the other
    // division fails the check. Each round settles first, to let a reload reach the rows before
    // they are read.
    bool showsTeams(const std::vector<std::string>& names) {
        return pumpUntil([&] {
            settle(0.2);
            return teamNames() == names;
        });
    }
    // "Divisione B" from the bar's menu, then a tap on Rosmarino: the team's home.
    std::shared_ptr<MarketsPlayRosterHomeController> openRosmarinoInB() {
        // Each step that fails returns null, which the caller's ASSERT_TRUE(operations) reports.
        openRoster();
        mainHome = home();
        // Seeing Alfa first shows that the list started in division A, so B's names further down
        // can only come from the menu.
        if (!showsTeams({"Alfa"})) return nullptr;
        auto button = barDivisionButton(mainHome);
        // The button is tapped open before an action is picked, and either call can report
        // failure.
        if (!button || !button->tap() || !button->chooseMenuAction("Divisione B")) return nullptr;
        if (!showsTeams({"Rosmarino", "Zefiro"})) return nullptr;
        // Row 0 is Rosmarino because the wait above has just checked the order of the names.
        if (!teams()->tableView->tapRow({0, 0})) return nullptr;
        settle();
        auto operations = home();
        // The team's home has the same type as the main one, so only a different object proves
        // that the tap opened something.
        return operations != mainHome ? operations : nullptr;
    }
    // Null when the screen on top is of another type, so the same call can wait for a screen,
    // check its type or show that it did not open.
    template <class Screen>
    std::shared_ptr<Screen> top() const {
        return std::dynamic_pointer_cast<Screen>(navigation->topViewController());
    }
    // Takes the base that both carts share, and both use this cell type, so it serves purchases
    // and releases alike. The layout pass comes first so that the cell reflects the latest reload.
    // Tests ask again after a change, since a reload may put another cell in the row.
    std::shared_ptr<MarketsPlayRosterPurchaseCartCell> cartRow(const MarketsPlayRosterCartController& cart, int index) const {
        cart.tableView->layoutIfNeeded();
        return std::dynamic_pointer_cast<MarketsPlayRosterPurchaseCartCell>(cart.tableView->cellForRow({0, index}));
    }
    // Types the amount into the row's field and ends editing with the keyboard bar's "Fine".
    static bool typeAmount(MarketsPlayRosterPurchaseCartCell& row, const std::string& digits) {
        auto& field = *row.playerValueTextField;
        // Typing needs the focus, so a field that refuses it ends the helper with false.
        if (!field.becomeFirstResponder()) return false;
        // The digits go in one at a time, as from a keyboard, so whatever the field does on each
        // change runs for each digit.
        for (char digit : digits) field.type(std::string(1, digit));
        auto bar = std::dynamic_pointer_cast<ui::Toolbar>(field.inputAccessoryView);
        // False as well when the field has no toolbar above the keyboard or the toolbar has no
        // such item.
        return bar && bar->tapItem("Fine");
    }

    // The home with the teams list. It stays in the stack below the team's own home, so its bar
    // and rows can still be checked after a team is opened. openRosmarinoInB() sets it, and the
    // tests that don't use that helper set it themselves.
    std::shared_ptr<MarketsPlayRosterHomeController> mainHome;
    // The budg of 100 is what the purchase test goes over with a cost of 200 and stays under with
    // 10. Player 5, bought for 7, is the row of the release list in the test with shared players.
    static constexpr const char* rosterInfo =
        R"({"rstln":[0,1,0,0],"plyrs":[{"id":5,"cpidf":1,"cost":7}],"budg":100,"msltc":0,"xsltc":25,"minrl":[0,0,0,0],"maxrl":[3,8,8,6]})";
};

TEST_F(MarketsRosterTapThrough, DivisionBThenATeamThePurchaseListAndCartAskForBAndTheCartPopsAfterItsToast) {
    storePlayer(3, "Tre", "D", 10);
    auto realm = RealmManager::shared().realm();
    ASSERT_TRUE(realm);
    auto zefiro = realm->object<RLM_Fantasquadre>(odb::PropertyValue(std::int64_t{13}));
    ASSERT_TRUE(zefiro);
    // Changed before the teams list opens, so its first drawing already has one complete roster,
    // in Zefiro's row.
    RealmManager::updateFields(*realm, [&] { zefiro->rosa_completa = true; });
    answer("v1/admin/action/freeagency/B", 200, "[3]");
    answer("v1/admin/action/roster/B/12", 200, rosterInfo);
    answer("v1/admin/action/purchase/B/12", 200, "[]");
    auto operations = openRosmarinoInB();
    ASSERT_TRUE(operations);
    EXPECT_EQ(barDivisionButton(mainHome)->title(ui::controlStateNormal), "Div. B");
    // The main home is now covered by the team's, so its list is reached through the controllers
    // it holds and not through teams().
    auto teamsList = std::dynamic_pointer_cast<MarketsPlayRosterTeamsListController>(mainHome->viewControllers().front());
    ASSERT_TRUE(teamsList);
    auto complete = std::dynamic_pointer_cast<MarketsPlayRosterTeamsListCell>(teamsList->tableView->cellForRow({0, 1}));
    ASSERT_TRUE(complete);
    EXPECT_EQ(complete->rosterStateLabel->text(), "Completa");
    // The complete roster's green, darkened (its hue kept) until it reads on its pale green chip.
    const auto green = assetColor("greenAppleTwo").light();
    const auto ink = complete->rosterStateLabel->textColor.light();
    EXPECT_EQ(complete->rosterStateContainer->backgroundColor(), assetColor("greenAppleTwo").withAlpha(0.2));
    EXPECT_LT(ink.green, green.green);
    // Darkening by one factor scales the three channels alike, so red and blue divided by green
    // must come out unchanged. The tolerance only absorbs floating-point rounding.
    EXPECT_NEAR(ink.red / ink.green, green.red / green.green, 1e-9);
    EXPECT_NEAR(ink.blue / ink.green, green.blue / green.green, 1e-9);
    const double over = 1 - 0.2; // the chip's fill over the white row
    // The chip is 20% green over white, so each channel is seen as c * 0.2 + 0.8: a channel of 0.5
    // shows as 0.9. The contrast is measured against that mixed colour, since the plain green
    // would give another figure.
    EXPECT_GE(ui::contrastRatio(ink.red, ink.green, ink.blue, green.red * 0.2 + over, green.green * 0.2 + over,
                                green.blue * 0.2 + over),
              ui::minimumTextContrast);
    EXPECT_EQ(operations->title(), "Gestione rose");
    ASSERT_EQ(operations->viewControllers().size(), 2u);
    EXPECT_EQ(operations->viewControllers()[0]->tabBarItem().title, "Aggiungi");
    EXPECT_EQ(operations->viewControllers()[1]->tabBarItem().title, "Svincola");
    auto list = std::dynamic_pointer_cast<MarketsPlayRosterPurchaseController>(operations->viewControllers()[0]);
    ASSERT_TRUE(list);
    ASSERT_TRUE(pumpUntil([&] {
        settle(0.2);
        return list->tableView->numberOfRows(0) == 1;
    }));
    // Exactly one request: a second would mean that opening the team loads the list twice.
    EXPECT_EQ(requestsTo("v1/admin/action/freeagency/B").size(), 1u);
    EXPECT_TRUE(requestsTo("v1/admin/action/freeagency/A").empty());

    EXPECT_TRUE(list->cartButton->counterLabel->isHidden()) << "nothing picked yet";
    ASSERT_TRUE(list->tableView->tapRow({0, 0}));
    settle(0.2);
    EXPECT_FALSE(list->cartButton->counterLabel->isHidden());
    EXPECT_EQ(list->cartButton->counterLabel->text(), "1") << "the cart counts the pick";
    ASSERT_TRUE(list->navigationController());
    EXPECT_FALSE(list->navigationController()->isNavigationBarHidden()) << "the operations keep their title and way back";
    ASSERT_TRUE(list->cartButton->tap());
    settle();
    auto cart = top<MarketsPlayRosterPurchaseCartController>();
    ASSERT_TRUE(cart);
    EXPECT_EQ(cart->title(), "Acquista calciatori");
    // The credits come with this answer, so the strip's colour can't be judged before it. The
    // count is exactly one because the release tab, which asks for the same path, has not been
    // opened.
    ASSERT_TRUE(pumpUntil([&] { return requestsTo("v1/admin/action/roster/B/12").size() == 1; }));
    settle();
    EXPECT_FALSE(cart->purchaseButton()->isEnabled()) << "no cost yet";

    // The keyboard takes room below the rows and gives it back.
    EXPECT_DOUBLE_EQ(cart->tableView->contentInset.top, 12);
    EXPECT_DOUBLE_EQ(cart->tableView->contentInset.bottom, 80);
    auto row = cartRow(*cart, 0);
    ASSERT_TRUE(row);
    // The keyboard is 344 high and the bottom inset becomes 354, its height plus 10, in place of
    // the resting 80. Its frame runs from 500 to 844, where the hidden frame further down begins.
    ui::Application::shared().postKeyboardWillShow({{0, 500, 390, 344}, 0.25});
    settle();
    EXPECT_DOUBLE_EQ(cart->tableView->contentInset.top, 0);
    EXPECT_DOUBLE_EQ(cart->tableView->contentInset.bottom, 354);
    ui::Application::shared().postKeyboardWillHide({{0, 844, 390, 344}, 0.25});
    settle();
    // Only the bottom inset returns to its starting value; the top one went from 12 to 0 with the
    // keyboard and stays there.
    EXPECT_DOUBLE_EQ(cart->tableView->contentInset.top, 0);
    EXPECT_DOUBLE_EQ(cart->tableView->contentInset.bottom, 80);

    // A cost over the team's credits only colours the strip; then the cost it pays.
    ASSERT_TRUE(typeAmount(*row, "200"));
    // Enabled means that the rows have their costs, not that the team can pay them: 200 against
    // 100 credits still turns the button on.
    ASSERT_TRUE(pumpUntil([&] { return cart->purchaseButton()->isEnabled(); }));
    EXPECT_EQ(cart->summaryView->creditsLabel->textColor, assetColor("error"));
    // The new amount replaces the old one, so the field ends at 10 and not at 20010.
    ASSERT_TRUE(typeAmount(*cartRow(*cart, 0), "10"));
    settle();
    EXPECT_EQ(cartRow(*cart, 0)->playerValueTextField->text(), "10");
    EXPECT_NE(cart->summaryView->creditsLabel->textColor, assetColor("error"));
    EXPECT_TRUE(cart->purchaseButton()->isEnabled());

    ASSERT_TRUE(driver().tap("MarketsPlayRosterPurchaseCartController.confirmButton"));
    ASSERT_TRUE(pumpUntil([&] { return toastText() == "Operazione riuscita"; }));
    const auto sent = requestsTo("v1/admin/action/purchase/B/12");
    ASSERT_EQ(sent.size(), 1u);
    // The body is compared as text, so the order of the keys and the absence of spaces count too.
    EXPECT_EQ(sent[0].body, R"([{"id":3,"cost":10}])");
    EXPECT_EQ(top<MarketsPlayRosterPurchaseCartController>(), cart) << "open while the toast shows";
    EXPECT_EQ(labelText(cart->emptyView->label), "Il carrello è vuoto");
    // Long enough for the toast to go; checked sooner, the cart would still be on top.
    settle(4);
    EXPECT_EQ(home(), operations) << "back on the team once the toast went";
    // The picks belong to the list's view model and outlive the cart. Left there, the bought
    // player would still be counted on the cart button.
    EXPECT_TRUE(list->viewModel->selectedPlayers.value().empty());
}

TEST_F(MarketsRosterTapThrough, TheReleaseCartsChipsSetEveryValueAndTheListComesBackWithoutTheReleased) {
    // The roster answer holds ids and costs only; the names tapped below come from these stored
    // players. Their quotation of 10 differs from both costs, so a chip that worked from the
    // quotation would show.
    storePlayer(5, "Rossi", "D", 10);
    storePlayer(6, "Verdi", "C", 10);
    // Both costs are odd, so halving them has to drop a fraction: 7 gives 3.5 and then 3, 3 gives
    // 1.5 and then 1.
    answer("v1/admin/action/roster/B/12", 200,
           R"({"rstln":[0,1,1,0],"plyrs":[{"id":5,"cpidf":1,"cost":7},{"id":6,"cpidf":1,"cost":3}],"budg":100})");
    answer("v1/admin/action/free/B/12", 200, "[]");
    auto operations = openRosmarinoInB();
    ASSERT_TRUE(operations);
    operations->setSelectedIndex(1);
    settle();
    auto list = std::dynamic_pointer_cast<MarketsPlayRosterReleasablePlayersController>(operations->viewControllers()[1]);
    ASSERT_TRUE(list);
    ASSERT_TRUE(pumpUntil([&] {
        settle(0.2);
        return list->tableView->numberOfRows(0) == 2;
    }));
    for (const char* name : {"Rossi", "Verdi"}) {
        list->tableView->layoutIfNeeded(); // a tick redraws the rows
        ASSERT_TRUE(driver().tap(name));
        settle(0.2);
    }
    ASSERT_TRUE(driver().tap("MarketsPlayRosterReleasablePlayersController.releaseButton"));
    settle();
    auto cart = top<MarketsPlayRosterReleaseCartController>();
    ASSERT_TRUE(cart);
    EXPECT_FALSE(cart->collectionViewContainer->isHidden());
    ASSERT_EQ(cart->collectionView->numberOfItems(0), 6);
    // The list asked once and the cart asks again for itself, hence two. The presets need the
    // costs this answer brings, so it is awaited before any chip is tapped.
    ASSERT_TRUE(pumpUntil([&] { return requestsTo("v1/admin/action/roster/B/12").size() >= 2; }));
    // Each preset's chip holds its whole text ("100% del prezzo d'acquisto"), none cut short.
    cart->collectionView->layoutIfNeeded();
    // The look check covers the whole window, but only faults in the preset cells count here. They
    // are joined into one string so that a failure prints all of them.
    std::string chipFaults;
    for (const auto& fault : ui::checkLooks(*window))
        if (fault.view.find("SetValueCell") != std::string::npos) chipFaults += fault.kind + " " + fault.view + "\n";
    EXPECT_EQ(chipFaults, "");
    for (int item = 0; item < 2; ++item) {
        auto chip =
            std::dynamic_pointer_cast<MarketsPlayRosterReleaseCartSetValueCell>(cart->collectionView->cellForItem({0, item}));
        ASSERT_TRUE(chip);
        // The text is measured in the label's own font: a label narrower than that would cut it.
        // The check after it keeps the label inside its cell, since a label wide enough could
        // still run over the edge.
        EXPECT_GE(chip->label->frame().width(),
                  ui::GraphicsContext::measureText(chip->label->text().value_or(""), chip->label->font).width)
            << chip->label->text().value_or("");
        EXPECT_LE(chip->label->frame().maxX(), chip->contentView()->bounds().width());
    }
    // The chips wrap into rows: each of the six lies whole inside the presets' area, none past its edge.
    cart->view()->layoutIfNeeded();
    // Cell frames and the collection's bounds share one coordinate system, so they compare
    // directly without conversion.
    const auto area = cart->collectionView->bounds();
    for (int item = 0; item < 6; ++item) {
        // A cell that was not laid out comes back null, so a chip pushed out of the visible area
        // fails here before its frame is read.
        auto chip = cart->collectionView->cellForItem({0, item});
        ASSERT_TRUE(chip) << "chip " << item << " is laid out";
        EXPECT_GE(chip->frame().minX(), area.minX()) << item;
        EXPECT_LE(chip->frame().maxX(), area.maxX()) << item;
        EXPECT_LE(chip->frame().maxY(), area.maxY()) << item;
    }

    // A typed value, then a chip over it: every row shows the chip's value.
    ASSERT_TRUE(typeAmount(*cartRow(*cart, 0), "9"));
    ASSERT_TRUE(cart->collectionView->tapItem({0, 1})); // half the cost
    settle();
    EXPECT_EQ(cartRow(*cart, 0)->playerValueTextField->text(), "3") << "Rossi: 7 halved";
    EXPECT_EQ(cartRow(*cart, 1)->playerValueTextField->text(), "1") << "Verdi: 3 halved";
    EXPECT_TRUE(cart->collectionView->indexPathsForSelectedItems().empty()) << "a chip is an action, not a choice kept";
    // The same chip again, over a value typed since.
    ASSERT_TRUE(typeAmount(*cartRow(*cart, 0), "9"));
    ASSERT_TRUE(cart->collectionView->tapItem({0, 1}));
    settle();
    EXPECT_EQ(cartRow(*cart, 0)->playerValueTextField->text(), "3") << "Rossi: 7 halved again";
    ASSERT_TRUE(cart->collectionView->tapItem({0, 4})); // zero
    settle();
    EXPECT_EQ(cartRow(*cart, 0)->playerValueTextField->text(), "0");
    // Zero counts as a value: the button is enabled with it, and it is sent as cost 0 below.
    ASSERT_TRUE(pumpUntil([&] { return cart->releaseButton()->isEnabled(); }));

    // Verdi leaves the cart; the list will no longer hold Rossi.
    ASSERT_TRUE(cartRow(*cart, 1)->tappableButton->tap());
    settle();
    // Swapped before the confirmation, because the list may reload as soon as the release
    // succeeds. Set any later, the reload could still bring Rossi back.
    answer("v1/admin/action/roster/B/12", 200, R"({"rstln":[0,0,1,0],"plyrs":[{"id":6,"cpidf":1,"cost":3}],"budg":100})");
    ASSERT_TRUE(driver().tap("MarketsPlayRosterReleaseCartController.confirmButton"));
    // Goes straight to the view model, so neither a disabled button nor a covered screen can stop
    // it. The single request counted below shows that the view model itself ignores it while the
    // first is running.
    cart->viewModel->releaseButtonTapped.accept(rx::Void{}); // a second tap before the answer
    ASSERT_TRUE(pumpUntil([&] { return toastText() == "Operazione riuscita"; }));
    const auto sent = requestsTo("v1/admin/action/free/B/12");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "PUT");
    // Only Rossi is sent, with the zero from the chip; Verdi, removed from the cart, stays on the
    // roster.
    EXPECT_EQ(sent[0].body, R"([{"id":5,"cost":0}])");
    settle(4);
    EXPECT_EQ(home(), operations) << "back on the team once the toast went";
    // Going from two rows to one takes a new load, since the screen itself was kept open under the
    // cart.
    ASSERT_TRUE(pumpUntil([&] {
        settle(0.2);
        return list->tableView->numberOfRows(0) == 1;
    }));
    auto left = std::dynamic_pointer_cast<MarketsPlayRosterReleasablePlayersCell>(list->tableView->cellForRow({0, 0}));
    ASSERT_TRUE(left);
    EXPECT_EQ(left->playerNameLabel->text(), "Verdi");
}

TEST_F(MarketsRosterTapThrough, WithSharedPlayersBothCartsStartAtTheQuotationsAndOfferNoPresets) {
    // Set before any screen opens, because the sorting, the starting values and the presets
    // checked below all depend on it.
    storeOptions(0, true);
    storePlayer(3, "Tre", "D", 14);
    // The quotation of 12 differs from the 7 that rosterInfo gives as Rossi's cost, so the release
    // cart's starting value tells which of the two was used.
    storePlayer(5, "Rossi", "D", 12);
    answer("v1/admin/action/freeagency/B", 200, "[3]");
    answer("v1/admin/action/roster/B/12", 200, rosterInfo);
    auto operations = openRosmarinoInB();
    ASSERT_TRUE(operations);
    auto list = std::dynamic_pointer_cast<MarketsPlayRosterPurchaseController>(operations->viewControllers()[0]);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->viewModel->filter->defaultSorting(), MarketsPlayFreeAgentsSortingCriteria::quotation);
    ASSERT_TRUE(pumpUntil([&] {
        settle(0.2);
        return list->tableView->numberOfRows(0) == 1;
    }));
    ASSERT_TRUE(list->tableView->tapRow({0, 0}));
    settle(0.2);
    ASSERT_TRUE(list->cartButton->tap());
    settle();
    auto purchase = top<MarketsPlayRosterPurchaseCartController>();
    ASSERT_TRUE(purchase);
    EXPECT_EQ(cartRow(*purchase, 0)->playerValueTextField->text(), "14");
    // Nothing was typed, so the quotations alone have to be enough to enable the button; without
    // shared players the same cart opens with it disabled.
    EXPECT_TRUE(pumpUntil([&] { return purchase->purchaseButton()->isEnabled(); })) << "every cost is there";
    // Leaves the cart without buying, so that the team's home is on top again before its other tab
    // is chosen.
    navigation->popViewController(false);
    settle();

    operations->setSelectedIndex(1);
    settle();
    auto releasable = std::dynamic_pointer_cast<MarketsPlayRosterReleasablePlayersController>(operations->viewControllers()[1]);
    ASSERT_TRUE(pumpUntil([&] {
        settle(0.2);
        return releasable->tableView->numberOfRows(0) == 1;
    }));
    // The driver looks for the name on screen, so the row has to be laid out before the tap.
    releasable->tableView->layoutIfNeeded();
    ASSERT_TRUE(driver().tap("Rossi"));
    settle(0.2);
    ASSERT_TRUE(driver().tap("MarketsPlayRosterReleasablePlayersController.releaseButton"));
    settle();
    auto release = top<MarketsPlayRosterReleaseCartController>();
    ASSERT_TRUE(release);
    EXPECT_TRUE(release->collectionViewContainer->isHidden()) << "no presets";
    EXPECT_EQ(cartRow(*release, 0)->playerValueTextField->text(), "12");
    EXPECT_TRUE(pumpUntil([&] { return release->releaseButton()->isEnabled(); }));
}

TEST_F(MarketsRosterTapThrough, TheMovementsMenuChangesTheWholeModulesDivisionAndATeamOpensItsDetail) {
    // A's logs are empty but answered, so the screen can load normally in A before the division
    // changes.
    answer("v1/admin/purchases/closed/A", 200, R"({"oprs":[]})");
    answer("v1/admin/purchases/freeagency/A", 200, R"({"oprs":[]})");
    // One movement serves the three logs of B. Its tid 12 is Rosmarino from SetUp() and its pid 1
    // is the Rossi stored below.
    const char* page = R"({"oprs":[{"id":"m1","pid":1,"tid":12,"cost":15,"date":"20240131235959"}]})";
    answer("v1/admin/purchases/closed/B", 200, page);
    answer("v1/admin/purchases/freeagency/B", 200, page);
    answer("v1/admin/purchases/freeagency/team/B/12", 200, page);
    storePlayer(1, "Rossi", "D", 10);
    openRoster();
    mainHome = home();
    ASSERT_TRUE(showsTeams({"Alfa"}));
    mainHome->setSelectedIndex(1);
    settle();
    auto movements = std::dynamic_pointer_cast<MarketsPlayMovementsContainerController>(mainHome->viewControllers()[1]);
    ASSERT_TRUE(movements);
    auto purchases = std::dynamic_pointer_cast<MarketsPlayRosterMovementsListController>(movements->controllers[0]);
    ASSERT_TRUE(purchases);
    // Waiting for A's request first shows that the movements start in A, so the request for B that
    // follows is due to the menu.
    ASSERT_TRUE(pumpUntil([&] { return !requestsTo("v1/admin/purchases/closed/A").empty(); }));
    EXPECT_FALSE(purchases->divisionButtonContainer->isHidden());
    EXPECT_EQ(purchases->divisionButton->title(ui::controlStateNormal), "Div. A");

    ASSERT_TRUE(purchases->divisionButton->tap());
    ASSERT_TRUE(purchases->divisionButton->chooseMenuAction("Divisione B"));
    ASSERT_TRUE(pumpUntil([&] { return !requestsTo("v1/admin/purchases/closed/B").empty(); }));
    // The first page still sends the key, with no value, because there is no earlier movement to
    // continue from.
    EXPECT_EQ(requestsTo("v1/admin/purchases/closed/B")[0].query, "lastId=");
    EXPECT_EQ(purchases->divisionButton->title(ui::controlStateNormal), "Div. B");

    // The releases list asks for B's log; a team found there opens its page of B.
    ASSERT_TRUE(movements->tabSwipeItem && movements->tabSwipeItem->selectTab(1));
    settle();
    auto releases = std::dynamic_pointer_cast<MarketsPlayRosterMovementsListController>(movements->controllers[1]);
    ASSERT_TRUE(releases);
    ASSERT_TRUE(pumpUntil([&] { return !requestsTo("v1/admin/purchases/freeagency/B").empty(); }));
    EXPECT_EQ(releases->screenName(), "mkt_adm_mov_freeagency");
    // The controller holds the search bar and the table weakly, so each is locked and kept in a
    // local while the test uses it.
    auto search = releases->searchBar.lock();
    ASSERT_TRUE(search);
    // These letters begin both the team Rosmarino and the player Rossi, so the section matters:
    // the first one holds the teams.
    ASSERT_TRUE(search->type("ros"));
    settle();
    auto table = releases->tableView.lock();
    ASSERT_TRUE(table);
    ASSERT_GE(table->numberOfSections(), 1);
    ASSERT_TRUE(table->tapRow({0, 0})) << "Rosmarino, under the teams";
    ASSERT_TRUE(pumpUntil([&] {
        settle(0.2);
        return top<MarketsPlayMovementDetailController>() != nullptr;
    }));
    // The 12 in the path proves that the row tapped was the team, and the B that the detail took
    // over the chosen division.
    EXPECT_EQ(requestsTo("v1/admin/purchases/freeagency/team/B/12")[0].query, "lastId=");
    EXPECT_EQ(top<MarketsPlayMovementDetailController>()->screenName(), "mkt_adm_mov_closed_by_ft");
    // The indicator is shared and counted, so a show without its matching hide would leave it
    // above zero for whatever runs next.
    EXPECT_EQ(ActivityIndicatorView::shared()->counter(), 0) << "the overlay went with the answer";
    navigation->popViewController(false);
    settle();

    // The teams list followed: B's teams, under B's title.
    mainHome->setSelectedIndex(0);
    settle();
    // Nothing was chosen in this bar: the division was changed from the movements, so the new rows
    // and title show that both tabs follow one choice.
    ASSERT_TRUE(showsTeams({"Rosmarino", "Zefiro"}));
    EXPECT_EQ(barDivisionButton(mainHome)->title(ui::controlStateNormal), "Div. B");
}

TEST_F(MarketsRosterTapThrough, TheImportButtonOpensTheConfiguredPageWithTheAliasAndTokensOnlyForTheSite) {
    auto realm = RealmManager::shared().realm();
    ASSERT_TRUE(realm);
    auto league = realm->object<RLM_Lega>(odb::PropertyValue(leagueId));
    ASSERT_TRUE(league);
    // The space and the slash are characters that an address has to escape, which the expected
    // results below rely on.
    RealmManager::updateFields(*realm, [&] { league->alias = "a b/c"; });
    struct Case {
        // No value means that the configuration gets no import entry at all, unlike an entry
        // holding unusable text.
        std::optional<std::string> address;
        std::optional<std::string> opened; // none: nothing opens
        // Whether the request must carry the user_token header.
        bool tokens;
    };
    // The alias "a b/c" is escaped by its place: in a path the slash becomes %2F, so the alias
    // stays one segment, while in a query the slash may stand and only the space changes. The
    // first address is on the configured site and gets the tokens; the second is on another host
    // and doesn't. Text that makes no address opens nothing, like a missing entry.
    const std::vector<Case> cases{
        {"https://web.example/[ALIAS-LEGA]/import", "https://web.example/a%20b%2Fc/import", true},
        {"https://other.example/import?lega=[ALIAS-LEGA]", "https://other.example/import?lega=a%20b/c", false},
        {"not an address [ALIAS-LEGA]", std::nullopt, false},
        {std::nullopt, std::nullopt, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address.value_or("(none)"));
        RLM_Check check;
        auto site = std::make_shared<RLM_Check_Data>();
        site->cod = "sito_web";
        site->value = "https://web.example";
        site->platform = "ALL";
        check.configuration.append(site);
        if (c.address) {
            auto import = std::make_shared<RLM_Check_Data>();
            import->cod = "import_rose";
            import->value = *c.address;
            import->platform = "ALL";
            check.configuration.append(import);
        }
        // Replaces the previous case's whole configuration, so an import address from one round
        // can't serve the next.
        ConfigurationValues::shared().update(check);
        // There is no navigation before the first round. Later rounds go back to the root, or a
        // page opened by the last case could be taken for this one's.
        if (navigation) navigation->popToRootViewController(false);
        settle();
        openRoster();
        mainHome = home();
        ASSERT_TRUE(teams());
        ASSERT_TRUE(driver().tap("MarketsPlayRosterTeamsListController.importRosterButton"));
        settle();
        auto page = top<WebViewController>();
        if (!c.opened) {
            EXPECT_FALSE(page);
            // The same home still on top shows that the tap opened no other screen either, not
            // just no web page.
            EXPECT_EQ(home(), mainHome);
            continue;
        }
        ASSERT_TRUE(page);
        ASSERT_TRUE(page->viewModel()->urlRequest);
        EXPECT_EQ(page->viewModel()->urlRequest->url.absoluteString(), *c.opened);
        // Checked both ways: the header must be present for the site and absent for another host,
        // which would otherwise receive the user's token.
        EXPECT_EQ(page->viewModel()->urlRequest->httpHeaderFields.count("user_token") == 1, c.tokens);
    }
}

} // namespace
} // namespace drovo::test
