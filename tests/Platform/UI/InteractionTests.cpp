/*
 * Drives views, gesture recognisers and controls through the calls a finger or a keyboard would
 * cause, then checks return values, callbacks and the state left behind. Handlers append to logs
 * or counters owned by the test body, so the number and the order of callbacks are both checked.
 * Animation tests advance a test clock by hand and read completions after it or the queue has run.
 * Taps go either straight to a control or by name through ScreenActions, which is given the root
 * of a view tree. Two things outlive a single test: the current first responder, which has to be
 * given up after editing, and the general pasteboard, which the paste tests set before they rely
 * on it.
 */
#include <gmock/gmock.h>

#include "Platform/UI/Button.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Pasteboard.hpp"
#include "Platform/UI/ScreenActions.hpp"
#include "Platform/UI/SegmentedControl.hpp"
#include "Platform/UI/TextField.hpp"
#include "Platform/UI/Toolbar.hpp"
#include "Platform/UI/ViewDump.hpp"
#include "Platform/UI/Window.hpp"
#include "support/DispatchTestMode.hpp"

using namespace drovo::test;
using testing::ElementsAre;

namespace {

using Animations = DispatchTestMode;

TEST_F(Animations, FinalValuesApplyAtOnceAndCompletionFollowsTheClock) {
    auto v = std::make_shared<ui::View>(ui::Rect{0, 0, 10, 10});
    std::vector<bool> finished;
    ui::View::animate(
        0.25, 0.1, ui::animationNone, [&] { v->setAlpha(0.5); }, [&](bool f) { finished.push_back(f); });
    EXPECT_DOUBLE_EQ(v->alpha(), 0.5);
    EXPECT_EQ(v->runningAnimationCount(), 1u);
    dispatch::TestMode::advance(0.3);
    EXPECT_TRUE(finished.empty());
    dispatch::TestMode::advance(0.06);
    EXPECT_THAT(finished, ElementsAre(true));
    EXPECT_EQ(v->runningAnimationCount(), 0u);
}

// Removing the animations halfway must report false exactly once. The model value is not rolled
// back: the frame stays at the one the block set.
TEST_F(Animations, CutShortCompletesWithFalseOnceAndZeroDurationAppliesAtOnce) {
    auto v = std::make_shared<ui::View>();
    std::vector<bool> finished;
    ui::View::animate(
        1.0,
        [&] {
            v->setFrame({5, 5, 20, 20});
        },
        [&](bool f) { finished.push_back(f); });
    dispatch::TestMode::advance(0.5);
    v->layer().removeAllAnimations();
    // The completion is read only after the queue is drained, so the test does not depend on
    // whether removeAllAnimations calls it directly or posts it.
    dispatch::TestMode::runUntilIdle();
    EXPECT_THAT(finished, ElementsAre(false));
    dispatch::TestMode::advance(1.0); // the original end time passes: no second call
    EXPECT_THAT(finished, ElementsAre(false));
    EXPECT_EQ(v->frame(), (ui::Rect{5, 5, 20, 20}));

    // The log is emptied so that the single true expected below can only come from the second
    // animation.
    finished.clear();
    ui::View::animate(
        0, [&] { v->setHidden(true); }, [&](bool f) { finished.push_back(f); });
    EXPECT_TRUE(v->isHidden());
    // With a duration of 0 no animation is left running, yet the completion still comes, and with
    // true, because nothing was cut short.
    EXPECT_EQ(v->runningAnimationCount(), 0u);
    dispatch::TestMode::runUntilIdle();
    EXPECT_THAT(finished, ElementsAre(true));
}

// Setting what a view already has animates nothing: the view stays touchable
// while the block's animation runs, and only what changed refuses touches.
TEST_F(Animations, AValueSetAgainInsideABlockIsNoAnimation) {
    auto root = std::make_shared<ui::View>(ui::Rect{0, 0, 100, 100});
    auto still = std::make_shared<ui::View>(ui::Rect{0, 0, 50, 50});
    auto moving = std::make_shared<ui::View>(ui::Rect{50, 50, 50, 50});
    root->addSubview(still);
    root->addSubview(moving);
    // The three values given to still are the ones it already has, so only moving gets an
    // animation. The point {70, 70} lies in both the old frame of moving (50 to 100 each way) and
    // the new one (y from 60 to 100), so geometry cannot explain why the touch goes to root; the
    // running animation does.
    ui::View::animate(0.8, [&] {
        still->setFrame({0, 0, 50, 50});
        still->setAlpha(1);
        still->setHidden(false);
        moving->setFrame({50, 60, 50, 40});
    });
    EXPECT_EQ(still->runningAnimationCount(), 0u);
    EXPECT_EQ(moving->runningAnimationCount(), 1u);
    EXPECT_EQ(root->hitTest({10, 10}), still);
    EXPECT_EQ(root->hitTest({70, 70}), root) << "a view in a running animation takes no touch";
    // One second is past the 0.8 of the animation, after which moving can be hit again without any
    // further call.
    dispatch::TestMode::advance(1);
    EXPECT_EQ(root->hitTest({70, 70}), moving);
}

class Gestures : public DispatchTestMode {};

TEST_F(Gestures, PanStateSequenceReachesTheDelegateQuestionsInOrder) {
    // Logs each question in the same vector as the handler's reports, so the order between
    // questions and state changes can be checked. The log pointer has no default and must be set
    // before the first touch.
    struct Delegate : ui::GestureRecognizerDelegate {
        std::vector<std::string>* log;
        bool allowBegin = true;
        bool gestureRecognizerShouldReceiveTouch(ui::GestureRecognizer&, ui::Point) override {
            log->push_back("shouldReceiveTouch");
            return true;
        }
        bool gestureRecognizerShouldBegin(ui::GestureRecognizer&) override {
            log->push_back("shouldBegin");
            return allowBegin;
        }
    };
    std::vector<std::string> log;
    auto view = std::make_shared<ui::View>(ui::Rect{0, 0, 100, 100});
    // The handler captures the log by reference, so the log is declared before the recogniser and
    // outlives it.
    auto pan = std::make_shared<ui::PanGestureRecognizer>([&](ui::GestureRecognizer& g) {
        // Indexed by the numeric value of the state, so the order of the names must match the
        // order of the State enumerators. A state added in the middle of that enum would shift the
        // names here.
        static const char* names[] = {"possible", "began", "changed", "ended", "cancelled", "failed"};
        // The cast holds because this handler is given to a pan recogniser and to nothing else.
        auto& p = static_cast<ui::PanGestureRecognizer&>(g);
        log.push_back(std::string(names[static_cast<int>(g.state())]) + " " +
                      std::to_string(static_cast<int>(p.translation().x)));
    });
    auto delegate = std::make_shared<Delegate>();
    delegate->log = &log;
    pan->delegate = delegate;
    view->addGestureRecognizer(pan);

    // Touching down asks shouldReceiveTouch, and the first move asks shouldBegin before it reports
    // began. Translations are totals since the touch went down, not steps: moves of 5 and then 30
    // report 30, not 35. The release takes only a velocity, so ended repeats the last translation,
    // and the 300 it passes replaces the 200 of the last move.
    ASSERT_TRUE(pan->touchDown({10, 10}));
    pan->move({5, 0}, {100, 0});
    pan->move({30, 0}, {200, 0});
    pan->release({300, 0});
    EXPECT_THAT(log, ElementsAre("shouldReceiveTouch", "shouldBegin", "began 5", "changed 30", "ended 30"));
    EXPECT_EQ(pan->velocity().x, 300);

    log.clear();
    // A refused begin fails the gesture for good: the second move asks nothing again, and the
    // handler is not run, since no "failed" entry appears in the log.
    delegate->allowBegin = false;
    ASSERT_TRUE(pan->touchDown({10, 10}));
    pan->move({5, 0});
    pan->move({9, 0});
    EXPECT_THAT(log, ElementsAre("shouldReceiveTouch", "shouldBegin"));
    EXPECT_EQ(pan->state(), ui::GestureRecognizer::State::failed);

    log.clear();
    // Beginning is allowed again so that the hidden view is the only reason left for a refusal.
    // The empty log shows that the delegate is not even asked.
    delegate->allowBegin = true;
    view->setHidden(true);
    EXPECT_FALSE(pan->touchDown({10, 10})); // a hidden view takes no touches
    EXPECT_TRUE(log.empty());
}

// Both the return value and the counter are checked, so a recogniser that refuses a gesture but
// still runs its handler would be caught. Of two swipes and two taps, one each is accepted.
TEST_F(Gestures, TapAndSwipeRecogniseOnlyWhatTheyAccept) {
    auto view = std::make_shared<ui::View>(ui::Rect{0, 0, 100, 100});
    int taps = 0, swipes = 0;
    auto tap = std::make_shared<ui::TapGestureRecognizer>([&](ui::GestureRecognizer&) { ++taps; });
    auto swipe = std::make_shared<ui::SwipeGestureRecognizer>([&](ui::GestureRecognizer&) { ++swipes; });
    swipe->direction = ui::swipeLeft;
    view->addGestureRecognizer(tap);
    view->addGestureRecognizer(swipe);
    EXPECT_TRUE(tap->tap({1, 1}));
    EXPECT_FALSE(swipe->swipe(ui::swipeRight));
    EXPECT_TRUE(swipe->swipe(ui::swipeLeft));
    // The location is left out of the next tap, so only the disabled flag can be the cause of its
    // refusal.
    tap->isEnabled = false;
    EXPECT_FALSE(tap->tap());
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(swipes, 1);
}

class Controls : public DispatchTestMode {
protected:
    // The first responder is reached through a static call and would otherwise carry over into the
    // next test. It resigns before the base fixture is torn down, so whatever resigning sets off
    // still runs in test mode.
    void TearDown() override {
        if (auto r = ui::View::currentFirstResponder()) r->resignFirstResponder();
        DispatchTestMode::TearDown();
    }
};

// Targets are objects with member functions, actions are plain callbacks; both kinds are
// registered per event. Typing five characters in one call counts as one editingChanged, which is
// why changes ends at 1.
TEST_F(Controls, ReturnKeyAndTouchUpInsideReachTheirTargets) {
    struct Screen {
        std::vector<std::string> log;
        void returned() { log.push_back("return"); }
        void tapped() { log.push_back("tap"); }
    };
    auto screen = std::make_shared<Screen>();
    auto field = std::make_shared<ui::TextField>();
    auto button = std::make_shared<ui::Button>();
    field->addTarget(screen, &Screen::returned, ui::editingDidEndOnExit);
    button->addTarget(screen, &Screen::tapped, ui::touchUpInside);
    int changes = 0;
    field->addAction(ui::editingChanged, [&](ui::Control&) { ++changes; });

    // Typing into a field that is not being edited makes it first responder, so no separate call
    // is needed to start editing.
    EXPECT_TRUE(field->type("mario"));
    EXPECT_TRUE(field->isFirstResponder());
    field->pressReturn();
    EXPECT_FALSE(field->isFirstResponder()); // something listened for the return key
    EXPECT_TRUE(button->tap());
    EXPECT_THAT(screen->log, ElementsAre("return", "tap"));
    EXPECT_EQ(changes, 1);

    // The button is enabled again before it is hidden, so each refusal has a single cause. The log
    // stays as it was after both.
    button->setEnabled(false);
    EXPECT_FALSE(button->tap());
    button->setEnabled(true);
    button->setHidden(true);
    EXPECT_FALSE(button->tap());
    EXPECT_THAT(screen->log, ElementsAre("return", "tap"));

    // A target that is gone is not called and keeps nothing alive.
    std::weak_ptr<Screen> weak = screen;
    // This drops the only strong reference the test holds. The expired weak pointer then proves
    // that neither the field nor the button keeps its target alive.
    screen.reset();
    EXPECT_TRUE(weak.expired());
    // The button was hidden above and would refuse the tap for that reason alone. The tap returns
    // true although no target is left: the result says that the button took the tap, not that
    // somebody heard it.
    button->setHidden(false);
    EXPECT_TRUE(button->tap());
}

TEST_F(Controls, TappingASegmentsTitleSelectsThatSegmentOnce) {
    auto root = std::make_shared<ui::View>(ui::Rect{0, 0, 390, 100});
    auto tabs = std::make_shared<ui::SegmentedControl>(std::vector<std::string>{"Stagioni", "Palmarès", "Altro"});
    tabs->setFrame({0, 0, 390, 35});
    tabs->setSelectedSegmentIndex(0);
    // The two-argument form disables segment 2 only; the control and its other segments keep
    // working.
    tabs->setEnabled(false, 2);
    std::vector<int> changes;
    // The action is added after the starting index is set, so the list holds only changes made by
    // taps.
    tabs->addAction(ui::valueChanged,
                    [&](ui::Control& c) { changes.push_back(static_cast<ui::SegmentedControl&>(c).selectedSegmentIndex()); });
    root->addSubview(tabs);
    ui::ScreenActions actions(root);

    // Starting from 0, the taps go to 1, to 1 again and back to 0. Only the first and the third
    // change the index, which gives the list 1, 0. The brackets are how the selected title is
    // written in a dump, and the lookup accepts that form too.
    EXPECT_TRUE(actions.tap("Palmarès")) << "the second segment, not the control's middle";
    EXPECT_EQ(tabs->selectedSegmentIndex(), 1);
    EXPECT_TRUE(actions.tap("[Palmarès]")) << "as the dump shows the selected one";
    EXPECT_TRUE(actions.tap("Stagioni"));
    EXPECT_THAT(changes, ElementsAre(1, 0)) << "a tap on the selected segment changes nothing";
    // The index is checked after the refusal as well, so a tap that reports false but still moves
    // the selection to 2 would fail.
    EXPECT_FALSE(actions.tap("Altro")) << "a disabled segment";
    EXPECT_EQ(tabs->selectedSegmentIndex(), 0);
}

TEST_F(Controls, AContainerWithInteractionOffKeepsTapsFromEveryControlInsideIt) {
    auto screen = std::make_shared<ui::View>(ui::Rect{0, 0, 320, 200});
    auto panel = std::make_shared<ui::View>(ui::Rect{0, 0, 320, 100});
    auto row = std::make_shared<ui::View>(ui::Rect{0, 0, 320, 50});
    auto send = std::make_shared<ui::Button>(ui::Rect{10, 10, 100, 30});
    send->accessibilityIdentifier = "panel.send";
    row->addSubview(send);
    panel->addSubview(row);
    screen->addSubview(panel);
    int taps = 0;
    send->addAction(ui::touchUpInside, [&](ui::Control&) { ++taps; });
    ui::ScreenActions actions(screen);

    // One row for each level of the tree, from the button up to the root, plus a row with nothing
    // turned off to show that the taps work at all.
    struct Case {
        const char* name;
        std::shared_ptr<ui::View> off; // the view whose interaction is turned off, or none
        bool taps;
    };
    for (const Case& c : {Case{"all on", nullptr, true}, Case{"the button", send, false}, Case{"its row", row, false},
                          Case{"the panel above", panel, false}, Case{"the screen", screen, false}}) {
        // Turned on again at the end of the loop body, so every case starts with the whole tree
        // taking touches. Without that, the later cases would pass because of an earlier one.
        if (c.off) c.off->setUserInteractionEnabled(false);
        taps = 0;
        EXPECT_EQ(send->tap(), c.taps) << c.name;
        // The result of a tap by name is an object that also carries an error text, so it is
        // turned into a bool before it is compared.
        EXPECT_EQ(bool(actions.tap("panel.send")), c.taps) << c.name;
        // Each case taps twice, once on the button and once by identifier, so an accepted case
        // counts 2 and a refused one 0.
        EXPECT_EQ(taps, c.taps ? 2 : 0) << c.name;
        if (c.off) c.off->setUserInteractionEnabled(true);
    }
}

// A control that only shows its row's state (interaction off on itself) lets a
// tap by its name through to the recogniser of what holds it, as a finger on
// it would; with the holder taking no touches either, the tap is refused.
TEST_F(Controls, ATapOnAControlTakingNoTouchesGoesToWhatHoldsIt) {
    auto screen = std::make_shared<ui::View>(ui::Rect{0, 0, 320, 200});
    auto row = std::make_shared<ui::View>(ui::Rect{0, 0, 320, 56});
    // The frame of mark lies wholly inside the row, so wherever the tap lands on the mark it is
    // also on the row, whose recogniser can take it.
    auto mark = std::make_shared<ui::Button>(ui::Rect{16, 16, 24, 24});
    mark->accessibilityIdentifier = "row.mark";
    mark->setUserInteractionEnabled(false);
    int markTaps = 0, rowTaps = 0;
    mark->addAction(ui::touchUpInside, [&](ui::Control&) { ++markTaps; });
    row->addGestureRecognizer(std::make_shared<ui::TapGestureRecognizer>([&](ui::GestureRecognizer&) { ++rowTaps; }));
    row->addSubview(mark);
    screen->addSubview(row);
    ui::ScreenActions actions(screen);

    EXPECT_TRUE(actions.tap("row.mark"));
    EXPECT_EQ(rowTaps, 1) << "the row took the tap";
    EXPECT_EQ(markTaps, 0) << "the mark takes no touches";
    // With the mark and the row both off, only the plain screen view is left under the point. It
    // has no recogniser, so the tap is refused with an error rather than reported as done.
    row->setUserInteractionEnabled(false);
    const auto refused = actions.tap("row.mark");
    EXPECT_FALSE(refused);
    EXPECT_THAT(refused.error, testing::HasSubstr("cannot be tapped now"));
    EXPECT_EQ(rowTaps, 1);
}

TEST_F(Controls, DelegateCanRefuseChangesAndReturn) {
    struct LimitDelegate : ui::TextFieldDelegate {
        int returns = 0;
        // Computes the length the text would have after the edit and allows up to 4. Typing "abc"
        // gives 0 - 0 + 3 = 3 and passes, "de" gives 3 - 0 + 2 = 5 and is refused whole, and
        // deleting one character gives 3 - 1 + 0 = 2. The range must lie within the text for the
        // subtraction to hold.
        bool shouldChangeCharacters(ui::TextField& f, ui::TextRange r, const std::string& s) override {
            return f.text().size() - r.length + s.size() <= 4;
        }
        // Answering false stops what the return key would do next: editingDidEndOnExit is not sent
        // and the field stays first responder, even though an action is registered for that event.
        bool textFieldShouldReturn(ui::TextField&) override {
            ++returns;
            return false;
        }
    };
    auto d = std::make_shared<LimitDelegate>();
    auto field = std::make_shared<ui::TextField>();
    field->delegate = d;
    int exits = 0;
    field->addAction(ui::editingDidEndOnExit, [&](ui::Control&) { ++exits; });
    EXPECT_TRUE(field->type("abc"));
    EXPECT_FALSE(field->type("de"));
    EXPECT_EQ(field->text(), "abc");
    EXPECT_TRUE(field->deleteBackward());
    EXPECT_EQ(field->text(), "ab");
    field->pressReturn();
    EXPECT_EQ(d->returns, 1);
    EXPECT_EQ(exits, 0);
    EXPECT_TRUE(field->isFirstResponder());
}

TEST_F(Controls, TheEditMenuCaretAndSelectionFollowTheFieldsAnswers) {
    // The menu offers paste only when there is something to paste, so the pasteboard is filled
    // first and emptied further down for the opposite case.
    ui::Pasteboard::general().setItems({{{ui::Pasteboard::plainTextType, std::string("copiato")}}});
    using A = ui::EditAction;
    auto field = std::make_shared<ui::TextField>(ui::Rect{0, 0, 200, 30});
    EXPECT_FALSE(field->shownCaret()) << "no caret before editing";
    ASSERT_TRUE(field->type("ciao"));
    ASSERT_TRUE(field->shownCaret());
    EXPECT_EQ(field->selectedRange(), (ui::TextRange{4, 0})) << "the caret after the typed text";
    EXPECT_TRUE(field->shownSelection().empty());
    EXPECT_TRUE(field->shownEditMenu().empty());

    // A long press on a field with text selects all of it: position 0, length 4.
    ASSERT_TRUE(field->longPress());
    EXPECT_EQ(field->selectedRange(), (ui::TextRange{0, 4}));
    EXPECT_EQ(field->shownSelection().size(), 1u);
    EXPECT_FALSE(field->shownCaret()) << "a selection hides the caret";
    EXPECT_THAT(field->shownEditMenu(), ElementsAre(A::cut, A::copy, A::paste));
    // Typing adds to the end even though the whole text was selected by the long press, so the
    // result is "ciao!" and the caret moves to 5. Pasting differs: it replaces the selection.
    ASSERT_TRUE(field->type("!"));
    EXPECT_TRUE(field->shownEditMenu().empty()) << "typing closes the menu";
    EXPECT_EQ(field->text(), "ciao!");
    EXPECT_EQ(field->selectedRange(), (ui::TextRange{5, 0}));

    // The pasteboard still holds a text, so paste stays in the menu while cut and copy drop out.
    field->isSecureTextEntry = true;
    ASSERT_TRUE(field->longPress());
    EXPECT_THAT(field->shownEditMenu(), ElementsAre(A::paste)) << "secure text is never cut or copied";
    field->resignFirstResponder();
    EXPECT_TRUE(field->shownEditMenu().empty());
    EXPECT_TRUE(field->shownSelection().empty());

    // With both the pasteboard and the field empty, no action applies and there is nothing to
    // select. The long press is still accepted, and it starts editing, which is why the caret
    // shows.
    ui::Pasteboard::general().setItems({});
    auto empty = std::make_shared<ui::TextField>(ui::Rect{0, 0, 200, 30});
    ASSERT_TRUE(empty->longPress());
    EXPECT_TRUE(empty->shownEditMenu().empty()) << "nothing to cut, copy, paste or select";
    EXPECT_TRUE(empty->shownCaret());

    // A field of its own answers decides what shows.
    struct NoChrome : ui::TextField {
        using ui::TextField::TextField;
        // These overrides show that what is displayed goes through the virtual calls. Cut is
        // refused here although the text is selected, and an empty rectangle or an empty list
        // means that no caret or no selection is drawn, even while the field is being edited.
        bool canPerformAction(ui::EditAction action) const override { return action == ui::EditAction::copy; }
        ui::Rect caretRect(std::size_t) const override { return {}; }
        std::vector<ui::Rect> selectionRects(ui::TextRange) const override { return {}; }
    };
    auto own = std::make_shared<NoChrome>(ui::Rect{0, 0, 200, 30});
    ASSERT_TRUE(own->type("testo"));
    EXPECT_FALSE(own->shownCaret());
    ASSERT_TRUE(own->longPress());
    EXPECT_TRUE(own->shownSelection().empty());
    EXPECT_THAT(own->shownEditMenu(), ElementsAre(A::copy));

    own->setEnabled(false);
    own->resignFirstResponder();
    EXPECT_FALSE(own->longPress()) << "a disabled field takes no long press";
}

TEST_F(Controls, PasteDeleteAtTheCaretAndAbsentTextGoThroughTheDelegate) {
    // Records what the field asks and lets every change through.
    struct Asked : ui::TextFieldDelegate {
        std::vector<std::pair<ui::TextRange, std::string>> log;
        int ended = 0;
        // Keeps the range and the replacement of each question, so the tests below can check what
        // the field was about to change and not just the result.
        bool shouldChangeCharacters(ui::TextField&, ui::TextRange r, const std::string& s) override {
            log.emplace_back(r, s);
            return true;
        }
        void textFieldDidEndEditing(ui::TextField&) override { ++ended; }
    };
    auto d = std::make_shared<Asked>();
    auto field = std::make_shared<ui::TextField>(ui::Rect{0, 0, 200, 30});
    field->delegate = d;

    EXPECT_EQ(field->optionalText(), "") << "a new field holds an empty text";
    // An absent text and an empty one are told apart only by optionalText; text() gives "" for
    // both.
    field->setText(std::nullopt);
    EXPECT_EQ(field->optionalText(), std::nullopt);
    EXPECT_EQ(field->text(), "");
    field->setText("");
    EXPECT_EQ(field->optionalText(), "") << "empty is not absent";

    ui::Pasteboard::general().setItems({});
    EXPECT_FALSE(field->paste()) << "nothing to paste";
    ui::Pasteboard::general().setString("12a3");
    // The text is made absent again to show that pasting works on it as on an empty one. The log
    // then holds a single entry, {0, 0} with "12a3": neither setText nor the refused paste above
    // asked the delegate.
    field->setText(std::nullopt);
    ASSERT_TRUE(field->paste());
    EXPECT_EQ(field->optionalText(), "12a3") << "typing gives the field a text again";
    ASSERT_EQ(d->log.size(), 1u);
    EXPECT_EQ(d->log[0], (std::pair<ui::TextRange, std::string>{{0, 0}, "12a3"}));

    // The delete key works at the caret, or on the selection.
    field->select({2, 0});
    // With the caret at 2 in "12a3", the delegate is asked about the one character before it,
    // range {1, 1} replaced by nothing, which leaves "1a3".
    ASSERT_TRUE(field->deleteBackward());
    EXPECT_EQ(field->text(), "1a3");
    EXPECT_EQ(d->log.back(), (std::pair<ui::TextRange, std::string>{{1, 1}, ""}));
    // The text has 3 characters, so a length of 5 from position 1 is cut to 2. Deleting then
    // removes the whole selection "a3" in one step.
    field->select({1, 5});
    EXPECT_EQ(field->selectedRange(), (ui::TextRange{1, 2})) << "clamped to the text";
    ASSERT_TRUE(field->deleteBackward());
    EXPECT_EQ(field->text(), "1");
    field->select({0, 0});
    EXPECT_FALSE(field->deleteBackward()) << "nothing before the caret";

    // Pasting over a selection replaces it.
    field->setText("ciao");
    field->select({1, 2});
    // The selected "ia" in "ciao" gives way to the "12a3" still on the pasteboard: "c" + "12a3" +
    // "o".
    ASSERT_TRUE(field->paste());
    EXPECT_EQ(field->text(), "c12a3o");

    // The keyboard's accessory toolbar: its button ends editing.
    auto toolbar = std::make_shared<ui::Toolbar>(ui::Rect{0, 0, 320, 44});
    // The handler belongs to an item of the toolbar that is handed to this field. Capturing the
    // field strongly could form a ring of owners that is never released, so it captures a weak
    // pointer and locks it when tapped.
    std::weak_ptr<ui::TextField> weak = field;
    toolbar->items = {std::make_shared<ui::BarButtonItem>(ui::BarButtonItem::SystemItem::flexibleSpace, nullptr),
                      std::make_shared<ui::BarButtonItem>("Fine", ui::BarButtonItem::Style::plain, [weak](ui::BarButtonItem&) {
                          if (auto f = weak.lock()) f->endEditing(true);
                      })};
    field->inputAccessoryView = toolbar;
    // The edits above have already put the field into editing; without that, the button would have
    // nothing to end and the count of 1 below would not be reached.
    ASSERT_TRUE(field->isFirstResponder());
    EXPECT_FALSE(toolbar->tapItem("Annulla")) << "no such item";
    EXPECT_TRUE(toolbar->tapItem("Fine"));
    EXPECT_FALSE(field->isFirstResponder());
    EXPECT_EQ(d->ended, 1);
    toolbar->items.back()->isEnabled = false;
    EXPECT_FALSE(toolbar->tapItem("Fine"));

    // The pasteboard still has its text, so the refusal can only come from the disabled field.
    field->setEnabled(false);
    EXPECT_FALSE(field->paste()) << "a disabled field takes no paste";
}

// A title set without a state belongs to the normal state. The current title, and the label with
// it, follow the state at once. No title is ever set for the disabled state, so asking for it
// gives the normal one, even while the button is also selected.
TEST_F(Controls, ButtonTitlesFallBackToNormalState) {
    auto b = std::make_shared<ui::Button>();
    b->setTitle("Accedi");
    b->setTitle("Scelto", ui::controlStateSelected);
    EXPECT_EQ(b->currentTitle(), "Accedi");
    b->setSelected(true);
    EXPECT_EQ(b->currentTitle(), "Scelto");
    EXPECT_EQ(b->titleLabel()->text(), "Scelto");
    b->setEnabled(false);
    EXPECT_EQ(b->title(ui::controlStateDisabled), "Accedi");
}

TEST(ViewTree, HitTestHonoursPointInsideHiddenAndInteraction) {
    struct Round : ui::View {
        using View::View;
        // The point is in the view's own coordinates, so this accepts a 10 by 10 corner of a frame
        // that is 50 by 50.
        bool pointInside(ui::Point p) const override { return p.x < 10 && p.y < 10; }
    };
    auto root = std::make_shared<ui::View>(ui::Rect{0, 0, 100, 100});
    auto round = std::make_shared<Round>(ui::Rect{20, 20, 50, 50});
    auto child = std::make_shared<ui::View>(ui::Rect{0, 0, 5, 5});
    root->addSubview(round);
    round->addSubview(child);
    // The round view starts at {20, 20}, so {22, 22} is {2, 2} inside it and falls in the 5 by 5
    // child. {27, 27} becomes {7, 7}, past the child but within the corner. {50, 50} becomes {30,
    // 30}, inside the frame yet outside the corner, so root takes it.
    EXPECT_EQ(root->hitTest({22, 22}), child);
    EXPECT_EQ(root->hitTest({27, 27}), round);
    EXPECT_EQ(root->hitTest({50, 50}), root); // outside the round view's own test
    // Each step removes one candidate, and the touch falls to the next view behind: first from the
    // child to its parent, then to root.
    child->setUserInteractionEnabled(false);
    EXPECT_EQ(root->hitTest({22, 22}), round);
    round->setHidden(true);
    EXPECT_EQ(root->hitTest({22, 22}), root);
    // Conversion only adds up the origins, {1, 1} + {0, 0} + {20, 20}, and is not affected by the
    // parent being hidden.
    EXPECT_EQ(child->convert({1, 1}, root.get()), (ui::Point{21, 21}));
}

TEST(ViewTree, TheSiblingDrawnOnTopByItsZPositionTakesTheTouch) {
    auto root = std::make_shared<ui::View>(ui::Rect{0, 0, 100, 100});
    auto button = std::make_shared<ui::View>(ui::Rect{10, 10, 40, 40});
    auto picture = std::make_shared<ui::View>(ui::Rect{0, 0, 100, 100}); // added later, drawn under
    root->addSubview(button);
    root->addSubview(picture);
    // Both views contain {20, 20}; with no position set, the one added last wins. The point {80,
    // 80} used below lies in picture alone and must not be lost to the higher button.
    EXPECT_EQ(root->hitTest({20, 20}), picture);
    button->layer().zPosition = 2;
    picture->layer().zPosition = 1;
    EXPECT_EQ(root->hitTest({20, 20}), button);
    EXPECT_EQ(root->hitTest({80, 80}), picture);
    // Equal positions keep the order they were added in.
    button->layer().zPosition = 1;
    EXPECT_EQ(root->hitTest({20, 20}), picture);
}

TEST(ViewTree, SubviewsInsertAtIndexAndReleaseWithTheirSuperview) {
    auto root = std::make_shared<ui::View>();
    auto a = std::make_shared<ui::View>();
    auto b = std::make_shared<ui::View>();
    auto c = std::make_shared<ui::View>();
    root->addSubview(a);
    root->addSubview(b);
    root->insertSubview(c, 1);
    EXPECT_THAT(root->subviews(), ElementsAre(a, c, b));
    // The last subview is the front one, so bringing a to the front moves it to the end of the
    // list.
    root->bringSubviewToFront(a);
    EXPECT_THAT(root->subviews(), ElementsAre(c, b, a));
    std::weak_ptr<ui::View> weakC = c;
    // The superview owns its subviews: c lives on after the local pointer is gone and dies with
    // root. The test still holds a, whose superview must then read as null rather than point to a
    // destroyed view.
    c.reset();
    EXPECT_FALSE(weakC.expired());
    root.reset();
    EXPECT_TRUE(weakC.expired());
    EXPECT_EQ(a->superview(), nullptr);
}

TEST(ViewTree, DumpShowsTypeIdentifierFrameTextsAndFlags) {
    auto root = std::make_shared<ui::View>(ui::Rect{0, 0, 390, 844});
    auto title = std::make_shared<ui::Label>(ui::Rect{16, 60, 200, 21});
    title->accessibilityIdentifier = "title";
    title->setText("Accedi");
    auto field = std::make_shared<ui::TextField>(ui::Rect{16, 100, 358, 44});
    field->accessibilityIdentifier = "password";
    field->setPlaceholder("Password");
    field->isSecureTextEntry = true;
    auto button = std::make_shared<ui::Button>(ui::Rect{16, 160, 358, 44});
    button->setTitle("Entra");
    button->setEnabled(false);
    auto hint = std::make_shared<ui::Label>(ui::Rect{0, 0, 10, 10});
    hint->setText("nascosto");
    hint->setHidden(true);
    root->addSubview(title);
    root->addSubview(field);
    root->addSubview(button);
    root->addSubview(hint);
    // Each level is indented by two spaces. The identifier appears only when one is set, a
    // placeholder stands in parentheses while the field has no text, and flags come last in
    // brackets.
    EXPECT_EQ(ui::dumpViewTree(*root),
              "View (0 0; 390 844)\n"
              "  Label #title (16 60; 200 21) \"Accedi\"\n"
              "  TextField #password (16 100; 358 44) \"(Password)\"\n"
              "  Button (16 160; 358 44) \"Entra\" [disabled]\n"
              "  Label (0 0; 10 10) \"nascosto\" [hidden]\n");
    field->type("abc");
    // Secure text is masked with one star for each of the three characters typed, so a dump does
    // not reveal a password.
    EXPECT_THAT(ui::dumpViewTree(*field), testing::HasSubstr("\"***\""));
    // This test has no fixture to clean up after it, so it has to give up the first responder that
    // typing made of the field.
    field->resignFirstResponder();
}

} // namespace

