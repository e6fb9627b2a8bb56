// The conversation as a person uses it, opened through the chat coordinator
// over the chat service fake: the days and the unread row, loading and empty
// states, paging with its anchor, sending and deleting, errors and the
// navigation bar; the input bar with the keyboard, its growth and the voice
// composer; photos from the camera or the library through the preview, and
// images opened full screen.
#include <gtest/gtest.h>

#include "Core/Helper/Text/Formatting.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/Chat/Camera/ChatCameraController.hpp"
#include "Core/Scenes/Chat/ChannelInfo/ChatChannelDetailInfoController.hpp"
#include "Core/Scenes/Chat/ChatCoordinator.hpp"
#include "Core/Scenes/Chat/Conversation/ChannelChatController.hpp"
#include "Core/Scenes/Chat/Conversation/ChatConversationCells.hpp"
#include "Core/Scenes/Chat/Conversation/ChatInputView.hpp"
#include "Core/Scenes/Chat/Conversation/ConversationTestSupport.hpp"
#include "Core/Scenes/Chat/Images/ChatDetailImageController.hpp"
#include "Core/Scenes/Chat/Images/ChatImagePreviewController.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Platform/Foundation/FileManager.hpp"
#include "Platform/Foundation/JsonParser.hpp"
#include "Platform/Foundation/NotificationCenter.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/Services/CaptureSystem.hpp"
#include "Platform/Services/Chat/ChatAudioDevices.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/Bitmap.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/ContextMenu.hpp"
#include "Platform/UI/ImageCodec.hpp"
#include "Platform/UI/ImagePickerController.hpp"
#include "Platform/UI/Layer.hpp"
#include "Platform/UI/NavigationItem.hpp"
#include "Platform/UI/PNGFile.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/TouchInput.hpp"
#include "Platform/UI/ViewDump.hpp"

namespace drovo::test {
namespace {

// Fixture for the conversation screen. A test builds the channel with makeGroup(), seeds the fake
// and calls open(), which puts the real controller on the navigation stack and keeps it in
// `screen`. The helpers below read that controller's sections, cells and frames, so they need
// open() to have run. Services are played by the fake behind fake(), and time passes through
// settle() or dispatch::TestMode.
class ChannelChatScreenTest : public ConversationTest {
protected:
    void TearDown() override {
        // The screen and its coordinator are let go before the base takes its part down. Left to
        // the fixture's destructor, these members would outlive ConversationTest::TearDown().
        screen.reset();
        coordinator.reset();
        ConversationTest::TearDown();
    }
    // Returned by reference, so what a test seeds or scripts here acts on the same fake the
    // conversation talks to, and the recorded calls can be read back from it.
    services::RecordingChatMessages& fake() { return chat->conversations(); }
    // Opens the conversation and lets the first list pass the debounce.
    void open(bool settleList = true) {
        coordinator = ChatCoordinator::make(navigation);
        // The route goes through the coordinator as in the app, so the controller under test is
        // the one the coordinator made. It is then picked up from the top of the stack, and the
        // cast fails the helper if another screen came up.
        coordinator->trigger(ChatRoute::chat(channelHandle()));
        dispatch::TestMode::runUntilIdle();
        screen = std::dynamic_pointer_cast<ChannelChatController>(top());
        // ASSERT_TRUE needs a function returning void, so open() hands the controller over through
        // the `screen` member instead of returning it.
        ASSERT_TRUE(screen);
        // With settleList false the test gets the screen before the first list has passed the
        // debounce, which is how the loading state can be seen.
        if (settleList) settle();
    }
    std::vector<std::string> headers() const {
        std::vector<std::string> out;
        for (const auto& s : screen->sections()) out.push_back(s.header);
        return out;
    }
    // Each item's identity, day by day.
    std::vector<std::vector<std::int64_t>> identities() const {
        // One inner vector per section, in the order the screen lists them: {{1, 2}, {5}} is two
        // days, the first with two rows. The unread row is an item too and appears under its own
        // identity, -10.
        std::vector<std::vector<std::int64_t>> out;
        for (const auto& s : screen->sections()) {
            out.emplace_back();
            for (const auto& item : s.items) out.back().push_back(item.identity());
        }
        return out;
    }
    // Counts rows over the days, the unread row included where there is one. Day headers are not
    // items and do not count.
    std::size_t itemCount() const {
        std::size_t n = 0;
        for (const auto& s : screen->sections()) n += s.items.size();
        return n;
    }
    // Searches the sections in order and gives the first match, or nullopt for an identity that is
    // not listed. A path holds for the list as it is now: a page loaded in front or a deletion
    // shifts it, so tests ask again instead of keeping one.
    std::optional<ui::IndexPath> pathOf(std::int64_t identity) const {
        const auto& all = screen->sections();
        for (std::size_t s = 0; s < all.size(); ++s)
            for (std::size_t i = 0; i < all[s].items.size(); ++i)
                if (all[s].items[i].identity() == identity) return ui::IndexPath{static_cast<int>(s), static_cast<int>(i)};
        return std::nullopt;
    }
    // False both for a row scrolled out of view and for one that is not in the list at all, so a
    // false answer alone does not prove that the message was loaded.
    bool isVisible(std::int64_t identity) const {
        auto path = pathOf(identity);
        if (!path) return false;
        const auto visible = screen->collectionView->indexPathsForVisibleItems();
        return std::find(visible.begin(), visible.end(), *path) != visible.end();
    }
    // Null when the identity is not listed or when the cell at its path is not a message cell.
    // Callers assert the result before reading its labels.
    std::shared_ptr<ChatBaseMessageCell> cellOf(std::int64_t identity) const {
        auto path = pathOf(identity);
        return path ? std::dynamic_pointer_cast<ChatBaseMessageCell>(screen->collectionView->cellForItem(*path)) : nullptr;
    }
    // Own messages, one a minute from 12:00 of 2024-03-01.
    static std::vector<services::ChatBaseMessage> ownRun(int count) {
        // Identity and minute run together: item i has identity 100 + i and is sent i minutes
        // after 12:00. ownRun(20) therefore ends with 119 at 12:19, which is why the tests look
        // for 119 as the end of the list.
        std::vector<services::ChatBaseMessage> out;
        for (int i = 0; i < count; ++i) out.push_back(mine(100 + i, at(2024, 3, 1, i), "messaggio " + std::to_string(i)));
        return out;
    }

