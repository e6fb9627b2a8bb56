// The bid entry and automatic-bid blocks as a person uses them: shown in a
// window, typed into, left, read; their validation colours and texts, their
// typing rules, and a second configure that shows only the newest model.
#include <gtest/gtest.h>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Scenes/Markets/List/MarketsListScreenTestSupport.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Bid/MarketsPlayBidView.hpp"
#include "Core/View/Components/Buttons/CheckBoxButton.hpp"
#include "Core/View/Components/Labels/LabelMedium.hpp"
#include "Core/View/Components/Labels/TitleMedium.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/Image.hpp"

using namespace drovo;
using namespace drovo::test;

namespace {

// Runs the bid entry and automatic-bid blocks inside a real test window and checks what they show
// against what their models hold. A test builds a model, shows it through showBid or showAutoBid,
// edits the field, leaves it, and then reads labels, colours, the model's relays and the latest
// error. Typing alone does not hand the amount of the bid entry to its model; leaving the field
// does, and settle must run before the result is read. The last test joins the two blocks through
// the bid model's amount and credits, so an edit in one changes the validity of the other.
class MarketsSmartAuctionBidEntry : public MarketsScreenTest {
protected:
    // Both views were added to the fixture's window, so they are detached before the base class
    // tears down. A test that shows only one block leaves the other pointer null, hence the
    // checks.
    void TearDown() override {
        if (bidView) bidView->removeFromSuperview();
        if (autoBidView) autoBidView->removeFromSuperview();
        MarketsScreenTest::TearDown();
    }

    // The view enters the window before it is configured, and settle lets the model's values reach
    // the labels. A further call replaces the stored pointer but does not detach the earlier view,
    // so a caller that shows several in a row has to remove each one itself.
    std::shared_ptr<MarketsPlayBidView> showBid(const std::shared_ptr<MarketsPlayBidViewModel>& model) {
        bidView = std::make_shared<MarketsPlayBidView>(ui::Rect{0, 0, 390, 140});
        window->addSubview(bidView);
        bidView->configure(model);
        settle();
        return bidView;
    }
    std::shared_ptr<MarketsPlayAutoBidView> showAutoBid(const std::shared_ptr<MarketsPlayAutoBidViewModel>& model) {
        // The frame starts at y = 140, where the bid entry ends, so both blocks can be in the
        // window at once without covering each other.
        autoBidView = std::make_shared<MarketsPlayAutoBidView>(ui::Rect{0, 140, 390, 140});
        window->addSubview(autoBidView);
        autoBidView->configure(model);
        settle();
        return autoBidView;
    }
    // Types as a person does, then leaves the field.
    static void typeAndLeave(ui::TextField& field, const std::string& text) {
        // The text goes in after what the field already holds: "0" typed into a field showing "21"
        // gives "210". Tests that want a fresh amount replace the whole range or delete the old
        // digits first.
        field.type(text);
        field.resignFirstResponder();
        settle();
    }
    // Reads the current error synchronously: take(1) ends the subscription after one value, so the
    // reference to the local variable is not used after the return. A stream that emits nothing at
    // once fails the expectation, and noValue is then returned only to let the test go on.
    static MarketsPlayBidError latest(const rx::Observable<MarketsPlayBidError>& errors) {
        std::optional<MarketsPlayBidError> got;
        errors.take(1).subscribe([&](MarketsPlayBidError e) { got = e; });
        EXPECT_TRUE(got.has_value());
        return got.value_or(MarketsPlayBidError::noValue);
    }

    // Without an argument the rule is the default one, which the views describe as "(Libera)".
    static MarketsPlayBidItem bidItem(MarketsStartingBid rule = {}) {
        MarketsPlayBidItem item;
        item.startingBidType = rule;
        return item;
    }

