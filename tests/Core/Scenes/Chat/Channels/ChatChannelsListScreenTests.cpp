// The channel list as a person uses it, reached through the chat's entry on
// the chat service fake: the rows and their order, what a row shows, the
// search, and the navigation of rows and buttons.
#include <gtest/gtest.h>

#include "Core/Scenes/Chat/Conversation/ChannelChatController.hpp"

#include "Core/Scenes/Chat/Channels/ChatChannelsListCell.hpp"
#include "Core/Scenes/Chat/Channels/ChatChannelsListController.hpp"
#include "Core/Scenes/Chat/Channels/ChatChannelsListViewModel.hpp"
#include "Core/Scenes/Chat/ChatCoordinator.hpp"
#include "Core/Scenes/Chat/ChatTestSupport.hpp"
#include "Core/Scenes/Chat/Profile/ChatProfileViewController.hpp"
#include "Core/Scenes/Chat/Profile/ChatProfileViewModel.hpp"
#include "Core/View/Components/Shapes/RoundedView.hpp"
#include "Platform/Foundation/TimeZone.hpp"
#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/SearchBar.hpp"
#include "Platform/UI/SearchController.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/TextField.hpp"

namespace drovo::test {
namespace {

// 2024-01-03 (a Wednesday) at 12:00 UTC, in milliseconds.
constexpr std::int64_t chatListNow = 1704283200000;
// In milliseconds like chatListNow, so message times can be written as offsets from it:
// chatListNow - chatListHour is 11:00.
constexpr std::int64_t chatListHour = 3'600'000;

// Clock and time zone are pinned, because the rows' date labels depend on both. The tests seed
// their channels first and then call openList(), which reaches the list through the coordinator.
class ChatListScreenTest : public ChatScreenTest {
protected:
    void SetUp() override {
        ChatScreenTest::SetUp();
        fnd::TimeZone::setCurrent(fnd::TimeZone::utc());
        // The test clock moves by a difference in seconds: the target in milliseconds is divided
        // by 1000 and the present time taken off, which lands on noon whatever the clock showed
        // before.
        dispatch::TestMode::advance(static_cast<double>(chatListNow) / 1000.0 - fnd::Date::now().timeIntervalSince1970());
        chat->scriptConnect(std::optional<fnd::Error>());
    }
    void TearDown() override {
        coordinator.reset();
        fnd::TimeZone::setCurrent(std::nullopt);
        ChatScreenTest::TearDown();
    }
    // User 12 is the person at the screen. Seeded with a complete profile, they are led straight
    // to the list, which the cast checks; the second settle() lets the work still queued finish
    // before a test reads the rows.
    void openList() {
        chat->seedUser(services::ChatUser{"12", "Mario1", std::nullopt, {{"isProfileComplete", "true"}}});
        coordinator = ChatCoordinator::openChat(navigation);
        settle();
        list = std::dynamic_pointer_cast<ChatChannelsListController>(top());
        ASSERT_TRUE(list);
        settle();
    }
    // The default sender is the other member; passing "12" makes it the person's own message,
    // which changes the preview and the status icon. `at` serves as both leading arguments of
    // chatMessage.
    std::shared_ptr<services::ChatGroupChannel> channelWith(const std::string& key, const char* type, std::int64_t at,
                                                            const std::string& sender = "other") {
        auto c = chatChannel(key, type, {"12", "other"});
        c->lastMessage = chatMessage(at, at, sender, "msg " + key);
        return c;
    }
    std::shared_ptr<ChatChannelsListCell> row(int index) {
        return std::dynamic_pointer_cast<ChatChannelsListCell>(list->tableView->cellForRow(ui::IndexPath::forRow(index, 0)));
    }
    // Reads the table itself rather than a view model, so the result covers filter and order as
    // shown. A row without a cell of the expected class is left out, and a cell without a title
    // counts as an empty string.
    std::vector<std::string> titles() {
        std::vector<std::string> out;
        for (int i = 0; i < list->tableView->numberOfRows(0); ++i)
            if (auto cell = row(i)) out.push_back(cell->titleChatLabel->text().value_or(""));
        return out;
    }

