// The console that stands in for the touch screen, on a window with a stack:
// each command acts through the toolkit's finding and acting and answers the
// top screen's tree; a bad command or a missing target answers one error line
// and changes nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Foundation/TimeZone.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Console.hpp"
#include "Platform/UI/DatePicker.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/NavigationItem.hpp"
#include "Platform/UI/ScreenActions.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/SearchBar.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/TableViewCell.hpp"
#include "Platform/UI/TextField.hpp"
#include "Platform/UI/TextView.hpp"
#include "Platform/UI/Toolbar.hpp"
#include "Platform/UI/TouchInput.hpp"
#include "Platform/UI/ViewController.hpp"
#include "Platform/UI/Window.hpp"
#include "support/ui/PushedScreenTest.hpp"

namespace {

// A form with a text field, two buttons, a list and a bar button. Its two counters tell a test
// whether a command really reached a control, apart from what the reply says.
class ConsoleScreen : public ui::ViewController {
public:
    std::string className() const override { return "ConsoleScreen"; }
    void loadView() override {
        auto root = std::make_shared<ui::View>(ui::Rect{0, 0, 390, 844});
        auto field = std::make_shared<ui::TextField>();
        field->setFrame({16, 100, 300, 40});
        field->accessibilityIdentifier = "Form.name";
        root->addSubview(field);
        auto next = std::make_shared<ui::Button>(ui::Rect{16, 160, 300, 44});
        next->accessibilityIdentifier = "Form.next";
        next->setTitle("Avanti");
        next->addAction(ui::touchUpInside, [this](ui::Control&) { ++taps; });
        root->addSubview(next);
        auto help = std::make_shared<ui::Button>(ui::Rect{16, 530, 300, 44});
        help->setTitle("Assistenza");
        help->addAction(ui::touchUpInside, [](ui::Control&) {
            ui::Application::shared().open(*fnd::URL::fromString("https://example.org/assistenza?lega=7"));
        });
        root->addSubview(help);
        // The list spans 220 to 520 and the help button starts at 530, just under it. The test of
        // half hidden targets relies on that closeness, so moving either one changes what it
        // proves.
        auto scroll = std::make_shared<ui::ScrollView>(ui::Rect{0, 220, 390, 300});
        scroll->accessibilityIdentifier = "Form.scroll";
        // In a frame 300 high this content can scroll by at most 1000 - 300 = 700 points.
        scroll->setContentSize({390, 1000});
        root->addSubview(scroll);
        setView(root);
        // The bar button sits in the navigation bar, outside the view built here, so a tap on it
        // shows that the console searches the whole window.
        navigationItem().setRightBarButtonItem(std::make_shared<ui::BarButtonItem>(
            std::optional<std::string>("Salva"), ui::BarButtonItem::Style::plain, [this](ui::BarButtonItem&) { ++saves; }));
    }
    int taps = 0;
    int saves = 0;
};

class ConsoleTest : public drovo::test::PushedScreenTest<ConsoleScreen> {
protected:
    // Builds a console from three functions: the window to act on, how to let things settle, and
    // how to wait. Settling moves the test clock by a second, enough for the transitions in these
    // tests, and waiting adds up the seconds asked, so no test really sleeps.
    ui::Console console() {
        return ui::Console(
            {[this] { return window; }, [] { dispatch::TestMode::advance(1); }, [this](double seconds) { waited += seconds; }});
    }
    double waited = 0;
};

TEST_F(ConsoleTest, CommandsActAndAnswerTheTopScreensTree) {
    auto c = console();
    auto reply = c.execute("type Form.name Mario Rossi");
    ASSERT_TRUE(reply.ok) << reply.text;
    // rfind with position 0 matches at the very start or not at all, which makes it a test for a
    // prefix. The same form is used on the replies below.
    EXPECT_EQ(reply.text.rfind("screen: ConsoleScreen\n", 0), 0u) << reply.text;
    EXPECT_NE(reply.text.find("\"Mario Rossi\""), std::string::npos) << reply.text;
    // A field typed into again after its clear button holds only the new text.
    ASSERT_TRUE(c.execute("clear Form.name").ok);
    reply = c.execute("type Form.name Anna");
    EXPECT_NE(reply.text.find("\"Anna\""), std::string::npos) << reply.text;
    EXPECT_EQ(reply.text.find("Mario"), std::string::npos) << reply.text;
    EXPECT_FALSE(c.execute("clear Form.next").ok) << "only a text field has a clear button";

    EXPECT_TRUE(c.execute("tap Avanti").ok) << "by the text it shows";
    EXPECT_TRUE(c.execute("tap Form.next").ok) << "by identifier";
    // One tap named the button by its title and one by its identifier; the count of 2 shows that
    // both found the same control.
    EXPECT_EQ(screen->taps, 2);
    EXPECT_TRUE(c.execute("tap Salva").ok) << "a bar button item";
    EXPECT_EQ(screen->saves, 1);

    EXPECT_TRUE(c.execute("scroll Form.scroll 250").ok);
    auto scroll = std::dynamic_pointer_cast<ui::ScrollView>(ui::ScreenActions(window).find("Form.scroll"));
    EXPECT_EQ(scroll->contentOffset().y, 250);
    EXPECT_TRUE(c.execute("scroll Form.scroll 5000").ok);
    EXPECT_EQ(scroll->contentOffset().y, 700) << "kept inside the content";
    // A bottom inset (the room of a button floating over the list) is reached too.
    scroll->contentInset.bottom = 80;
    EXPECT_TRUE(c.execute("scroll Form.scroll 5000").ok);
    // The inset of 80 is added to the 700 found above. The comparison is loose because other
    // insets may add to the limit, and the next line pins the offset to the limit the view itself
    // reports.
    EXPECT_GE(scroll->contentOffset().y, 780);
    EXPECT_EQ(scroll->contentOffset().y, scroll->maximumContentOffset().y);

    EXPECT_TRUE(c.execute("wait 2.5").ok);
    EXPECT_EQ(waited, 2.5);
    EXPECT_TRUE(c.execute("quit").quit);
}

// An amount field whose delegate writes the digits itself and refuses the
// change, with a keyboard bar whose "Fatto" ends the editing.
class AmountDelegate : public ui::TextFieldDelegate {
public:
    // Returning false tells the field not to apply the typed text, so what it holds afterwards is
    // what was written here. With "12" in the field, typing "x" filters back to "12", and nothing
    // has changed.
    bool shouldChangeCharacters(ui::TextField& field, ui::TextRange, const std::string& typed) override {
        std::string digits;
        for (char c : field.text() + typed)
            if (c >= '0' && c <= '9') digits += c;
        field.setText(digits);
        return false;
    }
    void textFieldDidEndEditing(ui::TextField& field) override { ended = field.text(); }
    std::string ended;
};

TEST_F(ConsoleTest, TypingTheDelegateWritesItselfCountsAndTheKeyboardBarEndsTheEditing) {
    auto amount = std::make_shared<ui::TextField>();
    amount->setFrame({16, 600, 100, 40});
    amount->accessibilityIdentifier = "Form.amount";
    // The text starts as something other than digits, so the first typing is seen to replace it:
    // "-" and "12a" together filter to "12".
    amount->setText("-");
    auto delegate = std::make_shared<AmountDelegate>();
    amount->delegate = delegate;
    auto bar = std::make_shared<ui::Toolbar>(ui::Rect{0, 0, 390, 44});
    // The action takes a plain pointer to the field, so the bar that the field carries does not in
    // turn own the field.
    bar->items = {std::make_shared<ui::BarButtonItem>(std::optional<std::string>("Fatto"), ui::BarButtonItem::Style::plain,
                                                      [field = amount.get()](ui::BarButtonItem&) { field->endEditing(true); })};
    amount->inputAccessoryView = bar;
    screen->view()->addSubview(amount);

    auto c = console();
    // The bar belongs to the keyboard, so its button can be found only while the field is being
    // edited. The same command succeeds after the typing and fails again once the editing has
    // ended.
    EXPECT_FALSE(c.execute("tap Fatto").ok) << "no keyboard bar before any editing";
    auto reply = c.execute("type Form.amount 12a");
    ASSERT_TRUE(reply.ok) << reply.text;
    EXPECT_EQ(amount->text(), "12");
    // The delegate refused the earlier typing too, yet that command succeeded because the text had
    // changed. The console thus judges by the result and not by the delegate's answer alone.
    EXPECT_FALSE(c.execute("type Form.amount x").ok) << "a refusal that changes nothing is one";
    EXPECT_TRUE(amount->isFirstResponder());
    ASSERT_TRUE(c.execute("tap Fatto").ok);
    EXPECT_FALSE(amount->isFirstResponder());
    EXPECT_EQ(delegate->ended, "12");
    EXPECT_FALSE(c.execute("tap Fatto").ok) << "the bar left with the keyboard";
}

// A login's return key: from the name to the password, then it logs in.
TEST_F(ConsoleTest, ReturnPressesTheKeyboardsReturnKeyInTheFieldBeingEdited) {
    auto password = std::make_shared<ui::TextField>();
    password->setFrame({16, 600, 300, 40});
    password->accessibilityIdentifier = "Form.password";
    password->isSecureTextEntry = true;
    screen->view()->addSubview(password);
    auto name = std::dynamic_pointer_cast<ui::TextField>(ui::ScreenActions(window).find("Form.name"));
    ASSERT_TRUE(name);
    // The listener moves the editing on to the next field while the return key is still being
    // handled; the console has to leave that choice standing and not take the focus away
    // afterwards.
    name->addAction(ui::editingDidEndOnExit, [&](ui::Control&) { password->becomeFirstResponder(); });
    int logins = 0;
    password->addAction(ui::editingDidEndOnExit, [&](ui::Control&) { ++logins; });

    auto c = console();
    // Return acts on the field being edited, so naming a field that is not yet in use is refused.
    // Typing into it first is what starts the editing.
    auto refused = c.execute("return Form.name");
    EXPECT_FALSE(refused.ok) << "not being edited";
    EXPECT_NE(refused.text.find("not being edited"), std::string::npos) << refused.text;
    EXPECT_FALSE(c.execute("return Form.next").ok) << "a button has no return key";
    EXPECT_FALSE(c.execute("return").ok);
    ASSERT_TRUE(c.execute("type Form.name demo").ok);
    ASSERT_TRUE(c.execute("return Form.name").ok);
    EXPECT_TRUE(password->isFirstResponder()) << "the name's return goes on to the password";
    ASSERT_TRUE(c.execute("type Form.password demo1234").ok);
    ASSERT_TRUE(c.execute("return Form.password").ok);
    EXPECT_EQ(logins, 1);
    EXPECT_FALSE(password->isFirstResponder()) << "the field its listener heard resigns";
}

TEST_F(ConsoleTest, ADatePickerTakesTheTypedDateInTheDevicesZoneAsAPersonPicksIt) {
    // The zone is shared by the whole process, so it is put back at the end; otherwise later tests
    // would read their dates in Rome's time.
    fnd::TimeZone::setCurrent(fnd::TimeZone::named("Europe/Rome"));
    auto picker = std::make_shared<ui::DatePicker>(ui::Rect{16, 650, 200, 40});
    picker->accessibilityIdentifier = "Form.day";
    // 2027-01-05 09:00 UTC and 2027-03-01 00:00 UTC: the picker's range.
    picker->minimumDate = fnd::Date::fromTimeIntervalSince1970(1799139600);
    picker->maximumDate = fnd::Date::fromTimeIntervalSince1970(1803859200);
    // Starting on the lower bound gives a known text for the first dump: 09:00 UTC is 10:00 in
    // Rome in January.
    picker->setDate(*picker->minimumDate);
    std::vector<std::string> events;
    picker->addAction(ui::editingDidBegin, [&](ui::Control&) { events.push_back("begin"); });
    picker->addAction(ui::valueChanged, [&](ui::Control&) { events.push_back("changed"); });
    picker->addAction(ui::editingDidEnd, [&](ui::Control& c) {
        // The date is read inside the listener, not after the command, so the logged number proves
        // that the new date was already in place when the editing ended.
        const auto seconds = static_cast<long long>(static_cast<ui::DatePicker&>(c).date().timeIntervalSince1970());
        events.push_back("end " + std::to_string(seconds));
    });
    screen->view()->addSubview(picker);

    auto c = console();
    EXPECT_NE(c.execute("dump").text.find("\"2027-01-05 10:00\""), std::string::npos) << "shown in Rome's time";
    auto reply = c.execute("type Form.day 2027-01-20 18:30");
    ASSERT_TRUE(reply.ok) << reply.text;
    // 18:30 in Rome is 17:30 UTC; the date is read when the editor closes.
    EXPECT_EQ(picker->date(), fnd::Date::fromTimeIntervalSince1970(1800466200));
    EXPECT_EQ(events, (std::vector<std::string>{"begin", "changed", "end 1800466200"}));
    EXPECT_NE(reply.text.find("\"2027-01-20 18:30\""), std::string::npos) << reply.text;
    // Midnight of 1 February in Rome is 23:00 UTC on 31 January, which is the number expected
    // below.
    ASSERT_TRUE(c.execute("type Form.day 2027-02-01").ok) << "a day alone is its midnight";
    EXPECT_EQ(picker->date(), fnd::Date::fromTimeIntervalSince1970(1801436400));

    // The events of the accepted dates are dropped here, so the list stays empty only if no
    // refused line makes the picker send one.
    events.clear();
    // Two of the lines are not in the accepted form. The other two miss the range by a minute: it
    // opens at 10:00 in Rome, so 09:59 is too early, and it closes at 00:00 UTC, which is 01:00
    // there, so 01:01 is too late.
    for (const char* line : {"type Form.day 20/01/2027", "type Form.day 2027-01-05 09:59", "type Form.day 2027-03-01 01:01",
                             "type Form.day tomorrow"}) {
        auto refused = c.execute(line);
        EXPECT_FALSE(refused.ok) << line;
        // The first line break being the last character means that there is exactly one, so the
        // reply is a single finished line.
        EXPECT_EQ(refused.text.find('\n'), refused.text.size() - 1) << "one line: " << refused.text;
    }
    EXPECT_EQ(picker->date(), fnd::Date::fromTimeIntervalSince1970(1801436400)) << "a refused date changes nothing";
    EXPECT_TRUE(events.empty()) << "nor touches the picker";
    fnd::TimeZone::setCurrent(std::nullopt);
}

TEST_F(ConsoleTest, ATapGoesToTheInnermostTakerAsUnderAFinger) {
    // A control whose items take taps with recognisers of their own (a segmented bar).
    auto bar = std::make_shared<ui::Button>(ui::Rect{16, 700, 300, 48});
    int barTaps = 0;
    bar->addAction(ui::touchUpInside, [&](ui::Control&) { ++barTaps; });
    std::vector<int> itemTaps;
    // The two items fill the bar from edge to edge, 150 points each, so a tap on the bar's own
    // surface is not possible without passing through one of them.
    for (int i = 0; i < 2; ++i) {
        auto item = std::make_shared<ui::View>(ui::Rect{150.0 * i, 0, 150, 48});
        item->accessibilityIdentifier = "Bar.item" + std::to_string(i);
        // The label has no recogniser, so a tap on its text must be passed up to the item around
        // it.
        auto label = std::make_shared<ui::Label>(ui::Rect{8, 12, 100, 24});
        label->setText(i == 0 ? "Primo" : "Secondo");
        item->addSubview(label);
        // The index is copied into the closure because the loop variable is gone by the time of
        // the tap, while the list it is added to is shared.
        item->addGestureRecognizer(
            std::make_shared<ui::TapGestureRecognizer>([&itemTaps, i](ui::GestureRecognizer&) { itemTaps.push_back(i); }));
        bar->addSubview(item);
    }
    screen->view()->addSubview(bar);
    // A control that takes its taps with a recogniser of its own (a card).
    auto card = std::make_shared<ui::Control>(ui::Rect{16, 600, 136, 80});
    card->accessibilityIdentifier = "Card";
    auto cardLabel = std::make_shared<ui::Label>(ui::Rect{8, 8, 120, 24});
    cardLabel->setText("Seleziona");
    card->addSubview(cardLabel);
    int cardTaps = 0;
    // The card has no action for a touch, only this recogniser. The console therefore must not
    // give up on a control just because it has no listener of the usual kind.
    card->addGestureRecognizer(std::make_shared<ui::TapGestureRecognizer>([&cardTaps](ui::GestureRecognizer&) { ++cardTaps; }));
    screen->view()->addSubview(card);

    auto c = console();
    ASSERT_TRUE(c.execute("tap Bar.item1").ok);
    ASSERT_TRUE(c.execute("tap Primo").ok) << "by its text";
    // The order tells which tap went where: the identifier named the second item, index 1, and
    // then the text "Primo" the first, index 0.
    EXPECT_EQ(itemTaps, (std::vector<int>{1, 0}));
    EXPECT_EQ(barTaps, 0) << "the items took the taps, not the control around them";
    ASSERT_TRUE(c.execute("tap Card").ok);
    ASSERT_TRUE(c.execute("tap Seleziona").ok) << "by the text inside it";
    EXPECT_EQ(cardTaps, 2) << "the control's own recogniser took both taps";
    ASSERT_TRUE(c.execute("tap Avanti").ok);
    EXPECT_EQ(screen->taps, 1) << "a plain button still takes its own";
}

TEST_F(ConsoleTest, BadCommandsAndMissingTargetsAnswerOneLineAndChangeNothing) {
    auto c = console();
    // The lines cover an unknown word, targets that are not there, missing arguments, numbers that
    // cannot be read or are negative, and an argument too many.
    for (const char* line : {"jump", "tap Nowhere", "tap", "type Missing text", "type", "scroll Form.scroll far",
                             "scroll Nowhere 10", "wait", "wait -1", "wait soon", "dump now"}) {
        auto reply = c.execute(line);
        EXPECT_FALSE(reply.ok) << line;
        EXPECT_FALSE(reply.quit) << line;
        EXPECT_EQ(reply.text.rfind("error: ", 0), 0u) << line;
        EXPECT_EQ(reply.text.find('\n'), reply.text.size() - 1) << "one line: " << reply.text;
    }
    EXPECT_EQ(screen->taps, 0);
    // The stack holds the root and the screen under test, so a count of 2 shows that no command
    // navigated.
    EXPECT_EQ(navigation->viewControllers().size(), 2u);
    EXPECT_EQ(waited, 0);
    EXPECT_TRUE(c.execute("").ok) << "an empty line is nothing";
}

TEST_F(ConsoleTest, AWaitLastsAtMostADayAndALineWithANulIsRefused) {
    auto c = console();
    // The line is a string and not a character pointer because some cases contain a NUL, at which
    // a pointer would be taken to end. Those cases are built with an explicit length for the same
    // reason.
    struct Case {
        std::string line;
        const char* says;
    } cases[] = {{"wait 86400.5", "at most a day"},
                 {"wait 1e308", "at most a day"},
                 {"wait inf", "number of seconds"},
                 {"wait nan", "number of seconds"},
                 {"wait -0.5", "number of seconds"},
                 {"press Avanti 1e308", "at most a day"},
                 {"press Avanti 86401", "at most a day"},
                 {"press Avanti -1", "number of seconds"},
                 {"press Avanti nan", "number of seconds"},
                 {"press Form.next inf", "number of seconds"},
                 {std::string("tap Avanti\0 x", 14), "NUL"},
                 {std::string("wait 1\0", 7), "NUL"},
                 {std::string("\0", 1), "NUL"}};
    for (const auto& k : cases) {
        // PrintToString writes the NUL as an escape, so the trace of a failing case shows the
        // whole line.
        SCOPED_TRACE(testing::PrintToString(k.line));
        auto reply = c.execute(k.line);
        EXPECT_FALSE(reply.ok);
        EXPECT_EQ(reply.text.rfind("error: ", 0), 0u) << reply.text;
        EXPECT_NE(reply.text.find(k.says), std::string::npos) << reply.text;
        EXPECT_EQ(reply.text.find('\n'), reply.text.size() - 1) << "one line: " << reply.text;
        EXPECT_EQ(reply.text.find('\0'), std::string::npos);
    }
    // "tap Avanti" before the NUL would be a good command by itself. A count of zero shows that
    // the line was refused as a whole and not cut at the NUL and run.
    EXPECT_EQ(screen->taps, 0);
    EXPECT_EQ(waited, 0);
    // The limit itself is included: 86400 seconds pass, while 86400.5 was refused above.
    EXPECT_TRUE(c.execute("wait 86400").ok) << "a whole day is allowed";
    EXPECT_EQ(waited, 86400);
    // The parser is also called directly, because a clock that really waits has to meet the same
    // limit without going through execute.
    double seconds = 0;
    EXPECT_FALSE(ui::Console::parseSeconds("86401", seconds)) << "the real clock's reader asks the same rule";
}

// A screen of one button, to be laid over or slid away.
class OtherScreen : public ui::ViewController {
public:
    // The name serves as the controller's class name and as the prefix of its identifiers, so one
    // class can stand for several screens: "Cover" gives "Cover.view" and "Cover.go".
    explicit OtherScreen(std::string name) : name_(std::move(name)) {}
    std::string className() const override { return name_; }
    void loadView() override {
        auto root = std::make_shared<ui::View>(ui::Rect{0, 0, 390, 844});
        root->setBackgroundColor(ui::Color::white());
        // The root view has an identifier of its own so that a refusal can name it as the thing in
        // the way.
        root->accessibilityIdentifier = name_ + ".view";
        auto go = std::make_shared<ui::Button>(ui::Rect{16, 300, 300, 44});
        go->accessibilityIdentifier = name_ + ".go";
        go->setTitle("Vai");
        go->addAction(ui::touchUpInside, [this](ui::Control&) { ++taps; });
        root->addSubview(go);
        setView(root);
    }
    int taps = 0;

private:
    std::string name_;
};

// Each command that puts a finger on a target by name reaches it only where a
// hit test at the middle of its visible part finds it: a screen laid over the
// whole window covers the one beneath, and the refusal names what covers it.
TEST_F(ConsoleTest, ATargetIsReachedOnlyWhereAFingerWouldFindIt) {
    auto c = console();
    auto cover = std::make_shared<OtherScreen>("Cover");
    // This style leaves the form in the window under the cover, as the lookup of its list below
    // shows. The targets are therefore found and refused for being covered, not for being missing.
    cover->modalPresentationStyle = ui::ModalPresentationStyle::overFullScreen;
    screen->present(cover, false);
    dispatch::TestMode::runUntilIdle();
    auto scroll = std::dynamic_pointer_cast<ui::ScrollView>(ui::ScreenActions(window).find("Form.scroll"));
    ASSERT_TRUE(scroll);
    for (const char* line :
         {"tap Form.next", "tap Avanti", "tap Salva", "type Form.name Mario", "press Form.next", "press Avanti 1",
          "scroll Form.scroll 100", "scroll Form.scroll 0 100", "swipe Form.scroll up", "drag Form.next 10 0"}) {
        SCOPED_TRACE(line);
        auto reply = c.execute(line);
        EXPECT_FALSE(reply.ok);
        EXPECT_NE(reply.text.find("is covered by "), std::string::npos) << reply.text;
        EXPECT_NE(reply.text.find("#Cover.view"), std::string::npos) << reply.text;
        EXPECT_EQ(reply.text.find('\n'), reply.text.size() - 1) << "one line: " << reply.text;
    }
    // The counters and the offset are checked once after the loop; a single line that had acted in
    // spite of its error would show here.
    EXPECT_EQ(screen->taps, 0);
    EXPECT_EQ(screen->saves, 0);
    EXPECT_EQ(scroll->contentOffset().y, 0);
    EXPECT_TRUE(c.execute("tap Vai").ok) << "what lies on top is reached";
    EXPECT_EQ(cover->taps, 1);
    // Going back takes the cover away, and the second on the clock lets the dismissal end. The
    // same taps then succeed, so it was the cover alone that stopped them.
    ASSERT_TRUE(c.execute("back").ok);
    dispatch::TestMode::advance(1);
    EXPECT_TRUE(c.execute("tap Form.next").ok);
    EXPECT_TRUE(c.execute("tap Salva").ok);
    EXPECT_EQ(screen->taps, 1);
    EXPECT_EQ(screen->saves, 1);
}

// The middle a finger goes to is that of what shows of the target: a button
// scrolled half out of its list is reached where it shows (its whole middle
// lies on the help button under the list), one scrolled wholly out is not
// until the list brings it back.
TEST_F(ConsoleTest, AFingerGoesToTheMiddleOfWhatShowsOfTheTarget) {
    auto c = console();
    auto scroll = std::dynamic_pointer_cast<ui::ScrollView>(ui::ScreenActions(window).find("Form.scroll"));
    ASSERT_TRUE(scroll);
    int partial = 0, deep = 0;
    // The list shows its content's top 300 points: this button's upper 10.
    auto half = std::make_shared<ui::Button>(ui::Rect{16, 290, 300, 50});
    // In the screen's own measure this button runs from 510 to 560 and the list ends at 520. The
    // middle of the visible strip is 515, while the middle of the whole button, 535, would fall on
    // the help button that starts at 530.
    half->accessibilityIdentifier = "Form.half";
    half->addAction(ui::touchUpInside, [&](ui::Control&) { ++partial; });
    scroll->addSubview(half);
    auto below = std::make_shared<ui::Button>(ui::Rect{16, 800, 300, 50});
    // At 800 in the content the button lies wholly past the 300 points shown, so it has no visible
    // part to aim at.
    below->accessibilityIdentifier = "Form.below";
    below->addAction(ui::touchUpInside, [&](ui::Control&) { ++deep; });
    scroll->addSubview(below);
    // The record of opened pages belongs to the shared application and may hold earlier entries,
    // so the test compares with this count and not with zero.
    const auto opened = ui::Application::shared().openedURLs().size();

    EXPECT_TRUE(c.execute("tap Form.half").ok);
    EXPECT_TRUE(c.execute("press Form.half 0.1").ok) << "a short hold is a tap, where the button shows";
    EXPECT_EQ(partial, 2);
    EXPECT_EQ(ui::Application::shared().openedURLs().size(), opened) << "the help button under the list was not touched";

    for (const char* line : {"tap Form.below", "press Form.below", "drag Form.below 0 10"}) {
        SCOPED_TRACE(line);
        auto reply = c.execute(line);
        EXPECT_FALSE(reply.ok);
        EXPECT_NE(reply.text.find("\"Form.below\" is out of view at "), std::string::npos) << reply.text;
    }
    EXPECT_EQ(deep, 0);
    // The button is not a scroll view itself; the command moves the list around it. At offset 600
    // the list shows 600 to 900, which holds the whole button at 800 to 850.
    ASSERT_TRUE(c.execute("scroll Form.below 600").ok) << "the list holding the target scrolls";
    EXPECT_EQ(scroll->contentOffset().y, 600);
    EXPECT_TRUE(c.execute("tap Form.below").ok);
    EXPECT_EQ(deep, 1);
}

// While a pop slides the old screen away it takes no touch, by name or at a
// point; the screen coming back does, and once the slide is over the old
// screen is gone.
TEST_F(ConsoleTest, AScreenSlidingAwayTakesNoTouch) {
    auto c = console();
    auto second = std::make_shared<OtherScreen>("Second");
    navigation->pushViewController(second, false);
    dispatch::TestMode::runUntilIdle();
    ASSERT_EQ(navigation->topViewController(), second);
    // The button is kept by pointer so that the test can still ask about it after its screen has
    // left the window.
    const auto go = ui::ScreenActions(window).find("Second.go");
    ASSERT_TRUE(go);
    // The point is taken in the window's coordinates before the pop starts, because the slide
    // moves the button away from this place.
    const ui::Point middle = go->convert({go->bounds().midX(), go->bounds().midY()}, window.get());

    // The pop is animated and the clock is not advanced, so the checks that follow see the old
    // screen while it is still leaving.
    navigation->popViewController(true);
    ASSERT_TRUE(go->window()) << "the old screen is still on its way out";
    auto reply = c.execute("tap Second.go");
    EXPECT_FALSE(reply.ok);
    EXPECT_NE(reply.text.find("moves"), std::string::npos) << reply.text;
    EXPECT_FALSE(c.execute("press Vai 0.1").ok);
    // tapAt takes a point and no name, so it succeeds where the named taps failed: something does
    // take the touch there, and the unchanged count shows it was not the old button.
    EXPECT_TRUE(ui::ScreenActions(window).tapAt(middle).ok);
    EXPECT_EQ(second->taps, 0) << "a finger on the sliding screen reaches what comes back";
    EXPECT_TRUE(c.execute("tap Form.next").ok) << "the screen coming back takes touches";
    EXPECT_EQ(screen->taps, 1);

    // This second ends the slide. The button then has no window, and the refusal is that of a
    // target no longer on screen.
    dispatch::TestMode::advance(1);
    EXPECT_FALSE(go->window());
    EXPECT_FALSE(c.execute("tap Second.go").ok);
    EXPECT_EQ(second->taps, 0);
}

// A screen whose controls are placed only by its layout pass, as a screen
// built from constraints: until the window is laid out they have no frame.
class LaidOutLateView : public ui::View {
public:
    using ui::View::View;
    // Places the subviews in the order they were added, 60 points apart from 120 down: the first
    // at 120, the second at 180.
    void layoutSubviews() override {
        for (std::size_t i = 0; i < subviews().size(); ++i)
            subviews()[i]->setFrame({16, 120 + 60.0 * static_cast<double>(i), 300, 44});
    }
};

class LaidOutLateScreen : public ui::ViewController {
public:
    std::string className() const override { return "LaidOutLateScreen"; }
    void loadView() override {
        auto root = std::make_shared<LaidOutLateView>(ui::Rect{0, 0, 390, 844});
        root->setBackgroundColor(ui::Color::white());
        // Neither control is given a frame here, so both have no size until the root's layout
        // pass. The field is added first and so comes to stand at 120, the button at 180, as the
        // expected dumps say.
        auto field = std::make_shared<ui::TextField>();
        field->accessibilityIdentifier = "Late.field";
        root->addSubview(field);
        auto go = std::make_shared<ui::Button>();
        go->accessibilityIdentifier = "Late.go";
        go->setTitle("Entra");
        go->addAction(ui::touchUpInside, [this](ui::Control&) { ++taps; });
        root->addSubview(go);
        setView(root);
    }
    int taps = 0;
};

// A drop-down of years over the form that shows the year chosen: a list of
// a hundred rows, of which its height shows the first ten.
struct YearRows : ui::TableViewDataSource, ui::TableViewDelegate {
    // A hundred rows run from 2019 down to 1920. So 1990 is row 29 and 1925 row 94, both in the
    // list, and 1850 is in no row at all.
    int numberOfRows(ui::TableView&, int) override { return 100; }
    std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& table, ui::IndexPath p) override {
        auto cell = table.dequeueReusableCell("year", p);
        cell->textLabel()->setText(std::to_string(2019 - p.item));
        return cell;
    }
    // Selections are recorded as years, not row numbers, so the test can compare them with the
    // text it tapped.
    void didSelectRow(ui::TableView&, ui::IndexPath p) override { picked.push_back(2019 - p.item); }
    std::vector<int> picked;
};

