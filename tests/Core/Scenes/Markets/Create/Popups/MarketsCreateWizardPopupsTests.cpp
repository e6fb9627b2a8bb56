// The selection and slider popups as an administrator uses them: presented
// over the wizard, rows tapped and typed into, confirmed or cancelled.
#include "Core/Scenes/Markets/Create/Popups/MarketsCreateWizardPopups.hpp"
#include "Core/Scenes/Markets/Create/Popups/MarketsCreateWizardSelectionPopupController.hpp"
#include "Core/Scenes/Markets/Create/Popups/MarketsCreateWizardSliderPopupController.hpp"

#include <algorithm>
#include <cmath>
#include "Core/Scenes/Markets/Create/Cells/MarketsCreateCellsTestSupport.hpp"
#include "Core/Scenes/Markets/List/MarketsListControls.hpp"
#include "Core/View/Components/Labels/TitleMedium.hpp"
#include "Platform/UI/Button.hpp"

#include "Platform/UI/Label.hpp"
#include "Platform/UI/Screen.hpp"
#include "Platform/UI/Slider.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/ViewController.hpp"

using namespace drovo;
using namespace drovo::test;

namespace {

using Recovery = MarketsCreateWizardReleaseRecovery;

// Gives each popup a plain view controller at the window's root to be presented over. The tests
// then look at two outcomes: what reached the relay, read through sent, and whether the root still
// presents something.
class MarketsCreateWizardPopupsTest : public MarketsCreateCellsTest {
protected:
    void SetUp() override {
        // The base set-up runs first because the window that receives the root is not created
        // here.
        MarketsCreateCellsTest::SetUp();
        root = std::make_shared<ui::ViewController>();
        window->setRootViewController(root);
    }
    // The popup over the wizard, its transition done.
    void present(const std::shared_ptr<ui::ViewController>& popup) {
        // Presented without animation and with the queue drained, so the popup's views can be
        // looked up and tapped as soon as this returns.
        root->present(popup, false);
        dispatch::TestMode::runUntilIdle();
    }
    // Past the popup's animated dismissal.
    static void settle() { dispatch::TestMode::advance(1); }
    // Builds the model for the release-recovery page with the full list of cases as rows. Tests
    // pass the current choice, with or without a number. What the popup confirms goes out through
    // the shared relay.
    std::shared_ptr<MarketsCreateWizardSelectionPopupViewModel> recoveryPopup(MarketsCreateWizardSelectionItem current) {
        return std::make_shared<MarketsCreateWizardSelectionPopupViewModel>(
            std::move(current), marketsCreateSelectionOptions(Recovery::allCases()), relay,
            marketsCreatePageItem(
                MarketsCreateSmartAuctionPageItem::standard(MarketsCreateWizardCommonPageItem::releaseRecovery)),
            "Recupero");
    }
    // Kept by the fixture so that a test can ask it, after a confirm or cancel, whether the popup
    // is gone.
    std::shared_ptr<ui::ViewController> root;
};

// Looks the row up in section 0. The popup has to be presented first, because its table is held
// weakly and used here without a check. A row of another cell type comes back as null.
std::shared_ptr<MarketsCreateWizardSelectionPopupCell> rowCell(MarketsCreateWizardSelectionPopupController& popup, int row) {
    return std::dynamic_pointer_cast<MarketsCreateWizardSelectionPopupCell>(popup.tableView.lock()->cellForRow({0, row}));
}

} // namespace