    // The bottom of the safe area, where the input bar rests.
    double safeBottom() const { return screen->view()->bounds().height() - screen->view()->safeAreaInsets().bottom; }
    // The bar's lower edge, compared with safeBottom(): equal at rest, smaller by the raised
    // distance when the keyboard or the composer is open.
    double barBottom() const { return screen->chatInputView->frame().maxY(); }
    double barHeight() const { return screen->chatInputView->frame().height(); }
    ChannelChatController::ChatInputViewState::Kind inputState() const { return screen->chatInputViewState().kind; }
    // The system's keyboard coming up, 336 points high.
    static void keyboardShows(double height = 336) {
        // The frame's top is 812 less the height, so the default keyboard starts at 476. The
        // notification alone is posted, without focusing a field; tests that need focus call
        // becomeFirstResponder() themselves. The wait of 0.5 outlasts the 0.25 duration it
        // announces.
        ui::Application::shared().postKeyboardWillShow({{0, 812 - height, 375, height}, 0.25});
        settle(0.5);
    }
    static void keyboardHides() {
        // The end frame starts at 812, just under the area the shown keyboard covered. As with
        // showing, the first responder is left as it was.
        ui::Application::shared().postKeyboardWillHide({{0, 812, 375, 336}, 0.25});
        settle(0.5);
    }
    // A person's tap in the middle of the message list.
    bool tapList() const {
        const auto& list = *screen->collectionView;
        // The point is turned into window coordinates because the driver taps the window, so the
        // touch has to find its way to the list as a finger's would. The result is returned after
        // the wait, when the bar has reached its place.
        const bool tapped = UIDriver(window).tapAt(list.convertToWindow({list.bounds().midX(), list.bounds().height() / 2}));
        settle(0.5);
        return tapped;
    }
    // Counts lines containing `part` anywhere, so a test can tell one report from a repeated one
    // without knowing the rest of the line.
    std::size_t consoleLines(const std::string& part) const {
        const auto lines = crash->lines();
        return static_cast<std::size_t>(std::count_if(
            lines.begin(), lines.end(), [&](const std::string& line) { return line.find(part) != std::string::npos; }));
    }
    // Null when nothing is presented and also when what is presented is not an alert, such as the
    // camera or the preview.
    std::shared_ptr<ui::AlertController> presentedAlert() const {
        return std::dynamic_pointer_cast<ui::AlertController>(navigation->presentedViewController());
    }