class YearDropDown : public ui::ViewController {
public:
    std::string className() const override { return "YearDropDown"; }
    void loadView() override {
        auto root = std::make_shared<ui::View>(ui::Rect{0, 0, 390, 844});
        root->setBackgroundColor(ui::Color::white());
        // At 44 points a row, a height of 440 shows rows 0 to 9, that is 2019 to 2010.
        table = std::make_shared<ui::TableView>(ui::Rect{0, 160, 390, 440}, ui::TableViewStyle::plain);
        table->accessibilityIdentifier = "Years.table";
        table->registerClass<ui::TableViewCell>("year");
        table->setDataSource(rows);
        table->setDelegate(rows);
        root->addSubview(table);
        setView(root);
    }
    // The rows are created with the controller, before its view loads, because loadView hands them
    // to the table.
    std::shared_ptr<YearRows> rows = std::make_shared<YearRows>();
    std::shared_ptr<ui::TableView> table;
};

// A row a list holds out of view is out of view, even where the same text
// shows on the screen beneath (what covers that is no answer to the person
// looking for the row); a text only beneath is covered, and one nowhere is
// not on screen. Scrolled to, the row takes the tap.
TEST_F(ConsoleTest, ARowScrolledOutOfItsListIsOutOfViewNotCovered) {
    auto c = console();
    // This label shows the same text as a row of the list that is laid over it. It is there to
    // tempt the search into answering that "1990" is covered.
    auto chosen = std::make_shared<ui::Label>(ui::Rect{16, 60, 200, 30});
    chosen->setText("1990");
    screen->view()->addSubview(chosen);
    auto caption = std::make_shared<ui::Label>(ui::Rect{16, 30, 200, 30});
    caption->setText("Anno di nascita");
    screen->view()->addSubview(caption);
    auto dropDown = std::make_shared<YearDropDown>();
    dropDown->modalPresentationStyle = ui::ModalPresentationStyle::overFullScreen;
    screen->present(dropDown, false);
    dispatch::TestMode::runUntilIdle();
    // The table makes its rows in a layout pass, so this must run before the check that row 29 has
    // no cell.
    window->layoutIfNeeded();
    ASSERT_FALSE(dropDown->table->cellForRow(ui::IndexPath::forRow(29, 0))) << "1990 is not on screen";
    struct Case {
        const char* line;
        const char* says;
    };
    // The expected words separate three answers. A year that the list holds is out of view, even
    // if the label beneath shows it too; the caption, found only beneath, is covered; a text found
    // nowhere is reported as absent. The 195 is the middle of a row 390 wide.
    const Case cases[] = {{"tap 1990", "\"1990\" is out of view at (195, "},
                          {"press 1990", "\"1990\" is out of view at (195, "},
                          {"swipe 1990 left", "\"1990\" is out of view at (195, "},
                          {"drag 1990 0 -100", "\"1990\" is out of view at (195, "},
                          {"tap 1925", "\"1925\" is out of view at (195, "},
                          {"tap Anno di nascita", "\"Anno di nascita\" is covered by "},
                          {"tap 1850", "no control \"1850\" on screen"}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.line);
        const auto reply = c.execute(k.line);
        EXPECT_FALSE(reply.ok);
        EXPECT_EQ(reply.text.rfind(std::string("error: ") + k.says, 0), 0u) << reply.text;
        EXPECT_EQ(reply.text.find('\n'), reply.text.size() - 1) << "one line: " << reply.text;
    }
    // A refused tap must neither select a row nor scroll the list to bring the row into reach.
    EXPECT_TRUE(dropDown->rows->picked.empty());
    EXPECT_EQ(dropDown->table->contentOffset().y, 0) << "nothing scrolled";
    // Where the refusal says it lies: 29 rows of 44 points down the list.
    EXPECT_NE(c.execute("tap 1990").text.find("at (195, 1458)"), std::string::npos);

    // At 1100 the list shows rows 25 to 34, since 1100 / 44 = 25, so row 29 is now among them.
    ASSERT_TRUE(c.execute("scroll Years.table 1100").ok);
    const auto reply = c.execute("tap 1990");
    EXPECT_TRUE(reply.ok) << reply.text;
    EXPECT_EQ(dropDown->rows->picked, std::vector<int>{1990});
}

