// A person's finger on what edits a screen: the back gesture from the edge
// only, pickers in the keyboard's place, date pickers' wheels, a list's
// reorder controls and row actions, the crop's picture and a tab page swipe.
#include <gmock/gmock.h>

#include "Platform/Foundation/DateFormatter.hpp"
#include "Platform/Foundation/NotificationCenter.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/Bitmap.hpp"
#include "Platform/UI/DatePicker.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/ImageCropViewController.hpp"
#include "Platform/UI/InputViews.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/PickerView.hpp"
#include "Platform/UI/ScreenActions.hpp"
#include "Platform/UI/SearchBar.hpp"
#include "Platform/UI/SearchController.hpp"
#include "Platform/UI/TabSwipeController.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/TableViewCell.hpp"
#include "Platform/UI/TableViewSwipeActions.hpp"
#include "Platform/UI/TextField.hpp"
#include "Platform/UI/TextView.hpp"
#include "Platform/UI/Toolbar.hpp"
#include "Platform/UI/ToolbarItems.hpp"
#include "Platform/UI/TouchInput.hpp"
#include "Platform/UI/ViewDump.hpp"
#include "Platform/UI/Window.hpp"
#include "support/DispatchTestMode.hpp"

using namespace drovo::test;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Gives each test a visible 390 by 844 window, a finger to touch it with and a log of keyboard
// notifications. Strokes use window coordinates, so the fixed size is what makes numbers such as x
// = 6 or y = 500 mean the same place in every test.
class TouchEditing : public DispatchTestMode {
protected:
    void SetUp() override {
        DispatchTestMode::SetUp();
        window = std::make_shared<ui::Window>(ui::Rect{0, 0, 390, 844});
        window->makeKeyAndVisible();
        touch = std::make_unique<ui::TouchInput>(window);
        // All four notifications go to one log in the order they are posted, so a test can check
        // both their order and the frame they carry.
        for (const char* name : {ui::Notifications::keyboardWillShow, ui::Notifications::keyboardDidShow,
                                 ui::Notifications::keyboardWillHide, ui::Notifications::keyboardDidHide})
            tokens.push_back(
                fnd::NotificationCenter::defaultCenter().addObserver(name, nullptr, [this, name](const fnd::Notification& n) {
                    // The entry reads "name top height", with both numbers cut to whole points. A
                    // test that builds the expected text has to cut them in the same way.
                    const auto info = ui::Application::keyboardInfo(n.userInfo);
                    heard.push_back(std::string(name) + " " + std::to_string(static_cast<int>(info.endFrame.minY())) + " " +
                                    std::to_string(static_cast<int>(info.endFrame.height())));
                }));
    }
    // The observers hold this fixture's pointer, so they go first; giving up the first responder
    // afterwards can no longer write to the log. The touch input is dropped before the window it
    // was made for, and the base class's teardown comes last, mirroring SetUp.
    void TearDown() override {
        for (auto& token : tokens) fnd::NotificationCenter::defaultCenter().removeObserver(token);
        if (auto responder = ui::View::currentFirstResponder()) responder->resignFirstResponder();
        touch.reset();
        window->setRootViewController(nullptr);
        window.reset();
        ui::Application::shared().reset();
        DispatchTestMode::TearDown();
    }
    // Takes the centre from bounds, not frame, because convertToWindow expects the view's own
    // coordinates. The result can be handed straight to the touch input.
    ui::Point middle(const ui::View& v) const { return v.convertToWindow({v.bounds().midX(), v.bounds().midY()}); }
    // Lays the window out after the lift, so that frames read next already reflect what the tap
    // changed. It does not advance the clock: animations and delayed work still need settle().
    void tapAt(ui::Point p) {
        touch->press(p);
        touch->lift(p);
        window->layoutIfNeeded();
    }
    // Moves the test clock on, runs the work that has become due, then lays out. No real time
    // passes. Transitions longer than the default 0.3 seconds need a larger value.
    void settle(double seconds = 0.3) {
        dispatch::TestMode::advance(seconds);
        dispatch::TestMode::runUntilIdle();
        window->layoutIfNeeded();
    }
    std::shared_ptr<ui::Window> window;
    std::unique_ptr<ui::TouchInput> touch;
    std::vector<std::string> heard;
    std::vector<fnd::NotificationCenter::ObserverToken> tokens;
};

// -- Back gesture --

struct Pages : ui::TabSwipeDelegate {
    // Filled by the screen before the tab controller is created, and read by index afterwards.
    std::vector<std::shared_ptr<ui::ViewController>> pages;
    std::shared_ptr<ui::ViewController> viewControllerAt(ui::TabSwipeController&, std::size_t i) override {
        // Null past the last page tells the caller that there is nothing further to turn to.
        return i < pages.size() ? pages[i] : nullptr;
    }
};

// A screen whose whole content is two swipeable tabs, so that a sideways drag on it could mean
// either a page turn or a step back.
class PagedScreen : public ui::ViewController {
public:
    std::shared_ptr<Pages> pages = std::make_shared<Pages>();
    std::shared_ptr<ui::TabSwipeController> tabs;
    void viewDidLoad() override {
        ui::ViewController::viewDidLoad();
        // The pages are added before create(), so the delegate can already answer when the tab
        // controller asks for one.
        for (int i = 0; i < 2; ++i) pages->pages.push_back(std::make_shared<ui::ViewController>());
        tabs = ui::TabSwipeController::create({"Generale", "Notifiche"}, pages);
        // shared_from_this() works only while a shared_ptr owns the screen, so it has to be made
        // with make_shared, as the test does.
        tabs->insertIntoRootViewController(std::static_pointer_cast<ui::ViewController>(shared_from_this()));
    }
};

