// The creation wizard as an administrator uses it, opened from the markets
// list against the loopback markets host: a standard market typed in, its
// start date checked, saved with one request however fast the taps, the
// toast, and the wizard leaving when the toast ends; a refused start date
// and a missing name keep the page; a change saved without a check; draft
// in division A; a failed save sent again; the guide link; a smart auction's
// round with its role popover and the options it sends; a new start date
// clearing the overlap; a tap during the save; a failing page's errors and
// going back; the popups' presentation; the keyboard; the bar's picture.
#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardCells.hpp"
#include "Core/Scenes/Markets/List/MarketsListScreenTestSupport.hpp"

#include "Core/Helper/Text/Formatting.hpp"
#include "Core/Scenes/Markets/Create/Cells/Quotation/MarketsCreateWizardQuotation.hpp"
#include "Core/Scenes/Markets/Create/LiveAuction/MarketsCreateWizardLiveAuction.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateTestSupport.hpp"
#include "Core/Scenes/Markets/Create/Popups/MarketsCreateWizardPopups.hpp"
#include "Core/Scenes/Markets/Create/Popups/MarketsCreateWizardSelectionPopupController.hpp"
#include "Core/Scenes/Markets/Create/Popups/MarketsCreateWizardSliderPopupController.hpp"
#include "Core/Scenes/Markets/Create/Rounds/MarketsCreateWizardRounds.hpp"
#include "Core/Scenes/Markets/Create/Token/MarketsCreateWizardTokenExclusions.hpp"
#include "Core/Scenes/Markets/Create/Wizard/MarketsCreateWizardController.hpp"
#include "Core/Scenes/Markets/Create/Wizard/MarketsCreateWizardViewModel.hpp"
#include "Core/View/Components/Buttons/LoaderButton.hpp"
#include "Core/View/Components/Buttons/SurfaceLargeButton.hpp"
#include "Core/View/Components/Labels/LabelLarge.hpp"
#include "Core/View/Components/Labels/LabelMedium.hpp"
#include "Core/View/Components/Labels/LabelSmall.hpp"
#include "Core/View/Components/Navigation/ModalNavigationController.hpp"
#include "Platform/Foundation/TimeZone.hpp"
#include "Platform/Http/URLError.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/DatePicker.hpp"
#include "Platform/UI/InputViews.hpp"
#include "Platform/UI/NavigationBar.hpp"
#include "Platform/UI/Popover.hpp"
#include "Platform/UI/SizeClass.hpp"
#include "Platform/UI/TextField.hpp"
#include "support/ServerConfiguration.hpp"

#include <tuple>

namespace drovo::test {
namespace {

using R = MarketsPlayerRole;

// The path ends in the division and the market's type number. The tests here use 1 for a standard
// market, 2 for a quotation or draft, 4 for a smart auction and 7 for a token market. The start
// date travels in the query, so requestsTo on this path counts checks whatever date they carried.
constexpr const char* overlapsA = "/ms/market/v1/overlaps/A/1";
constexpr const char* standardCreate = "/ms/market/v1/standard/create";

// SetUp leaves the markets list on screen. A test then calls open, openNew or findWizard, which
// fill `wizard`; the helpers that read cells, buttons or labels dereference that pointer, so they
// come after one of these. A test that opens several wizards pops the old one and resets the
// pointer before the next pass.
class MarketsCreateWizardScreen : public MarketsScreenTest {
protected:
    void SetUp() override {
        MarketsScreenTest::SetUp();
        // The zone and the clock are fixed before a wizard opens, because its proposed dates
        // follow from them. With the clock at 10:00 on 1 March 2026, the standard market's
        // untouched start date is expected at 10:15, sent as 202603011015.
        fnd::TimeZone::setCurrent(fnd::TimeZone::named("Europe/Rome"));
        dispatch::TestMode::setWallClock(marketsCreateDate("2026-03-01 10:00:00").timeIntervalSince1970());
        // Fixed words let the tests compare labels and toasts exactly. The last key ends in the
        // code a failing reply carries: a body with code X9 is expected to be told as "Errore X9",
        // in a row's label or in a toast depending on which request failed.
        fnd::LocalizationTable::main().addTexts({
            {"markets_create_wizard.forward_button.title", "Avanti"},
            {"markets_create_wizard.forward_button.save_title", "Salva"},
            {"markets.create_wizard.success_info", "Mercato creato"},
            {"markets.name_validator.error", "Inserisci un nome"},
            {"markets.name_validator.counter_error", "Almeno 3 caratteri"},
            {"markets_wizard.start_date_overlap", "Date sovrapposte"},
            {"markets_error_X9", "Errore X9"},
        });
        enterLeague(0);
        // The answer is set before the markets open, so the list's first read finds it. `listed`
        // is empty here unless a derived fixture filled it before calling this SetUp, as
        // MarketsModifyWizardScreen does.
        answer(currentsA, page(listed));
        openMarkets();
    }
    // The wizard of the kind the create menu names.
    void open(const std::string& kind) {
        // `kind` is the menu entry's visible title, such as "Standard" or "Asta smart", since the
        // driver finds the entry by it. The helpers that use ASSERT macros return void because
        // those macros leave the function with a bare return; tap returns bool, so its callers do
        // the asserting.
        ASSERT_TRUE(driver().tap("MarketsListCreateButton.button"));
        ASSERT_TRUE(driver().tap(kind));
        settle();
        wizard = std::dynamic_pointer_cast<MarketsCreateWizardController>(navigation->topViewController());
        ASSERT_TRUE(wizard);
        window->layoutIfNeeded();
    }
    // The screen is laid out again before each touch, as on a device.
    bool tap(const std::string& identifier) {
        window->layoutIfNeeded();
        return driver().tap(identifier);
    }
    void tapForward() { ASSERT_TRUE(tap("MarketsCreateWizardButtonsView.forwardButton")); }
    void TearDown() override {
        // The fixture's strong reference goes first, so that it does not keep the controller alive
        // while the base class takes the screen down. The time zone is shared by the whole process
        // and is handed back for the tests that follow.
        wizard.reset();
        fnd::TimeZone::setCurrent(std::nullopt);
        MarketsScreenTest::TearDown();
    }
    // Looks the row up again on each call, after laying out both the window and the list, so the
    // result belongs to the page shown now. The index counts within section 0. The result can be
    // null, which the dynamic casts in firstCell and infoText turn into a plain "not this kind".
    std::shared_ptr<ui::CollectionViewCell> cell(int index) const {
        window->layoutIfNeeded();
        wizard->collectionView->layoutIfNeeded();
        return wizard->collectionView->cellForItem({0, index});
    }
    std::shared_ptr<LoaderButton> forward() const { return wizard->buttonsView->forwardButton.lock(); }
    void typeName(const std::string& name) {
        window->layoutIfNeeded();
        ASSERT_TRUE(driver().type("MarketsCreateWizardTextCell.textField", name));
    }
    // The end date's picker, found on the whole screen by its own identifier.
    void pickEnd(const std::string& date) {
        window->layoutIfNeeded();
        auto picker = std::dynamic_pointer_cast<ui::DatePicker>(driver().find("MarketsCreateWizardDateView.endDatePicker"));
        ASSERT_TRUE(picker);
        // Ties the identifier to the layout: the picker found on the screen must be the one in row
        // 3. On the pages where this helper is used the rows start with name, colour, start date
        // and end date, so a page with its end date elsewhere needs pickDate with its own index.
        ASSERT_EQ(picker, std::dynamic_pointer_cast<MarketsCreateWizardDateCell>(cell(3))->dateView->datePicker.lock());
        ASSERT_TRUE(picker->beginEditing());
        ASSERT_TRUE(picker->pick(marketsCreateDate(date)));
        ASSERT_TRUE(picker->endEditing());
    }
    void pickDate(int index, const std::string& date) {
        // Same steps as pickEnd for a row given by index; the start date of a standard market is
        // row 2. Picking happens between the beginning and the end of editing, the order in which
        // a person opens the wheels, turns them and closes them.
        auto picker = std::dynamic_pointer_cast<MarketsCreateWizardDateCell>(cell(index))->dateView->datePicker.lock();
        ASSERT_TRUE(picker->beginEditing());
        ASSERT_TRUE(picker->pick(marketsCreateDate(date)));
        ASSERT_TRUE(picker->endEditing());
    }
    // The first cell of this class on the page, with its index.
    template <class Cell>
    std::pair<int, std::shared_ptr<Cell>> firstCell(int from = 0) const {
        // `from` lets a caller walk through several cells of one class: passing the last index
        // plus one continues after it. When none is left the pair is -1 and null, so a loop can
        // stop on the pointer alone.
        for (int i = from; i < wizard->collectionView->numberOfItems(0); ++i)
            if (auto found = std::dynamic_pointer_cast<Cell>(cell(i))) return {i, found};
        return {-1, nullptr};
    }
    std::string infoText(int index) const {
        // Reads the message under a text row or a date row. An empty string stands for a label
        // without text, but also for a row of another kind or no row, so a test expecting "" must
        // know that the index is right.
        auto* text = dynamic_cast<MarketsCreateWizardTextCell*>(cell(index).get());
        if (text) return text->container->infoLabel.lock()->text().value_or("");
        auto* date = dynamic_cast<MarketsCreateWizardDateCell*>(cell(index).get());
        return date ? date->container->infoLabel.lock()->text().value_or("") : "";
    }

