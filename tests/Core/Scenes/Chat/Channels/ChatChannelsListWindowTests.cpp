// The channel list's search in the desktop window, at phone and tablet size:
// a click on the field's clear mark empties it, a click on the bar's
// "Annulla" ends the search, and Escape ends a search before it leaves the list.
#include <gtest/gtest.h>

#include "App/WindowPointer.hpp"
#include "Core/Scenes/Chat/Channels/ChatChannelsListCell.hpp"
#include "Core/Scenes/Chat/Channels/ChatChannelsListController.hpp"
#include "Core/Scenes/Chat/ChatCoordinator.hpp"
#include "Core/Scenes/Chat/ChatTestSupport.hpp"
#include "Platform/UI/Screen.hpp"
#include "Platform/UI/SearchBar.hpp"
#include "Platform/UI/SearchController.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/TextField.hpp"
#include "Platform/UI/ViewDump.hpp"

namespace drovo::test {
namespace {

// Drives the channel list's search through a window pointer, once for each size given at the end.
// SetUp fixes the screen and window size and scripts the connection before anything opens; the
// test then opens the chat, takes the list from the top of the stack and only after that opens the
// pointer. Clicks, keys and row counts follow one another in a single test, so each step starts
// from the state the last one left. TearDown lets the pointer's desktop and the coordinator go
// before the base fixture takes the stack apart.
class ChatListWindowTest : public ChatScreenTest, public testing::WithParamInterface<ui::Size> {
protected:
    void SetUp() override {
        ChatScreenTest::SetUp();
        const auto size = GetParam();
        ui::Screen::main().setBounds({0, 0, size.width, size.height});
        window->setFrame({0, 0, size.width, size.height});
        // 390 stays under the bound and keeps the fixture's own idiom, 820 passes it and becomes a
        // pad. The instance names at the end use the same bound, so the two change together.
        if (size.width > 700) {
            auto pad = window->windowTraits();
            pad.userInterfaceIdiom = ui::UserInterfaceIdiom::pad;
            window->setTraits(pad);
        }
        // An empty error is a connection that succeeds. It is scripted before the chat opens,
        // because an unscripted connection is held without an answer.
        chat->scriptConnect(std::optional<fnd::Error>());
    }
    void TearDown() override {
        pointer.desktop.reset();
        coordinator.reset();
        ChatScreenTest::TearDown();
    }
    int rows() const { return list->tableView->numberOfRows(0); }
    // A click in the middle of a part of the bar (a rectangle in `in`'s coordinates).
    void clickIn(const ui::View& in, ui::Rect part) { pointer.click(in.convertToWindow({part.midX(), part.midY()})); }

    std::shared_ptr<ChatCoordinator> coordinator;
    std::shared_ptr<ChatChannelsListController> list;
    // Member initialisers run before SetUp, so the window is read when the pointer asks for it and
    // not captured here.
    WindowPointer pointer{[this] { return window; }, [] { settle(0.5); }};
};

TEST_P(ChatListWindowTest, ClicksOnTheClearMarkAndOnAnnullaEmptyTheFieldAndEndTheSearch) {
    // Two of the three names contain "amici" whatever the case, which gives the 2 rows expected
    // below.
    chat->seedChannels({chatChannel("Fantacalcio Amici", "OpenLeagueGroup"), chatChannel("Lega Ufficio", "OpenLeagueGroup"),
                        chatChannel("amici di scuola", "PrivateLeagueGroup")});
    chat->seedUser(services::ChatUser{"12", "Mario1", std::nullopt, {{"isProfileComplete", "true"}}});
    coordinator = ChatCoordinator::openChat(navigation);
    settle();
    list = std::dynamic_pointer_cast<ChatChannelsListController>(top());
    ASSERT_TRUE(list);
    settle();
    pointer.open();
    auto search = list->searchController;
    auto bar = search->searchBar();
    auto field = bar->searchTextField();
    ASSERT_TRUE(bar->window()) << ui::dumpViewTree(*window);
    ASSERT_EQ(rows(), 3);

    pointer.click(*field);
    ASSERT_TRUE(field->isEditing()) << ui::dumpViewTree(*window);
    pointer.typeKeys("amici");
    ASSERT_EQ(bar->text(), "amici");
    EXPECT_EQ(rows(), 2);
    // Taken with the text still in the field, so the later comparison proves that the drawing
    // changed and not just the field's value.
    const auto before = pointer.under(*bar);
    ASSERT_GT(bar->clearButtonFrame().width(), 0) << "the mark shows over the typed text";
    // The clear mark's frame is in the field's coordinates, while the cancel button's further down
    // is in the bar's.
    clickIn(*field, bar->clearButtonFrame());
    EXPECT_EQ(field->text(), "") << "the clear mark empties the field";
    EXPECT_TRUE(field->isEditing());
    EXPECT_EQ(rows(), 3) << "every channel again";
    EXPECT_NE(pointer.under(*bar), before) << "the window shows the emptied field";

    // No new click is needed: clearing left the field in editing.
    pointer.typeKeys("Lega");
    EXPECT_EQ(rows(), 1);
    ASSERT_TRUE(bar->showsCancelButton());
    clickIn(*bar, bar->cancelButtonFrame());
    EXPECT_FALSE(search->isActive()) << "the search ended";
    EXPECT_FALSE(field->isEditing());
    EXPECT_EQ(field->text(), "");
    EXPECT_EQ(rows(), 3);
    EXPECT_EQ(top(), list);

    // Escape ends the search first, and only then leaves the list.
    pointer.click(*field);
    pointer.typeKeys("Fanta");
    ASSERT_TRUE(search->isActive());
    pointer.key(SDLK_ESCAPE);
    EXPECT_FALSE(search->isActive());
    EXPECT_EQ(field->text(), "");
    EXPECT_EQ(top(), list) << "still on the list";
    pointer.key(SDLK_ESCAPE);
    EXPECT_NE(top(), list) << "then back";
}

INSTANTIATE_TEST_SUITE_P(Sizes, ChatListWindowTest, testing::Values(ui::Size{390, 844}, ui::Size{820, 1180}),
                         [](const auto& info) { return info.param.width > 700 ? std::string("Tablet") : std::string("Phone"); });

} // namespace
} // namespace drovo::test