// One sideways drag can be claimed by two parties, the pages and the navigation stack, and the
// starting point decides. The test runs the same kind of stroke from the middle and from the edge,
// and tells them apart by the current page and the top screen.
TEST_F(TouchEditing, TheBackGestureStartsOnlyAtTheLeadingEdgeAndPagesTakeSidewaysDragsElsewhere) {
    auto first = std::make_shared<ui::ViewController>();
    auto paged = std::make_shared<PagedScreen>();
    auto nav = std::make_shared<ui::NavigationController>(first);
    window->setRootViewController(nav);
    nav->pushViewController(paged, false);
    window->layoutIfNeeded();
    // The tabs come into being in viewDidLoad, so this also shows that the view was loaded by now.
    ASSERT_TRUE(paged->tabs);

    // In the middle: the pages turn, the screen stays.
    touch->stroke({300, 500}, {60, 500}, {});
    // The stroke's last argument is the velocity at the lift; {} means none, so the 240 points
    // travelled have to turn the page by themselves.
    settle();
    EXPECT_EQ(nav->topViewController(), paged) << "a sideways drag in the middle keeps the screen";
    EXPECT_EQ(paged->tabs->currentIndex(), 1u) << "the pages took it";
    touch->stroke({60, 500}, {330, 500}, {});
    settle();
    EXPECT_EQ(nav->topViewController(), paged);
    // Back on page 0 there is no earlier page, which makes the next rightward flick the harder
    // case: it still must not pop the screen.
    EXPECT_EQ(paged->tabs->currentIndex(), 0u);
    // A quick flick in the middle too.
    touch->stroke({100, 500}, {300, 500}, {1500, 0});
    settle();
    EXPECT_EQ(nav->topViewController(), paged);

    // From the leading 20 points: back.
    touch->stroke({6, 500}, {300, 500}, {});
    // A full second, so that the slide back is over before the top screen is read.
    settle(1);
    EXPECT_EQ(nav->topViewController(), first);
}

// The side menu's right swipe: from the left edge a drag at any speed is one;
// elsewhere only a flick.
TEST_F(TouchEditing, ADragFromTheLeftEdgeIsTheEdgesSwipeAtAnySpeed) {
    auto root = std::make_shared<ui::ViewController>();
    window->setRootViewController(root);
    int swiped = 0;
    // The handler only counts, so a stroke recognised twice would show as a wrong total.
    auto swipe = std::make_shared<ui::SwipeGestureRecognizer>([&](ui::GestureRecognizer&) { ++swiped; });
    swipe->direction = ui::swipeRight;
    root->view()->addGestureRecognizer(swipe);
    window->layoutIfNeeded();
    // 200 points to the right with no speed at the lift. The flick further down covers the same
    // path, so speed alone makes the difference.
    touch->stroke({150, 400}, {350, 400}, {});
    EXPECT_EQ(swiped, 0) << "a slow drag in the middle is no swipe";
    touch->stroke({4, 400}, {200, 400}, {});
    EXPECT_EQ(swiped, 1);
    touch->stroke({150, 400}, {350, 400}, {1500, 0});
    EXPECT_EQ(swiped, 2) << "a flick is one anywhere";
    // Starts at the edge like the accepted drag and is as long as the slow one, but runs upward,
    // so the direction check is what refuses it.
    touch->stroke({4, 400}, {4, 200}, {});
    EXPECT_EQ(swiped, 2) << "up the edge is not sideways";
}

// -- Input views --

struct Cities : ui::PickerViewDataSource, ui::PickerViewDelegate {
    // Row numbers index this list, so "Napoli" is row 2. Several checks in the test rely on this
    // order.
    std::vector<std::string> names{"Milano", "Roma", "Napoli", "Torino"};
    std::vector<int> picked;
    int numberOfComponents(ui::PickerView&) override { return 1; }
    int numberOfRows(ui::PickerView&, int) override { return static_cast<int>(names.size()); }
    std::optional<std::string> titleForRow(ui::PickerView&, int row, int) override {
        // at() throws on a row outside the list, so a bad row number fails loudly instead of
        // reading past the end.
        return names.at(static_cast<std::size_t>(row));
    }
    // Logs the row, then copies its title into the field. The log shows how often a pick was
    // reported, the field shows what a person would see.
    void didSelectRow(ui::PickerView& picker, int row, int) override {
        picked.push_back(row);
        if (field) field->setText(picker.title(row, 0));
    }
    // Not owned. It may stay null, in which case picks are only logged; when set, the field has to
    // outlive the picks.
    ui::TextField* field = nullptr;
};