// On the real clock a screen arrives between two commands with nothing to
// lay it out (no settle ran since): each command lays the window out before
// it looks for its target, as a display refresh would have, so it reaches
// the screen a person sees and its reply shows it in place.
TEST_F(ConsoleTest, AScreenArrivedBetweenCommandsIsLaidOutBeforeTheNextOneActs) {
    // The real clock's console: a command starts no settle of its own here.
    ui::Console c({[this] { return window; }, [] {}, [](double) {}});
    struct Case {
        const char* line;
        int taps;
        const char* shows;
    };
    // The taps expected are 1 where the line touches the button and 0 for typing and for the dump.
    // The frames (16 180) and (16 120) can appear only if the layout pass ran before the reply was
    // written.
    const Case cases[] = {{"tap Late.go", 1, "#Late.go (16 180; 300 44)"},
                          {"tap Entra", 1, "\"Entra\""},
                          {"press Late.go 0.1", 1, "#Late.go (16 180; 300 44)"},
                          {"type Late.field Anna", 0, "\"Anna\""},
                          {"dump", 0, "#Late.field (16 120; 300 44)"}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.line);
        // A new screen is made for each line because one that has been laid out would keep its
        // frames and prove nothing for the next.
        auto late = std::make_shared<LaidOutLateScreen>();
        navigation->pushViewController(late, false);
        dispatch::TestMode::runUntilIdle();
        const auto go = ui::ScreenActions(window).find("Late.go");
        ASSERT_TRUE(go);
        // This guards the test itself: had the push already laid the screen out, the commands
        // below would pass without doing any layout of their own.
        ASSERT_EQ(go->frame().size.width, 0) << "nothing has laid the new screen out yet";
        const auto reply = c.execute(k.line);
        EXPECT_TRUE(reply.ok) << reply.text;
        EXPECT_EQ(reply.text.rfind("screen: LaidOutLateScreen\n", 0), 0u) << reply.text;
        EXPECT_NE(reply.text.find(k.shows), std::string::npos) << reply.text;
        EXPECT_EQ(late->taps, k.taps);
        // Popping without animation returns to the same stack, so the next round starts from the
        // same place.
        navigation->popViewController(false);
        dispatch::TestMode::runUntilIdle();
    }
}

