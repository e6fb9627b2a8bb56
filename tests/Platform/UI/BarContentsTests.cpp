// What bars hold besides their subviews (navigation bar titles and title
// views, bar button items and their custom views, toolbar items): the tree's
// text shows them, and the console's taps and typing reach them as a person's
// finger would.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Foundation/Error.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Console.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/GraphicsContext.hpp"
#include "Platform/UI/ImagePickerController.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/NavigationBar.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/NavigationItem.hpp"
#include "Platform/UI/SearchBar.hpp"
#include "Platform/UI/SystemTexts.hpp"
#include "Platform/UI/TextField.hpp"
#include "Platform/UI/Toolbar.hpp"
#include "Platform/UI/ViewController.hpp"
#include "Platform/UI/ViewDump.hpp"
#include "Platform/UI/Window.hpp"
#include "support/ui/PushedScreenTest.hpp"

namespace {

// An item that has only a title. Placed below another in a bar's stack, it supplies the text of
// the back button.
std::shared_ptr<ui::NavigationItem> titled(const char* title) {
    auto item = std::make_shared<ui::NavigationItem>();
    item->title = title;
    return item;
}

// An item without a custom view and with an empty action, good enough for looking at the dump but
// not for taps.
ui::BarButtonItemPtr textItem(const char* title, const char* identifier = "") {
    auto item = std::make_shared<ui::BarButtonItem>(std::optional<std::string>(title), ui::BarButtonItem::Style::plain,
                                                    ui::BarButtonItem::Action{});
    item->accessibilityIdentifier = identifier;
    return item;
}

TEST(BarContents, TheTreeShowsWhatABarShows) {
    // The bar is built by a function, so each case gets its own when the loop reaches it.
    struct Case {
        const char* name;
        std::function<std::shared_ptr<ui::View>()> make;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"title and items on both sides, back button replaced",
         [] {
             auto bar = std::make_shared<ui::NavigationBar>(ui::Rect{0, 47, 390, 44});
             auto top = titled("Impostazioni");
             // Left items take the place of the back button, so "Home" does not appear in the
             // expected text although it lies below the top item.
             top->leftBarButtonItems = {textItem("Chiudi", "Settings.close")};
             auto save = textItem("Salva", "Settings.save");
             save->isEnabled = false;
             top->rightBarButtonItems = {save, textItem("Info")};
             // The last item is the one on show; the item before it is only the source of the back
             // button.
             bar->items = {titled("Home"), top};
             return bar;
         },
         "NavigationBar (0 47; 390 44)\n"
         "  title \"Impostazioni\"\n"
         "  left item #Settings.close \"Chiudi\"\n"
         "  right item #Settings.save \"Salva\" [disabled]\n"
         "  right item \"Info\"\n"},
        {"back button, title view and custom views as subtrees",
         [] {
             auto bar = std::make_shared<ui::NavigationBar>(ui::Rect{0, 47, 390, 44});
             // A title view takes the title's place, so this text must not turn up in the dump.
             auto top = titled("nascosto dal titolo");
             auto title = std::make_shared<ui::Label>(ui::Rect{0, 0, 120, 20});
             title->accessibilityIdentifier = "navigation.title";
             title->setText("Lega Demo");
             top->titleView = title;
             // Keeps the back button next to the left items. Without it the "back" line would be
             // missing, as in the first case.
             top->leftItemsSupplementBackButton = true;
             auto menu = std::make_shared<ui::Button>(ui::Rect{0, 0, 30, 30});
             menu->accessibilityIdentifier = "Bar.menu";
             top->leftBarButtonItems = {std::make_shared<ui::BarButtonItem>(menu)};
             auto bell = std::make_shared<ui::View>(ui::Rect{0, 0, 40, 40});
             bell->accessibilityIdentifier = "Bar.bell";
             auto badge = std::make_shared<ui::Label>(ui::Rect{24, 0, 16, 16});
             badge->setText("3");
             bell->addSubview(badge);
             auto bellItem = std::make_shared<ui::BarButtonItem>(bell);
             // The item and its custom view have separate identifiers: the item's stands on the
             // "right item" line, the view's on the indented line beneath.
             bellItem->accessibilityIdentifier = "Bar.bellItem";
             top->rightBarButtonItems = {bellItem};
             auto previous = titled("Home");
             // This wins over the item's title, so the button reads "Indietro" and not "Home".
             previous->backButtonTitle = "Indietro";
             bar->items = {previous, top};
             return bar;
         },
         "NavigationBar (0 47; 390 44)\n"
         "  back \"< Indietro\"\n"
         "  title view\n"
         "    Label #navigation.title (0 0; 120 20) \"Lega Demo\"\n"
         "  left item\n"
         "    Button #Bar.menu (0 0; 30 30)\n"
         "  right item #Bar.bellItem\n"
         "    View #Bar.bell (0 0; 40 40)\n"
         "      Label (24 0; 16 16) \"3\"\n"},
        {"a hidden bar stays one line with its subtree",
         [] {
             auto bar = std::make_shared<ui::NavigationBar>(ui::Rect{0, 47, 390, 44});
             auto top = titled("Profilo");
             top->titleView = std::make_shared<ui::Label>(ui::Rect{0, 0, 10, 10});
             top->rightBarButtonItems = {textItem("Modifica")};
             bar->items = {top};
             // A hidden bar gets no lines for its contents, only the text it holds on its own
             // line. "Profilo" is absent even there, because a title view replaces it.
             bar->setHidden(true);
             return bar;
         },
         "NavigationBar (0 47; 390 44) \"Modifica\" [hidden]\n"},
        {"a toolbar lists its items",
         [] {
             auto toolbar = std::make_shared<ui::Toolbar>(ui::Rect{0, 800, 390, 44});
             auto custom = std::make_shared<ui::Button>(ui::Rect{0, 0, 60, 30});
             custom->setTitle("Filtra");
             // A custom view's text belongs to the view's line. The second item has no identifier
             // or title of its own, so its line is just "item".
             toolbar->items = {textItem("Fatto", "Keyboard.done"), std::make_shared<ui::BarButtonItem>(custom)};
             return toolbar;
         },
         "Toolbar (0 800; 390 44)\n"
         "  item #Keyboard.done \"Fatto\"\n"
         "  item\n"
         "    Button (0 0; 60 30) \"Filtra\"\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto bar = c.make();
        EXPECT_EQ(ui::dumpViewTree(*bar), c.expected);
        // Inside a tree the bar's contents sit at the bar's depth.
        auto root = std::make_shared<ui::View>(ui::Rect{0, 0, 390, 844});
        root->addSubview(bar);
        std::string nested = "View (0 0; 390 844)\n";
        std::string line;
        // Moves the expected text one level in by putting two spaces before each line, so "
        // title" at depth one becomes "    title" at depth two. A line is only taken over at its
        // newline, so every expected text must end with one.
        for (char ch : c.expected) {
            line += ch;
            if (ch == '\n') {
                nested += "  " + line;
                line.clear();
            }
        }
        EXPECT_EQ(ui::dumpViewTree(*root), nested);
    }
}

// A back button whose screen's title is too wide for it shows the platform's
// word instead, and the chevron alone when even that is too wide: never a
// title cut short, and the title beside it keeps its room.
TEST(BarContents, ABackTitleTooWideGivesWayRatherThanBeingCut) {
    // previousTitle is the title of the screen below; shown is what is left of it on the button,
    // at the given font size.
    struct Case {
        const char* name;
        const char* previousTitle;
        double fontSize;
        std::string shown;
    };
    const std::vector<Case> cases = {
        {"a title that fits", "Mercati", 17, "Mercati"},
        {"a long title", "Crea una nuova busta", 17, ui::systemText::back},
        {"nothing fits", "Crea una nuova busta", 40, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto bar = std::make_shared<ui::NavigationBar>(ui::Rect{0, 47, 390, 44});
        // The width is measured in this font, so the size alone moves the same long title from the
        // platform's word at 17 to the bare chevron at 40.
        bar->standardAppearance.backButtonTitleTextAttributes.font = ui::Font::system(c.fontSize);
        bar->items = {titled(c.previousTitle), titled("Calciatori esclusi")};
        // Asked before any layout, so the choice of text rests on the items, the bar's frame and
        // the font, not on views that already exist.
        EXPECT_EQ(bar->backButtonTitle(), c.shown);
        // Creates the item views read below. The back button comes first among them.
        bar->layoutSubviews();
        ASSERT_FALSE(bar->itemViews().empty());
        auto back = std::dynamic_pointer_cast<ui::NavigationBarItemView>(bar->itemViews().front());
        ASSERT_TRUE(back);
        EXPECT_EQ(back->kind(), ui::NavigationBarItemView::Kind::back);
        EXPECT_EQ(back->text(), c.shown);
        // The button is as wide as what it shows: its chevron and that text.
        EXPECT_NEAR(back->frame().width(), 16 + ui::GraphicsContext::measureText(c.shown, ui::Font::system(c.fontSize)).width,
                    0.01);
        // The dump writes "< " in front even when no text is left beside the chevron.
        EXPECT_NE(ui::dumpViewTree(*bar).find("back \"< " + c.shown + "\""), std::string::npos) << ui::dumpViewTree(*bar);
    }
}

// The texts the platform writes itself are in the device's language: the back
// button under a screen without a title, a search bar's cancel button, the
// photo library's first screen and the titles of system bar items.
TEST(BarContents, ThePlatformsOwnTextsAreItalian) {
    struct Case {
        const char* name;
        std::function<std::shared_ptr<ui::View>()> make;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"back under a screen without a title",
         [] {
             auto bar = std::make_shared<ui::NavigationBar>(ui::Rect{0, 47, 390, 44});
             bar->items = {std::make_shared<ui::NavigationItem>(), titled("Dettaglio")};
             return bar;
         },
         "NavigationBar (0 47; 390 44)\n  back \"< Indietro\"\n  title \"Dettaglio\"\n"},
        {"back under a titled screen keeps its title",
         [] {
             auto bar = std::make_shared<ui::NavigationBar>(ui::Rect{0, 47, 390, 44});
             bar->items = {titled("Squadre"), titled("Dettaglio")};
             return bar;
         },
         "NavigationBar (0 47; 390 44)\n  back \"< Squadre\"\n  title \"Dettaglio\"\n"},
        {"a search bar's cancel button",
         [] {
             auto search = std::make_shared<ui::SearchBar>(ui::Rect{0, 100, 390, 56});
             search->setShowsCancelButton(true);
             return std::static_pointer_cast<ui::View>(search);
         },
         "SearchBar (0 100; 390 56) \"[Annulla]\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the beginning is compared, cut to the length of the expected text. The search bar's
        // case stops at the end of its first line, so lines for its subviews may follow.
        EXPECT_EQ(ui::dumpViewTree(*c.make()).substr(0, c.expected.size()), c.expected);
    }
    auto bar = std::make_shared<ui::NavigationBar>(ui::Rect{0, 47, 390, 44});
    bar->items = {std::make_shared<ui::NavigationItem>(), titled("Dettaglio")};
    // The visible texts carry the chevron as "< " too, in order from left to right.
    EXPECT_EQ(bar->visibleTexts(), (std::vector<std::string>{"< Indietro", "Dettaglio"}));
    ui::ImagePickerController picker;
    // A missing title becomes an empty string here, so it shows up as a plain mismatch instead of
    // reading an empty optional.
    EXPECT_EQ(picker.viewControllers().front()->title().value_or(""), "Foto");
    using Item = ui::BarButtonItem::SystemItem;
    EXPECT_EQ(ui::systemItemTitle(Item::done), "Fine");
    EXPECT_EQ(ui::systemItemTitle(Item::cancel), "Annulla");
    EXPECT_EQ(ui::systemItemTitle(Item::edit), "Modifica");
    EXPECT_EQ(ui::systemItemTitle(Item::save), "Salva");
    // The apostrophe is the typographic one, U+2019; a plain ASCII apostrophe would not match.
    // Domain and code are filled into the sentence.
    EXPECT_EQ(fnd::Error("NSCocoaErrorDomain", 4).localizedDescription(),
              "Impossibile completare l\u2019operazione. (NSCocoaErrorDomain errore 4.)");
}

// A screen whose bar holds a title view with a field and a button, a menu
// button, a bell that answers a tap recogniser and an item without a custom
// view; a toolbar and a search bar in its view.
class BarScreen : public ui::ViewController {
public:
    std::string className() const override { return "BarScreen"; }
    // Fills both the view and the navigation item. Each control adds its own word to hits, so a
    // test can tell which one a tap reached. The member pointers are null until this has run.
    void loadView() override {
        auto root = std::make_shared<ui::View>(ui::Rect{0, 0, 390, 844});
        toolbar = std::make_shared<ui::Toolbar>(ui::Rect{0, 760, 390, 44});
        // This action, like the others below, captures the screen by bare pointer, so it must not
        // run after the screen is gone.
        toolbar->items = {std::make_shared<ui::BarButtonItem>(std::optional<std::string>("Fatto"),
                                                              ui::BarButtonItem::Style::plain,
                                                              [this](ui::BarButtonItem&) { hits.push_back("done"); })};
        root->addSubview(toolbar);
        search = std::make_shared<ui::SearchBar>(ui::Rect{0, 100, 390, 56});
        search->setShowsCancelButton(true);
        // The bag keeps the subscription for as long as the screen lives. If the result were
        // dropped, nothing would hold on to it here.
        disposeBag.insert(search->cancelButtonClicked().subscribe([this](rx::Void) { hits.push_back("cancel"); }));
        root->addSubview(search);
        setView(root);

        auto& item = navigationItem();
        // Wide enough for both children: the field covers 0 to 160 and the button 170 to 240, so
        // they do not overlap.
        auto title = std::make_shared<ui::View>(ui::Rect{0, 0, 240, 40});
        titleField = std::make_shared<ui::TextField>(ui::Rect{0, 0, 160, 40});
        titleField->accessibilityIdentifier = "Title.search";
        title->addSubview(titleField);
        auto league = std::make_shared<ui::Button>(ui::Rect{170, 0, 70, 40});
        league->accessibilityIdentifier = "Title.league";
        league->setTitle("Lega Demo");
        league->addAction(ui::touchUpInside, [this](ui::Control&) { hits.push_back("league"); });
        title->addSubview(league);
        item.titleView = title;

        menu = std::make_shared<ui::Button>(ui::Rect{0, 0, 30, 30});
        menu->accessibilityIdentifier = "Bar.menu";
        menu->addAction(ui::touchUpInside, [this](ui::Control&) { hits.push_back("menu"); });
        // The item has no action of its own; the button in it does the work, so a tap has to get
        // through to the custom view.
        item.leftBarButtonItems = {std::make_shared<ui::BarButtonItem>(menu)};

        bell = std::make_shared<ui::View>(ui::Rect{0, 0, 40, 40});
        bell->accessibilityIdentifier = "Bar.bell";
        auto badge = std::make_shared<ui::Label>(ui::Rect{24, 0, 16, 16});
        badge->setText("3");
        bell->addSubview(badge);
        // A plain view has no touch action, so only this recogniser answers. The badge has none,
        // and a tap on its text must climb to the view above it.
        bellTap = std::make_shared<ui::TapGestureRecognizer>([this](ui::GestureRecognizer&) { hits.push_back("bell"); });
        bell->addGestureRecognizer(bellTap);
        auto bellItem = std::make_shared<ui::BarButtonItem>(bell);
        bellItem->accessibilityIdentifier = "Bar.bellItem";
        // Neither image nor title is given, which leaves the identifier as the only way to find
        // this item.
        chat = std::make_shared<ui::BarButtonItem>(ui::ImagePtr{}, ui::BarButtonItem::Style::plain,
                                                   [this](ui::BarButtonItem&) { hits.push_back("chat"); });
        chat->accessibilityIdentifier = "Bar.chat";
        item.rightBarButtonItems = {chat, bellItem};
    }
    // One word for each action that ran, in order. A tap handled twice would leave two entries.
    std::vector<std::string> hits;
    std::shared_ptr<ui::Toolbar> toolbar;
    std::shared_ptr<ui::SearchBar> search;
    std::shared_ptr<ui::TextField> titleField;
    std::shared_ptr<ui::Button> menu;
    std::shared_ptr<ui::View> bell;
    // Kept as a member so that a test can switch the recogniser off while the view stays visible.
    std::shared_ptr<ui::TapGestureRecognizer> bellTap;
    ui::BarButtonItemPtr chat;
    rx::DisposeBag disposeBag;
};

class BarTaps : public drovo::test::PushedScreenTest<BarScreen> {
protected:
    ui::Console console() {
        // The window is looked up when the console needs it, not when it is built. The second
        // function runs the queued work, so the effects of a command are there when execute
        // returns.
        return ui::Console({[this] { return window; }, [] { dispatch::TestMode::runUntilIdle(); }, {}});
    }
};

TEST_F(BarTaps, TapsReachTitleViewsItemsCustomViewsAndToolbarItems) {
    // target is what follows "tap" in the command, an identifier or a visible text; hit is the
    // word the screen should note.
    struct Case {
        const char* target;
        const char* hit;
    };
    const std::vector<Case> cases = {
        {"Bar.menu", "menu"},       // a button in an item's custom view, by identifier
        {"Title.league", "league"}, // a button in the title view, by identifier
        {"Lega Demo", "league"},    // and by the text it shows
        {"Bar.bell", "bell"},       // a view with a tap recogniser
        {"3", "bell"},              // its badge's text: the recogniser above it
        {"Bar.bellItem", "bell"},   // the item of the custom view
        {"Bar.chat", "chat"},       // an item without a custom view, by identifier
        {"Fatto", "done"},          // a toolbar item, by its title
        {"Annulla", "cancel"},      // a search bar's cancel button
    };
    auto c = console();
    for (const auto& k : cases) {
        SCOPED_TRACE(k.target);
        // All cases use the same screen, so the list is emptied first. The comparison then demands
        // exactly one hit for each tap.
        screen->hits.clear();
        // The rest of the line is the target, spaces included, as "Lega Demo" needs.
        auto reply = c.execute(std::string("tap ") + k.target);
        ASSERT_TRUE(reply.ok) << reply.text;
        EXPECT_EQ(screen->hits, std::vector<std::string>{k.hit});
    }

    // Here the first word names the field and what follows is typed into it.
    auto reply = c.execute("type Title.search Mario");
    ASSERT_TRUE(reply.ok) << reply.text;
    EXPECT_EQ(screen->titleField->text(), "Mario");
    // The reply quotes the field's line from the tree with the new text in it, so whoever typed
    // can see the result.
    EXPECT_NE(reply.text.find("TextField #Title.search (0 0; 160 40) \"Mario\""), std::string::npos) << reply.text;
}

TEST_F(BarTaps, WhatCannotBeTouchedAnswersAnErrorAndDoesNothing) {
    struct Case {
        const char* name;
        // Applied to a screen that is already showing, so the console has to look at the state at
        // the time of the tap.
        std::function<void(BarScreen&)> change;
        const char* target;
    };
    const std::vector<Case> cases = {
        {"disabled button", [](BarScreen& s) { s.menu->setEnabled(false); }, "Bar.menu"},
        {"disabled recogniser", [](BarScreen& s) { s.bellTap->isEnabled = false; }, "Bar.bell"},
        {"disabled item", [](BarScreen& s) { s.chat->isEnabled = false; }, "Bar.chat"},
        {"hidden custom view", [](BarScreen& s) { s.bell->setHidden(true); }, "Bar.bell"},
        {"hidden search bar", [](BarScreen& s) { s.search->setHidden(true); }, "Annulla"},
        {"hidden navigation bar", [](BarScreen&) {}, "Bar.menu"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        // A new screen for each case, so a control disabled by one case cannot be the reason the
        // next one fails to respond.
        auto fresh = std::make_shared<BarScreen>();
        // The blank controller below makes the screen a pushed one. The change is not animated.
        navigation->setViewControllers({std::make_shared<ui::ViewController>(), fresh}, false);
        // Lets the push finish before change runs, because change follows pointers such as menu
        // that loadView fills in.
        dispatch::TestMode::runUntilIdle();
        // The case is picked by its name, so the text here and in the table must stay the same.
        // For the other cases this passes false and keeps the bar visible.
        navigation->setNavigationBarHidden(std::string(k.name) == "hidden navigation bar", false);
        k.change(*fresh);
        auto reply = console().execute(std::string("tap ") + k.target);
        EXPECT_FALSE(reply.ok);
        // rfind with position 0 can only match at the very start, so this tests for the prefix and
        // not for "error: " somewhere in the text.
        EXPECT_EQ(reply.text.rfind("error: ", 0), 0u) << reply.text;
        // An error reply alone is not enough: the action must not have run either.
        EXPECT_TRUE(fresh->hits.empty());
    }
    // The last case leaves the bar hidden, so it is shown again before the fixture is taken down.
    navigation->setNavigationBarHidden(false, false);
}

} // namespace