    // Kept as members so that TearDown can detach the views; the last test also types into the bid
    // entry through this pointer.
    std::shared_ptr<MarketsPlayBidView> bidView;
    std::shared_ptr<MarketsPlayAutoBidView> autoBidView;
};

TEST_F(MarketsSmartAuctionBidEntry, TheLinesAndTheBorderFollowTheAmountAgainstTheMinimumAndTheCredits) {
    // The two failures colour different labels: underMinimum turns the description to the error
    // colour, overBudget turns the credits line. The border takes the error colour for both. In
    // the second case nothing is typed, yet the proposed minimum of 10 already exceeds the 5
    // credits.
    const auto faint = assetColor("onSurface").withAlpha(0.5);
    struct Case {
        std::int64_t credits;
        std::string typed;
        MarketsPlayBidError error;
        ui::Color description, creditsColor, border;
    } cases[] = {
        {10, "", MarketsPlayBidError::none, faint, assetColor("primary"), assetColor("primary")},
        {5, "", MarketsPlayBidError::overBudget, faint, assetColor("error"), assetColor("error")},
        {10, "9", MarketsPlayBidError::underMinimum, assetColor("error"), assetColor("primary"), assetColor("error")},
        {30, "30", MarketsPlayBidError::none, faint, assetColor("primary"), assetColor("primary")},
        {30, "31", MarketsPlayBidError::overBudget, faint, assetColor("error"), assetColor("error")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.credits) + " credits, typed '" + c.typed + "'");
        // The last argument selects the kind of bid: false is an opening, titled "Base d'asta",
        // and true is a raise, titled "Rilancio".
        auto model =
            std::make_shared<MarketsPlayBidViewModel>(rx::Observable<std::int64_t>::just(c.credits), 10, bidItem(), false);
        auto view = showBid(model);
        EXPECT_EQ(view->bidTitleLabel->text(), "Base d'asta");
        EXPECT_EQ(view->bidTextField->text(), "10");
        if (!c.typed.empty()) {
            // The whole prefilled "10" is replaced, because typing "9" after it would give 109 and
            // test another case.
            view->bidTextField->replace({0, view->bidTextField->text().size()}, c.typed);
            view->bidTextField->resignFirstResponder();
            settle();
        }
        EXPECT_EQ(latest(model->error), c.error);
        EXPECT_EQ(view->bidDescriptionLabel->text(), "Valore minimo 10 crediti\r(Libera)");
        EXPECT_EQ(view->bidDescriptionLabel->textColor, c.description);
        EXPECT_EQ(view->availableCreditsLabel->text(), "Crediti totali: " + std::to_string(c.credits));
        EXPECT_EQ(view->availableCreditsLabel->textColor, c.creditsColor);
        EXPECT_EQ(view->bidContainer->layer().borderColor, c.border);
        EXPECT_EQ(view->bidContainer->layer().borderWidth, 2);
        // Detached here because the next round shows a new view, and TearDown only knows the last
        // one.
        view->removeFromSuperview();
    }
}

TEST_F(MarketsSmartAuctionBidEntry, TheDescriptionNamesTheStartingRuleOrPromptsForTheRaise) {
    using K = MarketsStartingBid::Kind;
    // The text function formats the minimum it is given and does not calculate it. The percentage
    // appears for the two quotation rules, while the free rule shows none.
    EXPECT_EQ(MarketsPlayBidViewModel::minimumText(1, {K::free, 0}), "Valore minimo 1 crediti\r(Libera)");
    EXPECT_EQ(MarketsPlayBidViewModel::minimumText(3, {K::quotationPercentage, 10}),
              "Valore minimo 3 crediti\r(10% Quotazione iniziale)");
    EXPECT_EQ(MarketsPlayBidViewModel::minimumText(7, {K::xevPercentage, 25}), "Valore minimo 7 crediti\r(25% XEVp)");

    // The item carries a 10% rule on purpose: a raise must show its prompt instead of the rule's
    // text, before and after an error.
    auto raise = std::make_shared<MarketsPlayBidViewModel>(rx::Observable<std::int64_t>::just(100), 21,
                                                           bidItem({K::quotationPercentage, 10}), true);
    auto view = showBid(raise);
    EXPECT_EQ(view->bidTitleLabel->text(), "Rilancio");
    EXPECT_EQ(view->bidDescriptionLabel->text(), "Inserisci il valore del tuo rilancio");
    typeAndLeave(*view->bidTextField, "0"); // "21" then "210"
    // The range {0, 3} covers all of "210", so the amount becomes 20, one below the minimum of 21.
    // The colour then changes while the prompt stays.
    view->bidTextField->replace({0, 3}, "20");
    view->bidTextField->resignFirstResponder();
    settle();
    EXPECT_EQ(raise->bid.value(), 20);
    EXPECT_EQ(latest(raise->error), MarketsPlayBidError::underMinimum) << "the minimum still applies";
    EXPECT_EQ(view->bidDescriptionLabel->text(), "Inserisci il valore del tuo rilancio");
    EXPECT_EQ(view->bidDescriptionLabel->textColor, assetColor("error"));
}