TEST_F(MarketsCreateWizardPopupsTest, TheCurrentChoiceOpensSelectedAndConfirmingAtOnceSendsNothing) {
    // zero, one, purchase %, quotation %, XEV %.
    auto model = recoveryPopup(marketsCreateSelection(Recovery::quotationPercentage(50), 30));
    // The five rows stand in the order listed above, and the indexes below rely on it: 3 is the
    // quotation percentage, 2 the purchase percentage, 0 the plain zero.
    ASSERT_EQ(model->dataSource.size(), 5u);
    EXPECT_TRUE(model->dataSource[3].isSelected);
    // The 30 is the chosen number, passed beside the case; the 50 inside the case is its default.
    // A selected row shows the chosen one, while an unselected row shows its default as a
    // placeholder.
    EXPECT_EQ(model->dataSource[3].formattedValue, "30%");
    EXPECT_EQ(model->dataSource[2].formattedValue, std::nullopt) << "other rows carry no number";
    EXPECT_EQ(model->dataSource[2].formattedPlaceHolderValue, "50%");
    EXPECT_TRUE(model->dataSource[0].isTextFieldHidden) << "a simple choice has no field";

    auto popup = std::make_shared<MarketsCreateWizardSelectionPopupController>(model);
    EXPECT_EQ(popup->modalPresentationStyle, ui::ModalPresentationStyle::overFullScreen);
    present(popup);
    auto table = popup->tableView.lock();
    // The model's isSelected flag has to become a real table selection on opening, otherwise the
    // first tap on another row would have nothing to deselect.
    EXPECT_EQ(table->indexPathForSelectedRow(), (ui::IndexPath{0, 3}));
    EXPECT_TRUE(rowCell(*popup, 3)->checkView.lock()->isSelected);
    // Every choice shows its whole text inside its row, the longest ones taller than the others.
    driver().root()->layoutIfNeeded();
    double tallest = 0;
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        auto cell = rowCell(*popup, i);
        auto label = cell->descriptionLabel.lock();
        // Measures the height the text needs when wrapped at the label's actual width. The half
        // point in the comparisons below absorbs rounding in the layout.
        const auto needed = label->textSizeFitting(label->bounds().width());
        EXPECT_LE(needed.height, label->bounds().height() + 0.5) << label->text().value_or("");
        EXPECT_LE(label->frame().maxY(), cell->bounds().height() + 0.5);
        // Right edges are compared in window coordinates because label and cell each measure in
        // their own space.
        EXPECT_LE(label->convertToWindow({label->bounds().width(), 0}).x, cell->convertToWindow({cell->bounds().width(), 0}).x);
        tallest = std::max(tallest, cell->bounds().height());
    }
    EXPECT_GE(tallest, 56);
    // A keyboard over the card's lower edge lifts it 16 points clear, and back
    // (from where the screen's layout pass put it).
    driver().root()->layoutIfNeeded();
    const auto screen = ui::Screen::main().bounds();
    const double cardHeight = popup->containerView.lock()->bounds().height();
    const double restingY = popup->containerView.lock()->frame().origin.y;
    popup->keyboardWillShow({0, screen.height() - 336, screen.width(), 336}, 0);
    // The card is taken as centred, so its lower edge is midY plus half its height. On a screen
    // 800 high with a card of 400, that edge is at 600 and the keyboard's top at 464: the overlap
    // is 136 and the offset -152.
    const double expected = -(std::abs(screen.midY() + cardHeight / 2 - (screen.height() - 336)) + 16);
    EXPECT_DOUBLE_EQ(popup->containerVerticalOffset, expected);
    // The offset has to move the card's real frame as well as the stored number.
    EXPECT_DOUBLE_EQ(popup->containerView.lock()->frame().origin.y, restingY + expected);
    popup->keyboardWillHide(0);
    EXPECT_DOUBLE_EQ(popup->containerVerticalOffset, 0);
    EXPECT_DOUBLE_EQ(popup->containerView.lock()->frame().origin.y, restingY);

    ASSERT_TRUE(driver().tap("MarketsCreateWizardSelectionPopupController.confirmButton"));
    // The dismissal is animated, so the root would still report the popup as presented without
    // this step.
    settle();
    EXPECT_TRUE(sent.empty()) << "no tap: nothing to send";
    EXPECT_EQ(root->presentedViewController(), nullptr);
}

// Follows one number through typing, deselection and confirm. It shows that the row's field and
// the row's stored value are separate things: the field may be emptied while the value stays.
TEST_F(MarketsCreateWizardPopupsTest, ARowsNumberIsReadAtConfirmAndDeselectingClearsOnlyItsText) {
    auto model = recoveryPopup(marketsCreateSelection(Recovery::quotationPercentage(50), 10));
    auto popup = std::make_shared<MarketsCreateWizardSelectionPopupController>(model);
    present(popup);
    auto table = popup->tableView.lock();
    auto quotation = rowCell(*popup, 3);
    auto field = quotation->textField.lock();

    // A row tap carries no position, so the touch is given to the cell beforehand. Two points
    // inside the field's corner count as a touch on the field.
    quotation->touchBegan({field->frame().origin.x + 2, field->frame().origin.y + 2});
    ASSERT_TRUE(table->tapRow({0, 3}));
    EXPECT_TRUE(field->isFirstResponder()) << "a touch on the field edits it";
    // The field starts with 10, and the typed digit goes after the digits, ahead of the percent
    // sign: 10 and 0 make 100.
    field->type("0");
    EXPECT_EQ(field->text(), "100%");
    field->type("7");
    EXPECT_EQ(field->text(), "7%") << "1007 is out of range: the 7 alone";

    auto purchase = rowCell(*popup, 2);
    // This point lies outside the field, so the tap that follows selects the row without opening
    // the keyboard.
    purchase->touchBegan({4, 4});
    ASSERT_TRUE(table->tapRow({0, 2}));
    EXPECT_EQ(field->text(), "") << "deselecting clears the row's text";
    EXPECT_EQ(model->dataSource[3].valueRelay.value(), std::optional<std::int64_t>(7)) << "but not its number";
    EXPECT_FALSE(purchase->textField.lock()->isFirstResponder()) << "a touch beside the field does not edit";

    // Row 3 is chosen again while its field is empty. The confirm still sends 7, which proves the
    // number comes from the row's relay and not from the visible text.
    ASSERT_TRUE(table->tapRow({0, 3}));
    ASSERT_TRUE(driver().tap("MarketsCreateWizardSelectionPopupController.confirmButton"));
    ASSERT_EQ(sent.size(), 1u);
    auto item = *sent[0].first.payload<MarketsCreateWizardSelectionItem>();
    // The id names the case and the number travels separately in value, so the id built with the
    // default 50 still matches an item carrying 7.
    EXPECT_EQ(item.id(), Recovery::quotationPercentage(50).id());
    EXPECT_EQ(item.value, std::optional<std::int64_t>(7)) << "the last tapped row with its number of now";
}