// Follows one picker through its whole life as a field's input view: shown, tapped, dragged,
// replaced by another field, opened again and closed from its bar. Each part starts from the row
// and focus that the one before left behind.
TEST_F(TouchEditing, AFieldsPickerShowsInTheKeyboardsPlaceAndATapOnARowPicksIt) {
    auto root = std::make_shared<ui::ViewController>();
    window->setRootViewController(root);
    auto field = std::make_shared<ui::TextField>(ui::Rect{20, 100, 350, 44});
    field->accessibilityIdentifier = "city";
    field->setPlaceholder("Città");
    auto other = std::make_shared<ui::TextField>(ui::Rect{20, 160, 350, 44});
    other->accessibilityIdentifier = "name";
    // The width is left at 0 because the panel stretches the picker to the window's width; only
    // the height of 216 is kept.
    auto picker = std::make_shared<ui::PickerView>(ui::Rect{0, 0, 0, 216});
    picker->accessibilityIdentifier = "city.picker";
    auto cities = std::make_shared<Cities>();
    cities->field = field.get();
    picker->dataSource = cities;
    picker->delegate = cities;
    field->inputView = picker;
    auto bar = std::make_shared<ui::Toolbar>(ui::Rect{0, 0, 0, 44});
    // The flexible space takes up the free width, which pushes the button after it to the far end
    // of the bar.
    bar->items.push_back(std::make_shared<ui::BarButtonItem>(ui::BarButtonItem::SystemItem::flexibleSpace, nullptr));
    bar->items.push_back(std::make_shared<ui::BarButtonItem>("Fine", ui::BarButtonItem::Style::done,
                                                             [&](ui::BarButtonItem&) { field->resignFirstResponder(); }));
    // The bar sits above the picker in the same panel, so the picker's own frame starts at y = 44.
    field->inputAccessoryView = bar;
    root->view()->addSubview(field);
    root->view()->addSubview(other);
    window->layoutIfNeeded();

    // A tap on the field: the picker slides up under its bar, the keyboard's notifications with its frame.
    tapAt(middle(*field));
    ASSERT_TRUE(field->isFirstResponder());
    auto panel = ui::InputViews::shownPanel();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->window(), window);
    // Bar, picker and bottom safe area stacked. With no bottom inset this would be 260, and the
    // panel would start at 844 - 260 = 584.
    const double height = 44 + 216 + window->safeAreaInsets().bottom;
    EXPECT_EQ(panel->frame(), (ui::Rect{0, 844 - height, 390, height}));
    EXPECT_EQ(picker->superview(), panel);
    EXPECT_EQ(picker->frame(), (ui::Rect{0, 44, 390, 216}));
    // Cut to whole numbers just as the fixture's log does, otherwise a fractional inset would make
    // the texts differ.
    const std::string shown = std::to_string(static_cast<int>(844 - height)) + " " + std::to_string(static_cast<int>(height));
    // Only the "will" notification has come so far. The "did" one follows once settle() has let
    // the time of the slide pass.
    EXPECT_THAT(heard, ElementsAre(std::string(ui::Notifications::keyboardWillShow) + " " + shown));
    settle();
    EXPECT_THAT(heard, ElementsAre(std::string(ui::Notifications::keyboardWillShow) + " " + shown,
                                   std::string(ui::Notifications::keyboardDidShow) + " " + shown));

    // Its rows are in the dump; the first is selected, in the band; typing is refused.
    const auto dump = ui::dumpViewTree(*window);
    EXPECT_THAT(dump, HasSubstr("PickerRow"));
    EXPECT_THAT(dump, HasSubstr("\"Napoli\""));
    EXPECT_THAT(dump, HasSubstr("\"Milano\" [selected]"));
    ui::ScreenActions actions(window);
    // Both ways of typing are tried, by identifier and through the focused field, since a field
    // with a picker must not take text from either.
    EXPECT_FALSE(actions.type("city", "Atlantide"));
    EXPECT_FALSE(touch->typeText("Atlantide"));
    // Passes for a missing text as well as for an empty one.
    EXPECT_FALSE(field->optionalText().value_or("").size());

    // A tap on a row by its title picks it; a finger on a row below the band picks that one.
    ASSERT_TRUE(actions.tap("Roma")) << dump;
    // One entry for the tap, so the pick was reported once. Row 0 was selected from the start
    // without being reported.
    EXPECT_THAT(cities->picked, ElementsAre(1));
    EXPECT_EQ(field->text(), "Roma");
    EXPECT_EQ(picker->selectedRow(0), 1);
    const auto& rows = picker->rowViews();
    // Checked before rows[2] is used, as indexing past the end of the vector is undefined.
    ASSERT_EQ(rows.size(), 4u);
    tapAt(middle(*rows[2]));
    EXPECT_THAT(cities->picked, ElementsAre(1, 2));
    EXPECT_EQ(field->text(), "Napoli");
    // A drag up the wheel by two rows turns it on by two.
    touch->stroke(middle(*picker), {middle(*picker).x, middle(*picker).y - 2 * ui::PickerView::rowHeight}, {});
    // From row 2 a turn by two would reach row 4, but four names end at row 3. The wheel stops
    // there and reports the stop as a single pick.
    EXPECT_THAT(cities->picked, ElementsAre(1, 2, 3));
    EXPECT_EQ(field->text(), "Torino");

    // Another field takes the keys: the picker goes.
    heard.clear();
    // The log was emptied just before, so the two entries checked below belong to this change of
    // field alone.
    tapAt(middle(*other));
    ASSERT_TRUE(other->isFirstResponder());
    // The panel no longer counts as shown as soon as the focus moves, but the picker is taken out
    // of it only after settle().
    EXPECT_FALSE(ui::InputViews::shownPanel());
    settle();
    EXPECT_FALSE(picker->superview()) << "the picker left the window";
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_THAT(heard[0], HasSubstr(ui::Notifications::keyboardWillHide));
    EXPECT_THAT(heard[1], HasSubstr(ui::Notifications::keyboardDidHide));

    // Back to it, then its bar's "Fine" closes it.
    ASSERT_TRUE(actions.tap("city"));
    // The field was found by its identifier "city", without a finger, and still became first
    // responder.
    EXPECT_TRUE(field->isFirstResponder()) << "the console's tap begins editing as a finger does";
    ASSERT_TRUE(ui::InputViews::shownPanel());
    ASSERT_TRUE(actions.tap("Fine"));
    EXPECT_FALSE(field->isFirstResponder());
    settle();
    EXPECT_FALSE(ui::InputViews::shownPanel());
    // The field now reads "Torino", so a match for "Roma" could come only from a picker row left
    // behind.
    EXPECT_EQ(ui::ScreenActions(window).findByText("Roma"), nullptr) << "no row is left on screen";

    // A finger on the bar's "Fine", where it is drawn, closes it too.
    tapAt(middle(*field));
    // The panel has to be at its final place before the button's position is taken from it.
    settle();
    const auto places = ui::toolbarItemPlaces(*bar);
    // Two items are on the bar but only one has a place: the flexible space is not reported.
    ASSERT_EQ(places.size(), 1u);
    EXPECT_GT(places[0].frame.minX(), 300) << "alone on the bar, the item stands at its end";
    // The item's frame is in the bar's coordinates and is converted before the tap. Nothing is
    // looked up by title here, so this also checks that the drawn place and the touched place
    // agree.
    tapAt(bar->convertToWindow({places[0].frame.midX(), places[0].frame.midY()}));
    EXPECT_FALSE(field->isFirstResponder());
}