TEST_F(MarketsSmartAuctionBidEntry, TypingKeepsDigitsDropsLeadingZerosAndHandsTheAmountOverWhenLeaving) {
    auto model = std::make_shared<MarketsPlayBidViewModel>(rx::Observable<std::int64_t>::just(5000), 10, bidItem(), false);
    auto view = showBid(model);
    auto& field = *view->bidTextField;
    // The field starts at "10", the minimum, and the range covers both digits. A lone zero is
    // accepted here because canEnterZero still has its initial value.
    field.replace({0, 2}, "0");
    EXPECT_EQ(field.text(), "0");
    field.type("5");
    EXPECT_EQ(field.text(), "5") << "the leading zero goes";
    EXPECT_EQ(model->bid.value(), 10) << "the amount is not handed over while typing";
    // Characters other than digits are filtered out of the inserted text, so a pasted thousands
    // separator does not cut the number short: "1.000" becomes 1000.
    field.replace({0, 1}, "1.000");
    EXPECT_EQ(field.text(), "1000");
    field.replace({0, 4}, "120");
    // A plain text field would remove the selected "1" and leave "20". This one treats any
    // deletion as a backspace at the end, so "120" becomes "12".
    field.replace({0, 1}, "");
    EXPECT_EQ(field.text(), "12") << "deleting drops the last digit wherever the selection is";
    field.resignFirstResponder();
    settle();
    EXPECT_EQ(model->bid.value(), 12);
    field.replace({0, 2}, "abc");
    EXPECT_EQ(field.text(), "0") << "letters only leave the floor";
    // Twenty nines exceed the largest 64-bit value, which has nineteen digits. The field must show
    // 0 and not a wrapped or shortened number.
    field.replace({0, 1}, "99999999999999999999");
    EXPECT_EQ(field.text(), "0") << "too many digits for a 64-bit number";
    // The field may be empty while it is being edited; the floor is put back only on leaving.
    field.deleteBackward();
    EXPECT_EQ(field.text(), "");
    field.resignFirstResponder();
    settle();
    EXPECT_EQ(field.text(), "0");
    EXPECT_EQ(model->bid.value(), 0) << "with zero allowed, leaving an empty field puts 0";

    // With zero forbidden the floor becomes 1 for a typed zero, for letters and for a field left
    // empty. The floor is separate from the bid minimum: the model accepts 1 here although its
    // minimum is 10, and judging that is left to the error.
    view->canEnterZero = false;
    field.replace({0, 1}, "0");
    EXPECT_EQ(field.text(), "1");
    field.replace({0, 1}, "xy");
    EXPECT_EQ(field.text(), "1");
    field.deleteBackward();
    EXPECT_EQ(field.text(), "");
    field.resignFirstResponder();
    settle();
    EXPECT_EQ(field.text(), "1");
    EXPECT_EQ(model->bid.value(), 1);
}