// A screen presented from one that keeps its own presentations (outside the
// root's chain of presented screens) is the screen the dump names, and back
// and the window's Escape close it.
TEST_F(ConsoleTest, AScreenPresentedFromOutsideTheRootsChainIsNamedAndClosed) {
    auto c = console();
    ui::TouchInput touch(window);
    auto host = std::make_shared<OtherScreen>("Host");
    // With this flag the host is the one that presents, so the sheet hangs from it and not from
    // the navigation controller, as the two assertions in the loop confirm.
    host->definesPresentationContext = true;
    // The child is added first, then its view, and it is told of its parent last, which is the
    // usual order for embedding a controller.
    screen->addChild(host);
    screen->view()->addSubview(host->view());
    host->view()->setFrame({0, 600, 390, 200});
    host->didMoveToParent(screen.get());
    // Both ways of closing are tried on a fresh sheet, so the second does not depend on what the
    // first left.
    for (bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Escape" : "back");
        auto sheet = std::make_shared<OtherScreen>("Switcher");
        sheet->modalPresentationStyle = ui::ModalPresentationStyle::fullScreen;
        host->present(sheet, false);
        dispatch::TestMode::runUntilIdle();
        ASSERT_EQ(host->presentedViewController(), sheet);
        ASSERT_FALSE(navigation->presentedViewController()) << "presented outside the root's chain";
        EXPECT_EQ(ui::topPresentedController(*window), sheet);
        EXPECT_EQ(c.execute("dump").text.rfind("screen: Switcher\n", 0), 0u);
        EXPECT_FALSE(c.execute("tap Form.next").ok) << "the switcher covers the screen";
        EXPECT_TRUE(escape ? touch.escape() : c.execute("back").ok);
        dispatch::TestMode::advance(1);
        EXPECT_FALSE(host->presentedViewController());
        // A step back that closed the sheet and also popped the screen would leave 1 here.
        EXPECT_EQ(navigation->viewControllers().size(), 2u) << "closing it was the whole step";
        EXPECT_EQ(c.execute("dump").text.rfind("screen: ConsoleScreen\n", 0), 0u);
    }
}