TEST_F(TouchEditing, ATapOnAFieldsPlaceholderLabelFocusesTheField) {
    auto root = std::make_shared<ui::ViewController>();
    window->setRootViewController(root);
    auto text = std::make_shared<ui::TextView>(ui::Rect{20, 600, 350, 80});
    auto placeholder = std::make_shared<ui::Label>(ui::Rect{8, 8, 240, 20});
    placeholder->setText("Scrivi…");
    text->addSubview(placeholder);
    root->view()->addSubview(text);
    window->layoutIfNeeded();
    // Proves that the finger really meets the label. Without it the test could pass because the
    // text view was hit directly.
    ASSERT_EQ(window->hitTest(middle(*placeholder)), placeholder);
    tapAt(middle(*placeholder));
    EXPECT_TRUE(text->isFirstResponder());
    // Typing goes to whatever holds the focus, so a true result and the text below confirm that
    // the text view has it, not the label.
    EXPECT_TRUE(touch->typeText("Ciao"));
    EXPECT_EQ(text->text(), "Ciao");
}

// -- Date pickers --

std::string dateText(const fnd::Date& d) {
    // The POSIX locale keeps the digits and layout the same whatever the current language is,
    // which matters because one test switches it.
    return fnd::DateFormatter("yyyy-MM-dd", fnd::TimeZone::current(), fnd::Locale::posix()).string(d);
}
// The reverse of dateText, with the same pattern and time zone, so a date survives the round trip.
// The result is dereferenced unchecked: pass only valid yyyy-MM-dd text.
fnd::Date day(const char* text) {
    return *fnd::DateFormatter("yyyy-MM-dd", fnd::TimeZone::current(), fnd::Locale::posix()).date(text);
}

// Opens the wheels from the small control, picks by touch and by row number, and checks that
// out-of-range choices are pulled back to a real date inside the limits.
TEST_F(TouchEditing, ACompactDatePickersTouchOpensItsWheelsWhoseRowsPickTheDate) {
    auto root = std::make_shared<ui::ViewController>();
    window->setRootViewController(root);
    auto picker = std::make_shared<ui::DatePicker>(ui::Rect{200, 100, 176, 36});
    picker->datePickerMode = ui::DatePicker::Mode::date;
    picker->minimumDate = day("2027-01-01");
    picker->maximumDate = day("2027-06-30");
    picker->setDate(day("2027-02-10"));
    // One list for begin, change and end, so their order is checked as well as their content.
    std::vector<std::string> events;
    picker->addAction(ui::editingDidBegin, [&](ui::Control&) { events.push_back("begin"); });
    picker->addAction(ui::valueChanged,
                      [&](ui::Control& c) { events.push_back(dateText(static_cast<ui::DatePicker&>(c).date())); });
    picker->addAction(ui::editingDidEnd, [&](ui::Control&) { events.push_back("end"); });
    root->view()->addSubview(picker);
    window->layoutIfNeeded();

    tapAt(middle(*picker));
    // wheels() is cast to a picker view so that its rows and columns can be read; the assertion
    // after it also covers a failed cast.
    auto wheels = std::dynamic_pointer_cast<ui::PickerView>(picker->wheels());
    ASSERT_TRUE(wheels) << ui::dumpViewTree(*window);
    ASSERT_TRUE(ui::InputViews::shownPanel());
    EXPECT_TRUE(wheels->isDescendant(ui::InputViews::shownPanel().get()));
    // Column 0 holds the day, 1 the month and 2 the year, in the locale the test runs with.
    ASSERT_EQ(wheels->numberOfComponents(), 3);
    EXPECT_EQ(wheels->numberOfRows(2), 1) << "the range's one year";
    EXPECT_EQ(wheels->title(wheels->selectedRow(0), 0), "10");
    EXPECT_EQ(wheels->title(wheels->selectedRow(2), 2), "2027");

    // A touch on the day "25" picks the 25th of February.
    std::shared_ptr<ui::View> dayRow;
    // Looks for "25" only among labels that start left of x = 100, which keeps the search to the
    // day column.
    for (const auto& row : wheels->rowViews())
        if (auto label = std::dynamic_pointer_cast<ui::Label>(row); label && label->text() == "25" && label->frame().minX() < 100)
            dayRow = row;
    ASSERT_TRUE(dayRow);
    ASSERT_TRUE(ui::ScreenActions(window).tap("25"));
    EXPECT_EQ(dateText(picker->date()), "2027-02-25");
    // The 31st of a month of 28 days takes its last day; a month past the range stops at its end.
    ASSERT_TRUE(wheels->pick(30, 0));
    // Rows count from 0, so row 30 is the 31st. February 2027 has 28 days, so the date becomes the
    // 28th.
    EXPECT_EQ(dateText(picker->date()), "2027-02-28");
    EXPECT_EQ(wheels->title(wheels->selectedRow(0), 0), "28") << "the wheel comes back to the day taken";
    // Row 11 is December. The 28th of December lies past the maximum, so the date falls back to 30
    // June, changing the day as well as the month.
    ASSERT_TRUE(wheels->pick(11, 1));
    EXPECT_EQ(dateText(picker->date()), "2027-06-30");
    ASSERT_TRUE(ui::ScreenActions(window).tap("Fine"));
    settle();
    EXPECT_FALSE(ui::InputViews::shownPanel());
    // Three picks give three changes. The wheel's own return from the 31st to the 28th adds no
    // further entry.
    EXPECT_THAT(events, ElementsAre("begin", "2027-02-25", "2027-02-28", "2027-06-30", "end"));
}