TEST_F(MarketsSmartAuctionBidEntry, ASecondConfigureShowsOnlyTheNewestModel) {
    // A relay rather than a fixed value, so the old model's credits can still change after the
    // view has moved to the newer model.
    rx::BehaviorRelay<std::int64_t> oldCredits(40);
    auto old = std::make_shared<MarketsPlayBidViewModel>(oldCredits.asObservable(), 20, bidItem(), true);
    auto view = showBid(old);
    EXPECT_EQ(view->availableCreditsLabel->text(), "Crediti totali: 40");
    auto newer = std::make_shared<MarketsPlayBidViewModel>(rx::Observable<std::int64_t>::just(70), 31, bidItem(), true);
    // "20" followed by "5" gives 205. This puts a distinct amount in the old model, which the last
    // line uses to show that later edits do not reach it.
    typeAndLeave(*view->bidTextField, "5");
    EXPECT_EQ(old->bid.value(), 205);
    view->configure(newer);
    settle();
    EXPECT_EQ(view->bidTextField->text(), "31") << "the field restarts at the new minimum";
    // The old stream emits after the second configure. If its subscription were still alive, the
    // label would drop from 70 to 1.
    oldCredits.accept(1);
    settle();
    EXPECT_EQ(view->availableCreditsLabel->text(), "Crediti totali: 70");
    typeAndLeave(*view->bidTextField, "0");
    EXPECT_EQ(newer->bid.value(), 310);
    EXPECT_EQ(old->bid.value(), 205);
}

TEST_F(MarketsSmartAuctionBidEntry, TheAutomaticBidProposesTheBidPlusOneAndChecksItsCeiling) {
    // The box's two symbols, as the asset catalogue provides them in the program.
    ui::Image::registerSymbol("square");
    ui::Image::registerSymbol("checkmark.square.fill");
    rx::BehaviorRelay<std::int64_t> bid(15);
    // No recorded ceiling is passed, so the block starts switched off. In that state the ceiling
    // is nullopt, the error is noValue and the value for the request is 0.
    auto model = std::make_shared<MarketsPlayAutoBidViewModel>(bid, rx::Observable<std::int64_t>::just(60), std::nullopt);
    auto view = showAutoBid(model);
    EXPECT_EQ(view->autobidTitleLabel->text(), "Autobid");
    EXPECT_FALSE(view->checkBox->isChecked());
    // The box draws itself: an empty square while off, a ticked one while on.
    ASSERT_TRUE(view->checkBox->currentImage());
    EXPECT_EQ(view->checkBox->currentImage()->name(), "square");
    EXPECT_FALSE(view->disabledContainer->isHidden());
    EXPECT_TRUE(view->textFieldContainer->isHidden());
    EXPECT_EQ(model->autoBidValue.value(), std::nullopt);
    EXPECT_EQ(latest(model->error), MarketsPlayBidError::noValue);
    EXPECT_EQ(model->requestValue(), 0);

    // The tap goes through the window by the box's identifier, so it also checks that the control
    // can be reached. Switching on proposes 15 + 1 = 16 and stores it in the model at once,
    // without the field being left.
    UIDriver(window).tap("MarketsPlayAutoBidView.checkBox");
    settle();
    EXPECT_TRUE(view->checkBox->isChecked());
    ASSERT_TRUE(view->checkBox->currentImage());
    EXPECT_EQ(view->checkBox->currentImage()->name(), "checkmark.square.fill");
    EXPECT_TRUE(view->disabledContainer->isHidden());
    EXPECT_FALSE(view->textFieldContainer->isHidden());
    EXPECT_EQ(view->textField->text(), "16");
    EXPECT_EQ(model->autoBidValue.value(), 16);
    EXPECT_EQ(latest(model->error), MarketsPlayBidError::none);
    EXPECT_EQ(view->textFieldContainer->layer().borderColor, ui::Color::clear());
    EXPECT_EQ(view->textFieldContainer->layer().borderWidth, 1);
    EXPECT_EQ(view->textFieldContainer->backgroundColor(), assetColor("surface2")) << "a clear border keeps a visible box";

    // The value is optional so that an empty field (nullopt) stays distinct from a number. The
    // valid range here runs from 16, one above the bid, to 60, the credits, both included.
    struct Case {
        std::string typed;
        std::optional<std::int64_t> value;
        MarketsPlayBidError error;
    } cases[] = {
        {"15", 15, MarketsPlayBidError::underMinimum}, // equal to the bid
        {"60", 60, MarketsPlayBidError::none},         // equal to the credits
        {"61", 61, MarketsPlayBidError::overBudget},
        {"007", 7, MarketsPlayBidError::underMinimum}, // leading zeros go, no lower limit
        {"", std::nullopt, MarketsPlayBidError::noValue},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("typed '" + c.typed + "'");
        auto& field = *view->textField;
        while (!field.text().empty()) field.deleteBackward();
        // For the empty case this types nothing and only leaves the cleared field, which stores
        // nullopt; unlike in the bid entry, no floor is put back.
        typeAndLeave(field, c.typed);
        EXPECT_EQ(model->autoBidValue.value(), c.value);
        EXPECT_EQ(latest(model->error), c.error);
        // The border takes the error colour for noValue too, although an empty ceiling does not
        // prevent confirming.
        EXPECT_EQ(view->textFieldContainer->layer().borderColor,
                  c.error == MarketsPlayBidError::none ? ui::Color::clear() : assetColor("error"));
        EXPECT_EQ(model->requestValue(), c.value.value_or(0)) << "an empty ceiling is sent as 0";
    }

    typeAndLeave(*view->textField, "50");
    // The bid moves under an existing ceiling: 50 was valid against 15, but against 55 it would
    // have to be at least 56. The error follows the bid while the ceiling stays as typed.
    bid.accept(55);
    EXPECT_EQ(latest(model->error), MarketsPlayBidError::underMinimum) << "the ceiling is not recomputed";
    UIDriver(window).tap("MarketsPlayAutoBidView.checkBox");
    settle();
    EXPECT_EQ(model->autoBidValue.value(), std::nullopt);
    EXPECT_EQ(model->valueToStart.value(), 0);
    UIDriver(window).tap("MarketsPlayAutoBidView.checkBox");
    settle();
    EXPECT_EQ(view->textField->text(), "56") << "switching on again proposes the bid plus 1, not the old ceiling";
    EXPECT_EQ(model->autoBidValue.value(), 56);
}