    std::shared_ptr<ChatCoordinator> coordinator;
    std::shared_ptr<ChannelChatController> screen;
};

TEST_F(ChannelChatScreenTest, MessagesAreGroupedByDayOldestDayFirst) {
    makeGroup();
    // The identities run against the dates: message 2 is of 28 February and message 1 of 1 March.
    // Ordering by identity would put March first, so the expected headers prove that the date
    // decides.
    fake().seedMessages("url-g", {mine(2, at(2024, 2, 28)), mine(1, at(2024, 3, 1))});
    open();
    // The section keeps the day as a sortable yyyy-MM-dd key; the text a person reads is made from
    // it by the header view, checked further down as "28 Feb 2024".
    EXPECT_EQ(headers(), (std::vector<std::string>{"2024-02-28", "2024-03-01"}));
    EXPECT_EQ(screen->collectionView->numberOfSections(), 2);
    auto header = std::dynamic_pointer_cast<ChannelChatHeaderCollectionReusableView>(
        screen->collectionView->supplementaryView(ui::elementKindSectionHeader, {0, 0}));
    ASSERT_TRUE(header);
    EXPECT_EQ(header->label->text(), std::optional<std::string>("28 Feb 2024"));
}

TEST_F(ChannelChatScreenTest, DayHeadersNameTodayYesterdayAndRefuseWhatIsNoDay) {
    // One `now` serves both for making the day strings and for judging them, so a test running
    // across midnight still compares against the same day.
    const auto now = fnd::Date::now();
    const auto today = ChannelChatHeaderCollectionReusableView::headerText(dateString(now, "yyyy-MM-dd"), now);
    // 86'400 seconds are one day, so this is the day string of the same time yesterday.
    const auto yesterday = ChannelChatHeaderCollectionReusableView::headerText(dateString(now - 86'400, "yyyy-MM-dd"), now);
    EXPECT_EQ(today, localizedString("chat_channel_chat.chat_messages_header.today.title"));
    EXPECT_EQ(yesterday, localizedString("chat_channel_chat.chat_messages_header.yesterday.title"));
    // Four ways of not being a day: empty, a word, the right shape with a month 13, and a real
    // date written in another format. Each must give the fixed text "undefined".
    for (const char* bad : {"", "ieri", "2024-13-01", "01/03/2024"})
        EXPECT_EQ(ChannelChatHeaderCollectionReusableView::headerText(bad, now), "undefined") << bad;
}

TEST_F(ChannelChatScreenTest, OneUnreadRowBeforeTheFirstUnreadMessageCountingItsDay) {
    makeGroup();
    // Message 1 is the user's own and the other five come from another member with no read receipt
    // set. The first unread is thus 2, and the unread messages span two days.
    fake().seedMessages("url-g", {mine(1, at(2024, 3, 1)), incoming(2, at(2024, 3, 1, 1)), incoming(3, at(2024, 3, 1, 2)),
                                  incoming(4, at(2024, 3, 1, 3)), incoming(5, at(2024, 3, 2)), incoming(6, at(2024, 3, 2, 1))});
    open();
    // The row stands between 1 and 2, and the second day gets none although 5 and 6 are unread as
    // well.
    EXPECT_EQ(identities(), (std::vector<std::vector<std::int64_t>>{{1, -10, 2, 3, 4}, {5, 6}}));
    const auto row = pathOf(-10);
    ASSERT_TRUE(row);
    // The list opened around message 2; the unread row is brought into view and laid out before
    // its cell is asked for.
    screen->collectionView->scrollToItem(*row, false);
    screen->collectionView->layoutIfNeeded();
    auto unread = std::dynamic_pointer_cast<ChatUnreadMessagesCell>(screen->collectionView->cellForItem(*row));
    ASSERT_TRUE(unread);
    // Three stands for messages 2, 3 and 4, those of the row's own day. Counting the whole channel
    // would give 5.
    EXPECT_EQ(unread->dateLabel->text(), "3 " + localizedString("chat_channel_chat.unread_messages_cell.plural.title"));
    // Opening anchored on the first unread message: it is in view.
    EXPECT_TRUE(isVisible(2));
}

TEST_F(ChannelChatScreenTest, AuthorNamesShowForOthersInLeagueChannelsOnly) {
    // The same two messages are shown in both kinds of channel, so the type is the one thing that
    // can change whether the other member's name shows.
    for (const char* type : {"OpenLeagueGroup", "OneToOneGroup"}) {
        makeGroup(std::string(type));
        auto read = incoming(2, at(2024, 3, 1, 1));
        // A receipt of 2 March is later than both messages of 1 March, so nothing is unread and no
        // unread row comes between them.
        group->readReceipts["me"] = at(2024, 3, 2);
        fake().seedMessages("url-g", {mine(1, at(2024, 3, 1)), read});
        open();
        auto own = cellOf(1), other = cellOf(2);
        ASSERT_TRUE(own && other) << type;
        EXPECT_TRUE(own->authorNameLabel->isHidden()) << type;
        // The name is hidden exactly when the type is not OpenLeagueGroup. Its text is set in both
        // cases, as the next check shows; only its visibility differs.
        EXPECT_EQ(other->authorNameLabel->isHidden(), std::string(type) != "OpenLeagueGroup") << type;
        EXPECT_EQ(other->authorNameLabel->text(), std::optional<std::string>("nick-other"));
        EXPECT_TRUE(own->isSent());
        EXPECT_FALSE(other->isSent());
        // Back to the home screen with both pointers dropped, so the second round's open() starts
        // from the same stack as the first and not on top of the old conversation.
        navigation->setViewControllers({home}, false);
        screen.reset();
        coordinator.reset();
        settle();
    }
}

TEST_F(ChannelChatScreenTest, AVerifiedChannelIsReadOnlyWithoutUnreadRowOrInfoButton) {
    makeGroup("BroadcastGroup");
    // Both messages are incoming with no receipt set, the case that gives an unread row in the
    // ordinary channel above. Here the list must hold just the two.
    fake().seedMessages("url-g", {incoming(1, at(2024, 3, 1)), incoming(2, at(2024, 3, 1, 1))});
    open();
    EXPECT_EQ(identities(), (std::vector<std::vector<std::int64_t>>{{1, 2}}));
    // Starts at 0, which is neither a seeded identity nor the expected value, so reading -1 proves
    // that the driver delivered a value on subscribing.
    std::int64_t unreadId = 0;
    auto subscription = screen->viewModel->unreadMessageId().drive([&unreadId](const std::int64_t& id) { unreadId = id; });
    EXPECT_EQ(unreadId, -1);
    // The closure writes to a local variable by reference, so the subscription ends while that
    // variable still exists.
    subscription.dispose();
    EXPECT_FALSE(screen->chatInputView->onlyReadLabelMessage->isHidden());
    EXPECT_TRUE(screen->chatInputView->messageTextView->isHidden());
    EXPECT_TRUE(screen->chatInputView->addButton->isHidden());
    EXPECT_TRUE(screen->chatInputView->buttonStackView->isHidden());
    // The button is looked for among the items whatever else the bar holds; an empty bar passes
    // too.
    for (const auto& item : screen->navigationItem().rightBarButtonItems) EXPECT_NE(item, screen->infoButton);
}

TEST_F(ChannelChatScreenTest, AFirstPageAfter300msShowsLoadingThenEmptyThenTheList) {
    makeGroup();
    fake().seedMessages("url-g", {mine(1, at(2024, 3, 1))});
    // Set before open(), since opening is what starts the collection. The service's answer then
    // waits in heldStarts() until the test releases it.
    fake().holdStarts(true);
    open(false);
    EXPECT_GT(overlayCount(), 0) << "loading";
    // 0.35 s is just past the 300 ms debounce. The empty list passes it while the service's answer
    // is still held, so the overlay goes without any message having arrived.
    dispatch::TestMode::advance(0.35);
    dispatch::TestMode::runUntilIdle();
    EXPECT_LE(overlayCount(), 0);
    EXPECT_TRUE(screen->sections().empty()) << "empty: no rows and no placeholder";
    // Exactly one start is waiting, which shows that the empty state above came from the debounce
    // and not from an answer.
    ASSERT_EQ(fake().heldStarts().pendingCount(), 1u);
    // nullopt means no error: the start succeeds, and the seeded message goes through the debounce
    // during settle().
    fake().heldStarts().releaseNext(std::nullopt);
    settle();
    EXPECT_EQ(identities(), (std::vector<std::vector<std::int64_t>>{{1}}));
    EXPECT_FALSE(fake().markAsReadCalls().empty()) << "a list that passes the debounce marks the channel read";
}

TEST_F(ChannelChatScreenTest, ScrollingToTheTopLoadsTheOlderPageAndBringsTheFormerFirstItemBack) {
    // 12:19 is the time of message 119. The first page then begins right after it, at 120, and
    // runs to 139, which leaves 100 to 119 as older messages and 140 to 144 as newer ones.
    makeGroup("OpenLeagueGroup", at(2024, 3, 1, 19));
    fake().seedMessages("url-g", ownRun(45));
    open();
    ASSERT_EQ(identities().front().front(), 120);
    EXPECT_TRUE(isVisible(139)) << "the list opens at its end";
    EXPECT_FALSE(isVisible(120));

    auto& list = *screen->collectionView;
    // An offset of 40 is near the top without touching it, and that is enough to ask for the older
    // page.
    list.drag({0, 40});
    // The end of the scroll is reported by hand after the drag. The two page calls counted below,
    // one for each report, show that dragging does not ask for a page by itself.
    screen->scrollViewDidEndDecelerating(list);
    settle();
    // The 20 older messages went in front of the 20 already listed, hence the 40 below: 100 to
    // 139.
    ASSERT_EQ(identities().front().front(), 100) << "older page in front";
    EXPECT_EQ(identities().front().size(), 40u);
    EXPECT_TRUE(isVisible(120)) << "the former first item is back in view";
    // Message 139 was in view before, so its absence shows that the list stayed with the reader
    // and did not jump to its end when the page arrived.
    EXPECT_FALSE(isVisible(139));

    // Within 100 points of the end: the newer page.
    list.drag(list.maximumContentOffset());
    screen->scrollViewDidEndDecelerating(list);
    settle();
    // The newer page brings the remaining five, 140 to 144.
    EXPECT_EQ(identities().front().back(), 144);
    const auto pages = fake().pageCalls();
    ASSERT_EQ(pages.size(), 2u);
    // The direction is checked call by call: first the older page, then the newer one.
    EXPECT_TRUE(pages[0].previous);
    EXPECT_FALSE(pages[1].previous);

    // A drag in the middle asks for nothing.
    list.drag({0, list.maximumContentOffset().y / 2});
    screen->scrollViewDidEndDecelerating(list);
    settle();
    // Still the two calls from before: half of the largest offset is far enough from both ends.
    EXPECT_EQ(fake().pageCalls().size(), 2u);
}

TEST_F(ChannelChatScreenTest, TheScrollButtonShowsAwayFromTheEndAndGoesBackToIt) {
    makeGroup();
    fake().seedMessages("url-g", ownRun(20));
    open();
    EXPECT_TRUE(screen->floatingButton->isHidden());
    // Offset 0 is the oldest message, the furthest place from the end, where message 119 is.
    screen->collectionView->drag({0, 0});
    EXPECT_FALSE(screen->floatingButton->isHidden());
    ASSERT_TRUE(UIDriver(window).tap("ChannelChat.scrollToBottom"));
    // The scroll back has to finish before visibility is read and before the button hides again.
    settle();
    EXPECT_TRUE(isVisible(119));
    EXPECT_TRUE(screen->floatingButton->isHidden());
}

TEST_F(ChannelChatScreenTest, TypingSwapsTheMicrophoneForSendAndSendingClearsTheText) {
    makeGroup();
    fake().seedMessages("url-g", ownRun(2));
    open();
    auto& bar = *screen->chatInputView;
    EXPECT_FALSE(bar.microphoneButton->isHidden());
    EXPECT_TRUE(bar.sendButton->isHidden());
    // The empty field stands out of its bar: its own fill and an edge.
    ASSERT_TRUE(bar.messageTextView->backgroundColor());
    EXPECT_NE(bar.messageTextView->backgroundColor(), bar.backgroundColor());
    EXPECT_GT(bar.messageTextView->layer().borderWidth, 0);
    // The empty field shows nothing of the report form's hint.
    const auto shown = UIDriver(window).dump();
    EXPECT_EQ(shown.find(localizedString("chat_report_user.floating_placeholder.title")), std::string::npos) << shown;
    ASSERT_TRUE(UIDriver(window).type("ChannelChat.text", "Ciao"));
    EXPECT_TRUE(bar.microphoneButton->isHidden());
    EXPECT_FALSE(bar.sendButton->isHidden());
    ASSERT_TRUE(UIDriver(window).tap("ChannelChat.send"));
    settle();
    const auto sent = fake().sendCalls();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].text, std::optional<std::string>("Ciao"));
    EXPECT_EQ(bar.messageTextView->text(), "");
    EXPECT_FALSE(bar.microphoneButton->isHidden());
    // Two seeded messages and the one just sent. They lie in different day sections, which is why
    // the rows are counted over the sections.
    EXPECT_EQ(itemCount(), 3u) << "the sent message joins the list (on today's date)";
}

TEST_F(ChannelChatScreenTest, FailedSendsToastAndKeepEveryRow) {
    makeGroup();
    fake().seedMessages("url-g", ownRun(3));
    open();
    const auto before = itemCount();
    // Scripts the answer of the next send, so it must be set before the image goes out.
    fake().scriptSend(std::optional<fnd::Error>(fnd::Error("Invio non riuscito", 5)));
    auto bitmap = std::make_shared<ui::Bitmap>(40, 30);
    // Sent through the view model directly, without the camera or the preview, since the failure's
    // handling is what matters here.
    screen->viewModel->sendImage(ui::Image::withBitmap(bitmap, 0.01), std::string("Ciao"));
    settle();
    EXPECT_EQ(toastText(), "Invio non riuscito");
    EXPECT_EQ(itemCount(), before) << "every row stays; the failed one is not shown, as it would read as sent";

    // An empty text is refused with its own message. It differs from the failed send's text, so it
    // cannot be mistaken for the earlier toast still on show.
    screen->viewModel->sendMessage("");
    settle();
    EXPECT_EQ(toastText(), "Scrivi il messaggio prima di inviarlo.");
    EXPECT_FALSE(identities().empty());
}

TEST_F(ChannelChatScreenTest, ARefusedTextGoesBackToTheFieldWithTheServicesReason) {
    makeGroup();
    fake().seedMessages("url-g", ownRun(2));
    open();
    auto& bar = *screen->chatInputView;
    // Long enough to be refused by the service yet within ChannelChatViewModel::maxMessageBytes:
    // the single recorded send shows that the screen let it through and the refusal came from the
    // scripted answer.
    const std::string longText(4000, 'x');
    fake().scriptSend(std::optional<fnd::Error>(fnd::Error("Il messaggio è troppo lungo", 400)));
    ASSERT_TRUE(UIDriver(window).type("ChannelChat.text", longText));
    ASSERT_TRUE(UIDriver(window).tap("ChannelChat.send"));
    settle();
    ASSERT_EQ(fake().sendCalls().size(), 1u);
    EXPECT_EQ(toastText(), "Il messaggio è troppo lungo");
    EXPECT_EQ(bar.messageTextView->text(), longText) << "the refused text is not lost";
    EXPECT_FALSE(bar.sendButton->isHidden()) << "and can be sent again";

    // Something typed before the answer came stays as typed.
    fake().scriptSend(std::optional<fnd::Error>(fnd::Error("Il messaggio è troppo lungo", 400)));
    // The refused text is still in the field and goes out again. There is no settle() between this
    // tap and the typing, so the new word is in the field before the refusal is handled.
    ASSERT_TRUE(UIDriver(window).tap("ChannelChat.send"));
    ASSERT_TRUE(UIDriver(window).type("ChannelChat.text", "nuovo"));
    settle();
    // Exactly "nuovo": sending emptied the field at once, and the refused text neither replaced
    // the new one nor was joined to it.
    EXPECT_EQ(bar.messageTextView->text(), "nuovo");
}

TEST_F(ChannelChatScreenTest, ATextLongerThanTheServiceKeepsIsRefusedBeforeItIsSentOrShown) {
    makeGroup();
    fake().seedMessages("url-g", ownRun(2));
    open();
    auto& bar = *screen->chatInputView;
    const auto before = itemCount();
    // The limit counts bytes, and 'y' is one byte, so this text is exactly at the limit and the
    // next one is a single byte over it.
    const std::string longest(ChannelChatViewModel::maxMessageBytes, 'y');
    const std::string tooLong = longest + "z";
    ASSERT_TRUE(UIDriver(window).type("ChannelChat.text", tooLong));
    ASSERT_TRUE(UIDriver(window).tap("ChannelChat.send"));
    settle();
    // The refusal happens before the service is called: no answer was scripted, and no send was
    // recorded.
    EXPECT_TRUE(fake().sendCalls().empty());
    EXPECT_EQ(toastText(), "Il messaggio è troppo lungo: accorcialo e invialo di nuovo.");
    EXPECT_EQ(itemCount(), before) << "nothing shown as sent";
    EXPECT_EQ(bar.messageTextView->text(), tooLong) << "the refused text is not lost";

    // The refused text is still in the field and typing adds to it, so the field is emptied first.
    // Otherwise the second try would be too long as well.
    bar.messageTextView->setMessageText(std::string());
    ASSERT_TRUE(UIDriver(window).type("ChannelChat.text", longest));
    ASSERT_TRUE(UIDriver(window).tap("ChannelChat.send"));
    settle();
    EXPECT_EQ(fake().sendCalls().size(), 1u) << "the longest kept text is sent";
}

TEST_F(ChannelChatScreenTest, DeletingOwnMessagesShowsTheOverlayUntilTheAnswer) {
    makeGroup();
    // Marks the incoming message as read, so no unread row appears and the expected lists hold
    // message identities alone.
    group->readReceipts["me"] = at(2024, 3, 2);
    fake().seedMessages("url-g", {mine(1, at(2024, 3, 1)), incoming(2, at(2024, 3, 1, 1)), mine(3, at(2024, 3, 1, 2))});
    open();
    EXPECT_FALSE(screen->contextMenuConfiguration(*pathOf(2))) << "another member's delivered message";
    // There is no sixth day, so a path outside the list gives no menu instead of reading past the
    // sections.
    EXPECT_FALSE(screen->contextMenuConfiguration({5, 0}));
    auto menu = screen->contextMenuConfiguration(*pathOf(1));
    ASSERT_TRUE(menu);
    ASSERT_EQ(menu->size(), 2u);
    EXPECT_TRUE((*menu)[0].destructive);
    EXPECT_EQ((*menu)[0].systemImage, std::optional<std::string>("trash.fill"));

    // With nullopt scripted a deletion gets no answer by itself and waits in heldDeletes(). This
    // holds for the second deletion below too, which is released there without being scripted
    // again.
    fake().scriptDelete(std::nullopt);
    (*menu)[0].handler();
    settle();
    EXPECT_GT(overlayCount(), 0);
    // First the failing answer: the overlay goes, the service's text is shown, and the row of
    // message 1 stays.
    fake().heldDeletes().releaseNext(fnd::Error("Non eliminato", 9));
    settle();
    EXPECT_LE(overlayCount(), 0);
    EXPECT_EQ(toastText(), "Non eliminato");
    EXPECT_EQ(identities(), (std::vector<std::vector<std::int64_t>>{{1, 2, 3}}));

    // A finger held on the message opens its menu beside it; its entry deletes it.
    // Each deletion shows and hides the overlay again; a success takes the row away.
    auto cell = cellOf(3);
    ASSERT_TRUE(cell);
    // The middle of the cell in window coordinates, which is what the touch input works with.
    const auto held = cell->convertToWindow({cell->bounds().midX(), cell->bounds().midY()});
    ui::TouchInput finger(window);
    finger.press(held);
    // The menu needs a hold of more than 0.3 s; with the second step the finger has been down for
    // 0.6 s, and the menu is open. Lifting at the same point leaves it open, ready for a second
    // touch.
    dispatch::TestMode::advance(0.3);
    EXPECT_FALSE(ui::ContextMenuPresentation::current()) << "not held long enough yet";
    dispatch::TestMode::advance(0.3);
    finger.lift(held);
    ASSERT_TRUE(ui::ContextMenuPresentation::current()) << ui::dumpViewTree(*window);
    // The entries share one identifier, so the right one is found by its title. If no title
    // matches, the pointer stays null and the assertion prints the view tree.
    std::shared_ptr<ui::Button> entry;
    for (const auto& shown :
         UIDriver(window).findAll([](const ui::View& v) { return v.accessibilityIdentifier == "menu.entry"; }))
        if (auto button = std::dynamic_pointer_cast<ui::Button>(shown);
            button &&
            button->currentTitle() == localizedString("chat_channel_chat.delete_message_option_alert.delete_action.title"))
            entry = button;
    ASSERT_TRUE(entry) << ui::dumpViewTree(*window);
    const auto pick = entry->convertToWindow({entry->bounds().midX(), entry->bounds().midY()});
    finger.press(pick);
    finger.lift(pick);
    // The menu closes as the finger lifts, before settle() lets the deletion go on and show its
    // overlay.
    EXPECT_FALSE(ui::ContextMenuPresentation::current());
    settle();
    EXPECT_GT(overlayCount(), 0);
    fake().heldDeletes().releaseNext(std::nullopt);
    settle();
    EXPECT_LE(overlayCount(), 0);
    EXPECT_EQ(identities(), (std::vector<std::vector<std::int64_t>>{{1, 2}}));
    // The last recorded deletion must name message 3. The failed one for message 1 came before it
    // in the same record.
    EXPECT_EQ(fake().deleteCalls().back().messageId, 3);
}

TEST_F(ChannelChatScreenTest, TheTitleBarShowsTheChannelWithItsAvatarAndInfoButton) {
    makeGroup();
    group->name = "Fantalega";
    fake().seedMessages("url-g", ownRun(1));
    open();
    const auto& right = screen->navigationItem().rightBarButtonItems;
    ASSERT_EQ(right.size(), 1u);
    EXPECT_EQ(right[0], screen->infoButton);
    // Searches the left items by identifier, because the avatar is a custom view inside a bar item
    // and its position among them is not fixed here.
    bool avatar = false;
    for (const auto& item : screen->navigationItem().leftBarButtonItems)
        if (item->customView && item->customView->accessibilityIdentifier == "ChannelChat.avatar") avatar = true;
    EXPECT_TRUE(avatar);
    // The colour follows from the channel's id alone: asked twice for the same id it must be the
    // same, so a channel keeps its avatar colour from one opening to the next.
    EXPECT_EQ(ChannelChatController::avatarColor("id-g"), ChannelChatController::avatarColor("id-g"));

    // Without an image the avatar shows the name's first character, whole and in upper case.
    const struct {
        const char* title;
        const char* initial;
    } names[] = {{"Fantalega", "F"}, {"élite", "É"}, {"😀 amici", "😀"}, {"ñandú", "Ñ"}};
    // "é" and "ñ" take two bytes in UTF-8 and the emoji four, so taking the first byte would break
    // them. The accented letters also need an upper case beyond ASCII, while the emoji has none
    // and stays as it is.
    for (const auto& name : names) {
        screen->setupNavigationBar(ChatGroupProperties{name.title, "", "id-g"});
        std::optional<std::string> shown;
        for (const auto& item : screen->navigationItem().leftBarButtonItems)
            if (item->customView)
                if (auto label = UIDriver(item->customView).find<ui::Label>("ChannelChat.avatarInitial")) shown = label->text();
        // `shown` stays empty when no initial label is found, so a missing label fails the
        // comparison instead of passing unnoticed.
        EXPECT_EQ(shown, std::optional<std::string>(name.initial)) << name.title;
    }
}

TEST_F(ChannelChatScreenTest, TheKeyboardRaisesTheBarAndOnlyATapOnTheListLowersIt) {
    makeGroup();
    fake().seedMessages("url-g", ownRun(20));
    open();
    // The resting place is read once before anything moves; the later positions are given as
    // distances from it.
    const double rest = safeBottom();
    EXPECT_DOUBLE_EQ(barBottom(), rest);
    ASSERT_TRUE(tapList());
    EXPECT_EQ(consoleLines("**** ChatInputView transaction not managed"), 1u) << "nothing open: the tap changes nothing";
    EXPECT_DOUBLE_EQ(barBottom(), rest);

    auto text = screen->chatInputView->messageTextView;
    ASSERT_TRUE(text->becomeFirstResponder());
    // Scrolled to the oldest messages first, as a list already at its end could not show that the
    // keyboard brings it there.
    screen->collectionView->drag({0, 0});
    EXPECT_FALSE(isVisible(119)) << "reading the oldest messages";
    keyboardShows();
    EXPECT_EQ(inputState(), ChannelChatController::ChatInputViewState::Kind::writing);
    // 336 less 20 gives 316. The same rule gives 280 for the 300 point keyboard at the end of the
    // test.
    EXPECT_DOUBLE_EQ(barBottom(), rest - 316) << "the keyboard's height less 20 above the safe area's bottom";
    EXPECT_TRUE(isVisible(119)) << "the list goes to its end";
    EXPECT_TRUE(screen->audioMessageComposerView->isHidden());

    keyboardHides();
    EXPECT_DOUBLE_EQ(barBottom(), rest - 316) << "the keyboard's hiding alone leaves the bar where it is";
    // A notification without a duration says nothing to act on.
    fnd::NotificationCenter::defaultCenter().post(ui::Notifications::keyboardWillShow,
                                                  {{ui::Notifications::keyboardFrameEndX, 0.0},
                                                   {ui::Notifications::keyboardFrameEndY, 612.0},
                                                   {ui::Notifications::keyboardFrameEndWidth, 375.0},
                                                   {ui::Notifications::keyboardFrameEndHeight, 200.0}});
    settle(0.5);
    // Acting on that 200 point frame would have put the bar at rest - 180.
    EXPECT_DOUBLE_EQ(barBottom(), rest - 316);

    // The state is still `writing` after the keyboard has hidden, so this tap, unlike the first
    // one, has something to close.
    ASSERT_TRUE(tapList());
    EXPECT_EQ(inputState(), ChannelChatController::ChatInputViewState::Kind::idle);
    EXPECT_DOUBLE_EQ(barBottom(), rest);
    EXPECT_FALSE(text->isFirstResponder()) << "the keyboard closes";

    // A screen over the conversation types with its own keyboard: the bar stays down.
    ASSERT_TRUE(UIDriver(window).tap("ChannelChat.info"));
    settle();
    ASSERT_TRUE(std::dynamic_pointer_cast<ChatChannelDetailInfoController>(top())) << "the channel's information";
    // The keyboard comes up while the information screen is on top, so the conversation hears the
    // same notification but must not follow it.
    keyboardShows();
    navigation->popViewController(false);
    settle();
    ASSERT_EQ(top(), screen);
    EXPECT_DOUBLE_EQ(barBottom(), rest);
    keyboardShows(300);
    EXPECT_DOUBLE_EQ(barBottom(), rest - 280) << "back in front, the keyboard moves the bar again";
}

TEST_F(ChannelChatScreenTest, TheBarGrowsWithTheTextUpTo90PointsAndShrinksBack) {
    makeGroup();
    fake().seedMessages("url-g", ownRun(20));
    open();
    auto text = screen->chatInputView->messageTextView;
    // 40 points is the least height and 90 the greatest; between them the height follows the lines
    // of text.
    EXPECT_DOUBLE_EQ(barHeight(), 40) << "an empty text gives the least height";
    ASSERT_TRUE(text->becomeFirstResponder());
    ASSERT_TRUE(text->type("una"));
    settle(0.5);
    EXPECT_DOUBLE_EQ(barHeight(), 40) << "one line";
    // Moved away from the end again so that the return caused by the growing bar can be seen.
    screen->collectionView->drag({0, 0});
    ASSERT_TRUE(text->type("\ndue"));
    settle(0.5);
    // Kept for comparing with three lines, so the test depends on the order of the heights and not
    // on the font's exact line height.
    const double two = barHeight();
    EXPECT_GT(two, 40);
    EXPECT_TRUE(isVisible(119)) << "a growing bar brings the list to its end";
    ASSERT_TRUE(text->type("\ntre"));
    settle(0.5);
    EXPECT_GT(barHeight(), two);
    EXPECT_LT(barHeight(), 90);
    // This makes six lines, which would need more than the limit.
    ASSERT_TRUE(text->type("\nquattro\ncinque\nsei"));
    settle(0.5);
    EXPECT_DOUBLE_EQ(barHeight(), 90) << "at most 90 points; the text scrolls inside";
    // The field has the focus but no keyboard notification was posted, so the bar's lower edge is
    // still at rest and its growth can be measured from there.
    EXPECT_DOUBLE_EQ(barBottom(), safeBottom()) << "the bar grows upwards";
    EXPECT_DOUBLE_EQ(screen->collectionView->frame().maxY(), screen->chatInputView->frame().minY()) << "the list ends on the bar";

    // Replaces the whole text with 200 letters without a line break or a space, so the extra
    // height can come from wrapping alone.
    ASSERT_TRUE(text->replace({0, text->text().size()}, std::string(200, 'a')));
    settle(0.5);
    EXPECT_GT(barHeight(), 40) << "a long line wraps";
    ASSERT_TRUE(UIDriver(window).tap("ChannelChat.send"));
    settle(0.5);
    EXPECT_DOUBLE_EQ(barHeight(), 40) << "sent: the bar is back to one line";
    EXPECT_TRUE(text->isFirstResponder()) << "sending leaves the keyboard open";
}

TEST_F(ChannelChatScreenTest, TheMicrophoneClosesTheKeyboardAndTogglesTheComposerUnderTheBar) {
    // The audio session is shared by the whole process: it is reset at both ends of the test so
    // that nothing passes from or to another one. Recording is allowed beforehand, so the
    // microphone can open the composer directly.
    services::ChatAudioSession::shared().reset();
    services::ChatAudioSession::shared().setRecordPermission(services::ChatRecordPermission::granted);
    makeGroup();
    fake().seedMessages("url-g", ownRun(20));
    open();
    const double rest = safeBottom();
    auto text = screen->chatInputView->messageTextView;
    ASSERT_TRUE(text->becomeFirstResponder());
    keyboardShows();
    // The list is moved off its end after the keyboard brought it there, so that its return when
    // the composer opens can be seen.
    screen->collectionView->drag({0, 0});

    ASSERT_TRUE(UIDriver(window).tap("ChannelChat.microphone"));
    settle(0.5);
    EXPECT_FALSE(text->isFirstResponder()) << "the keyboard closes";
    ASSERT_FALSE(screen->audioMessageComposerView->isHidden());
    EXPECT_DOUBLE_EQ(screen->audioMessageComposerView->frame().height(), 216);
    // The keyboard's 316 points have given way to the composer's 216: the bar comes down by 100
    // and does not add the two heights.
    EXPECT_DOUBLE_EQ(barBottom(), rest - 216) << "the bar sits on the composer";
    // A gap of 5 points separates them, so the composer's top is at rest - 211.
    EXPECT_DOUBLE_EQ(screen->audioMessageComposerView->frame().minY(), barBottom() + 5);
    EXPECT_TRUE(isVisible(119)) << "the list goes to its end";

    ASSERT_TRUE(UIDriver(window).tap("ChannelChat.microphone"));
    settle(0.5);
    EXPECT_TRUE(screen->audioMessageComposerView->isHidden()) << "a second tap closes the composer";
    EXPECT_DOUBLE_EQ(barBottom(), rest);
    // The second tap hid the composer but did not leave its state, so this tap finds nothing to
    // change. The tap on the list below returns to `idle`, and from there the microphone opens it
    // again.
    ASSERT_TRUE(UIDriver(window).tap("ChannelChat.microphone"));
    settle(0.5);
    EXPECT_TRUE(screen->audioMessageComposerView->isHidden()) << "still in the composer's state: a third tap does not reopen it";

    ASSERT_TRUE(tapList());
    ASSERT_TRUE(UIDriver(window).tap("ChannelChat.microphone"));
    settle(0.5);
    EXPECT_FALSE(screen->audioMessageComposerView->isHidden()) << "after the list's tap the composer opens again";
    ASSERT_TRUE(tapList());
    // The list's tap closes an open composer just as it closes the keyboard.
    EXPECT_TRUE(screen->audioMessageComposerView->isHidden());
    EXPECT_DOUBLE_EQ(barBottom(), rest);
    services::ChatAudioSession::shared().reset();
}

// Adds a camera to the conversation fixture: its own capture system, already authorised, is
// installed as the shared one for the length of a test. The helpers open the attachment sheet and
// find the preview, and photoBitmap() gives the picture that is followed from its source to the
// sent file.
class ChannelChatAttachmentsTest : public ChannelChatScreenTest {
protected:
    void SetUp() override {
        ChannelChatScreenTest::SetUp();
        capture->setCameraAuthorizationStatus(services::CaptureAuthorizationStatus::authorized);
        services::CaptureSystem::setShared(capture);
    }
    void TearDown() override {
        // The base goes first, so the conversation's screens are let go while the shared capture
        // system is still in place; only then is it taken away.
        ChannelChatScreenTest::TearDown();
        services::CaptureSystem::setShared(nullptr);
    }
    static ui::Bitmap photoBitmap() {
        // Red grows with x from 0 to 1 and green with y, so every pixel has its own colour and a
        // photo that was flipped, turned or cropped would not compare equal. Each call gives the
        // same picture, so tests can make it again for comparing.
        ui::Bitmap bitmap(40, 30);
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x) bitmap.setPixel(x, y, ui::RGBA{x / 39.0, y / 29.0, 0.5, 1});
        return bitmap;
    }
    // The add button's sheet, after the keyboard has gone.
    std::shared_ptr<ui::AlertController> openSheet() {
        // Null when the button cannot be tapped, and also when no alert has come up after the
        // wait, so callers assert the result. The half second leaves time for the keyboard to
        // close first.
        if (!UIDriver(window).tap("ChannelChat.add")) return nullptr;
        settle(0.5);
        return presentedAlert();
    }
    // Null while something else is presented, such as the camera or the picker, so it also tells
    // whether the photo has reached the preview.
    std::shared_ptr<ChatImagePreviewController> preview() const {
        return std::dynamic_pointer_cast<ChatImagePreviewController>(navigation->presentedViewController());
    }