TEST_F(TouchEditing, AWheelsDatePickerAsAFieldsInputViewShowsItsOwnRows) {
    auto root = std::make_shared<ui::ViewController>();
    window->setRootViewController(root);
    // No frame is given: the height checked below has to come from the panel's default for input
    // views.
    auto picker = std::make_shared<ui::DatePicker>();
    picker->datePickerMode = ui::DatePicker::Mode::date;
    picker->preferredDatePickerStyle = ui::DatePicker::Style::wheels;
    picker->minimumDate = day("2027-01-01");
    picker->maximumDate = day("2027-07-01");
    picker->setDate(day("2027-01-01"));
    auto field = std::make_shared<ui::TextField>(ui::Rect{20, 100, 350, 44});
    field->inputView = picker;
    picker->addAction(ui::valueChanged, [&](ui::Control&) { field->setText(dateText(picker->date())); });
    root->view()->addSubview(field);
    window->layoutIfNeeded();
    // The current locale is shared by the whole process, so it is kept here and put back at the
    // end. The switch comes before the tap because the month rows are then searched by their
    // Italian names.
    const auto language = fnd::Locale::current();
    fnd::Locale::setCurrent(fnd::Locale::italian());
    tapAt(middle(*field));
    ASSERT_TRUE(picker->wheels());
    EXPECT_EQ(picker->frame().height(), ui::InputViews::defaultInputHeight);
    ASSERT_TRUE(ui::ScreenActions(window).tap("marzo")) << ui::dumpViewTree(*window);
    // Only the month moves, so 1 January becomes 1 March. The field is filled by the valueChanged
    // action, which shows that the pick was reported.
    EXPECT_EQ(field->text(), "2027-03-01");
    fnd::Locale::setCurrent(language);
}

// Scrolls over two columns of the same picker and checks that only the one under the pointer
// turns. The true or false result says whether anything moved.
TEST_F(TouchEditing, TheWheelTurnsTheDateWheelUnderThePointerByItsRows) {
    auto root = std::make_shared<ui::ViewController>();
    window->setRootViewController(root);
    auto picker = std::make_shared<ui::DatePicker>(ui::Rect{20, 100, 350, 216});
    picker->datePickerMode = ui::DatePicker::Mode::date;
    picker->preferredDatePickerStyle = ui::DatePicker::Style::wheels;
    picker->minimumDate = day("2027-01-01");
    picker->maximumDate = day("2027-07-01");
    picker->setDate(day("2027-01-01"));
    std::vector<std::string> picked;
    // Keeps every reported date in order, so one scroll that reported twice would show up.
    picker->addAction(ui::valueChanged, [&](ui::Control&) { picked.push_back(dateText(picker->date())); });
    root->view()->addSubview(picker);
    window->layoutIfNeeded();
    auto wheels = std::dynamic_pointer_cast<ui::PickerView>(picker->wheels());
    ASSERT_TRUE(wheels);
    // Day, month and year side by side: the pointer over the month's column.
    const auto month = wheels->convertToWindow({wheels->bounds().width() / 2, wheels->bounds().midY()});
    // A sixth of the width is the middle of the first of three equal columns, the day.
    const auto dayColumn = wheels->convertToWindow({wheels->bounds().width() / 6, wheels->bounds().midY()});
    EXPECT_TRUE(touch->scroll(month, 40)) << "a notch down (the window's 40 points) shows the next month";
    EXPECT_TRUE(touch->scroll(month, 2 * ui::PickerView::rowHeight)) << "two rows' height, two months";
    EXPECT_TRUE(touch->scroll(dayColumn, 40));
    // By now the date is 2 April: 1 January, plus one month, plus two months, plus one day. One
    // notch up gives 2 March.
    EXPECT_TRUE(touch->scroll(month, -40));
    // Far more than the two months left to go. The wheel stops at January and reports once, not
    // once for each row passed.
    EXPECT_TRUE(touch->scroll(month, -400)) << "up to the range's first month";
    EXPECT_FALSE(touch->scroll(month, -40)) << "already at it";
    // Six scrolls, five dates: the last one found the wheel already at its limit and changed
    // nothing.
    EXPECT_THAT(picked, ElementsAre("2027-02-01", "2027-04-01", "2027-04-02", "2027-03-02", "2027-01-02"));
    EXPECT_EQ(dateText(picker->date()), "2027-01-02");
}