// A screen that keeps the person until it is done (a forced update, a team to
// create first) is left neither by back nor by Escape, presented or pushed.
TEST_F(ConsoleTest, AScreenThatKeepsThePersonOffersNoWayBack) {
    auto c = console();
    ui::TouchInput touch(window);
    auto notice = std::make_shared<OtherScreen>("Notice");
    // This flag alone makes the difference from the covers used in the other tests, which back
    // does close.
    notice->isModalInPresentation = true;
    screen->present(notice, false);
    dispatch::TestMode::runUntilIdle();
    auto reply = c.execute("back");
    EXPECT_FALSE(reply.ok);
    EXPECT_NE(reply.text.find("no way back"), std::string::npos) << reply.text;
    EXPECT_FALSE(touch.escape());
    // The clock moves on before the check, so a dismissal that had only been started would have
    // finished by now and would be noticed.
    dispatch::TestMode::advance(1);
    EXPECT_EQ(ui::topPresentedController(*window), notice);
    // The program itself can still dismiss the screen; the flag stops only the person's ways out.
    // It also clears the window for the second half, where the screen is pushed instead.
    notice->dismiss(false);
    dispatch::TestMode::runUntilIdle();

    auto form = std::make_shared<OtherScreen>("TeamForm");
    form->isModalInPresentation = true;
    navigation->pushViewController(form, false);
    dispatch::TestMode::runUntilIdle();
    EXPECT_FALSE(c.execute("back").ok);
    EXPECT_FALSE(touch.escape());
    dispatch::TestMode::advance(1);
    EXPECT_EQ(navigation->topViewController(), form);
    // The root, the form under test and the new screen make three, so nothing was popped.
    EXPECT_EQ(navigation->viewControllers().size(), 3u);
}