    // The wizard now on top of the stack.
    bool findWizard() {
        // Polls instead of looking once, because a wizard may appear only after a request has been
        // answered: changing a market reads that market first. It returns false on a timeout and
        // leaves `wizard` as it was, so callers assert the result.
        if (!pumpUntil([&] {
                settle(0.1);
                return std::dynamic_pointer_cast<MarketsCreateWizardController>(navigation->topViewController()) != nullptr;
            }))
            return false;
        wizard = std::dynamic_pointer_cast<MarketsCreateWizardController>(navigation->topViewController());
        window->layoutIfNeeded();
        return true;
    }
    std::size_t overlapChecks() const {
        std::size_t count = 0;
        // Counts checks for every division and market type, where requestsTo counts those of one
        // path. rfind with position 0 matches at the start of the path alone, so it works as a
        // starts-with test.
        for (const auto& r : server.requests())
            if (r.path.rfind("/ms/market/v1/overlaps/", 0) == 0) ++count;
        return count;
    }

    // A new market's wizard opened by its route, as the markets list does.
    void openNew(MarketsType type) {
        // The coordinator is held weakly by the fixture and locked just for the trigger. Letting
        // go of it before the wait keeps this helper from prolonging its life while the wizard
        // comes up. The division passed is A, which the overlap paths in the tests using this
        // helper rely on.
        auto coordinator = weakCoordinator.lock();
        ASSERT_TRUE(coordinator);
        coordinator->trigger(MarketsRoute::newMarket(type, MarketsListDivisionSelectorItem::of("A")));
        coordinator.reset();
        ASSERT_TRUE(findWizard());
    }
    // The picker just opened: pushed on a phone, in its own stack over the
    // wizard on a tablet. Closes it, then the wizard.
    template <class Picker>
    void expectPickerThenLeave(bool tablet) {
        // A copy of the pointer is kept to recognise the wizard once the picker is gone. The
        // helper ends with the list on top and `wizard` empty, so the calling loop can open the
        // next wizard straight away.
        const auto wizardScreen = wizard;
        if (tablet) {
            auto modal = std::dynamic_pointer_cast<ModalNavigationController>(navigation->presentedViewController());
            ASSERT_TRUE(modal) << "its own stack over the wizard on a tablet";
            EXPECT_TRUE(std::dynamic_pointer_cast<Picker>(modal->topViewController()));
            EXPECT_EQ(navigation->topViewController(), wizardScreen);
            // The sheet's own way to close, at the leading side of its bar.
            auto close = modal->topViewController()->navigationItem().leftBarButtonItem();
            ASSERT_TRUE(close) << "no close button on the sheet";
            ASSERT_TRUE(close->tap());
        } else {
            EXPECT_TRUE(std::dynamic_pointer_cast<Picker>(navigation->topViewController())) << "pushed on a phone";
            // Both branches look at the two places a screen can appear, the stack's top and the
            // presented controller, so a picker that is pushed on a tablet or presented on a phone
            // makes the test fail.
            EXPECT_FALSE(navigation->presentedViewController());
            navigation->popViewController(false);
        }
        settle();
        ASSERT_EQ(navigation->topViewController(), wizardScreen);
        navigation->popViewController(false);
        settle();
        wizard.reset();
    }