// The first half calls selectionAction directly to see how an absent number is filled in; the
// second half goes through the popup to see that cancel drops a tapped row.
TEST_F(MarketsCreateWizardPopupsTest, AMissingNumberTakesTheDefaultOrTheLowerBoundAndCancelSendsNothing) {
    auto model = recoveryPopup(marketsCreateSelection(Recovery::zero()));
    // No number is given beside the case, so the 50 held by the case itself is used.
    auto pair = model->selectionAction(marketsCreateSelection(Recovery::xevPercentage(50)));
    EXPECT_EQ(pair.first.payload<MarketsCreateWizardSelectionItem>()->value, std::optional<std::int64_t>(50));
    auto fixedValue = model->selectionAction(
        marketsCreateSelection(MarketsCreateQuotationReleaseRecovery(MarketsCreateQuotationReleaseRecovery::Case::fixedValue)));
    auto type = MarketsCreateQuotationReleaseRecovery(MarketsCreateQuotationReleaseRecovery::Case::fixedValue).type();
    // A fixed value holds no default, so the lower bound of its type is used. The bound is read
    // from the type here, which keeps the test valid if the range changes.
    EXPECT_EQ(fixedValue.first.payload<MarketsCreateWizardSelectionItem>()->value, std::optional<std::int64_t>(type.lowerBound));
    EXPECT_EQ(
        model->selectionAction(marketsCreateSelection(Recovery::one())).first.payload<MarketsCreateWizardSelectionItem>()->value,
        std::nullopt)
        << "a simple choice goes as chosen";

    auto popup = std::make_shared<MarketsCreateWizardSelectionPopupController>(model);
    present(popup);
    // A different row is chosen first, so that cancel has a real change to throw away.
    ASSERT_TRUE(popup->tableView.lock()->tapRow({0, 1}));
    ASSERT_TRUE(driver().tap("MarketsCreateWizardSelectionPopupController.cancelButton"));
    settle();
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(root->presentedViewController(), nullptr);
}

TEST_F(MarketsCreateWizardPopupsTest, TheSliderTruncatesAndSendsOnlyOnConfirm) {
    // The range runs from 0 to 600 seconds, and its upper end becomes the slider's maximum.
    MarketsCreateWizardSliderStructureType timeshift(MarketsCreateWizardSliderStructureType::Case::timeshift, 0, 600);
    auto item = marketsCreatePageItem(MarketsCreateSmartAuctionPageItem(MarketsCreateSmartAuctionPageItem::Own::timeshift));
    auto model = std::make_shared<MarketsCreateWizardSliderPopupViewModel>(MarketsCreateWizardSliderItem{120}, timeshift, relay,
                                                                           item, "Slittamento");
    auto popup = std::make_shared<MarketsCreateWizardSliderPopupController>(model);
    present(popup);
    auto slider = popup->slider.lock();
    EXPECT_DOUBLE_EQ(slider->maximumValue, 600);
    EXPECT_DOUBLE_EQ(slider->value(), 120);
    EXPECT_EQ(popup->valueLabel.lock()->text(), "2:00") << "seconds as minutes and seconds";
    EXPECT_EQ(popup->titleLabel.lock()->text(), "Slittamento");

    // A fraction tells truncation from rounding: 12.7 gives 0:12 and sends 12, where rounding
    // would give 0:13 and 13.
    ASSERT_TRUE(slider->slide(12.7));
    EXPECT_EQ(popup->valueLabel.lock()->text(), "0:12");
    EXPECT_TRUE(sent.empty()) << "moving sends nothing";
    ASSERT_TRUE(driver().tap("MarketsCreateWizardSliderPopupController.confirmButton"));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].first.payload<MarketsCreateWizardSliderItem>()->value, 12);
    settle();
    EXPECT_EQ(root->presentedViewController(), nullptr);

    // The second popup shares the relay with the first, so the single action already in sent must
    // remain the only one after cancel.
    auto again =
        std::make_shared<MarketsCreateWizardSliderPopupController>(std::make_shared<MarketsCreateWizardSliderPopupViewModel>(
            MarketsCreateWizardSliderItem{30}, timeshift, relay, item, "x"));
    present(again);
    // Moved away from 30, so that the cancel below has a new value it could wrongly send.
    again->slider.lock()->slide(300);
    ASSERT_TRUE(driver().tap("MarketsCreateWizardSliderPopupController.cancelButton"));
    EXPECT_EQ(sent.size(), 1u) << "cancel sends nothing";
}