    std::shared_ptr<services::CaptureSystem> capture = std::make_shared<services::CaptureSystem>();
};

TEST_F(ChannelChatAttachmentsTest, ACameraPhotoGoesThroughThePreviewAndLeavesWithItsCaption) {
    makeGroup();
    fake().seedMessages("url-g", ownRun(3));
    open();
    const double rest = safeBottom();
    // PNG loses nothing, so the pixels can be compared exactly both in the preview and in the file
    // that was sent.
    capture->setPhotoData(ui::ImageCodec::encodePNG(photoBitmap()).value());
    auto text = screen->chatInputView->messageTextView;
    ASSERT_TRUE(text->becomeFirstResponder());
    keyboardShows();

    auto sheet = openSheet();
    ASSERT_TRUE(sheet);
    EXPECT_FALSE(text->isFirstResponder()) << "the keyboard closes before the sheet shows";
    EXPECT_DOUBLE_EQ(barBottom(), rest);
    EXPECT_EQ(sheet->preferredStyle(), ui::AlertController::Style::actionSheet);
    std::vector<std::string> titles;
    for (const auto& action : sheet->actions()) titles.push_back(action->title);
    // The titles are compared as one list, so their order on the sheet and the absence of a fourth
    // entry are checked too.
    EXPECT_EQ(titles,
              (std::vector<std::string>{localizedString("chat_channel_chat.photo_option_alert.camera_action.title"),
                                        localizedString("chat_channel_chat.photo_option_alert.photo_library_action.title"),
                                        localizedString("chat_channel_chat.photo_option_alert.cancel_action.title")}));
    ASSERT_TRUE(sheet->tapAction(localizedString("chat_channel_chat.photo_option_alert.camera_action.title")));
    // The sheet has to go before the camera can be presented in its place, so the camera is looked
    // for after the wait.
    settle();
    auto camera = std::dynamic_pointer_cast<ChatCameraController>(navigation->presentedViewController());
    ASSERT_TRUE(camera) << "the camera over the conversation";
    ASSERT_TRUE(UIDriver(camera->view()).tap("ChatCamera.shutter"));
    settle();
    auto shown = preview();
    ASSERT_TRUE(shown) << "the photo goes to the preview once the camera is gone";
    ui::ImagePtr photo = shown->imageView->image;
    ASSERT_TRUE(photo && photo->bitmap());
    // Pixel by pixel the same picture, before a caption or the sending could have touched it.
    EXPECT_EQ(*photo->bitmap(), photoBitmap());

    // The preview's own keyboard does not move the conversation's bar behind it.
    keyboardShows();
    // Had the conversation followed this keyboard, the bar would be at rest - 316, as it was
    // before the sheet opened.
    EXPECT_DOUBLE_EQ(barBottom(), rest);
    ASSERT_TRUE(UIDriver(shown->view()).type("ChatImagePreview.caption", "Ciao"));
    ASSERT_TRUE(UIDriver(shown->view()).tap("ChatImagePreview.send"));
    settle();
    EXPECT_FALSE(navigation->presentedViewController()) << "the preview is gone";
    const auto sent = fake().sendCalls();
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_TRUE(sent[0].file);
    EXPECT_EQ(sent[0].file->mimeType, "image");
    EXPECT_EQ(sent[0].file->customType, std::optional<std::string>("FileMessagePayload"));
    EXPECT_FALSE(sent[0].file->fileName);
    // Both sides are parsed, so the order of the keys and the spacing in the payload do not
    // matter.
    EXPECT_EQ(fnd::json::parse(sent[0].file->data).value(), fnd::json::parse(R"({"type":1,"mediaCaption":"Ciao"})").value());
    // The bytes are decoded before comparing, so the check is on the picture and not on how it was
    // encoded.
    EXPECT_EQ(ui::ImageCodec::decode(sent[0].file->file).value(), photoBitmap()) << "the photo's pixels travel";
}

TEST_F(ChannelChatAttachmentsTest, TheLibraryHandsAPhotoToThePreviewAndIgnoresVideos) {
    makeGroup();
    fake().seedMessages("url-g", ownRun(3));
    open();
    auto sheet = openSheet();
    ASSERT_TRUE(sheet);
    ASSERT_TRUE(sheet->tapAction(localizedString("chat_channel_chat.photo_option_alert.photo_library_action.title")));
    settle();
    auto picker = std::dynamic_pointer_cast<ui::ImagePickerController>(navigation->presentedViewController());
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->modalPresentationStyle, ui::ModalPresentationStyle::fullScreen);
    EXPECT_EQ(picker->sourceType, ui::ImagePickerController::SourceType::photoLibrary);
    EXPECT_EQ(picker->mediaTypes, (std::vector<std::string>{"public.image"}));
    EXPECT_FALSE(picker->allowsEditing);
    // The picker's result is handed over directly with a movie's type. The screen has to look at
    // the type itself, even though the picker was set to offer images alone.
    picker->finishPicking({{ui::ImagePickerController::mediaTypeKey, std::string("public.movie")},
                           {ui::ImagePickerController::mediaURLKey, std::string("file:///video.mov")}});
    settle();
    EXPECT_FALSE(navigation->presentedViewController()) << "a video closes the picker";
    EXPECT_TRUE(fake().sendCalls().empty());

