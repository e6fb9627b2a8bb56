// A button's menu as a person uses it: a tap opens a primary-action menu,
// picking an entry by its title ends the menu and runs the entry; a window's
// size classes.
#include <gtest/gtest.h>

#include "Platform/UI/DatePicker.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/MenuButton.hpp"
#include "Platform/UI/ScreenActions.hpp"
#include "Platform/UI/SearchBar.hpp"
#include "Platform/UI/SizeClass.hpp"
#include "Platform/UI/TouchInput.hpp"
#include "Platform/UI/ViewDump.hpp"
#include "Platform/UI/Window.hpp"
#include "support/DispatchTestMode.hpp"

using namespace drovo::test;

namespace {

// Exercises buttons and their menus, a search bar, a date picker and window size classes against
// views each test builds for itself. The menu tests reach a button in three ways: by identifier or
// title through ScreenActions, by window coordinates through TouchInput, and by calling tap and
// chooseMenuAction on it directly. Entry actions push into local vectors, so a test can tell which
// entry ran and how often; this subclass does the same for the menu's opening and ending. The
// geometry tests set properties, call layoutIfNeeded and only then read frames, because the frames
// are worked out during layout.
class WatchedMenuButton : public ui::MenuButton {
public:
    using ui::MenuButton::MenuButton;
    std::vector<std::string> moments;

protected:
    void contextMenuWillDisplay() override { moments.push_back("display"); }
    void contextMenuWillEnd() override { moments.push_back("end"); }
};

using ButtonMenus = DispatchTestMode;

TEST_F(ButtonMenus, ATapOpensThePrimaryMenuAndAPickRunsItsEntryOnce) {
    auto window = std::make_shared<ui::Window>();
    window->makeKeyAndVisible();
    auto button = std::make_shared<WatchedMenuButton>(ui::Rect{10, 10, 40, 40});
    button->accessibilityIdentifier = "more";
    std::vector<std::string> picked;
    int touches = 0;
    button->addAction(ui::touchUpInside, [&](ui::Control&) { ++touches; });
    button->menu = ui::Menu{"",
                            {{"Pausa", nullptr, "pause.circle", false, [&] { picked.push_back("pause"); }},
                             {"Chiudi", nullptr, "power", true, [&] { picked.push_back("close"); }}}};
    window->addSubview(button);
    ui::ScreenActions actions(window);

    // The button already has a menu here, but showsMenuAsPrimaryAction is still unset, so the tap
    // reaches the touchUpInside action and opens nothing.
    ASSERT_TRUE(actions.tap("more"));
    EXPECT_EQ(touches, 1) << "without the primary-action flag a tap is a tap";
    EXPECT_FALSE(button->isContextMenuVisible());

    button->showsMenuAsPrimaryAction = true;
    ASSERT_TRUE(actions.tap("more"));
    EXPECT_EQ(touches, 1) << "the menu takes the tap";
    EXPECT_TRUE(button->isContextMenuVisible());
    // The dump lists the open menu's entries beneath the button: what `tap` can pick.
    const auto dumped = ui::dumpViewTree(*window);
    const auto line = dumped.find("WatchedMenuButton #more (10 10; 40 40)");
    ASSERT_NE(line, std::string::npos) << dumped;
    // The search starts at the button's own line and must match at the first newline after it.
    // That pins the menu block directly beneath the button: the same block further down the dump
    // would give a larger offset and fail.
    EXPECT_EQ(dumped.find("\n    menu\n      entry \"Pausa\"\n      entry \"Chiudi\" [destructive]\n", line),
              dumped.find('\n', line))
        << dumped;
    // A title that matches nothing returns false and also leaves the menu open, which the pick
    // after it depends on.
    EXPECT_FALSE(actions.tap("Elimina")) << "no such entry: nothing runs";
    EXPECT_TRUE(button->isContextMenuVisible());
    ASSERT_TRUE(actions.tap("Chiudi"));
    EXPECT_EQ(picked, (std::vector<std::string>{"close"}));
    EXPECT_FALSE(button->isContextMenuVisible());
    // One "display" and one "end" across both taps, the failed pick and the successful one: the
    // first tap opened no menu, and picking an entry ended it exactly once.
    EXPECT_EQ(button->moments, (std::vector<std::string>{"display", "end"}));
    EXPECT_FALSE(button->chooseMenuAction("Pausa")) << "a closed menu offers nothing";
    EXPECT_EQ(ui::dumpViewTree(*window).find("entry"), std::string::npos) << "a closed menu is not listed";

    button->setEnabled(false);
    EXPECT_FALSE(button->tap()) << "a disabled button opens no menu";
    window->setRootViewController(nullptr);
}

// An open menu is drawn beside its button; a finger picks an entry from it,
// and a touch outside it ends the menu without running one.
TEST_F(ButtonMenus, AnOpenMenuIsDrawnBesideItsButtonAndAFingerPicksFromItOrEndsIt) {
    auto window = std::make_shared<ui::Window>();
    window->setFrame({0, 0, 390, 844});
    window->makeKeyAndVisible();
    // The button spans x 330 to 370 in a window 390 wide, so a menu simply starting at the
    // button's left edge would have just 60 points before leaving the window. This is what gives
    // the horizontal checks below their point.
    auto button = std::make_shared<ui::MenuButton>(ui::Rect{330, 100, 40, 40});
    button->showsMenuAsPrimaryAction = true;
    std::vector<std::string> picked;
    button->menu = ui::Menu{"",
                            {{"Modifica", nullptr, "", false, [&] { picked.push_back("edit"); }},
                             {"Elimina", nullptr, "", true, [&] { picked.push_back("delete"); }}}};
    window->addSubview(button);
    // Searches the live view tree on each call, so an empty result after a pick means the entry
    // views have left the window. The static cast is unchecked: it relies on the identifier
    // "menu.entry" being carried by ui::Button views alone.
    const auto entries = [&] {
        std::vector<std::shared_ptr<ui::Button>> out;
        for (const auto& v :
             ui::ScreenActions(window).findAll([](const ui::View& v) { return v.accessibilityIdentifier == "menu.entry"; }))
            out.push_back(std::static_pointer_cast<ui::Button>(v));
        return out;
    };
    // Touches are given in window coordinates, so the centre of a view's bounds is converted
    // first. For the button, (20, 20) in its bounds becomes (350, 120) in the window.
    const auto middle = [](const ui::View& v) { return v.convertToWindow({v.bounds().width() / 2, v.bounds().height() / 2}); };
    ui::TouchInput finger(window);
    const auto tapAt = [&](ui::Point p) {
        finger.press(p);
        finger.lift(p);
    };

    tapAt(middle(*button));
    ASSERT_TRUE(button->isContextMenuVisible());
    auto shown = entries();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1]->currentTitle(), "Elimina");
    // Under the button, inside the window, its trailing edge near the button's.
    const ui::Point first = shown[0]->convertToWindow({0, 0});
    // 140 is the button's bottom edge, its y of 100 plus its height of 40.
    EXPECT_GE(first.y, 140);
    EXPECT_GE(first.x, 0);
    EXPECT_LE(first.x + shown[0]->bounds().width(), 390);
    EXPECT_EQ(ui::dumpViewTree(*window).find("menu.entry"), std::string::npos)
        << "the dump lists the menu once, under its button";
    tapAt(middle(*shown[1]));
    EXPECT_EQ(picked, (std::vector<std::string>{"delete"}));
    EXPECT_FALSE(button->isContextMenuVisible());
    EXPECT_TRUE(entries().empty());

    tapAt(middle(*button));
    ASSERT_TRUE(button->isContextMenuVisible());
    // Well away from the button and the menu beside it, so the touch lands on neither.
    tapAt({20, 700});
    EXPECT_FALSE(button->isContextMenuVisible());
    EXPECT_TRUE(entries().empty());
    // The single pick is the "delete" from the first opening; the vector is not cleared between
    // the two.
    EXPECT_EQ(picked.size(), 1u) << "a touch outside runs no entry";
    window->setRootViewController(nullptr);
}

