// The credits control of a proposal's side as a person uses it: what typing
// leaves in the field, the amount reported when editing ends, and two sides
// of a proposal being composed, where an amount on one dims the other.
#include <gtest/gtest.h>

#include "Core/Scenes/Markets/Play/Trades/MarketsTradesTestSupport.hpp"
#include "Core/Scenes/Markets/Play/Trades/Proposal/MarketPlayTradesProposalDetailCreditsView.hpp"
#include "Core/Scenes/Markets/Play/Trades/Proposal/MarketsPlayTradesProposalDetail.hpp"
#include "Core/View/Components/Labels/LabelLarge.hpp"
#include "Core/View/Components/Labels/TitleLarge.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/ViewController.hpp"

using namespace drovo;
using namespace drovo::test;

namespace {

using State = MarketPlayTradesProposalDetailCreditsViewState;

// Drives the credits control from typed digits to the state its view model emits. Each test builds
// a view model, hands it to show, then acts on the view's button and field or on the model's
// relays, and reads labels, containers and states after settle. The view stays a subview of screen
// until TearDown, so its weakly held parts remain reachable between steps. The model's arguments
// are the stored amount, whether it can be edited, the other side's filled flag and whether this
// is the sender's side.
class MarketsTradesCredits : public MarketsTradesTest {
protected:
    // The base goes first because the window comes from it, and the texts are added before a view
    // exists to read its caption from them.
    void SetUp() override {
        MarketsTradesTest::SetUp();
        fnd::LocalizationTable::main().addTexts({{"markets_play.trades.offer_credits.button_title", "Offri crediti"},
                                                 {"markets_play.trades.request_credits.button_title", "Richiedi crediti"}});
        screen = std::make_shared<ui::ViewController>();
        window->setRootViewController(screen);
        settle();
    }
    // Takes SetUp apart in reverse: the window lets go of the screen before the fixture does, and
    // the base comes last.
    void TearDown() override {
        window->setRootViewController(nullptr);
        screen.reset();
        MarketsTradesTest::TearDown();
    }
    std::shared_ptr<MarketPlayTradesProposalDetailCreditsView> show(
        const std::shared_ptr<MarketPlayTradesProposalDetailCreditsViewModel>& model) {
        auto view = MarketPlayTradesProposalDetailCreditsView::make();
        screen->view()->addSubview(view);
        view->configure(model);
        settle();
        return view;
    }
    // Sends the touch event straight to the control, with no hit testing. An expired button makes
    // this a silent no-op, so the failure shows up in the expectations that follow.
    static void tap(const std::weak_ptr<ui::Button>& button) {
        if (auto b = button.lock()) b->sendActions(ui::ControlEvent::touchUpInside);
    }
    static std::string text(const std::shared_ptr<MarketPlayTradesProposalDetailCreditsView>& view) {
        return view->textField.lock()->text();
    }
    std::shared_ptr<ui::ViewController> screen;
};

} // namespace

TEST_F(MarketsTradesCredits, TypingKeepsWholeNumbersOfAtLeastOne) {
    struct Case {
        const char* name;
        std::vector<std::string> typed;
        std::string expected;
    };
    // The first two strings of the long case make 19 digits, 1234567890123456789, which still fits
    // a signed 64-bit integer; the twentieth digit passes its maximum of 9223372036854775807 and
    // the field is expected to fall back to "1".
    const std::vector<Case> cases{
        {"zero into empty", {"0"}, ""},
        {"five then zero", {"5", "0"}, "50"},
        {"a letter into empty", {"x"}, "1"},
        {"a letter after 12", {"1", "2", "x"}, "12"},
        {"a twentieth digit", {"1234567890", "123456789", "0"}, "1"},
        {"leading zeros go", {"0", "0", "7"}, "7"},
    };
    auto view =
        show(std::make_shared<MarketPlayTradesProposalDetailCreditsViewModel>(0, true, rx::Observable<bool>::just(false), true));
    tap(view->button);
    settle();
    auto field = view->textField.lock();
    ASSERT_TRUE(field->isFirstResponder());
    for (const auto& c : cases) {
        // Each case starts from an empty field, whatever the previous one left there.
        field->setText(std::string());
        for (const auto& t : c.typed) field->type(t);
        EXPECT_EQ(field->text(), c.expected) << c.name;
    }
    field->setText("5");
    // Inserts at the very front, where a plain text field would show "05".
    field->replace({0, 0}, "0");
    EXPECT_EQ(field->text(), "5") << "a zero before 5";
    field->setText("123");
    // The range covers the first digit, so an ordinary edit would leave "23"; the expected "12"
    // shows that the range is not what decides which digit goes.
    field->replace({0, 1}, "");
    EXPECT_EQ(field->text(), "12") << "a deletion drops the last digit wherever the cursor is";
    field->setText("7");
    field->deleteBackward();
    EXPECT_EQ(field->text(), "");
}