TEST_F(ConsoleTest, APageTheProgramOpensIsNamedAfterTheTreeOfThatReplyOnly) {
    // This page is opened before the console is built, so the console has to take the record as it
    // finds it for its starting point and report only what is added later.
    ui::Application::shared().open(*fnd::URL::fromString("https://example.org/before"));
    auto c = console();
    EXPECT_EQ(c.execute("dump").text.find("opened: "), std::string::npos) << "opened before the console started";

    auto reply = c.execute("tap Assistenza");
    ASSERT_TRUE(reply.ok) << reply.text;
    EXPECT_EQ(reply.text.rfind("screen: ConsoleScreen\n", 0), 0u) << reply.text;
    const std::string line = "opened: https://example.org/assistenza?lega=7\n";
    // The size is checked first because the subtraction below is unsigned: with a reply shorter
    // than the line it would wrap around, and substr would throw.
    ASSERT_GE(reply.text.size(), line.size());
    EXPECT_EQ(reply.text.substr(reply.text.size() - line.size()), line) << reply.text;

    EXPECT_EQ(c.execute("wait 1").text.find("opened: "), std::string::npos) << "told once";
    // The same page opened a second time must be told again, so the console cannot be comparing
    // addresses to decide what is new.
    EXPECT_NE(c.execute("tap Assistenza").text.find(line), std::string::npos) << "each opening is told";
}