// The button frames its image view and title label side by side at their
// natural sizes in its bounds less the content insets, as the content
// alignments say, each moved by its edge insets (half of them when centred).
TEST_F(ButtonMenus, AButtonFramesItsImageViewAndTitleLabelByItsAlignmentsAndInsets) {
    using H = ui::ContentHorizontalAlignment;
    using V = ui::ContentVerticalAlignment;
    // imageX is read only for leading alignment. The centred and trailing cases depend on the
    // title's measured width, so their -1, -2 and -3 are replaced in the loop. imageY is used as
    // given: 12 is (44 - 20) / 2, and the leading case keeps it because its top and bottom insets
    // of 4 are equal.
    struct Case {
        const char* what;
        H horizontal;
        V vertical;
        ui::EdgeInsets content, image;
        double imageX, imageY;
    };
    // 200 x 44, a 20 x 20 image and the title beside it, `w` wide and `h` tall.
    const Case cases[] = {
        {"centred", H::center, V::center, {}, {}, -1, 12},
        {"leading with content insets", H::leading, V::center, {4, 10, 4, 0}, {}, 10, 12},
        {"trailing, at the top", H::right, V::top, {2, 0, 0, 6}, {}, -2, 2},
        {"centred, image moved by half its insets", H::center, V::center, {}, {0, 0, 0, 4}, -3, 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto button = std::make_shared<ui::Button>(ui::Rect{0, 0, 200, 44});
        button->setTitle(std::string("Ordina"));
        button->setImage(std::make_shared<ui::Image>("sort", ui::Size{20, 20}));
        button->contentHorizontalAlignment = c.horizontal;
        button->contentVerticalAlignment = c.vertical;
        button->contentEdgeInsets = c.content;
        button->imageEdgeInsets = c.image;
        auto title = button->titleLabel();
        auto image = button->imageView();
        button->layoutIfNeeded();
        // The title's size depends on font metrics, so it is measured and the expected frames are
        // built from it instead of fixed numbers.
        const auto natural = title->intrinsicContentSize();
        ASSERT_GT(natural.width, 20);
        const double w = natural.width, h = natural.height;
        double x = c.imageX;
        // Image and title are centred as one group. With w = 50 the group is 70 wide and starts at
        // 65; a right image inset of 4 then moves the image by (0 - 4) / 2, to 63.
        if (c.horizontal == H::center) x = 100 - (20 + w) / 2 + (c.image.left - c.image.right) / 2;
        // The group ends at the right content inset. With w = 50 and an inset of 6 the image
        // starts at 124, and the title runs from 144 to 194.
        if (c.horizontal == H::right) x = 200 - c.content.right - 20 - w;
        EXPECT_EQ(image->frame(), (ui::Rect{x, c.imageY, 20, 20}));
        // The centred start is computed again without the image insets, since those move the image
        // alone: with w = 50 the title stays at 85 even when the image shifts to 63.
        const double titleX = (c.horizontal == H::center ? 100 - (20 + w) / 2 : x) + 20;
        const double titleY = c.vertical == V::top ? c.content.top : 22 - h / 2;
        EXPECT_EQ(title->frame(), (ui::Rect{titleX, titleY, w, h}));
    }
}

TEST_F(ButtonMenus, ATitleWiderThanTheRoomLeftIsCutAndAnEmptyTitleTakesNone) {
    auto button = std::make_shared<ui::Button>(ui::Rect{0, 0, 60, 30});
    button->setTitle(std::string("Un titolo molto lungo per il bottone"));
    button->setImage(std::make_shared<ui::Image>("dots", ui::Size{24, 24}));
    auto title = button->titleLabel();
    auto image = button->imageView();
    button->layoutIfNeeded();
    EXPECT_EQ(image->frame().minX(), 0);
    EXPECT_EQ(title->frame().minX(), 24);
    // 60 - 24 = 36: the image keeps its full width and the title is cut to the rest.
    EXPECT_EQ(title->frame().width(), 36) << "the title gets the width the image leaves";
    button->setTitle(std::nullopt);
    button->layoutIfNeeded();
    // With no title the group is just the image: (60 - 24) / 2 = 18 across and (30 - 24) / 2 = 3
    // down.
    EXPECT_EQ(image->frame(), (ui::Rect{18, 3, 24, 24})) << "the image alone, centred";
    EXPECT_EQ(title->frame().width(), 0);
}

// A button that sets its colours in its own layout (as a sponsor's floating
// button does) is laid out once, not again at every pass after; another
// colour is shown and laid out anew.
class SelfColouringButton : public ui::Button {
public:
    using ui::Button::Button;
    ui::Color colour = ui::Color::white();
    int layouts = 0;

protected:
    void layoutSubviews() override {
        ++layouts;
        // Runs inside the layout pass, so if setting an equal colour asked for layout, the button
        // would need another pass after every one.
        setTitleColor(colour, ui::controlStateNormal);
        ui::Button::layoutSubviews();
    }
};

TEST_F(ButtonMenus, AnEqualTitleColourAsksForNoNewLayout) {
    auto button = std::make_shared<SelfColouringButton>(ui::Rect{0, 0, 120, 30});
    button->setTitle(std::string("Gioca"));
    button->layoutIfNeeded();
    // The first pass may change the title colour and so ask for another; this second pass sets the
    // colour it already has and must leave nothing pending.
    button->layoutIfNeeded();
    EXPECT_FALSE(button->needsLayout()) << "its own layout set the colour it had";
    const int once = button->layouts;
    button->layoutIfNeeded();
    EXPECT_EQ(button->layouts, once);
    button->colour = ui::Color(1, 0, 0, 1);
    // Assigning the plain field does not mark the button, and without this mark layoutIfNeeded
    // would skip layoutSubviews, leaving the old colour.
    button->setNeedsLayout();
    button->layoutIfNeeded();
    EXPECT_EQ(button->titleColor(ui::controlStateNormal), button->colour);
    EXPECT_EQ(button->titleLabel()->textColor, button->colour) << "the new colour is shown";
    EXPECT_TRUE(button->needsLayout()) << "a new colour lays the content out again";
    button->layoutIfNeeded();
    EXPECT_FALSE(button->needsLayout());
}

// A button that draws its image itself (its image view never asked for)
// still leaves the image its room: the title does not lie on the picture.
TEST_F(ButtonMenus, ATitleBesideAnImageTheButtonDrawsItselfStartsAfterIt) {
    auto button = std::make_shared<ui::Button>(ui::Rect{0, 0, 200, 44});
    button->setTitle(std::string("Chi entra"));
    button->setImage(std::make_shared<ui::Image>("add", ui::Size{24, 24}));
    auto title = button->titleLabel();
    button->layoutIfNeeded();
    const double w = title->intrinsicContentSize().width;
    // The image's 24 points count in the centred group although imageView() was never called. With
    // w = 60 the group starts at 58 and the title at 82.
    EXPECT_DOUBLE_EQ(title->frame().minX(), 100 - (24 + w) / 2 + 24);
}

// The search bar's field: 36 points tall, centred, 8 points in from the
// sides, leaving room for the cancel button when it shows.
TEST_F(ButtonMenus, ASearchBarFramesItsFieldAndLeavesRoomForCancel) {
    auto bar = std::make_shared<ui::SearchBar>(ui::Rect{0, 0, 390, 56});
    auto field = bar->searchTextField();
    EXPECT_EQ(field->superview(), bar) << "the field is in the bar's tree from the start";
    bar->layoutIfNeeded();
    // The width is 390 - 2 * 8 = 374 and the top is (56 - 36) / 2 = 10.
    EXPECT_EQ(field->frame(), (ui::Rect{8, 10, 374, 36}));
    bar->setShowsCancelButton(true);
    bar->layoutIfNeeded();
    EXPECT_EQ(field->frame().minX(), 8);
    EXPECT_LT(field->frame().width(), 374 - 40) << "the cancel button's title takes its room";
    EXPECT_EQ(bar->intrinsicContentSize().height, 56);
}

TEST_F(ButtonMenus, AnEmptyMenuOpensNothingAndEntriesArePickedByPosition) {
    auto owned = std::make_shared<ui::MenuButton>(ui::Rect{0, 0, 40, 40});
    auto& button = *owned;
    button.showsMenuAsPrimaryAction = true;
    button.menu = ui::Menu{};
    EXPECT_FALSE(button.tap()) << "a menu without entries is no menu";
    EXPECT_FALSE(button.isContextMenuVisible());

    std::vector<int> picked;
    button.menu = ui::Menu{"", {{"Fisso", nullptr, "", false, [&] { picked.push_back(0); }}, {"Libero", nullptr, "", false, [&] {
                                                                                                  picked.push_back(1);
                                                                                              }}}};
    ASSERT_TRUE(button.tap());
    // The std::size_t argument selects the overload that takes a position, not a title. Positions
    // count from zero, so 2 is one past the last of two entries; the refusal leaves the menu open
    // for the next call.
    EXPECT_FALSE(button.chooseMenuAction(std::size_t{2})) << "past the end: nothing runs";
    EXPECT_TRUE(button.chooseMenuAction(std::size_t{1}));
    EXPECT_EQ(picked, (std::vector<int>{1}));
    EXPECT_FALSE(button.isContextMenuVisible());
}

TEST_F(ButtonMenus, ADatePickerReportsItsEditorOpeningAndClosingWhileTouchable) {
    auto owned = std::make_shared<ui::DatePicker>(ui::Rect{0, 0, 200, 40});
    auto& picker = *owned;
    std::vector<std::string> events;
    picker.addAction(ui::editingDidBegin, [&](ui::Control&) { events.push_back("begin"); });
    picker.addAction(ui::editingDidEnd, [&](ui::Control&) { events.push_back("end"); });
    // Just above 0.01, to test the faint end of what still counts as touchable.
    picker.setAlpha(0.01000001);
    EXPECT_TRUE(picker.beginEditing()) << "all but invisible still takes touches";
    EXPECT_TRUE(picker.endEditing());
    picker.setUserInteractionEnabled(false);
    EXPECT_FALSE(picker.beginEditing());
    // The refused beginEditing adds no second "begin": events are sent only for an editor that
    // really opened or closed.
    EXPECT_EQ(events, (std::vector<std::string>{"begin", "end"}));
}

TEST_F(ButtonMenus, APadWindowIsRegularBothWaysUntilTestsNarrowIt) {
    auto window = std::make_shared<ui::Window>();
    auto view = std::make_shared<ui::View>(ui::Rect{0, 0, 10, 10});
    EXPECT_FALSE(ui::isRegularInBoth(*view)) << "a phone, out of any window";
    window->addSubview(view);
    EXPECT_EQ(ui::sizeClasses(*view),
              (ui::SizeClasses{ui::UserInterfaceSizeClass::compact, ui::UserInterfaceSizeClass::regular}));
    ui::TraitCollection pad;
    pad.userInterfaceIdiom = ui::UserInterfaceIdiom::pad;
    window->setTraits(pad);
    EXPECT_TRUE(ui::isRegularInBoth(*view));
    // Classes set on a window take precedence over those its pad idiom gives, and the view picks
    // them up through the window it is in.
    ui::setSizeClasses(*window, {ui::UserInterfaceSizeClass::compact, ui::UserInterfaceSizeClass::regular});
    EXPECT_FALSE(ui::isRegularInBoth(*view)) << "a pad app in a narrow split";

    // Built after the first window was narrowed, with the same pad traits, so it would come out
    // compact if the setting were shared between windows.
    auto other = std::make_shared<ui::Window>();
    other->setTraits(pad);
    auto elsewhere = std::make_shared<ui::View>(ui::Rect{0, 0, 10, 10});
    other->addSubview(elsewhere);
    EXPECT_TRUE(ui::isRegularInBoth(*elsewhere)) << "another window keeps its own classes";
}

} // namespace