TEST_F(MarketsTradesCredits, EndingTheEditingReportsTheAmountOrClearsAnEmptyField) {
    auto model =
        std::make_shared<MarketPlayTradesProposalDetailCreditsViewModel>(0, true, rx::Observable<bool>::just(false), false);
    std::vector<State> states;
    // Subscribed before the view is configured, so states emitted during set-up are recorded too.
    auto subscription = model->state().subscribe([&](const State& s) { states.push_back(s); });
    auto view = show(model);
    EXPECT_EQ(labelText(view->buttonDescriptionLabel.lock()), "Richiedi crediti");
    tap(view->button);
    settle();
    auto field = view->textField.lock();
    EXPECT_TRUE(field->isFirstResponder()) << "the add button opens the keyboard";
    EXPECT_TRUE(view->buttonContainer.lock()->isHidden());
    EXPECT_FALSE(view->textFieldContainer.lock()->isHidden());
    field->resignFirstResponder();
    settle();
    ASSERT_FALSE(states.empty());
    EXPECT_EQ(states.back(), State::filling()) << "an empty field reports nothing";

    // The control is still in the filling state, so the field can take focus again without another
    // tap on the add button.
    field->becomeFirstResponder();
    field->type("25");
    field->resignFirstResponder();
    settle();
    EXPECT_EQ(states.back(), State::filled(25));
    EXPECT_EQ(text(view), "25");

    // Removing goes back to the enabled state, not to filling: the text is cleared and the add
    // button returns.
    tap(view->removeCreditsButton);
    settle();
    EXPECT_EQ(states.back(), State::enabled());
    EXPECT_EQ(text(view), "");
    EXPECT_FALSE(view->buttonContainer.lock()->isHidden());
    subscription.dispose();
}

TEST_F(MarketsTradesCredits, AnAmountOnOneSideDimsTheOtherAndRemovingItRestoresIt) {
    // Each model needs the other's filled flag at construction, so the two relays exist first and
    // are fed from the models' states afterwards.
    rx::BehaviorRelay<bool> senderFilled(false);
    rx::BehaviorRelay<bool> receiverFilled(false);
    auto sender = std::make_shared<MarketPlayTradesProposalDetailCreditsViewModel>(0, true, receiverFilled.asObservable(), true);
    auto receiver = std::make_shared<MarketPlayTradesProposalDetailCreditsViewModel>(0, true, senderFilled.asObservable(), false);
    // The relay is captured by copy while the other model listens to the original, so this wiring
    // depends on copies sharing one value.
    auto bind = [](const std::shared_ptr<MarketPlayTradesProposalDetailCreditsViewModel>& model, rx::BehaviorRelay<bool> flag) {
        return model->state().subscribe([flag](const State& s) { flag.accept(s.kind == State::Kind::filled); });
    };
    auto a = bind(sender, senderFilled);
    auto b = bind(receiver, receiverFilled);
    auto senderView = show(sender);
    auto receiverView = show(receiver);

    receiver->addCreditsTapped.accept(rx::Void{});
    receiver->creditsInserted.accept(5);
    settle();
    EXPECT_EQ(senderView->buttonView.lock()->alpha(), 0.5);
    EXPECT_FALSE(senderView->button.lock()->isEnabled());
    // The receiver leaves the filled state, its flag turns false, and the sender's button gets
    // back full alpha and its taps.
    tap(receiverView->removeCreditsButton);
    settle();
    EXPECT_EQ(senderView->buttonView.lock()->alpha(), 1);
    EXPECT_TRUE(senderView->button.lock()->isEnabled());
    a.dispose();
    b.dispose();
}

TEST_F(MarketsTradesCredits, AStoredAmountIsReadOnlyZeroIncluded) {
    // Zero matters because an editable model starts from 0 with the add button; here the same 0
    // must appear as the label "0".
    for (std::int64_t credits : {0, 40}) {
        auto view = show(std::make_shared<MarketPlayTradesProposalDetailCreditsViewModel>(
            credits, false, rx::Observable<bool>::just(true), true));
        EXPECT_FALSE(view->creditsContainer.lock()->isHidden());
        EXPECT_TRUE(view->buttonContainer.lock()->isHidden());
        EXPECT_EQ(labelText(view->creditsLabel.lock()), std::to_string(credits));
        EXPECT_FALSE(view->button.lock()->isEnabled());
    }
}