TEST_F(MarketsSmartAuctionBidEntry, ARecordedCeilingStartsTheBlockOnAndTheBidEntryDrivesItsMinimum) {
    auto bidModel = std::make_shared<MarketsPlayBidViewModel>(rx::Observable<std::int64_t>::just(100), 31, bidItem(), true);
    // The automatic bid takes the bid model's own amount and credits, so the bid model has to
    // exist first. The recorded ceiling of 40 is valid at the start, lying between 31 + 1 and 100.
    auto model = std::make_shared<MarketsPlayAutoBidViewModel>(bidModel->bid, bidModel->availableCredits, 40);
    showBid(bidModel);
    auto view = showAutoBid(model);
    EXPECT_TRUE(view->checkBox->isChecked());
    EXPECT_EQ(view->textField->text(), "40");
    EXPECT_EQ(model->autoBidValue.value(), 40);
    EXPECT_EQ(latest(model->error), MarketsPlayBidError::none);
    // "31" becomes 310, which is over the 100 credits and also above the ceiling of 40, so both
    // models now report an error.
    typeAndLeave(*bidView->bidTextField, "0"); // 310
    EXPECT_EQ(latest(model->error), MarketsPlayBidError::underMinimum);
    EXPECT_FALSE(marketsPlayBidAllowsConfirm(latest(bidModel->error), latest(model->error)));
    // "40" has two digits, so the third deletion meets an empty field and changes nothing.
    for (int i = 0; i < 3; ++i) view->textField->deleteBackward();
    typeAndLeave(*view->textField, "");
    // The bid error is passed as none because the real one is still overBudget at 310; this
    // isolates the effect of the empty ceiling.
    EXPECT_TRUE(marketsPlayBidAllowsConfirm(MarketsPlayBidError::none, latest(model->error)))
        << "an empty ceiling does not block";
}

} // namespace