    // The library shows the data folder's photos; a finger on one picks it.
    const auto photos = ui::ImagePickerController::photosFolder();
    // The folder is created and filled before the sheet is opened again, so the photo is there
    // when the new picker reads its library.
    ASSERT_TRUE(fnd::FileManager::defaultManager().createDirectory(photos).isSuccess());
    ASSERT_TRUE(ui::writePNGFile(photoBitmap(), photos / "spiaggia.png").isSuccess());
    sheet = openSheet();
    ASSERT_TRUE(sheet);
    ASSERT_TRUE(sheet->tapAction(localizedString("chat_channel_chat.photo_option_alert.photo_library_action.title")));
    settle();
    picker = std::dynamic_pointer_cast<ui::ImagePickerController>(navigation->presentedViewController());
    ASSERT_TRUE(picker);
    // The library is laid out first, so that its photo has a frame to be found and touched at.
    window->layoutIfNeeded();
    auto photo = UIDriver(window).find("PhotoLibrary.photo");
    ASSERT_TRUE(photo && photo->isEffectivelyVisible()) << ui::dumpViewTree(*window);
    // The label is the file's name, which tells that the view found is the photo just written.
    EXPECT_EQ(photo->accessibilityLabel, std::optional<std::string>("spiaggia.png"));
    const auto onPhoto = photo->convertToWindow({photo->bounds().midX(), photo->bounds().midY()});
    ui::TouchInput finger(window);
    finger.press(onPhoto);
    finger.lift(onPhoto);
    // The folder goes as soon as the finger lifts, before the waiting work runs, so the preview
    // and the sent file must come from pixels already read. It also keeps the photo out of later
    // tests.
    std::filesystem::remove_all(photos);
    settle();
    auto shown = preview();
    ASSERT_TRUE(shown) << "the picked photo in the preview";
    ASSERT_TRUE(UIDriver(shown->view()).tap("ChatImagePreview.send"));
    settle();
    const auto sent = fake().sendCalls();
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_TRUE(sent[0].file);
    // Without a caption the payload has no mediaCaption key at all, rather than an empty one.
    EXPECT_EQ(fnd::json::parse(sent[0].file->data).value(), fnd::json::parse(R"({"type":1})").value()) << "no caption typed";
    EXPECT_EQ(ui::ImageCodec::decode(sent[0].file->file).value(), photoBitmap()) << "the library's photo travels";