// The parts a search bar draws itself take the finger where they are drawn:
// its field's clear mark empties the text and keeps the field edited, its
// cancel button ends the search without the field being edited again; the
// keyboard's escape ends a search shown before it goes back.
TEST_F(TouchEditing, ASearchBarsClearMarkAndCancelButtonTakeTheFingerAndEscapeEndsTheSearchFirst) {
    // Two screens are stacked so that escape has somewhere to go back to, which lets the test tell
    // ending the search from leaving the screen.
    auto home = std::make_shared<ui::ViewController>();
    auto screen = std::make_shared<ui::ViewController>();
    auto search = ui::SearchController::create(nullptr);
    screen->navigationItem().searchController = search;
    auto stack = std::make_shared<ui::NavigationController>(home);
    window->setRootViewController(stack);
    stack->pushViewController(screen, false);
    settle();
    auto bar = search->searchBar();
    auto field = bar->searchTextField();
    ASSERT_TRUE(bar->window());
    // A frame without height stands for a part that is not drawn. Neither part can be touched
    // until the search has begun.
    EXPECT_TRUE(bar->clearButtonFrame().height() == 0 && bar->cancelButtonFrame().height() == 0) << "neither shown yet";
    std::vector<std::string> texts;
    // The subscription writes into a local list, so it is disposed before the test ends.
    auto watched = bar->textChanged().subscribe([&](const std::string& text) { texts.push_back(text); });

    tapAt(middle(*field));
    ASSERT_TRUE(search->isActive());
    ASSERT_TRUE(touch->typeText("Rossi"));
    // The mark appears once there is text, and its frame is read only after a layout has placed
    // it.
    window->layoutIfNeeded();
    const auto clear = bar->clearButtonFrame();
    ASSERT_GT(clear.width(), 0);
    // The clear mark's frame is in the text field's coordinates, whereas the cancel button's
    // further down is in the bar's. Each has to be converted by its own view.
    tapAt(field->convertToWindow({clear.midX(), clear.midY()}));
    EXPECT_EQ(bar->text(), "");
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back(), "") << "the search hears the emptied text";
    EXPECT_TRUE(field->isEditing()) << "the field stays edited";
    EXPECT_TRUE(search->isActive());
    EXPECT_EQ(bar->clearButtonFrame().width(), 0) << "no mark over an empty field";

    // Typed without tapping the field again, which works only because clearing left the focus
    // where it was.
    ASSERT_TRUE(touch->typeText("Bianchi"));
    window->layoutIfNeeded();
    const auto cancel = bar->cancelButtonFrame();
    ASSERT_GT(cancel.width(), 0);
    tapAt(bar->convertToWindow({cancel.midX(), cancel.midY()}));
    EXPECT_FALSE(search->isActive());
    // The button lies within the bar, so the touch must end the search without also counting as a
    // tap that starts editing.
    EXPECT_FALSE(field->isEditing()) << "the cancel button does not edit the field again";
    EXPECT_EQ(bar->text(), "");
    EXPECT_FALSE(bar->showsCancelButton());

    // Escape: the search ends, the screen stays; again: back.
    tapAt(middle(*field));
    ASSERT_TRUE(touch->typeText("Verdi"));
    // True means that the key was used. The same call returns true again below, but then it is the
    // navigation stack that takes it.
    EXPECT_TRUE(touch->escape());
    settle();
    EXPECT_FALSE(search->isActive());
    EXPECT_EQ(bar->text(), "");
    EXPECT_EQ(stack->topViewController(), screen);
    EXPECT_TRUE(touch->escape());
    settle(ui::NavigationController::transitionDuration); // the slide back ends, its navigation settles
    EXPECT_EQ(stack->topViewController(), home);
    watched.dispose();
}

// -- Lists: reordering and row actions --

struct Competitions : ui::TableViewDataSource, ui::TableViewDelegate, ui::TableViewSwipeActionsDelegate {
    // Row numbers index this list, and moveRow rewrites it, so tests read the new order straight
    // from here.
    std::vector<std::string> names{"Campionato Demo", "Coppa Demo", "Supercoppa"};
    std::vector<std::string> followed;
    bool offersActions = true;
    int numberOfRows(ui::TableView&, int) override { return static_cast<int>(names.size()); }
    std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& table, ui::IndexPath p) override {
        // The identifier has to be registered on the table first, which the fixture does before it
        // sets the data source.
        auto cell = table.dequeueReusableCell("row", p);
        cell->textLabel()->setText(names.at(static_cast<std::size_t>(p.item)));
        cell->textLabel()->setFrame({15, 0, 250, 44});
        return cell;
    }
    // Row 2 can neither be moved nor offers actions, which gives both tests a row that must
    // refuse.
    bool canMoveRow(ui::TableView&, ui::IndexPath p) override { return p.item != 2; }
    // The name is copied before erase destroys it. Since erase comes before insert, the target is
    // an index in the shortened list: moving 0 to 2 in three rows removes the first and puts it at
    // the end.
    void moveRow(ui::TableView&, ui::IndexPath from, ui::IndexPath to) override {
        auto name = names.at(static_cast<std::size_t>(from.item));
        names.erase(names.begin() + from.item);
        names.insert(names.begin() + to.item, name);
    }
    std::optional<ui::SwipeActionsConfiguration> trailingSwipeActionsConfiguration(ui::TableView&, ui::IndexPath p) override {
        // No value means that the row has no actions at all, so a swipe on it must not open
        // anything.
        if (!offersActions || p.item == 2) return std::nullopt;
        auto follow = std::make_shared<ui::ContextualAction>(
            ui::ContextualActionStyle::normal, "Segui",
            [this, p](ui::ContextualAction&, ui::View&, ui::ContextualAction::Completion done) {
                // The row number was captured when the actions were asked for, but the name is
                // looked up when the action runs.
                followed.push_back(names.at(static_cast<std::size_t>(p.item)));
                // The completion reports that the action has finished; the test then expects the
                // row to be closed.
                done(true);
            });
        return ui::SwipeActionsConfiguration{{follow}};
    }
};

