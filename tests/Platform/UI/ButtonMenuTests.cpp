// A button's menu as a person uses it: a tap opens a primary-action menu,
// picking an entry by its title ends the menu and runs the entry; a window's
// size classes.
#include <gtest/gtest.h>

#include "Platform/UI/DatePicker.hpp"
#include "Platform/UI/MenuButton.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/ScreenActions.hpp"
#include "Platform/UI/SizeClass.hpp"
#include "Platform/UI/Window.hpp"
#include "support/DispatchTestMode.hpp"

using namespace drovo::test;

namespace {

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
    button->menu = ui::Menu{"", {{"Pausa", nullptr, "pause.circle", false, [&] { picked.push_back("pause"); }},
                                 {"Chiudi", nullptr, "power", true, [&] { picked.push_back("close"); }}}};
    window->addSubview(button);
    ui::ScreenActions actions(window);

    ASSERT_TRUE(actions.tap("more"));
    EXPECT_EQ(touches, 1) << "without the primary-action flag a tap is a tap";
    EXPECT_FALSE(button->isContextMenuVisible());

    button->showsMenuAsPrimaryAction = true;
    ASSERT_TRUE(actions.tap("more"));
    EXPECT_EQ(touches, 1) << "the menu takes the tap";
    EXPECT_TRUE(button->isContextMenuVisible());
    EXPECT_FALSE(actions.tap("Elimina")) << "no such entry: nothing runs";
    EXPECT_TRUE(button->isContextMenuVisible());
    ASSERT_TRUE(actions.tap("Chiudi"));
    EXPECT_EQ(picked, (std::vector<std::string>{"close"}));
    EXPECT_FALSE(button->isContextMenuVisible());
    EXPECT_EQ(button->moments, (std::vector<std::string>{"display", "end"}));
    EXPECT_FALSE(button->chooseMenuAction("Pausa")) << "a closed menu offers nothing";

    button->setEnabled(false);
    EXPECT_FALSE(button->tap()) << "a disabled button opens no menu";
    window->setRootViewController(nullptr);
}

TEST_F(ButtonMenus, AnEmptyMenuOpensNothingAndEntriesArePickedByPosition) {
    auto owned = std::make_shared<ui::MenuButton>(ui::Rect{0, 0, 40, 40});
    auto& button = *owned;
    button.showsMenuAsPrimaryAction = true;
    button.menu = ui::Menu{};
    EXPECT_FALSE(button.tap()) << "a menu without entries is no menu";
    EXPECT_FALSE(button.isContextMenuVisible());

    std::vector<int> picked;
    button.menu = ui::Menu{"", {{"Fisso", nullptr, "", false, [&] { picked.push_back(0); }},
                                {"Libero", nullptr, "", false, [&] { picked.push_back(1); }}}};
    ASSERT_TRUE(button.tap());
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
    picker.setAlpha(0.01000001);
    EXPECT_TRUE(picker.beginEditing()) << "all but invisible still takes touches";
    EXPECT_TRUE(picker.endEditing());
    picker.setUserInteractionEnabled(false);
    EXPECT_FALSE(picker.beginEditing());
    EXPECT_EQ(events, (std::vector<std::string>{"begin", "end"}));
}

TEST_F(ButtonMenus, APadWindowIsRegularBothWaysUntilTestsNarrowIt) {
    auto window = std::make_shared<ui::Window>();
    auto view = std::make_shared<ui::View>(ui::Rect{0, 0, 10, 10});
    EXPECT_FALSE(ui::isRegularInBoth(*view)) << "a phone, out of any window";
    window->addSubview(view);
    EXPECT_EQ(ui::sizeClasses(*view), (ui::SizeClasses{ui::UserInterfaceSizeClass::compact,
                                                        ui::UserInterfaceSizeClass::regular}));
    ui::TraitCollection pad;
    pad.userInterfaceIdiom = ui::UserInterfaceIdiom::pad;
    window->setTraits(pad);
    EXPECT_TRUE(ui::isRegularInBoth(*view));
    ui::setSizeClasses(*window, {ui::UserInterfaceSizeClass::compact, ui::UserInterfaceSizeClass::regular});
    EXPECT_FALSE(ui::isRegularInBoth(*view)) << "a pad app in a narrow split";

    auto other = std::make_shared<ui::Window>();
    other->setTraits(pad);
    auto elsewhere = std::make_shared<ui::View>(ui::Rect{0, 0, 10, 10});
    other->addSubview(elsewhere);
    EXPECT_TRUE(ui::isRegularInBoth(*elsewhere)) << "another window keeps its own classes";
}

} // namespace