// A text field's right view, while its mode shows it, is on screen at the
// field's trailing edge and takes a finger's tap; hidden by its mode it leaves.
TEST(TextFieldSideViews, TheRightViewShowsAtTheTrailingEdgeAndTakesTaps) {
    auto root = std::make_shared<ui::View>(ui::Rect{0, 0, 320, 100});
    auto field = std::make_shared<ui::TextField>(ui::Rect{10, 10, 200, 30});
    root->addSubview(field);
    int tapped = 0;
    auto info = std::make_shared<ui::Button>(ui::Rect{0, 0, 23, 19});
    info->accessibilityIdentifier = "field.info";
    info->addAction(ui::touchUpInside, [&](ui::Control&) { ++tapped; });
    field->rightView = info;
    field->rightViewMode = ui::TextFieldViewMode::always;
    // Setting the view and its mode does not place it by itself here; the layout pass puts it into
    // the field. Until then a search of the tree by identifier could not find it.
    root->layoutIfNeeded();
    EXPECT_EQ(info->superview(), field);
    // In the field's own coordinates: x is 200 - 23 = 177, and y centres the view at (30 - 19) / 2
    // = 5.5. The field's origin of {10, 10} plays no part.
    EXPECT_EQ(info->frame(), (ui::Rect{177, 5.5, 23, 19}));
    EXPECT_TRUE(ui::ScreenActions(root).tap("field.info"));
    EXPECT_EQ(tapped, 1);

    field->rightViewMode = ui::TextFieldViewMode::whileEditing;
    // Layout is asked for explicitly after the mode changes, so that the next pass looks at the
    // side view again.
    field->setNeedsLayout();
    root->layoutIfNeeded();
    EXPECT_EQ(info->superview(), nullptr) << "not editing: not shown";
}