// Adds a plain table with three rows to the touch window. The data object is made with the fixture
// itself, so it is ready when SetUp hands it to the table as both data source and delegate.
class ListTest : public TouchEditing {
protected:
    void SetUp() override {
        // The base comes first because it makes the window that the table is placed in.
        TouchEditing::SetUp();
        root = std::make_shared<ui::ViewController>();
        window->setRootViewController(root);
        table = std::make_shared<ui::TableView>(ui::Rect{0, 100, 390, 500}, ui::TableViewStyle::plain);
        // Registered before the data source is set, since from then on the table may ask for
        // cells.
        table->registerClass<ui::TableViewCell>("row");
        table->setDataSource(rows);
        table->setDelegate(rows);
        root->view()->addSubview(table);
        window->layoutIfNeeded();
    }
    // Searches the cell's direct subviews by identifier. Null can mean that the row has no cell at
    // the moment or that the cell has no control, so check the cell too when the difference
    // matters.
    std::shared_ptr<ui::View> reorderControl(int item) {
        auto cell = table->cellForRow({0, item});
        if (!cell) return nullptr;
        for (const auto& sub : cell->subviews())
            if (sub->accessibilityIdentifier == "TableView.reorder") return sub;
        return nullptr;
    }
    std::shared_ptr<ui::ViewController> root;
    std::shared_ptr<ui::TableView> table;
    std::shared_ptr<Competitions> rows = std::make_shared<Competitions>();
};

TEST_F(ListTest, InEditingModeARowsReorderControlDragsTheRowWhereItIsLetGo) {
    EXPECT_FALSE(reorderControl(0)) << "no controls out of editing mode";
    // The controls are looked for after the next layout, not straight after this call.
    table->setEditing(true);
    window->layoutIfNeeded();
    ASSERT_TRUE(reorderControl(0));
    ASSERT_TRUE(reorderControl(1));
    EXPECT_FALSE(reorderControl(2)) << "a row the data source cannot move";
    EXPECT_EQ(reorderControl(1)->frame().maxX(), 390);
    EXPECT_THAT(ui::dumpViewTree(*window), HasSubstr("TableViewReorderControl #TableView.reorder"));

    // "Coppa Demo"'s control dragged up over "Campionato Demo".
    const auto from = middle(*reorderControl(1));
    // 44 points up carries the control from row 1 over row 0, and the lift drops the row there.
    touch->stroke(from, {from.x, from.y - 44}, {});
    EXPECT_THAT(rows->names, ElementsAre("Coppa Demo", "Campionato Demo", "Supercoppa"));
    window->layoutIfNeeded();
    // The names above show that the data source was told; this shows that the cells on screen
    // follow the same order.
    EXPECT_EQ(table->cellForRow({0, 0})->textLabel()->text(), "Coppa Demo");
    EXPECT_EQ(table->cellForRow({0, 0})->frame(), table->rectForRow({0, 0})) << "the row settles in its place";

    // A drag on the row's text scrolls (or does nothing), never moves it.
    const auto text = middle(*table->cellForRow({0, 0})->textLabel());
    // The same distance as the successful move, still in editing mode, but started on the label.
    // Only the starting point differs.
    touch->stroke(text, {text.x, text.y + 44}, {});
    EXPECT_THAT(rows->names, ElementsAre("Coppa Demo", "Campionato Demo", "Supercoppa"));
    table->setEditing(false);
    window->layoutIfNeeded();
    EXPECT_FALSE(reorderControl(0));
}