TEST_F(ConsoleTest, HelpListsEveryCommandOnItsOwnLineAndHowToNameATarget) {
    auto c = console();
    auto reply = c.execute("help");
    ASSERT_TRUE(reply.ok) << reply.text;
    EXPECT_NE(reply.text.find("after \"#\""), std::string::npos) << reply.text;
    // Each entry is searched with a line break and two spaces before it and a space after it. A
    // command merely mentioned inside another's description therefore does not count.
    for (const char* line : {"  dump ", "  tap TARGET ", "  type TARGET TEXT ", "  clear TARGET ", "  return TARGET ",
                             "  scroll TARGET POINTS ", "  scroll TARGET X Y ", "  swipe TARGET DIRECTION ", "  drag FROM TO ",
                             "  back ", "  wait SECONDS ", "  shot FILE ", "  looks ", "  help ", "  quit "})
        EXPECT_NE(reply.text.find(std::string("\n") + line), std::string::npos) << line << "\n" << reply.text;
    EXPECT_FALSE(c.execute("help me").ok);
    auto unknown = c.execute("jump");
    EXPECT_NE(unknown.text.find(", help, "), std::string::npos) << "help is offered: " << unknown.text;
}

TEST_F(ConsoleTest, BackDismissesWhatIsPresentedElsePops) {
    auto c = console();
    auto alert = std::make_shared<ui::AlertController>(std::string("Conferma?"), std::nullopt, ui::AlertController::Style::alert);
    bool confirmed = false;
    alert->addAction("Sì", ui::AlertAction::Style::defaultStyle, [&](ui::AlertAction&) { confirmed = true; });
    screen->present(alert, false);
    dispatch::TestMode::runUntilIdle();
    // The alert is still up, so the button beneath is refused; the tap on the alert's own button
    // below goes through.
    EXPECT_FALSE(c.execute("tap Avanti").ok) << "the alert covers the screen";
    EXPECT_TRUE(c.execute("tap Sì").ok);
    EXPECT_TRUE(confirmed);
    dispatch::TestMode::advance(1);

    // A plain controller is used here, since an alert with a button would hold back. The test
    // needs something that back is allowed to close.
    screen->present(std::make_shared<ui::ViewController>(), false);
    dispatch::TestMode::runUntilIdle();
    EXPECT_TRUE(c.execute("back").ok);
    EXPECT_FALSE(screen->presentedViewController());
    EXPECT_EQ(navigation->viewControllers().size(), 2u) << "the dismissal was the whole step";
    EXPECT_TRUE(c.execute("back").ok);
    EXPECT_EQ(navigation->viewControllers().size(), 1u);
    // Only the root is left on the stack and nothing is presented, so there is no step to take and
    // the command must say so.
    auto reply = c.execute("back");
    EXPECT_FALSE(reply.ok) << "nothing left to go back from";
}

// An alert asking a question (the tracking prompt) keeps its place under back
// and the window's Escape until one of its buttons is tapped; a sheet of
// choices and an alert without buttons still go with back.
TEST_F(ConsoleTest, AnAlertWithButtonsStaysUntilAnswered) {
    auto c = console();
    ui::TouchInput touch(window);
    // The stack presents for its screens.
    struct Case {
        ui::AlertController::Style style;
        bool withAction;
        bool stays;
    };
    // The cases differ from the first by one thing each: the second changes the style, the third
    // drops the button. Only an alert that has a button is expected to stay.
    for (const Case& k :
         {Case{ui::AlertController::Style::alert, true, true}, Case{ui::AlertController::Style::actionSheet, true, false},
          Case{ui::AlertController::Style::alert, false, false}}) {
        for (bool escape : {false, true}) {
            SCOPED_TRACE(std::string(escape ? "Escape" : "back") + (k.stays ? ", stays" : ", goes"));
            auto alert = std::make_shared<ui::AlertController>(std::string("Consenti il tracciamento?"), std::nullopt, k.style);
            bool answered = false;
            // Without an action there is nothing to answer, so the flag remains false and the
            // alert has to leave by going back.
            if (k.withAction)
                alert->addAction("Consenti", ui::AlertAction::Style::defaultStyle, [&](ui::AlertAction&) { answered = true; });
            screen->present(alert, false);
            dispatch::TestMode::runUntilIdle();
            const bool went = escape ? touch.goBack() : c.execute("back").ok;
            dispatch::TestMode::advance(1);
            EXPECT_EQ(went, !k.stays);
            // The check asks the navigation controller, because it is the one that presents when a
            // screen in its stack calls present.
            EXPECT_EQ(navigation->presentedViewController() == alert, k.stays);
            // An alert that stayed has to be answered before the round ends, or it would still be
            // up when the next one is presented. The reply to back must also tell the person to
            // answer.
            if (k.stays) {
                EXPECT_NE(c.execute("back").text.find("answer"), std::string::npos);
                EXPECT_TRUE(c.execute("tap Consenti").ok);
                dispatch::TestMode::advance(1);
                EXPECT_TRUE(answered);
                EXPECT_FALSE(navigation->presentedViewController());
            }
        }
    }
}

// scroll with two numbers, swipe and drag move a finger through the window's
// touch input: a pager turns one page a flick and settles on a page after a
// slow drag, a list's content follows the finger, a drag lands where it ends.
TEST_F(ConsoleTest, FingerStrokesScrollSwipeAndDragAsInTheWindow) {
    auto c = console();
    auto pager = std::make_shared<ui::ScrollView>(ui::Rect{0, 530, 390, 200});
    pager->accessibilityIdentifier = "Form.pager";
    pager->isPagingEnabled = true;
    // Three pages of 390 give the resting places 0, 390 and 780.
    pager->setContentSize({390 * 3, 200});
    screen->view()->addSubview(pager);
    // Target and handle have the same size and height on the screen, so a drag from one middle to
    // the other moves by 300 - 16 = 284 points across and by nothing down.
    auto target = std::make_shared<ui::View>(ui::Rect{300, 740, 60, 40});
    target->accessibilityIdentifier = "Form.target";
    screen->view()->addSubview(target);
    auto handle = std::make_shared<ui::View>(ui::Rect{16, 740, 60, 40});
    handle->accessibilityIdentifier = "Form.handle";
    auto pan = std::make_shared<ui::PanGestureRecognizer>();
    ui::Point dragged;
    pan->addTarget([&](ui::GestureRecognizer& g) {
        // The translation is kept only when the pan ends, so the value compared later is that of
        // the whole stroke and not of a step on the way.
        if (g.state() == ui::GestureRecognizer::State::ended) dragged = static_cast<ui::PanGestureRecognizer&>(g).translation();
    });
    handle->addGestureRecognizer(pan);
    screen->view()->addSubview(handle);
    window->layoutIfNeeded();

    struct Case {
        const char* line;
        double pagerX;
    };
    // The lines run on from one another, each starting where the last one stopped. The third flick
    // finds no further page and stays at 780. From 390, a drag of 150 reaches 540 and falls back
    // to 390, while one of 250 reaches 640 and goes on to 780; -600 from there gives 180, nearer
    // to 0.
    for (const Case& k :
         {Case{"swipe Form.pager left", 390}, Case{"swipe Form.pager left", 780}, Case{"swipe Form.pager left", 780},
          Case{"swipe Form.pager right", 390}, Case{"scroll Form.pager 150 0", 390}, Case{"scroll Form.pager 250 0", 780},
          Case{"scroll Form.pager -600 0", 0}}) {
        SCOPED_TRACE(k.line);
        auto reply = c.execute(k.line);
        ASSERT_TRUE(reply.ok) << reply.text;
        EXPECT_EQ(pager->contentOffset().x, k.pagerX);
        EXPECT_EQ(pager->contentOffset().y, 0);
    }

    auto list = std::dynamic_pointer_cast<ui::ScrollView>(ui::ScreenActions(window).find("Form.scroll"));
    ASSERT_TRUE(list);
    ASSERT_TRUE(c.execute("scroll Form.scroll 0 120").ok);
    EXPECT_EQ(list->contentOffset(), (ui::Point{0, 120}));
    // The content is at 120 and is pulled by more than that, so the stroke goes past the top edge
    // and must end at 0, not at a negative offset.
    ASSERT_TRUE(c.execute("scroll Form.scroll 0 -500").ok);
    EXPECT_EQ(list->contentOffset(), (ui::Point{0, 0})) << "pulled past its top, the content comes back";

    auto reply = c.execute("drag Form.handle Form.target");
    ASSERT_TRUE(reply.ok) << reply.text;
    EXPECT_EQ(dragged, (ui::Point{300 - 16, 0}));

    // The bad lines include a direction that does not exist, missing arguments, unknown targets
    // and a quote that is left open.
    for (const char* bad : {"swipe Form.pager sideways", "swipe Form.pager", "drag Form.handle", "drag Nowhere Form.target",
                            "swipe Nowhere left", "scroll Nowhere 10 10", "drag \"Form.handle Form.target"}) {
        SCOPED_TRACE(bad);
        auto refused = c.execute(bad);
        EXPECT_FALSE(refused.ok);
        EXPECT_EQ(refused.text.rfind("error: ", 0), 0u) << refused.text;
    }
    EXPECT_EQ(pager->contentOffset().x, 0) << "a refused stroke moves nothing";
}

} // namespace

