// The creation wizard as an administrator uses it, opened from the markets
// list against the loopback markets host: a standard market typed in, its
// start date checked, saved with one request however fast the taps, the
// toast, and the wizard leaving when the toast ends; a refused start date
// and a missing name keep the page.
#include "Core/Scenes/Markets/List/MarketsListScreenTestSupport.hpp"

#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardValueCells.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateTestSupport.hpp"
#include "Core/Scenes/Markets/Create/Wizard/MarketsCreateWizardController.hpp"
#include "Core/Scenes/Markets/Create/Wizard/MarketsCreateWizardViewModelInterface.hpp"
#include "Core/View/Components/LabelLarge.hpp"
#include "Core/View/Components/LabelMedium.hpp"
#include "Core/View/Components/LoaderButton.hpp"
#include "Core/View/Components/SurfaceLargeButton.hpp"
#include "Platform/Foundation/TimeZone.hpp"
#include "Platform/UI/DatePicker.hpp"
#include "Platform/UI/TextField.hpp"

namespace drovo::test {
namespace {

constexpr const char* overlapsA = "/ms/market/v1/overlaps/A/1";
constexpr const char* standardCreate = "/ms/market/v1/standard/create";

class MarketsCreateWizardScreen : public MarketsScreenTest {
protected:
    void SetUp() override {
        MarketsScreenTest::SetUp();
        fnd::TimeZone::setCurrent(fnd::TimeZone::named("Europe/Rome"));
        dispatch::TestMode::setWallClock(marketsCreateDate("2026-03-01 10:00:00").timeIntervalSince1970());
        fnd::LocalizationTable::main().addTexts({
            {"markets_create_wizard.forward_button.title", "Avanti"},
            {"markets_create_wizard.forward_button.save_title", "Salva"},
            {"markets.create_wizard.success_info", "Mercato creato"},
            {"markets.name_validator.error", "Inserisci un nome"},
            {"markets.name_validator.counter_error", "Almeno 3 caratteri"},
            {"markets_error_1001", "Date sovrapposte"},
            {"markets_error_X9", "Errore X9"},
        });
        enterLeague(0);
        answer(currentsA, page({}));
        openMarkets();
    }
    // The wizard of the kind the create menu names.
    void open(const std::string& kind) {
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
        wizard.reset();
        fnd::TimeZone::setCurrent(std::nullopt);
        MarketsScreenTest::TearDown();
    }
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
    void pickEnd(const std::string& date) {
        auto picker = std::dynamic_pointer_cast<MarketsCreateWizardDateCell>(cell(3))->dateView->datePicker.lock();
        ASSERT_TRUE(picker->beginEditing());
        ASSERT_TRUE(picker->pick(marketsCreateDate(date)));
        ASSERT_TRUE(picker->endEditing());
    }
    std::string infoText(int index) const {
        auto* text = dynamic_cast<MarketsCreateWizardTextCell*>(cell(index).get());
        if (text) return text->container->infoLabel.lock()->text().value_or("");
        auto* date = dynamic_cast<MarketsCreateWizardDateCell*>(cell(index).get());
        return date ? date->container->infoLabel.lock()->text().value_or("") : "";
    }