    // Cancelling the sheet or the picker sends nothing.
    sheet = openSheet();
    ASSERT_TRUE(sheet);
    ASSERT_TRUE(sheet->tapAction(localizedString("chat_channel_chat.photo_option_alert.cancel_action.title")));
    settle();
    EXPECT_FALSE(navigation->presentedViewController());
    // Still the one photo from before: neither the sheet's cancel nor the earlier video added a
    // send.
    EXPECT_EQ(fake().sendCalls().size(), 1u);
}

// An image sent with a caption, and a text of several lines: each bubble
// holds its picture, then its whole text, then the time, one under the other.
TEST_F(ChannelChatScreenTest, ABubbleStacksItsPictureItsWholeTextAndItsTime) {
    makeGroup();
    const std::string payload = R"({"type":1,"mediaCaption":"Il campo di domenica, appena tagliato e pronto per la partita"})";
    // The message's own text is empty; the caption travels in the payload. The fields below turn
    // it into an image message, with the same payload in `data` and in the file part.
    auto image = mine(2, at(2024, 3, 1, 1), "");
    image.customType = "FileMessagePayload";
    image.data = payload;
    image.kind = services::ChatMessageKind::file;
    image.mimeType = "image";
    image.file = services::ChatFileMessage{"https://cdn.example/foto.jpg", {}, payload};
    fake().seedMessages("url-g",
                        {mine(1, at(2024, 3, 1), "Vero, ma la mia difesa quest'anno regge tutto, anche il derby"), image});
    open();
    settle();
    // The casts also check which cell each message got: the plain text a text cell, the file an
    // image cell. Both must be there before their frames are read.
    auto text = std::dynamic_pointer_cast<ChatTextMessageCell>(cellOf(1));
    auto picture = std::dynamic_pointer_cast<ChatImageMessageCell>(cellOf(2));
    ASSERT_TRUE(text && picture);
    // Laid out first at another height (a provisional one, or the last item's
    // of a reused cell), then at its own: what it shows follows its own.
    for (const auto& cell :
         {std::static_pointer_cast<ChatBaseMessageCell>(text), std::static_pointer_cast<ChatBaseMessageCell>(picture)}) {
        // A copy of the right frame, put back after the cell has been laid out 120 points too
        // tall. Both layouts are forced, as without the first one the wrong height would never
        // reach the subviews.
        const auto own = cell->frame();
        cell->setFrame({own.origin, {own.width(), own.height() + 120}});
        cell->layoutIfNeeded();
        cell->setFrame(own);
        cell->layoutIfNeeded();
    }
    const auto body = text->messageTextView->frame();
    // Two lines at 19 points each: a body cut to one line would be lower than 38.
    EXPECT_GE(body.height(), 2 * 19.0) << "both lines of the text";
    EXPECT_LE(body.maxY(), text->subViewsCotainer->bounds().height()) << "the text inside its bubble";
    const auto photo = picture->messageImageView->frame();
    const auto caption = picture->messageTextView->frame();
    EXPECT_FALSE(picture->messageTextView->isHidden());
    EXPECT_GT(photo.height(), 0);
    // Exact equality: the caption starts where the picture ends, with no gap and no overlap.
    EXPECT_DOUBLE_EQ(caption.minY(), photo.maxY()) << "the caption under the picture";
    EXPECT_GT(caption.height(), 0);
    EXPECT_LE(caption.maxY(), picture->subViewsCotainer->bounds().height()) << "and above the time";
    const auto time = picture->dateLabel->frame();
    // The time is compared with the container's frame, where the caption was compared with its
    // bounds: the caption lies inside the container and the time below it.
    EXPECT_GE(time.minY(), picture->subViewsCotainer->frame().maxY()) << "the time below the caption";
}