namespace {

// A controller known by the name it is given, its view at a frame.
class NamedPanel : public ui::ViewController {
public:
    // The frame is given from outside so that a test can make a panel empty or put it beyond the
    // edge of the screen.
    NamedPanel(std::string name, ui::Rect frame) : name_(std::move(name)), frame_(frame) {}
    std::string className() const override { return name_; }
    void loadView() override { setView(std::make_shared<ui::View>(frame_)); }

private:
    std::string name_;
    ui::Rect frame_;
};

// The "shown:" line of `looks`, its names split.
std::vector<std::string> shownNames(const std::string& reply) {
    // Finds the line by the break before it, so the word inside another line is not taken for it.
    // The label with its break is 7 characters, and the search for the end starts one further on
    // to skip that first break. A reply without the line gives an empty list.
    const auto at = reply.find("\nshown:");
    std::vector<std::string> out;
    if (at == std::string::npos) return out;
    std::istringstream names(reply.substr(at + 7, reply.find('\n', at + 1) - at - 7));
    for (std::string name; names >> name;) out.push_back(name);
    return out;
}

} // namespace

// `looks` names the text inputs a person could use that have no identifier
// (the console could not type into them by name): a field, a search bar, an
// editable text, by their nearest named ancestor; not a read-only text, a
// hidden or a disabled field, nor the field of a search bar.
TEST_F(ConsoleTest, LooksNamesTheTextInputsWithoutAnIdentifier) {
    auto c = console();
    // Returns what follows the label on its line, with the leading space kept, which is why the
    // expected texts below begin with one. The label with its break is 9 characters. No such line
    // and a line with nothing after the label both give an empty string.
    auto unnamedLine = [&] {
        const auto reply = c.execute("looks").text;
        const auto at = reply.find("\nunnamed:");
        return at == std::string::npos ? std::string() : reply.substr(at + 9, reply.find('\n', at + 1) - at - 9);
    };
    EXPECT_EQ(unnamedLine(), "") << "every input of the form is named";

    auto box = std::make_shared<ui::View>(ui::Rect{0, 300, 390, 300});
    box->accessibilityIdentifier = "Form.box";
    screen->view()->addSubview(box);
    auto readOnly = std::make_shared<ui::TextView>(ui::Rect{0, 0, 200, 40});
    // Each of the next views is left out for a different reason: this one cannot be edited, the
    // next is hidden, the third takes no touches, and the search bar has a name. Only one reason
    // applies to each, so a failure points to the rule that broke.
    readOnly->isEditable = false;
    auto hidden = std::make_shared<ui::TextField>(ui::Rect{0, 50, 200, 40});
    hidden->setHidden(true);
    auto disabled = std::make_shared<ui::TextField>(ui::Rect{0, 100, 200, 40});
    disabled->setUserInteractionEnabled(false);
    auto search = std::make_shared<ui::SearchBar>(ui::Rect{0, 150, 390, 56});
    search->accessibilityIdentifier = "Form.search";
    // The views have different types, so they are turned into the common view pointer to stand in
    // one list.
    for (const ui::ViewPtr& quiet : {ui::ViewPtr(readOnly), ui::ViewPtr(hidden), ui::ViewPtr(disabled), ui::ViewPtr(search)})
        box->addSubview(quiet);
    EXPECT_EQ(unnamedLine(), "") << "none of those a person types into by name";

    box->addSubview(std::make_shared<ui::TextField>(ui::Rect{0, 210, 200, 40}));
    box->addSubview(std::make_shared<ui::TextView>(ui::Rect{200, 210, 190, 40}));
    EXPECT_EQ(unnamedLine(), " Form.box/TextField Form.box/TextView");
    // Without its name the bar itself is listed, once, and its inner field is not added as a
    // second entry. It comes first because it was added to the box before the other two.
    search->accessibilityIdentifier.clear();
    EXPECT_EQ(unnamedLine(), " Form.box/SearchBar Form.box/TextField Form.box/TextView");
}

// `looks` names every controller a person sees: the screen, its embedded
// panels and what is presented over it, not a panel that is hidden, empty or
// laid out off the screen.
TEST_F(ConsoleTest, LooksNamesTheControllersOnScreen) {
    // Embeds a panel in the screen under test by the usual steps and returns it, so that a caller
    // can change its view afterwards, as is done for the hidden one.
    auto embed = [this](const std::string& name, ui::Rect frame) {
        auto panel = std::make_shared<NamedPanel>(name, frame);
        screen->addChild(panel);
        screen->view()->addSubview(panel->view());
        panel->didMoveToParent(screen.get());
        return panel;
    };
    embed("Panel", {0, 600, 390, 100});
    // Each of these three differs from the visible panel in one respect: hidden, without height,
    // or starting at 400, just past the screen's width of 390.
    embed("HiddenPanel", {0, 600, 390, 100})->view()->setHidden(true);
    embed("EmptyPanel", {0, 600, 390, 0});
    embed("FarPanel", {400, 600, 390, 100});
    auto c = console();
    auto names = shownNames(c.execute("looks").text);
    // The whole list is compared, order included: the container comes first, then its screen, then
    // the panel inside that screen.
    EXPECT_EQ(names, (std::vector<std::string>{"NavigationController", "ConsoleScreen", "Panel"}));
    screen->present(std::make_shared<NamedPanel>("Sheet", ui::Rect{0, 400, 390, 444}), false);
    dispatch::TestMode::advance(1);
    names = shownNames(c.execute("looks").text);
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.back(), "Sheet");
    // The counts cannot be negative, so a sum of zero means that none of the three names appears.
    EXPECT_EQ(std::count(names.begin(), names.end(), "HiddenPanel") + std::count(names.begin(), names.end(), "FarPanel") +
                  std::count(names.begin(), names.end(), "EmptyPanel"),
              0);
}