    std::shared_ptr<ChatCoordinator> coordinator;
    std::shared_ptr<ChatChannelsListController> list;
};

// news is 30 hours old and still leads, as its type is BroadcastGroup; new (1 hour) and old (5
// hours) follow, then the channels without a message by name, capitals first. The row indices
// below rely on this order, so row(3) is Zeta.
TEST_F(ChatListScreenTest, RowsComeVerifiedFirstThenNewestThenByName) {
    chat->seedChannels(
        {chatChannel("alfa", "OpenLeagueGroup"), channelWith("old", "OpenLeagueGroup", chatListNow - 5 * chatListHour),
         chatChannel("dropped", ""), channelWith("news", "BroadcastGroup", chatListNow - 30 * chatListHour),
         chatChannel("Zeta", "PrivateLeagueGroup"), channelWith("new", "PrivateLeagueGroup", chatListNow - chatListHour),
         chatChannel("silent", "OneToOneGroup", {"12", "other"})});
    openList();
    EXPECT_EQ(titles(), (std::vector<std::string>{"news", "new", "old", "Zeta", "alfa"}))
        << "the empty custom type is dropped, a one-to-one channel without messages hidden";
    auto news = row(0);
    EXPECT_FALSE(news->starImageView->isHidden());
    EXPECT_EQ(news->iconBackgroundView->backgroundColor(), ui::Color::clear());
    // Thirty hours before Wednesday noon is Tuesday 06:00, hence yesterday's label and no time of
    // day.
    EXPECT_EQ(news->messageDateLabel->text(), "ieri") << "yesterday inside the week";
    EXPECT_EQ(row(1)->messageDateLabel->text(), "11:00");
    EXPECT_EQ(row(1)->messageLabel->attributedText()->string, "nick-other: msg new") << "others' names in league channels";
    EXPECT_TRUE(row(1)->starImageView->isHidden());
    EXPECT_FALSE(row(3)->messageDateLabel->text()) << "no message, no date";
    EXPECT_EQ(row(3)->firstLetterOfTitleChatLabel->text(), "Z");
    EXPECT_FALSE(row(3)->firstLetterOfTitleChatLabel->isHidden()) << "no picture: the initial";
}

// A last message whose time the chat service did not tell shows no date, as a
// channel without one does, but its preview all the same.
TEST_F(ChatListScreenTest, ALastMessageWithoutATimeShowsNoDate) {
    chat->seedChannels(
        {channelWith("untimed", "PrivateLeagueGroup", 0), channelWith("timed", "PrivateLeagueGroup", chatListNow)});
    openList();
    ASSERT_EQ(titles().size(), 2u);
    // Each row is judged by its title, so the check holds in whatever order the two come. The time
    // 0 stands for an untold time and gives no label, where formatting it would give a date in
    // 1970.
    for (int i = 0; i < 2; ++i) {
        const auto cell = row(i);
        const auto title = cell->titleChatLabel->text().value_or("");
        SCOPED_TRACE(title);
        EXPECT_EQ(cell->messageLabel->attributedText()->string, "nick-other: msg " + title);
        const auto date = cell->messageDateLabel->text();
        EXPECT_EQ(date.value_or("(none)"), title == "untimed" ? "(none)" : "12:00");
    }
}

TEST_F(ChatListScreenTest, OwnMessagesShowTheirDeliveryStatus) {
    auto read = channelWith("read", "OneToOneGroup", chatListNow - chatListHour, "12");
    // The receipt is an hour later than the message and comes from the only other member, which
    // makes the double check.
    read->readReceipts = {{"other", chatListNow}};
    auto league = channelWith("league", "OpenLeagueGroup", chatListNow - 2 * chatListHour, "12");
    league->members = {chatUser("12"), chatUser("a"), chatUser("b"), chatUser("c"), chatUser("d")};
    league->memberCount = 5;
    // a and b have read past the message, but with no receipt from c and d the row keeps the
    // single check.
    league->readReceipts = {{"a", chatListNow}, {"b", chatListNow}};
    league->unreadMessageCount = 1234;
    league->myPushTriggerOption = services::ChatPushTriggerOption::off;
    chat->seedChannels({read, league});
    openList();
    ASSERT_EQ(titles().size(), 2u);
    EXPECT_FALSE(row(0)->messageStatusInfoImageView->isHidden());
    ASSERT_TRUE(row(0)->messageStatusInfoImageView->image);
    EXPECT_EQ(row(0)->messageStatusInfoImageView->image->name(), "chat_status-dblcheck-1");
    EXPECT_EQ(row(0)->messageLabel->attributedText()->string, "msg read") << "no name for one's own message";
    ASSERT_TRUE(row(1)->messageStatusInfoImageView->image);
    EXPECT_EQ(row(1)->messageStatusInfoImageView->image->name(), "chat_status-check") << "read by 2 of 5: sent";
    EXPECT_EQ(row(1)->messagesUnreadLabel->text(), "1234");
    EXPECT_FALSE(row(1)->messagesUnreadBackgroundView->isHidden());
    EXPECT_TRUE(row(0)->messagesUnreadBackgroundView->isHidden());
    EXPECT_FALSE(row(1)->muteImageView->isHidden());
}

// The label goes by calendar day and week, not by hours elapsed: the same day gives the time,
// yesterday "ieri", an earlier day of the week its short name, and a day before the week's Monday
// the date. So 48 hours back, Monday, is "Mon", while 72 hours back, Sunday 31 December, is a
// date.
TEST_F(ChatListScreenTest, DateLabels) {
    auto at = [](std::int64_t ms) { return fnd::Date::fromTimeIntervalSince1970(static_cast<double>(ms) / 1000.0); };
    const auto wednesday = at(chatListNow);
    struct Case {
        std::int64_t when;
        fnd::Date now;
        std::string label;
    } cases[] = {{chatListNow - 3 * chatListHour, wednesday, "09:00"},
                 {chatListNow - 24 * chatListHour, wednesday, "ieri"},
                 {chatListNow - 48 * chatListHour, wednesday, "Mon"},
                 {chatListNow - 72 * chatListHour, wednesday, "31/12/23"},
                 // Monday 8 January: yesterday was Sunday, in the week before.
                 {chatListNow + 4 * 24 * chatListHour, at(chatListNow + 5 * 24 * chatListHour), "07/01/24"}};
    for (const auto& c : cases) EXPECT_EQ(ChatChannelsListCellViewModel::dateLabel(at(c.when), c.now), c.label) << c.label;
}

// Blanks around the text and letter case are ignored, and a match may lie anywhere in the name: "
// AMICI " finds the end of one name and the start of another. Rows stay in name order, capitals
// first.
TEST_F(ChatListScreenTest, SearchFiltersAsThePersonTypes) {
    chat->seedChannels({chatChannel("Fantacalcio Amici", "OpenLeagueGroup"), chatChannel("Lega Ufficio", "OpenLeagueGroup"),
                        chatChannel("amici di scuola", "PrivateLeagueGroup")});
    openList();
    ASSERT_EQ(titles().size(), 3u);
    // The search bar lives in the navigation item, outside the window's views.
    auto field = list->searchController->searchBar()->searchTextField();
    // Replaces the whole text, from position 0 to its size, so each search starts afresh rather
    // than adding to the last.
    auto retype = [&](const std::string& text) { return field->replace({0, field->text().size()}, text); };
    ASSERT_TRUE(retype("  AMICI "));
    settle();
    EXPECT_EQ(titles(), (std::vector<std::string>{"Fantacalcio Amici", "amici di scuola"}));
    ASSERT_TRUE(retype("   "));
    settle();
    EXPECT_EQ(titles().size(), 3u) << "blanks keep every channel";
    ASSERT_TRUE(retype("nessuno"));
    settle();
    EXPECT_TRUE(titles().empty());
    EXPECT_TRUE(list->noDataLabel->isHidden()) << "a search that finds nothing is still a loaded list";
}

// Each visit pops back to the list without animation and settles before the next tap, since the
// following button or row belongs to the list.
TEST_F(ChatListScreenTest, ButtonsAndRowsNavigate) {
    chat->seedChannels({chatChannel("league", "OpenLeagueGroup")});
    openList();
    ASSERT_TRUE(list->settingsButton->tap());
    settle();
    auto profile = std::dynamic_pointer_cast<ChatProfileViewController>(top());
    ASSERT_TRUE(profile);
    EXPECT_FALSE(profile->viewModel->afterDoneHasToDismiss()) << "from the list the profile only updates";
    navigation->popViewController(false);
    settle();

    ASSERT_TRUE(list->tableView->tapRow(ui::IndexPath::forRow(0, 0)));
    settle();
    ASSERT_TRUE(std::dynamic_pointer_cast<ChannelChatController>(top())) << "the row opens its conversation";
    navigation->popViewController(false);
    settle();

    // The search button opens no screen of its own; it puts the focus in the search bar's text
    // field.
    ASSERT_TRUE(list->searchButton->tap());
    settle();
    EXPECT_EQ(ui::View::currentFirstResponder(), list->searchController->searchBar()->searchTextField());
}

} // namespace
} // namespace drovo::test