TEST_F(ChannelChatScreenTest, AnImageOpensFullScreenAndATextOpensNothing) {
    makeGroup();
    auto image = mine(2, at(2024, 3, 1, 1), "");
    image.customType = "FileMessagePayload";
    // No mediaCaption here, so the image has to open without one.
    image.data = R"({"type":1})";
    image.kind = services::ChatMessageKind::file;
    image.mimeType = "image";
    image.file = services::ChatFileMessage{"https://cdn.example/foto.jpg", {}, std::string(R"({"type":1})")};
    fake().seedMessages("url-g", {mine(1, at(2024, 3, 1)), image});
    open();
    // Both paths are dereferenced below, so the test stops here if either message is not in the
    // list.
    ASSERT_TRUE(pathOf(1) && pathOf(2));
    ASSERT_TRUE(screen->collectionView->tapItem(*pathOf(1)));
    settle();
    // Checked before the image is tapped; otherwise a screen opened by the text could be taken for
    // the image's.
    EXPECT_FALSE(navigation->presentedViewController()) << "a text opens nothing";
    ASSERT_TRUE(screen->collectionView->tapItem(*pathOf(2)));
    settle();
    auto detail = std::dynamic_pointer_cast<ChatDetailImageController>(navigation->presentedViewController());
    ASSERT_TRUE(detail) << "the image full screen";
}

} // namespace
} // namespace drovo::test