    std::shared_ptr<MarketsCreateWizardController> wizard;
};

TEST_F(MarketsCreateWizardScreen, AStandardMarketIsCheckedSavedOnceAndTheWizardLeavesAfterItsToast) {
    open("Standard");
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
    ASSERT_TRUE(colors->collectionView.lock()->tapItem({0, 7}));
    pickEnd("2026-03-08 17:30:00");
    tapForward();
    EXPECT_FALSE(forward()->isEnabled()) << "loading while the date is checked";
    ASSERT_TRUE(waitForRequests(standardCreate, 1));
    // A second tap while the save is in flight (unless its answer already came).
    if (wizard->buttonsView->isUserInteractionEnabled()) tapForward();
    ASSERT_TRUE(pumpUntil([&] { settle(0.1); return !toastText().empty(); }));
    EXPECT_EQ(toastText(), "Mercato creato");
    EXPECT_FALSE(wizard->buttonsView->isUserInteractionEnabled()) << "the screen is leaving";

    const auto checks = requestsTo(overlapsA);
    ASSERT_FALSE(checks.empty());
    EXPECT_EQ(checks.front().method, "GET");
    EXPECT_EQ(checks.front().query, "startDate=202603011015");
    const auto saves = requestsTo(standardCreate);
    ASSERT_EQ(saves.size(), 1u) << "two quick taps, one request";
    EXPECT_EQ(saves[0].method, "POST");
    EXPECT_EQ(saves[0].body, marketsCreateFixture("standard-create.json"));

    settle(4);
    EXPECT_NE(navigation->topViewController(), wizard) << "popped when the toast ended";
    EXPECT_TRUE(std::dynamic_pointer_cast<MarketsListContainerController>(navigation->topViewController()));
}

TEST_F(MarketsCreateWizardScreen, ARefusedStartDateOrAMissingNameKeepsThePageWithoutSaving) {
    open("Standard");
    answer(standardCreate, "{}");
    answer(overlapsA, "true");
    tapForward();
    ASSERT_TRUE(waitForRequests(overlapsA, 1));
    settle();
    EXPECT_EQ(infoText(0), "Inserisci un nome") << "shown once the page was left without success";
    typeName("Me");
    tapForward();
    ASSERT_TRUE(waitForRequests(overlapsA, 2));
    settle();
    EXPECT_EQ(infoText(0), "Almeno 3 caratteri");

    typeName("Mercato");
    pickEnd("2026-03-08 17:30:00");
    answer(overlapsA, "false");
    tapForward();
    EXPECT_TRUE(forward()->isLoading()) << "while the date is checked";
    ASSERT_TRUE(waitForRequests(overlapsA, 3));
    ASSERT_TRUE(pumpUntil([&] { settle(0.1); return !forward()->isLoading(); }));
    EXPECT_EQ(infoText(2), "Date sovrapposte") << "the start date's error shows at once";
    EXPECT_EQ(navigation->topViewController(), wizard);

    answer(overlapsA, R"({"code":"X9"})", 500);
    tapForward();
    ASSERT_TRUE(waitForRequests(overlapsA, 4));
    ASSERT_TRUE(pumpUntil([&] { settle(0.1); return infoText(2) == "Errore X9"; }));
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
    ASSERT_TRUE(pumpUntil([&] { settle(0.1); return wizard->progressBar->items[1]->isCurrent; }));
    EXPECT_TRUE(wizard->buttonsView->backButton.lock()->isEnabled());
    tapForward();
    settle();
    ASSERT_TRUE(wizard->progressBar->items[2]->isCurrent);
    EXPECT_EQ(wizard->viewModel->currentForwardButtonState(), MarketsCreateWizardForwardButtonState::next(true));
    tapForward();
    settle();
    ASSERT_TRUE(wizard->progressBar->items[3]->isCurrent);
    EXPECT_EQ(requestsTo("/ms/market/v1/overlaps/A/4").size(), 1u) << "only the page with the start date is checked";
    EXPECT_EQ(wizard->viewModel->currentForwardButtonState(), MarketsCreateWizardForwardButtonState::save(false))
        << "no round yet";
    EXPECT_FALSE(forward()->isEnabled());

    ASSERT_TRUE(tap("MarketsCreateWizardNewRoundCell.button"));
    settle();
    EXPECT_EQ(wizard->viewModel->currentForwardButtonState(), MarketsCreateWizardForwardButtonState::save(true));
    EXPECT_TRUE(forward()->isEnabled());

    // Back to the options and forward again: the rounds page keeps its round.
    ASSERT_TRUE(tap("MarketsCreateWizardButtonsView.backButton"));
    settle();
    EXPECT_TRUE(wizard->progressBar->items[2]->isCurrent);
    EXPECT_FALSE(wizard->progressBar->items[3]->hasBeenSelected);
    tapForward();
    settle();
    EXPECT_TRUE(wizard->progressBar->items[3]->isCurrent);
    EXPECT_TRUE(requestsTo("/ms/market/v1/smartauction/create").empty()) << "reaching the last page saves nothing";
}

} // namespace
} // namespace drovo::test