    // The current markets the list shows.
    std::vector<std::string> listed;
    // A strong reference, so the controller is still there to compare with after it has been
    // popped. That is what lets a test check that the top of the stack is no longer this wizard.
    std::shared_ptr<MarketsCreateWizardController> wizard;
};

TEST_F(MarketsCreateWizardScreen, AStandardMarketIsCheckedSavedOnceAndTheWizardLeavesAfterItsToast) {
    open("Standard");
    // The four rows are name, colour, start date and end date, and later indexes depend on that
    // order. The count is an ASSERT because the rows are dereferenced right after it.
    ASSERT_EQ(wizard->collectionView->numberOfItems(0), 4) << "one division: no division cell";
    EXPECT_EQ(cell(0)->className(), "MarketsCreateWizardTextCell");
    EXPECT_EQ(cell(1)->className(), "MarketsCreateWizardColorCell");
    EXPECT_TRUE(wizard->buttonsView->backButton.lock()->isHidden()) << "one page: no back button";
    EXPECT_TRUE(wizard->progressBar->items.size() == 1 && !wizard->progressBar->superview()) << "no progress bar";
    EXPECT_EQ(forward()->title(ui::controlStateNormal), std::optional<std::string>("Salva"));

    answer(overlapsA, "true");
    answer(standardCreate, "{}");
    typeName("Mercato");
    auto colors = std::dynamic_pointer_cast<MarketsCreateWizardColorCell>(cell(1));
    // Item 7 is the eighth colour. The choice is part of the body compared with
    // standard-create.json below, and the failed-save test repeats the same tap because it
    // compares with the same fixture.
    ASSERT_TRUE(colors->collectionView.lock()->tapItem({0, 7}));
    pickEnd("2026-03-08 17:30:00");
    tapForward();
    // Checked straight after the tap, with no settling in between: the button must be disabled by
    // the tap itself, before the check's answer can arrive. Waiting first could let the answer end
    // the loading.
    EXPECT_FALSE(forward()->isEnabled()) << "loading while the date is checked";
    ASSERT_TRUE(waitForRequests(standardCreate, 1));
    // A second tap while the save is in flight (unless its answer already came).
    if (wizard->buttonsView->isUserInteractionEnabled()) tapForward();
    ASSERT_TRUE(pumpUntil([&] {
        settle(0.1);
        return !toastText().empty();
    }));
    EXPECT_EQ(toastText(), "Mercato creato");
    EXPECT_FALSE(wizard->buttonsView->isUserInteractionEnabled()) << "the screen is leaving";

    const auto checks = requestsTo(overlapsA);
    // The first check alone is inspected, and their number is left open here. What the second tap
    // must not add is a save, and that is counted exactly below.
    ASSERT_FALSE(checks.empty());
    EXPECT_EQ(checks.front().method, "GET");
    // The query holds the local date and time as year, month, day, hour and minute without
    // separators: 2026-03-01 10:15 becomes 202603011015. The test did not touch the start date, so
    // this is the wizard's own proposal.
    EXPECT_EQ(checks.front().query, "startDate=202603011015");
    const auto saves = requestsTo(standardCreate);
    ASSERT_EQ(saves.size(), 1u) << "two quick taps, one request";
    EXPECT_EQ(saves[0].method, "POST");
    EXPECT_EQ(saves[0].body, marketsCreateFixture("standard-create.json"));

    // Four seconds outlast the toast. The wizard leaves when the toast ends and not when the save
    // succeeds, so checking the stack earlier would still find it on top.
    settle(4);
    EXPECT_NE(navigation->topViewController(), wizard) << "popped when the toast ended";
    EXPECT_TRUE(std::dynamic_pointer_cast<MarketsListContainerController>(navigation->topViewController()));
}

TEST_F(MarketsCreateWizardScreen, ARefusedStartDateOrAMissingNameKeepsThePageWithoutSaving) {
    open("Standard");
    // The save is given a good answer although none is expected. The closing check that nothing
    // was saved then rests on the wizard holding back, not on the host refusing.
    answer(standardCreate, "{}");
    answer(overlapsA, "true");
    tapForward();
    // The start date is checked even though the name is still empty. The check answers true here,
    // so it is the missing name alone that keeps the page.
    ASSERT_TRUE(waitForRequests(overlapsA, 1));
    // The check's answer comes from another thread: wait for the page to take it.
    EXPECT_TRUE(pumpUntil([&] {
        settle(0.1);
        return infoText(0) == "Inserisci un nome";
    })) << "shown once the page was left without success";
    // The next tap has to wait until the button has stopped loading, or it would fall into the
    // check still being handled.
    ASSERT_TRUE(pumpUntil([&] {
        settle(0.1);
        return !forward()->isLoading();
    }));
    // Two characters are one short of the minimum of three, so the message changes from the
    // missing name's to the counter's. An empty name and a short one are separate cases.
    typeName("Me");
    tapForward();
    // Request counts run over the whole test, so each further forward tap here waits for one more
    // than the last: 1, 2, 3 and then 4.
    ASSERT_TRUE(waitForRequests(overlapsA, 2));
    EXPECT_TRUE(pumpUntil([&] {
        settle(0.1);
        return infoText(0) == "Almeno 3 caratteri";
    })) << infoText(0);
    ASSERT_TRUE(pumpUntil([&] {
        settle(0.1);
        return !forward()->isLoading();
    }));

    typeName("Mercato");
    pickEnd("2026-03-08 17:30:00");
    // The body is the whole answer: true accepts the start date and false reports an overlap. Name
    // and end date are valid by now, which leaves the refused date as the reason the page stays.
    answer(overlapsA, "false");
    tapForward();
    EXPECT_TRUE(forward()->isLoading()) << "while the date is checked";
    ASSERT_TRUE(waitForRequests(overlapsA, 3));
    ASSERT_TRUE(pumpUntil([&] {
        settle(0.1);
        return !forward()->isLoading();
    }));
    EXPECT_EQ(infoText(2), "Date sovrapposte") << "the start date's error shows at once";
    EXPECT_EQ(navigation->topViewController(), wizard);

    // A check that fails is shown in the start date's row, like an overlap, with the text looked
    // up from the reply's code. A save failing with the same code is told by a toast instead, as
    // AFailedSaveKeepsThePageAndANewTapSendsAgain shows.
    answer(overlapsA, R"({"code":"X9"})", 500);
    tapForward();
    ASSERT_TRUE(waitForRequests(overlapsA, 4));
    ASSERT_TRUE(pumpUntil([&] {
        settle(0.1);
        return infoText(2) == "Errore X9";
    }));
    EXPECT_TRUE(requestsTo(standardCreate).empty()) << "nothing saved";
}

TEST_F(MarketsCreateWizardScreen, ASmartAuctionGoesPageByPageAndCannotBeSavedWithoutARound) {
    open("Asta smart");
    std::vector<std::string> steps;
    for (const auto& item : wizard->progressBar->items) steps.push_back(item->stepLabel.lock()->text().value_or(""));
    EXPECT_EQ(steps, (std::vector<std::string>{"1", "2", "3", "4"}));
    EXPECT_EQ(wizard->screenName(), std::optional<std::string>("mkt_auc_create"));
    EXPECT_TRUE(wizard->progressBar->items[0]->isCurrent);
    EXPECT_FALSE(wizard->buttonsView->backButton.lock()->isEnabled()) << "first page";

    answer("/ms/market/v1/overlaps/A/4", "true");
    typeName("Asta");
    tapForward();
    ASSERT_TRUE(waitForRequests("/ms/market/v1/overlaps/A/4", 1));
    // The first page holds the start date, so it turns only after the check's answer has come from
    // the host, and the test has to poll. The next two pages ask the server nothing, and one
    // settle after the tap is enough for them.
    ASSERT_TRUE(pumpUntil([&] {
        settle(0.1);
        return wizard->progressBar->items[1]->isCurrent;
    }));
    EXPECT_TRUE(wizard->buttonsView->backButton.lock()->isEnabled());
    tapForward();
    settle();
    ASSERT_TRUE(wizard->progressBar->items[2]->isCurrent);
    // The state carries both the button's role and whether it is enabled. Pages before the last
    // give next, the last gives save, and its flag follows the rounds: false with none, true once
    // one is added.
    EXPECT_EQ(wizard->viewModel->currentForwardButtonState(), MarketsCreateWizardForwardButtonState::next(true));
    tapForward();
    settle();
    ASSERT_TRUE(wizard->progressBar->items[3]->isCurrent);
    EXPECT_EQ(requestsTo("/ms/market/v1/overlaps/A/4").size(), 1u) << "only the page with the start date is checked";
    EXPECT_EQ(wizard->viewModel->currentForwardButtonState(), MarketsCreateWizardForwardButtonState::save(false))
        << "no round yet";
    EXPECT_FALSE(forward()->isEnabled());

    // Adds a round with the values the form proposes, untouched. One round is what the save needs,
    // so the state goes from save(false) to save(true).
    ASSERT_TRUE(tap("MarketsCreateWizardNewRoundCell.button"));
    settle();
    EXPECT_EQ(wizard->viewModel->currentForwardButtonState(), MarketsCreateWizardForwardButtonState::save(true));
    EXPECT_TRUE(forward()->isEnabled());

    // Back to the options and forward again: the rounds page keeps its round.
    ASSERT_TRUE(tap("MarketsCreateWizardButtonsView.backButton"));
    settle();
    EXPECT_TRUE(wizard->progressBar->items[2]->isCurrent);
    // Going back also takes the fourth step's mark away, so the bar does not show a page ahead as
    // already reached. The round itself is kept, which is why the next forward tap lands on a page
    // that can still be saved.
    EXPECT_FALSE(wizard->progressBar->items[3]->hasBeenSelected);
    tapForward();
    settle();
    EXPECT_TRUE(wizard->progressBar->items[3]->isCurrent);
    EXPECT_TRUE(requestsTo("/ms/market/v1/smartauction/create").empty()) << "reaching the last page saves nothing";
}

// A running trades market, changed from its row's menu.
class MarketsModifyWizardScreen : public MarketsCreateWizardScreen {
protected:
    void SetUp() override {
        // Filled before the base SetUp runs, because that is where the list's answer is built from
        // `listed` and the list opened. Set afterwards, the first read would find no market to
        // change. The 3 is the type number of a trades market.
        listed = {market("m1", 3)};
        MarketsCreateWizardScreen::SetUp();
        fnd::LocalizationTable::main().addTexts({{"markets.create_wizard.modify_success_info", "Mercato modificato"}});
        // The tests go straight to the row's menu button, so the list must have finished loading
        // and have its row before they start.
        ASSERT_TRUE(waitForIdleList());
    }
};

TEST_F(MarketsModifyWizardScreen, AChangeIsSavedWithoutCheckingTheStartDate) {
    // The wizard is filled from this reply, read when "Modifica" is tapped, and not from the short
    // form in the list. Both answers must therefore be in place before the menu is used.
    answer("/ms/market/v1/trades/A/m1", marketsCreateFixture("trades-modify.json"));
    answer("/ms/market/v1/trades/modify", "{}");
    auto more = marketCell(0)->moreButton.lock();
    ASSERT_TRUE(more->tap());
    ASSERT_TRUE(driver().tap("Modifica"));
    ASSERT_TRUE(findWizard());
    EXPECT_EQ(wizard->screenName(), std::optional<std::string>("mkt_tra_update"));
    // The search starts at the wizard's own view, so a text field on another screen of the stack
    // cannot be taken for the name.
    auto name = UIDriver(wizard->view()).find<ui::TextField>("MarketsCreateWizardTextCell.textField");
    ASSERT_TRUE(name);
    EXPECT_EQ(name->text(), "Scambi") << "the market's own values";

    // No overlap answer is set up in this test: one forward tap must lead straight to the save.
    tapForward();
    ASSERT_TRUE(waitForRequests("/ms/market/v1/trades/modify", 1));
    ASSERT_TRUE(pumpUntil([&] {
        settle(0.1);
        return !toastText().empty();
    }));
    EXPECT_EQ(toastText(), "Mercato modificato");
    EXPECT_EQ(overlapChecks(), 0u) << "a change never checks the start date";
    const auto saves = requestsTo("/ms/market/v1/trades/modify");
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(saves[0].method, "PUT");
    // Just the id is looked for, not the whole body: a change must name the market it applies to,
    // as the path of this request does not.
    EXPECT_NE(saves[0].body.find(R"("id":"m1")"), std::string::npos) << saves[0].body;
    settle(4);
    EXPECT_TRUE(std::dynamic_pointer_cast<MarketsListContainerController>(navigation->topViewController()));
}

TEST_F(MarketsCreateWizardScreen, DraftOpensTheQuotationWizardOfDivisionA) {
    auto coordinator = weakCoordinator.lock();
    ASSERT_TRUE(coordinator);
    // B is asked for on purpose. The wizard must replace it with A, which shows in the check's
    // path ending in A/2; the total over all paths then proves that B was not asked as well.
    coordinator->trigger(MarketsRoute::newMarket(MarketsType::draft, MarketsListDivisionSelectorItem::of("B")));
    coordinator.reset();
    ASSERT_TRUE(findWizard());
    EXPECT_EQ(wizard->progressBar->items.size(), 3u) << "the quotation wizard's pages";
    answer("/ms/market/v1/overlaps/A/2", "true");
    typeName("Draft");
    tapForward();
    ASSERT_TRUE(waitForRequests("/ms/market/v1/overlaps/A/2", 1)) << "division A's start date is checked";
    EXPECT_EQ(overlapChecks(), 1u) << "and no other division's";
}

TEST_F(MarketsCreateWizardScreen, AFailedSaveKeepsThePageAndANewTapSendsAgain) {
    open("Standard");
    answer(overlapsA, "true");
    // The start date passes and the save itself fails, so the failure belongs to no row and is
    // told by a toast with the text for code X9.
    answer(standardCreate, R"({"code":"X9"})", 500);
    typeName("Mercato");
    auto colors = std::dynamic_pointer_cast<MarketsCreateWizardColorCell>(cell(1));
    ASSERT_TRUE(colors->collectionView.lock()->tapItem({0, 7}));
    pickEnd("2026-03-08 17:30:00");
    tapForward();
    ASSERT_TRUE(waitForRequests(standardCreate, 1));
    ASSERT_TRUE(pumpUntil([&] {
        settle(0.1);
        return !toastText().empty();
    }));
    EXPECT_EQ(toastText(), "Errore X9");
    // Waits past the end of the toast, the moment at which a successful save would pop the wizard.
    // Looking sooner would not tell staying from not having left yet.
    settle(4);
    ASSERT_EQ(navigation->topViewController(), wizard) << "the wizard stays";
    EXPECT_TRUE(wizard->buttonsView->isUserInteractionEnabled());
    EXPECT_TRUE(forward()->isEnabled());
    auto name = UIDriver(wizard->view()).find<ui::TextField>("MarketsCreateWizardTextCell.textField");
    ASSERT_TRUE(name);
    EXPECT_EQ(name->text(), "Mercato");

    answer(standardCreate, "{}");
    tapForward();
    ASSERT_TRUE(waitForRequests(standardCreate, 2));
    // Waits for the exact words and not for any toast, so a failure told a second time cannot end
    // the wait as if it were the success.
    ASSERT_TRUE(pumpUntil([&] {
        settle(0.1);
        return toastText() == "Mercato creato";
    }));
    const auto saves = requestsTo(standardCreate);
    ASSERT_EQ(saves.size(), 2u);
    EXPECT_EQ(saves[1].body, saves[0].body) << "the same options sent again";
    EXPECT_EQ(saves[1].body, marketsCreateFixture("standard-create.json"));
}

// A save whose reply was cut off after it left: the wizard reads the
// division's markets before it tells anything, and a new Salva waits for
// that read. Found there, the save's success (the toast, the wizard leaving,
// the list listing the market once); not found, its failure with the options
// kept, and a Salva tapped meanwhile goes in its place.
class MarketsCreateWizardUnansweredSave : public MarketsCreateWizardScreen {
protected:
    // The market the wizard's body makes, as the division's lists give it.
    static std::string made() {
        // Title, type, colour and both dates repeat what fillAndSave enters: start 10:15 as
        // proposed, end 17:30 as picked. Change one and the other has to follow, or the lists
        // would no longer hold the market that was just saved.
        return R"({"id":"m9","divis":"A","mType":1,"msDat":"202603011015","meDat":"202603081730",)"
               R"("mLabl":{"title":"Mercato","color":"#AC6AFF"}})";
    }
    void fillAndSave() {
        answer(overlapsA, "true");
        // The host receives the request in full, starts a 200 reply and closes the connection
        // after three bytes. The wizard then sees a lost connection, which does not say whether
        // the market was made, unlike an error status from the server.
        Route cut(200, {}, made(), "application/json");
        cut.closeAfterBytes = 3;
        server.route(standardCreate, cut);
        typeName("Mercato");
        auto colors = std::dynamic_pointer_cast<MarketsCreateWizardColorCell>(cell(1));
        ASSERT_TRUE(colors->collectionView.lock()->tapItem({0, 7}));
        pickEnd("2026-03-08 17:30:00");
        // The host's log is not emptied between the passes of a loop, so the wait is for one more
        // create than there were before this tap.
        const auto creates = requestsTo(standardCreate).size();
        tapForward();
        ASSERT_TRUE(waitForRequests(standardCreate, creates + 1));
    }
    // What the division's lists hold from now on (the current ones answering `status`).
    void serveLists(bool holdsIt, int status = 200) {
        // "m1" is listed in both cases, so a list that merely has a market in it must not count as
        // the save's success. The scheduled list below is empty, which means a held market is
        // found among the current ones.
        answer(currentsA, page(holdsIt ? std::vector<std::string>{market("m1"), made()} : std::vector<std::string>{market("m1")}),
               status);
        answer(std::string(scheduledA) + "?lastId=", page({}));
    }
    static std::string lostText() {
        // The expected words come from the same function the screen's texts are built with, fed
        // with a lost connection. The flag is true for a new market; the test of a change passes
        // false.
        return marketsCreateSaveToast(fnd::VoidResult(http::URLError::make(http::URLError::networkConnectionLost)), true)->second;
    }
    std::size_t rowsTitled(const std::string& title) const {
        std::size_t count = 0;
        // With no list on screen the loop does not start and the count is 0. Rows without a cell
        // are skipped, so this counts the titles that can be read now.
        auto c = collection();
        for (int i = 0; c && i < c->numberOfItems(0); ++i)
            if (auto row = marketCell(i); row && labelText(row->titleLabel.lock()) == title) ++count;
        return count;
    }
    void expectLeftForTheListShowingIt() {
        settle(4);
        ASSERT_TRUE(std::dynamic_pointer_cast<MarketsListContainerController>(navigation->topViewController()))
            << "the wizard left after its toast";
        EXPECT_TRUE(waitForIdleList());
        // Zero would mean the list was not read again after the save, and two that the market was
        // both added and read. Exactly one rules out both.
        EXPECT_EQ(rowsTitled("Mercato"), 1u) << "the list shows the market once";
    }
};

TEST_F(MarketsCreateWizardUnansweredSave, IsToldAsTheDivisionsMarketsSay) {
    for (const bool held : {true, false}) {
        SCOPED_TRACE(held ? "the server holds the market" : "the server does not hold it");
        open("Standard");
        serveLists(held);
        // The three counts are taken before the save because earlier passes and the list's own
        // reads have already added to them.
        const auto reads = requestsTo(currentsA).size();
        const auto creates = requestsTo(standardCreate).size();
        const auto scheduledReads = requestsTo(scheduledA).size();
        fillAndSave();
        ASSERT_TRUE(pumpUntil([&] {
            settle(0.1);
            return !toastText().empty();
        }));
        // Only a rise is asked for, since the list screen reads the same path and may add its own
        // reads. The creates can be counted exactly: one means the wizard did not resend by
        // itself.
        EXPECT_GT(requestsTo(currentsA).size(), reads) << "the current markets read";
        EXPECT_EQ(requestsTo(standardCreate).size(), creates + 1);
        EXPECT_EQ(ActivityIndicatorView::shared()->counter(), 0);
        if (held) {
            EXPECT_EQ(toastText(), "Mercato creato");
            EXPECT_FALSE(wizard->buttonsView->isUserInteractionEnabled()) << "the screen is leaving";
            expectLeftForTheListShowingIt();
        } else {
            EXPECT_EQ(toastText(), lostText());
            // Asserted in this branch alone: a market absent from the current ones might still be
            // scheduled, so the failure may be told only after both lists were read.
            EXPECT_EQ(requestsTo(scheduledA).size(), scheduledReads + 1) << "the scheduled ones read too";
            settle(4);
            ASSERT_EQ(navigation->topViewController(), wizard) << "the wizard stays";
            auto name = UIDriver(wizard->view()).find<ui::TextField>("MarketsCreateWizardTextCell.textField");
            ASSERT_TRUE(name);
            EXPECT_EQ(name->text(), "Mercato") << "the options kept";
            EXPECT_TRUE(wizard->buttonsView->isUserInteractionEnabled());
            // The wizard stayed, so the test leaves it by hand and the next pass starts from the
            // list, as it does after a successful save.
            navigation->popViewController(false);
        }
        // A toast left over would satisfy the next wait for any text at once. The cut route is
        // removed as well, so no later save meets it by accident.
        ToastView::hideBanner(false);
        settle();
        wizard.reset();
        server.unroute(standardCreate);
        ASSERT_TRUE(waitForIdleList());
    }
}

// The read of the lists is seconds away when Salva is tapped again: the tap
// waits under the overlay, nothing sent and no start date checked. Then the
// server holds the market (the tap is dropped, the success told), does not
// (the tap goes), or answers nothing yet (the tap is given up, the failure told).
TEST_F(MarketsCreateWizardUnansweredSave, SalvaTappedWhileTheListsAreReadWaitsForWhatTheyHold) {
    // `sent` is the number of creates after the whole case, counting the first, cut one. It is 1
    // when the waiting tap is dropped or given up, and 2 when the tap goes out because the market
    // was not found.
    const struct {
        const char* name;
        int listStatus;
        bool held;
        std::size_t sent;
    } cases[] = {
        {"the server holds the market", 200, true, 1},
        {"the server does not hold it", 200, false, 2},
        {"the server answers no read yet", 503, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open("Standard");
        // Comes before the delayed route on purpose: it sets the current and scheduled answers,
        // and the delayed one then takes the place of the current one with the same contents.
        serveLists(c.held, c.listStatus);
        Route late(c.listStatus, {},
                   page(c.held ? std::vector<std::string>{market("m1"), made()} : std::vector<std::string>{market("m1")}),
                   "application/json");
        // Seconds: long past the taps and reads below.
        late.delaySeconds = 3;
        server.route(currentsA, late);
        const auto creates = requestsTo(standardCreate).size();
        const auto reads = requestsTo(currentsA).size();
        fillAndSave();
        // The save failed: the lists are being read.
        ASSERT_TRUE(pumpUntil([&] { return requestsTo(currentsA).size() > reads; }));
        settle(0.1);
        EXPECT_EQ(toastText(), "") << "nothing is told before the server says";
        // Reading the lists shows no overlay by itself. It goes up with the next tap, when the
        // counter turns 1, because from then on the administrator is waiting for something.
        EXPECT_EQ(ActivityIndicatorView::shared()->counter(), 0);
        // Taken now, after the first save's own check has been counted, so that any later rise
        // comes from the waiting tap.
        const auto checks = requestsTo(overlapsA).size();

        // From here a create gets a complete reply. If the waiting tap is sent, it succeeds, so
        // the toast reports that second save and not another lost one.
        answer(standardCreate, made());
        tapForward();
        settle(0.1);
        EXPECT_EQ(ActivityIndicatorView::shared()->counter(), 1) << "the tap waits for what the server holds";
        EXPECT_EQ(requestsTo(standardCreate).size(), creates + 1) << "nothing sent meanwhile";
        EXPECT_EQ(requestsTo(overlapsA).size(), checks) << "nor the start date checked";
        // Both cases with readable lists end in the success text, one because the first save is
        // found and the other because the second goes through. The number of creates below is what
        // tells them apart.
        const std::string told = c.listStatus == 200 ? "Mercato creato" : lostText();
        ASSERT_TRUE(pumpUntil([&] {
            settle(0.1);
            return toastText() == told;
        })) << toastText();
        // With the market not found, sent is 2: two creates, and 2 - 1 = 1 new start date check.
        // With sent 1 there is one create and no new check.
        EXPECT_EQ(requestsTo(standardCreate).size(), creates + c.sent);
        EXPECT_EQ(requestsTo(overlapsA).size(), checks + c.sent - 1) << "a tap that goes checks its start date first";
        EXPECT_TRUE(pumpUntil([&] {
            settle(0.1);
            return ActivityIndicatorView::shared()->counter() == 0;
        }));
        if (c.listStatus == 200) {
            // The server now holds the one market made.
            answer(currentsA, page({market("m1"), made()}));
            expectLeftForTheListShowingIt();
        } else {
            ASSERT_EQ(navigation->topViewController(), wizard) << "the wizard stays";
            navigation->popViewController(false);
        }
        ToastView::hideBanner(false);
        settle();
        wizard.reset();
        server.unroute(standardCreate);
        // Replaces the delayed answer and drops the market made in this pass, so the next one
        // starts from a list holding "m1" alone and does not wait seconds for it.
        answer(currentsA, page({market("m1")}));
        ASSERT_TRUE(waitForIdleList());
    }
}

// A change whose reply was cut off after it left: the market read again says
// whether the server holds it, by its version moved on from the one sent.
TEST_F(MarketsModifyWizardScreen, AChangeWhoseReplyNeverCameIsToldAsTheMarketReadAgainSays) {
    const std::string stored = marketsCreateFixture("trades-modify.json");
    for (const bool held : {true, false}) {
        SCOPED_TRACE(held ? "the server holds the change" : "the server does not hold it");
        answer("/ms/market/v1/trades/A/m1", stored);
        Route cut(200, {}, stored, "application/json");
        cut.closeAfterBytes = 3;
        server.route("/ms/market/v1/trades/modify", cut);
        auto more = marketCell(0)->moreButton.lock();
        ASSERT_TRUE(more->tap());
        ASSERT_TRUE(driver().tap("Modifica"));
        ASSERT_TRUE(findWizard());
        // From now on the market as the server holds it.
        std::string after = stored;
        // The text replaced is exactly ten characters, quotes included, and the version goes from
        // 4 to 5. The fixture has to contain it: if find returned npos, replace would throw
        // std::out_of_range.
        if (held) after.replace(after.find(R"("vers":"4")"), 10, R"("vers":"5")");
        // Set after the wizard is up, so the wizard was filled with version 4 and the read that
        // follows the lost reply is the first to see the new state.
        answer("/ms/market/v1/trades/A/m1", after);
        const auto reads = requestsTo("/ms/market/v1/trades/A/m1").size();
        const auto modifies = requestsTo("/ms/market/v1/trades/modify").size();
        tapForward();
        ASSERT_TRUE(waitForRequests("/ms/market/v1/trades/modify", modifies + 1));
        ASSERT_TRUE(pumpUntil([&] {
            settle(0.1);
            return !toastText().empty();
        }));
        // Unlike the division's lists, a single market is read by nobody else here, so exactly one
        // further read can be asked for.
        EXPECT_EQ(requestsTo("/ms/market/v1/trades/A/m1").size(), reads + 1) << "the market read again";
        EXPECT_EQ(requestsTo("/ms/market/v1/trades/modify").size(), modifies + 1);
        EXPECT_EQ(ActivityIndicatorView::shared()->counter(), 0);
        const auto lost = fnd::VoidResult(http::URLError::make(http::URLError::networkConnectionLost));
        EXPECT_EQ(toastText(), held ? "Mercato modificato" : marketsCreateSaveToast(lost, false)->second);
        settle(4);
        if (held) {
            EXPECT_TRUE(std::dynamic_pointer_cast<MarketsListContainerController>(navigation->topViewController()))
                << "the wizard left after its toast";
        } else {
            EXPECT_EQ(navigation->topViewController(), wizard) << "the wizard stays with the change";
            navigation->popViewController(false);
        }
        ToastView::hideBanner(false);
        settle();
        wizard.reset();
        server.unroute("/ms/market/v1/trades/modify");
        ASSERT_TRUE(waitForIdleList());
    }
}

TEST_F(MarketsCreateWizardScreen, TheGuideOpensOnlyForAValidLink) {
    // `link` is the configured value, empty when the key is left out altogether; `opened` is the
    // address expected to be opened, empty when the tap must do nothing.
    struct Case {
        std::optional<std::string> link;
        std::optional<std::string> opened;
    };
    const Case cases[] = {
        {std::nullopt, std::nullopt},
        {"not a link", std::nullopt},
        {"/guide/trades", std::nullopt},
        {"https://guide.example/trades", "https://guide.example/trades"},
    };
    for (const auto& c : cases) {
        // The two host entries are given again in each pass, so the requests keep going to the
        // loopback host while the guide's entry changes. A missing link adds no entry, which is a
        // different case from an entry with unusable text.
        ServerConfigurationEntries entries{{"host", server.url("/")}, {"host_microservices", server.url("/ms/")}};
        if (c.link) entries.emplace_back("trd_mrk_guide_url", *c.link);
        applyServerConfiguration(entries);
        open("Scambi");
        // The shared application keeps its opened addresses across passes, so each tap is judged
        // by how much the list has grown. The path without a scheme and host must leave it
        // unchanged, just like the plain words.
        const auto before = ui::Application::shared().openedURLs().size();
        ASSERT_EQ(wizard->navigationItem().rightBarButtonItems.size(), 1u);
        ASSERT_TRUE(wizard->navigationItem().rightBarButtonItems[0]->tap());
        settle();
        const auto& opened = ui::Application::shared().openedURLs();
        if (c.opened) {
            ASSERT_EQ(opened.size(), before + 1) << *c.link;
            EXPECT_EQ(opened.back().absoluteString(), *c.opened);
        } else {
            EXPECT_EQ(opened.size(), before) << c.link.value_or("no key");
        }
        navigation->popViewController(false);
        settle();
        wizard.reset();
    }
}

TEST_F(MarketsCreateWizardScreen, ASmartAuctionWithOneRoundOfTwoRolesSendsItsOptions) {
    open("Asta smart");
    answer("/ms/market/v1/overlaps/A/4", "true");
    answer("/ms/market/v1/smartauction/create", "{}");
    typeName("Asta");
    tapForward();
    ASSERT_TRUE(pumpUntil([&] {
        settle(0.1);
        return wizard->progressBar->items[1]->isCurrent;
    }));
    // The second and third pages are left at their proposed values, so in the body compared at the
    // end the test itself supplies the name and the round.
    tapForward();
    settle();
    tapForward();
    settle();
    ASSERT_TRUE(wizard->progressBar->items[3]->isCurrent);

    std::shared_ptr<MarketsCreateWizardNewRoundCell> form;
    for (int i = 0; i < wizard->collectionView->numberOfItems(0) && !form; ++i)
        form = std::dynamic_pointer_cast<MarketsCreateWizardNewRoundCell>(cell(i));
    ASSERT_TRUE(form);
    ASSERT_TRUE(tap("MarketsCreateWizardNewRoundCell.rolesButton"));
    settle();
    auto selector = std::dynamic_pointer_cast<MarketsRoleSelectorController>(navigation->presentedViewController());
    ASSERT_TRUE(selector) << "the role selector over the wizard";
    EXPECT_EQ(selector->modalPresentationStyle, ui::ModalPresentationStyle::popover);
    const auto& popover = selector->popoverPresentationController();
    EXPECT_EQ(popover.permittedArrowDirections, 0u) << "no arrow";
    // The popover is placed by its anchor, the roles container in the form cell, and not by a
    // fixed point on the screen, so it follows the row wherever the list puts it.
    const auto anchor = form->rolesContainer.lock();
    EXPECT_EQ(popover.sourceView.lock(), anchor);
    // The source point lies half the popover's height below the anchor. With an anchor 40 points
    // high and a popover of 200 the point is at 140, and a popover centred there starts at 40,
    // right under the anchor.
    EXPECT_EQ(popover.sourceRect.origin.y, anchor->bounds().maxY() + ui::preferredContentSize(*selector).height / 2);
    EXPECT_EQ(ui::popoverDelegate(*selector), std::dynamic_pointer_cast<ui::PopoverPresentationControllerDelegate>(wizard))
        << "the wizard on top decides how it adapts";
    // On a compact width a popover normally turns into a full sheet. The delegate's answer has to
    // prevent that, and the check asks for the style under the window's own traits.
    EXPECT_EQ(ui::adaptedPresentationStyle(*selector, window->windowTraits()), ui::ModalPresentationStyle::popover)
        << "a popover on a phone too";
    // A driver limited to the selector's view keeps the role names from matching a text in the
    // wizard behind it. The list is laid out before each tap so that its rows are there to be
    // found.
    UIDriver sheet(selector->view());
    for (auto role : {R::Centrocampista, R::Attaccante}) {
        selector->collectionView.lock()->layoutIfNeeded();
        ASSERT_TRUE(sheet.tap(pluralDescriptions().at(role)));
    }
    navigation->dismiss(false);
    settle();

    // The same form cell is used as before the popover, now with two roles chosen. The round's
    // date, 2 March at 12:00, is part of the body the fixture holds.
    auto picker = form->datePicker.lock();
    ASSERT_TRUE(picker->pick(marketsCreateDate("2026-03-02 12:00:00")));
    ASSERT_TRUE(tap("MarketsCreateWizardNewRoundCell.button"));
    settle();
    tapForward();
    ASSERT_TRUE(waitForRequests("/ms/market/v1/smartauction/create", 1));
    const auto saves = requestsTo("/ms/market/v1/smartauction/create");
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(saves[0].body, marketsCreateFixture("smartauction-screen-create.json"));
}

TEST_F(MarketsCreateWizardScreen, TheLiveAuctionsPickersArePushedOnAPhoneAndOnATablet) {
    for (const bool tablet : {false, true}) {
        // The phone pass has to come first, since nothing in the loop switches back from a tablet.
        if (tablet) useTablet();
        openNew(MarketsType::liveAuction);
        const auto wizardScreen = wizard;
        // Each entry pairs a button with a test for its own controller class. The lambdas capture
        // nothing, so they convert to plain function pointers and one loop can serve two unrelated
        // types.
        const std::pair<const char*, bool (*)(const ui::ViewController*)> pickers[] = {
            {"MarketsCreateWizardParticipantsCell.participantButton",
             [](const ui::ViewController* c) {
                 return dynamic_cast<const MarketsCreateWizardParticipantsListController*>(c) != nullptr;
             }},
            {"MarketsCreateWizardAuctionManagerCell.auctionManagerButton",
             [](const ui::ViewController* c) {
                 return dynamic_cast<const MarketsCreateWizardAuctionManagerListController*>(c) != nullptr;
             }},
        };
        for (const auto& [button, isPicker] : pickers) {
            // The wizard may show or hide the navigation bar, so its state is noted before the
            // push and compared after the way back. The picker needs the bar for its back button
            // in either case.
            const bool barHidden = navigation->isNavigationBarHidden();
            ASSERT_TRUE(tap(button)) << button;
            settle();
            EXPECT_TRUE(isPicker(navigation->topViewController().get())) << button << (tablet ? " on a tablet" : " on a phone");
            EXPECT_FALSE(navigation->presentedViewController()) << "pushed, not presented";
            EXPECT_FALSE(navigation->isNavigationBarHidden()) << "the list's way back shows";
            navigation->popViewController(false);
            settle();
            ASSERT_EQ(navigation->topViewController(), wizardScreen);
            EXPECT_EQ(navigation->isNavigationBarHidden(), barHidden) << "the wizard's bar as it was";
        }
        navigation->popViewController(false);
        settle();
        wizard.reset();
    }
}

TEST_F(MarketsCreateWizardScreen, ThePlayersPickerIsPushedOnAPhoneAndPresentedInItsOwnStackOnATablet) {
    // One answer serves both passes, and the 7 in the path is the token market's type number.
    // Without a true answer the first page would not turn and the picker's row would not be
    // reached.
    answer("/ms/market/v1/overlaps/A/7", "true");
    for (const bool tablet : {false, true}) {
        if (tablet) useTablet();
        openNew(MarketsType::token);
        typeName("Gettoni");
        pickEnd("2026-03-08 17:30:00");
        tapForward();
        ASSERT_TRUE(pumpUntil([&] {
            settle(0.1);
            return wizard->progressBar->items[1]->isCurrent;
        }));
        // The exclusion is switched on before the button that opens the players' picker is used,
        // and the settle between them gives the row time to change.
        ASSERT_TRUE(tap("MarketsCreateWizardPlayersToExcludeCell.toggle"));
        settle();
        ASSERT_TRUE(tap("MarketsCreateWizardPlayersToExcludeCell.excludePlayerButton"));
        settle();
        expectPickerThenLeave<MarketsCreateWizardPlayersSelectionsListController>(tablet);
    }
}

TEST_F(MarketsCreateWizardScreen, TheTeamsPickerIsPushedOnAPhoneAndPresentedInItsOwnStackOnATablet) {
    answer("/ms/market/v1/overlaps/A/2", "true");
    for (const bool tablet : {false, true}) {
        if (tablet) useTablet();
        openNew(MarketsType::playerQuotation);
        typeName("Quotazioni");
        pickEnd("2026-03-08 17:30:00");
        tapForward();
        ASSERT_TRUE(pumpUntil([&] {
            settle(0.1);
            return wizard->progressBar->items[1]->isCurrent;
        }));
        // Purchase limits belong to a repair market.
        ASSERT_TRUE(tap("MarketsCreateWizardContextualCell.contextMenuButton"));
        // The picks build on one another: the repair market brings the purchases row, and the
        // fixed rule its number field and the button for custom teams. A settle after each choice
        // lets the list take the new rows.
        ASSERT_TRUE(tap("Riparazione"));
        settle();
        ASSERT_TRUE(tap("MarketsCreateWizardPurchasesCell.purchaseTypeButton"));
        ASSERT_TRUE(tap("Fisso"));
        settle();
        window->layoutIfNeeded();
        // The field writes each digit itself (it refuses the platform's change).
        auto field = driver().find<ui::TextField>("MarketsCreateWizardPurchasesCell.textField");
        ASSERT_TRUE(field && field->becomeFirstResponder());
        field->type("3");
        // The field both refuses the platform's change and writes the digit itself, so a digit
        // entered twice would read "33" and one refused without being written would leave the text
        // empty.
        EXPECT_EQ(field->text(), "3");
        field->resignFirstResponder();
        settle();
        ASSERT_TRUE(tap("MarketsCreateWizardPurchasesCell.customTeamsButton"));
        settle();
        expectPickerThenLeave<MarketsCreateQuotationTeamsSelectionsListController>(tablet);
    }
}

TEST_F(MarketsCreateWizardScreen, ANewStartDateClearsTheOverlapAndIsCheckedAgain) {
    open("Standard");
    answer(overlapsA, "false");
    answer(standardCreate, "{}");
    typeName("Mercato");
    ASSERT_TRUE(std::dynamic_pointer_cast<MarketsCreateWizardColorCell>(cell(1))->collectionView.lock()->tapItem({0, 7}));
    pickEnd("2026-03-08 17:30:00");
    tapForward();
    ASSERT_TRUE(waitForRequests(overlapsA, 1));
    ASSERT_TRUE(pumpUntil([&] {
        settle(0.1);
        return infoText(2) == "Date sovrapposte";
    }));

    // Moves the refused start to 2 March at 09:00, in row 2 where the error stands. The message
    // must go with the old date, before the server has been asked about the new one.
    pickDate(2, "2026-03-02 09:00:00");
    settle(0.1);
    EXPECT_EQ(infoText(2), "") << "a new start date clears the error at once";
    EXPECT_EQ(requestsTo(overlapsA).size(), 1u) << "picking checks nothing";

    // A new start asks for the end again.
    pickEnd("2026-03-08 17:30:00");
    // The answer changes before the forward tap, so the second check accepts the date. The save
    // that follows shows that the earlier refusal leaves nothing behind that blocks the page.
    answer(overlapsA, "true");
    tapForward();
    ASSERT_TRUE(waitForRequests(standardCreate, 1));
    const auto checks = requestsTo(overlapsA);
    ASSERT_EQ(checks.size(), 2u);
    EXPECT_EQ(checks[1].query, "startDate=202603020900") << "the new date is the one checked";
}

TEST_F(MarketsCreateWizardScreen, ATapWhileTheSaveIsOnItsWaySendsNothingMore) {
    open("Standard");
    answer(overlapsA, "true");
    Route slow(200, {}, "{}", "application/json");
    // Four seconds keep the save unanswered long enough for the second tap to arrive while it is
    // in flight.
    slow.delaySeconds = 4;
    server.route(standardCreate, slow);
    typeName("Mercato");
    pickEnd("2026-03-08 17:30:00");
    tapForward();
    ASSERT_TRUE(waitForRequests(standardCreate, 1));
    // The answer is seconds away: this tap reaches the button while the save is in flight.
    ASSERT_GT(ActivityIndicatorView::shared()->counter(), 0) << "the answer is still on its way";
    // The action is sent to the button itself, so the overlay above the screen cannot catch the
    // touch first. What is tested is that the wizard itself ignores a forward tap while a save is
    // running.
    forward()->sendActions(ui::touchUpInside);
    ASSERT_TRUE(pumpUntil([&] {
        settle(0.1);
        return ActivityIndicatorView::shared()->counter() == 0 && toastText() == "Mercato creato";
    }));
    // Half a second more gives a wrongly sent second request time to show up in the log before the
    // counting.
    settle(0.5);
    EXPECT_EQ(requestsTo(standardCreate).size(), 1u) << "the first tap wins";
    EXPECT_EQ(requestsTo(overlapsA).size(), 1u) << "the ignored tap checks nothing either";
}

TEST_F(MarketsCreateWizardScreen, AFailingPageShowsItsErrorsUntilItIsLeftBackwards) {
    answer("/ms/market/v1/overlaps/A/2", "true");
    openNew(MarketsType::playerQuotation);
    typeName("Quotazioni");
    pickEnd("2026-03-08 17:30:00");
    tapForward();
    ASSERT_TRUE(pumpUntil([&] {
        settle(0.1);
        return wizard->progressBar->items[1]->isCurrent;
    }));
    ASSERT_TRUE(tap("MarketsCreateWizardContextualCell.contextMenuButton"));
    ASSERT_TRUE(tap("Riparazione"));
    settle();
    ASSERT_TRUE(tap("MarketsCreateWizardPurchasesCell.purchaseTypeButton"));
    ASSERT_TRUE(tap("Fisso"));
    settle();
    // Finds the row again at each call, because the page is left and entered again in this test.
    // It also returns false when there is no such row, which is why the row's presence is asserted
    // separately before the first use.
    auto purchasesError = [&] {
        auto purchases = firstCell<MarketsCreateWizardPurchasesCell>().second;
        return purchases && !purchases->errorLabel.lock()->isHidden();
    };
    ASSERT_TRUE(firstCell<MarketsCreateWizardPurchasesCell>().second);
    EXPECT_FALSE(purchasesError()) << "no error before a forward tap";

    // This tap meets a fixed rule whose number was left empty, and it is the tap that brings the
    // error out. The second page has no date to check, so a settle is enough before looking.
    tapForward();
    settle();
    EXPECT_TRUE(wizard->progressBar->items[1]->isCurrent) << "a fixed rule without a number keeps the page";
    EXPECT_TRUE(purchasesError());

    ASSERT_TRUE(tap("MarketsCreateWizardButtonsView.backButton"));
    settle();
    ASSERT_TRUE(wizard->progressBar->items[0]->isCurrent);
    tapForward();
    ASSERT_TRUE(pumpUntil([&] {
        settle(0.1);
        return wizard->progressBar->items[1]->isCurrent;
    }));
    // The rule still has no number, so the page is as incomplete as before. What leaving backwards
    // clears is the display of errors, and the next forward tap brings it out again.
    EXPECT_FALSE(purchasesError()) << "going back cleared the page's errors";
    tapForward();
    settle();
    EXPECT_TRUE(wizard->progressBar->items[1]->isCurrent);
    EXPECT_TRUE(purchasesError()) << "shown again on the next forward tap";
}

TEST_F(MarketsCreateWizardScreen, PopupsComeOverTheWizardDissolvingOverTheFullScreen) {
    open("Asta smart");
    auto expectPopup = [&](int index, bool slider) {
        ASSERT_TRUE(wizard->collectionView->tapItem({0, index})) << index;
        settle();
        auto presented = navigation->presentedViewController();
        ASSERT_TRUE(presented) << "cell " << index;
        if (slider) {
            EXPECT_TRUE(std::dynamic_pointer_cast<MarketsCreateWizardSliderPopupController>(presented)) << index;
        } else {
            EXPECT_TRUE(std::dynamic_pointer_cast<MarketsCreateWizardSelectionPopupController>(presented)) << index;
        }
        EXPECT_EQ(presented->modalTransitionStyle, ui::ModalTransitionStyle::crossDissolve);
        // Over full screen keeps the wizard visible behind the popup, where a plain full-screen
        // presentation would take it away; the cross dissolve fades the popup in over it.
        EXPECT_EQ(presented->modalPresentationStyle, ui::ModalPresentationStyle::overFullScreen);
        navigation->dismiss(false);
        settle();
    };
    // Round size, auctions and time-out: sliders.
    int sliders = 0;
    // Walks the first page's popup rows in order, continuing after the last index until firstCell
    // finds none and returns a null cell. The counter rises after each popup has been opened and
    // closed, so the 3 below covers rows that were really tried.
    for (auto [index, popup] = firstCell<MarketsCreateWizardPopupCell>(); popup;
         std::tie(index, popup) = firstCell<MarketsCreateWizardPopupCell>(index + 1), ++sliders)
        expectPopup(index, true);
    EXPECT_EQ(sliders, 3);

    answer("/ms/market/v1/overlaps/A/4", "true");
    typeName("Asta");
    tapForward();
    ASSERT_TRUE(pumpUntil([&] {
        settle(0.1);
        return wizard->progressBar->items[1]->isCurrent;
    }));
    // The second page's first popup row is the starting bid, which offers a list of choices and
    // not a slider, so the other kind of controller is expected.
    const auto [startingBid, popup] = firstCell<MarketsCreateWizardPopupCell>();
    ASSERT_TRUE(popup);
    expectPopup(startingBid, false);
}

TEST_F(MarketsCreateWizardScreen, AnOpenDateWheelClosesWhenTheNextRowIsTapped) {
    open("Asta smart");
    const auto [dateIndex, date] = firstCell<MarketsCreateWizardDateCell>();
    ASSERT_TRUE(date);
    auto picker = date->dateView->datePicker.lock();
    ASSERT_TRUE(picker);
    ASSERT_TRUE(picker->tap()) << "a touch on the date opens its wheels";
    settle();
    ASSERT_TRUE(ui::InputViews::shownPanel());
    // The search starts after the date's row, so the tap goes to a popup row below the open
    // wheels. That one tap has to do two things: close the wheels and open the slider.
    const auto [sliderIndex, slider] = firstCell<MarketsCreateWizardPopupCell>(dateIndex + 1);
    ASSERT_TRUE(slider);
    ASSERT_TRUE(wizard->collectionView->tapItem({0, sliderIndex}));
    settle();
    EXPECT_FALSE(ui::InputViews::shownPanel()) << "the wheels closed";
    EXPECT_FALSE(picker->isFirstResponder());
    EXPECT_TRUE(std::dynamic_pointer_cast<MarketsCreateWizardSliderPopupController>(navigation->presentedViewController()))
        << "the row's slider opens over the wizard alone";
    navigation->dismiss(false);
    settle();
}

TEST_F(MarketsCreateWizardScreen, TheKeyboardLiftsTheListsBottomInsetAndGivesItBack) {
    open("Standard");
    ui::Application::shared().postKeyboardWillShow({{0, 544, 390, 300}});
    // The keyboard is 300 points high and the list gets 340, so 40 points of room stay above it.
    // The scroll indicator gets the same inset, and both return to 0 when the keyboard hides. The
    // values are read straight after the notice, with no settle.
    EXPECT_EQ(wizard->collectionView->contentInset.bottom, 340);
    EXPECT_EQ(wizard->collectionView->verticalScrollIndicatorInsets.bottom, 340);
    ui::Application::shared().postKeyboardWillHide({{0, 844, 390, 0}});
    EXPECT_EQ(wizard->collectionView->contentInset.bottom, 0);
    EXPECT_EQ(wizard->collectionView->verticalScrollIndicatorInsets.bottom, 0);
}

TEST_F(MarketsCreateWizardScreen, TheBarsPictureIsPutBackWheneverTheWizardGoesAway) {
    auto barImage = [&] {
        // Reads the picture's name from the bar's standard appearance, with "none" for a bar
        // without one, so a picture that was lost and one that was swapped give different
        // failures.
        auto image = navigation->navigationBar()->standardAppearance.backgroundImage;
        return image ? image->name() : std::string("none");
    };
    // The league's own bar picture under the list.
    setNavigationBarBackground(*navigation, std::make_shared<ui::Image>("league_nav_bar", ui::Size{390, 100}),
                               ui::ContentMode::scaleToFill);
    ASSERT_EQ(barImage(), "league_nav_bar");
    answer("/ms/market/v1/overlaps/A/7", "true");
    openNew(MarketsType::token);
    EXPECT_EQ(barImage(), "markets_nav_bar_image");
    typeName("Gettoni");
    pickEnd("2026-03-08 17:30:00");
    tapForward();
    ASSERT_TRUE(pumpUntil([&] {
        settle(0.1);
        return wizard->progressBar->items[1]->isCurrent;
    }));
    ASSERT_TRUE(tap("MarketsCreateWizardPlayersToExcludeCell.toggle"));
    settle();
    ASSERT_TRUE(tap("MarketsCreateWizardPlayersToExcludeCell.excludePlayerButton"));
    settle();
    ASSERT_TRUE(std::dynamic_pointer_cast<MarketsCreateWizardPlayersSelectionsListController>(navigation->topViewController()));
    // Opening the picker already counts as the wizard going away: the bar is put back on the push,
    // not just when the wizard is popped. The second check, after the pop, covers the other way
    // out.
    EXPECT_EQ(barImage(), "league_nav_bar") << "the pushed picker has the bar the wizard found";
    navigation->popViewController(false);
    settle();
    ASSERT_EQ(navigation->topViewController(), wizard);
    navigation->popViewController(false);
    settle();
    EXPECT_EQ(barImage(), "league_nav_bar") << "and so has the list";
}

// A tablet in full screen, read while the wizard loads (before it is in the
// window): the steps one under another in the column at the leading side, each
// name beside its badge, under the screen's own title; the list in the card
// beside it, from 40 points down; the buttons at the card's corner.
TEST_F(MarketsCreateWizardScreen, OnATabletTheStepsStandInTheColumnBesideTheCardUnderTheTitle) {
    // Frame and size classes are set before the wizard opens, because it reads them while loading.
    // TheSizeClassesAreReadOnceWhenTheScreenLoads shows that a change made later has no effect.
    window->setFrame({0, 0, 820, 1180});
    ui::setSizeClasses(*window, {ui::UserInterfaceSizeClass::regular, ui::UserInterfaceSizeClass::regular});
    open("Asta smart");
    settle();
    EXPECT_EQ(wizard->collectionView->contentInset.top, 40);
    auto content = wizard->contentContainerView.lock();
    auto toolbar = wizard->toolbarContainerView.lock();
    auto title = wizard->ipadTitleLabel.lock();
    ASSERT_TRUE(content && toolbar && title);
    EXPECT_EQ(wizard->buttonsView->superview(), content) << "no gradient on a tablet";
    EXPECT_DOUBLE_EQ(content->layer().cornerRadius, 20);
    const auto& steps = wizard->progressBar->items;
    ASSERT_GE(steps.size(), 2u);
    window->layoutIfNeeded();
    // The views compared here sit in different parents, so their frames cannot be compared
    // directly. Converting each origin to the window gives one common set of coordinates.
    auto box = [](const ui::View& v) { return ui::Rect{v.convertToWindow({0, 0}), v.bounds().size}; };
    const auto first = box(*steps[0]), second = box(*steps[1]);
    // The two steps share their left edge and do not overlap in height, which is what makes them a
    // column; steps standing in a row would fail both checks.
    EXPECT_GE(second.minY(), first.maxY()) << "one under another";
    EXPECT_DOUBLE_EQ(second.minX(), first.minX());
    const auto badge = box(*steps[0]->stepLabelContainer.lock()), name = box(*steps[0]->descriptionLabel.lock());
    EXPECT_GE(name.minX(), badge.maxX()) << "the name beside the badge";
    EXPECT_GT(name.width(), 0);
    EXPECT_LE(box(*toolbar).maxX(), box(*content).minX()) << "the column beside the card";
    EXPECT_LE(box(*title).maxY(), box(*content).minY()) << "the title above both";
    EXPECT_LE(box(*title).maxY(), first.minY());
}

// On a phone the progress bar's area stands over the list's top: each page's
// first card starts under it, none of it hidden.
TEST_F(MarketsCreateWizardScreen, OnAPhoneEachPagesFirstCardStartsUnderTheProgressBar) {
    open("Asta smart");
    auto toolbar = wizard->toolbarContainerView.lock();
    ASSERT_TRUE(toolbar);
    // Returns -1 when there is no first cell, which lies above the bar's bottom, so the
    // comparisons below fail with a message instead of dereferencing null.
    const auto firstCardTop = [&] {
        auto first = cell(0);
        return first ? first->convertToWindow({0, 0}).y : -1.0;
    };
    const double barBottom = toolbar->convertToWindow({0, toolbar->bounds().height()}).y;
    // A bar area without height would let the next comparison pass with nothing standing over the
    // list, so its height is checked first.
    EXPECT_GT(toolbar->bounds().height(), 0);
    EXPECT_GE(firstCardTop(), barBottom) << "page 1";
    answer("/ms/market/v1/overlaps/A/4", "true");
    typeName("Asta");
    tapForward();
    ASSERT_TRUE(pumpUntil([&] {
        settle(0.1);
        return wizard->progressBar->items[1]->isCurrent;
    }));
    EXPECT_GE(firstCardTop(), barBottom) << "page 2";
    // The upper bound catches the opposite mistake, a page that starts too far down. Together with
    // the line above, the card's top must lie within 16 points below the bar.
    EXPECT_LE(firstCardTop(), barBottom + 16) << "the section's space under it";
}

TEST_F(MarketsCreateWizardScreen, TheSizeClassesAreReadOnceWhenTheScreenLoads) {
    open("Asta smart");
    EXPECT_EQ(wizard->collectionView->contentInset.top, 99) << "a phone with the progress bar";
    ASSERT_TRUE(wizard->buttonsView->superview());
    // Keeps the view that holds the buttons on a phone, so that after the switch to regular size
    // classes the test can tell whether they were moved to another parent.
    const auto compactHolder = wizard->buttonsView->superview();
    ui::setSizeClasses(*window, {ui::UserInterfaceSizeClass::regular, ui::UserInterfaceSizeClass::regular});
    window->layoutIfNeeded();
    settle();
    // A wizard loaded as a tablet's has a top inset of 40. Staying at 99 shows that the phone
    // layout is kept for the life of the screen.
    EXPECT_EQ(wizard->collectionView->contentInset.top, 99) << "a later change of size classes changes nothing";
    EXPECT_EQ(wizard->buttonsView->superview(), compactHolder) << "the buttons stay on their gradient";
}

} // namespace
} // namespace drovo::test