// Opens the actions by flick and by slow drag, and closes them by running one, by tapping
// elsewhere and by dragging back. The list of followed names shows which of these really ran the
// action.
TEST_F(ListTest, ALeftSwipeOnARowRevealsItsActionsAndATapRunsOne) {
    auto cell = table->cellForRow({0, 1});
    ASSERT_TRUE(cell);
    const auto row = middle(*cell);
    // A quick flick leftwards, as the console's swipe.
    touch->stroke(row, {row.x - 195, row.y}, {-1500, 0});
    window->layoutIfNeeded();
    // The path is section 0, row 1: the table itself knows which row stands open, so at most one
    // can be reported.
    EXPECT_EQ(ui::rowShowingSwipeActions(*table), (ui::IndexPath{0, 1}));
    auto follow = ui::ScreenActions(window).findByText("Segui");
    ASSERT_TRUE(follow) << ui::dumpViewTree(*window);
    EXPECT_TRUE(follow->isEffectivelyVisible());
    const auto at = middle(*follow);
    EXPECT_GT(at.x, 290);
    EXPECT_LT(at.x, 390) << "the button shows at the row's trailing edge";
    auto hit = window->hitTest(at);
    ASSERT_TRUE(hit);
    // The touch may land on the view that was found or on one that contains it, as when the title
    // is a label within the button.
    EXPECT_TRUE(hit == follow || follow->isDescendant(hit.get())) << "the finger lands on it";
    tapAt(at);
    EXPECT_THAT(rows->followed, ElementsAre("Coppa Demo"));
    EXPECT_FALSE(ui::rowShowingSwipeActions(*table)) << "the row slides back";
    // The cell is back at its resting origin, so nothing of the slide is left in its bounds.
    EXPECT_EQ(cell->bounds().minX(), 0);

    // A slow drag opens it too; a tap on another row only closes it.
    touch->stroke(row, {row.x - 80, row.y}, {});
    // 80 points without speed are enough; the flick above went 195 points at speed.
    ASSERT_TRUE(ui::rowShowingSwipeActions(*table));
    int selected = 0;
    auto sub = table->itemSelected().subscribe([&](const ui::IndexPath&) { ++selected; });
    tapAt(middle(*table->cellForRow({0, 0})));
    EXPECT_FALSE(ui::rowShowingSwipeActions(*table));
    // The tap that closes an open row is used up by closing it and does not select the row it
    // landed on.
    EXPECT_EQ(selected, 0);
    // A right drag closes it; a row without actions opens nothing.
    touch->stroke(row, {row.x - 80, row.y}, {});
    // Starts from the row that the stroke before has just opened, and goes back the same 80
    // points.
    touch->stroke(row, {row.x + 80, row.y}, {});
    EXPECT_FALSE(ui::rowShowingSwipeActions(*table));
    const auto last = middle(*table->cellForRow({0, 2}));
    touch->stroke(last, {last.x - 195, last.y}, {-1500, 0});
    EXPECT_FALSE(ui::rowShowingSwipeActions(*table));
    // Still the single entry from the tap on the button: opening and closing a row runs nothing.
    EXPECT_THAT(rows->followed, ElementsAre("Coppa Demo"));
    // Ends the subscription while the counter it writes to still exists.
    sub.dispose();
}

// A drag on a list shorter than its room still moves it (and comes back):
// what listens to its scrolling hears it, as a search bar that gives up the keyboard.
TEST_F(ListTest, AShortListBouncesUnderAFingerAndItsScrollIsHeard) {
    // The field lies above the table, from y = 40 to 84, so the finger on the first row never
    // touches it.
    auto search = std::make_shared<ui::TextField>(ui::Rect{20, 40, 350, 44});
    root->view()->addSubview(search);
    ASSERT_TRUE(search->becomeFirstResponder());
    // Any change of the offset takes the focus away, so the field losing it is the proof that
    // scrolling was heard.
    const auto token = table->observeContentOffset([&](ui::Point) { search->resignFirstResponder(); });
    const auto row = middle(*table->cellForRow({0, 0}));
    touch->stroke(row, {row.x, row.y + 120}, {});
    EXPECT_FALSE(search->isFirstResponder()) << "the list moved under the finger";
    // At rest the top of the content sits below the inset, so the resting offset is minus the
    // inset, not always 0.
    EXPECT_EQ(table->contentOffset().y, -table->adjustedContentInset().top) << "and came back";
    // The observer refers to a local variable, so it is removed before the test returns.
    table->removeContentOffsetObserver(token);
}

// -- The crop --

TEST_F(TouchEditing, TheCropsPictureFollowsTheFingerAndThePinch) {
    // Twice as wide as high: at first it moves only sideways.
    auto bitmap = std::make_shared<ui::Bitmap>(1200, 600);
    auto crop = std::make_shared<ui::ImageCropViewController>(ui::Image::withBitmap(bitmap), 280);
    window->setRootViewController(crop);
    window->layoutIfNeeded();
    // Taken before the first drag, so that the check measures the movement and not where the
    // picture happened to begin.
    const double start = crop->offset().x;
    // The finger goes 60 points right and 30 down. Only the 60 may show, as the picture has
    // nothing to spare in height.
    touch->stroke({195, 400}, {255, 430}, {});
    EXPECT_NEAR(crop->offset().x - start, 60, 0.01) << "the picture moves with the finger";
    EXPECT_NEAR(crop->offset().y, 0, 0.01) << "the picture's height is the circle's: it cannot move up or down";
    EXPECT_TRUE(touch->pinch({195, 400}, 2));
    EXPECT_NEAR(crop->zoomScale(), 2, 1e-9);
    // Doubling the scale doubles the distance from the centre too, so an offset of 60 becomes 120.
    // An offset left at 60 would make the picture slide under the circle.
    EXPECT_NEAR(crop->offset().x, 120, 0.01) << "the point under the circle's centre stays";
    touch->stroke({195, 400}, {195, 300}, {});
    // At scale 2 the picture is taller than the circle, so the same kind of upward drag now has
    // room for its full 100 points.
    EXPECT_NEAR(crop->offset().y, -100, 0.01) << "zoomed, it moves up too";
    EXPECT_TRUE(touch->pinch({195, 400}, 10));
    // The factor applies to the present scale, so 2 times 10 would be 20; the result is held at
    // the maximum instead.
    EXPECT_EQ(crop->zoomScale(), crop->maximumZoomScale);
    // A factor of 0 would shrink the picture to nothing, so the pinch is refused and the call
    // returns false.
    EXPECT_FALSE(touch->pinch({195, 400}, 0)) << "no scale, no pinch";
}

} // namespace
