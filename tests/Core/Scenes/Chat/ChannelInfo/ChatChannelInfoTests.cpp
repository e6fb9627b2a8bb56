// The channel information: its data on the chat service fake (members and
// their roles, shared league groups, mute, block) and the screen as a
// person uses it for league, one-to-one and verified channels.
#include <gtest/gtest.h>

#include "Core/Resources/ImageCatalogue.hpp"
#include "Platform/Foundation/LogSink.hpp"
#include "Platform/UI/ImageAssets.hpp"

#include "Core/Scenes/Chat/ChannelInfo/ChatChannelDetailInfoCardView.hpp"
#include "Core/Scenes/Chat/ChannelInfo/ChatChannelDetailInfoCell.hpp"
#include "Core/Scenes/Chat/ChannelInfo/ChatChannelDetailInfoController.hpp"
#include "Core/Scenes/Chat/ChannelInfo/ChatChannelDetailInfoRepository.hpp"
#include "Core/Scenes/Chat/ChannelInfo/ChatChannelDetailInfoViewModel.hpp"
#include "Core/Scenes/Chat/ChatCoordinator.hpp"
#include "Core/Scenes/Chat/ChatTestSupport.hpp"
#include "Core/Scenes/Chat/Conversation/ChannelChatController.hpp"
#include "Core/Scenes/Chat/Model/ChatError.hpp"
#include "Core/Scenes/Chat/Report/ChatReportUserController.hpp"
#include "Core/View/Components/Labels/BodyLarge.hpp"
#include "Core/View/Components/Labels/LabelSmall.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/SearchBar.hpp"
#include "Platform/UI/Switch.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/TextField.hpp"

namespace drovo::test {
namespace {

using ChannelOperation = services::RecordingChatClient::ChannelOperation;
// Channels are built in memory, seeded into the chat service fake and then read in two ways:
// through the use cases and repository alone, or through the screen opened by the coordinator.
// Scripted errors and held operations on the fake make failures and waiting visible. This league
// data names "s" both as super administrator and in the list of administrators, and carries a key
// that decoding has to ignore.
constexpr const char* chatInfoLeagueData = R"({"leagueId":"7","superAdminId":"s","adminIds":["a1","a2","s"],"extra":1})";

// The id and the URL are derived from the name, so "Lega" becomes "id-Lega" and "url-Lega". Names
// within one test must therefore differ, or lookups by URL would no longer tell the channels
// apart.
std::shared_ptr<services::ChatGroupChannel> infoChannel(const std::string& name, const char* type,
                                                        std::vector<services::ChatUser> members,
                                                        std::optional<std::string> data = std::nullopt) {
    auto c = std::make_shared<services::ChatGroupChannel>();
    c->id = "id-" + name;
    c->channelURL = "url-" + name;
    c->name = name;
    c->customType = type;
    c->data = std::move(data);
    c->members = std::move(members);
    // Counts the channel's own list, because the parameter has been moved from by now.
    c->memberCount = c->members.size();
    return c;
}

ChatChannelInterfacePtr asInterface(const std::shared_ptr<services::ChatGroupChannel>& channel) {
    return std::make_shared<ChatServiceGroupChannel>(channel);
}

// Tests the data side without a screen: the use cases and the repository are called directly and
// the dispatch queue is run by hand.
class ChatChannelInfoDataTest : public ChatTest {
protected:
    // The order is deliberately not the expected one. Two members are called "Zeta", one an
    // administrator and one not, "alfa" is in lower case, and "12" is the signed-in user, who must
    // not be listed.
    std::vector<services::ChatUser> leagueMembers() {
        return {chatUser("12", "Me"),
                chatUser("r2", "alfa"),
                chatUser("a1", "Zeta"),
                chatUser("r1", "Zeta"),
                chatUser("s", "boss", "https://img/s.png"),
                chatUser("a2", "Bianca")};
    }
    template <class R>
    std::optional<fnd::Result<R>> wait(std::function<void(std::function<void(const fnd::Result<R>&)>)> call) {
        std::optional<fnd::Result<R>> out;
        int answers = 0;
        call([&](const fnd::Result<R>& r) {
            out = r;
            ++answers;
        });
        dispatch::TestMode::runUntilIdle();
        EXPECT_LE(answers, 1);
        return out;
    }
    using Members = std::vector<ChatChannelDetailInfoChannelMember>;
    // Returns nullopt when no answer has come by the time the queue is idle, so tests check the
    // optional before the result inside it. The use case is held in a local until then, so it
    // lives while its work runs.
    std::optional<fnd::Result<Members>> members(const ChatChannelInterfacePtr& channel) {
        auto use = std::make_shared<ChatChannelDetailInfoRetrieveMembersUseCase>(
            std::make_shared<ChatSendbirdChatChannelDetailInfoRepository>(channel));
        std::optional<fnd::Result<Members>> out;
        use->execute().subscribe([&out](const fnd::Result<Members>& r) { out = r; });
        dispatch::TestMode::runUntilIdle();
        return out;
    }
};

TEST_F(ChatChannelInfoDataTest, MembersComeWithRolesSuperAdministratorFirst) {
    signInChatUser("12");
    auto result = members(asInterface(infoChannel("Lega", "OpenLeagueGroup", leagueMembers(), chatInfoLeagueData)));
    ASSERT_TRUE(result && result->isSuccess());
    std::vector<std::string> titles;
    for (const auto& m : result->value()) titles.push_back(m.title);
    // Traced by role: "s" is boss; the administrators a2 and a1 are Bianca and Zeta; r1 and r2 are
    // Zeta and alfa. Capitals sort before small letters, which puts Zeta ahead of alfa.
    EXPECT_EQ(titles, (std::vector<std::string>{"boss", "Bianca", "Zeta", "Zeta", "alfa"}))
        << "super administrator, administrators, then the rest; Zeta before alfa; never the user";
    const auto& boss = result->value()[0];
    EXPECT_TRUE(boss.isSuperAdmin && boss.isAdmin) << "both flags when in both";
    EXPECT_EQ(boss.iconURL, "https://img/s.png");
    // Two rows read "Zeta", so the id tells that the one without a role comes after the
    // administrator.
    EXPECT_EQ(result->value()[3].id, "r1");
    EXPECT_FALSE(result->value()[3].isAdmin || result->value()[3].isSuperAdmin);
}

TEST_F(ChatChannelInfoDataTest, MembersFailures) {
    signInChatUser("12");
    // The first case lacks adminIds and the second has leagueId as a number instead of a string:
    // both fail to decode. No data at all is an error of its own, and the last case has good data
    // but nobody signed in.
    struct Case {
        std::optional<std::string> data;
        bool signedIn;
        ChatError error;
    } cases[] = {{R"({"leagueId":"7","superAdminId":"s"})", true, ChatError::leagueDataDecodingError},
                 {R"({"leagueId":7,"superAdminId":"s","adminIds":[]})", true, ChatError::leagueDataDecodingError},
                 {std::nullopt, true, ChatError::groupChannelDataDecodingError},
                 {chatInfoLeagueData, false, ChatError::userNotFound}};
    for (const auto& c : cases) {
        // Set anew in each round, so no case depends on who was signed in for the one before.
        chat->setCurrentUser(c.signedIn ? std::optional(chatUser("12")) : std::nullopt);
        auto result = members(asInterface(infoChannel("Lega", "OpenLeagueGroup", leagueMembers(), c.data)));
        ASSERT_TRUE(result && result->isFailure());
        EXPECT_EQ(chatError(result->error()), c.error) << c.data.value_or("no data");
    }
}

TEST_F(ChatChannelInfoDataTest, SharedLeaguesAreTheFirstPageOfLeagueGroupsWithBoth) {
    signInChatUser("12");
    auto dm = infoChannel("dm", "OneToOneGroup", {chatUser("12"), chatUser("34")});
    auto zeta = infoChannel("Zeta", "PrivateLeagueGroup", {chatUser("12"), chatUser("34"), chatUser("56")});
    zeta->coverURL = "https://img/z.png";
    // Of these, Amici and Zeta are league groups with both 12 and 34. Solo lacks 34, News has both
    // but is no league group, and dm is the conversation itself. Zeta is seeded first, yet Amici
    // comes first in the result.
    chat->seedChannels({zeta, dm, infoChannel("Amici", "OpenLeagueGroup", {chatUser("34"), chatUser("12")}),
                        infoChannel("Solo", "OpenLeagueGroup", {chatUser("12"), chatUser("56")}),
                        infoChannel("News", "BroadcastGroup", {chatUser("12"), chatUser("34")})});
    ChatSendbirdChatChannelDetailInfoRepository repository(asInterface(dm));
    std::optional<fnd::Result<std::vector<ChatChannelDetailInfoSharedChannel>>> shared;
    auto use = std::make_shared<ChatChannelDetailInfoRetrieveSharedLeaguesUseCase>(
        std::make_shared<ChatSendbirdChatChannelDetailInfoRepository>(asInterface(dm)));
    use->execute().subscribe([&shared](const auto& r) { shared = r; });
    dispatch::TestMode::runUntilIdle();
    ASSERT_TRUE(shared && shared->isSuccess());
    ASSERT_EQ(shared->value().size(), 2u) << "only league groups holding both people";
    EXPECT_EQ(shared->value()[0].title, "Amici");
    EXPECT_FALSE(shared->value()[0].iconURL);
    EXPECT_EQ(shared->value()[1].channelId, "url-Zeta");
    EXPECT_EQ(shared->value()[1].iconURL, "https://img/z.png");
    ASSERT_EQ(chat->channelQueryCalls().size(), 1u);
    // The query asks for the signed-in user and the other member of the conversation.
    EXPECT_EQ(chat->channelQueryCalls()[0].userIds, (std::vector<std::string>{"12", "34"}));

    // The same use case is executed a second time, and its failure replaces the earlier success in
    // `shared`. The service's error is not passed on as it is but turned into the chat's own.
    chat->scriptChannelOperationError(ChannelOperation::loadGroupChannels, fnd::Error("x", 1));
    use->execute().subscribe([&shared](const auto& r) { shared = r; });
    dispatch::TestMode::runUntilIdle();
    ASSERT_TRUE(shared->isFailure());
    EXPECT_EQ(chatError(shared->error()), ChatError::getSharedChannelsFailed);
}

TEST_F(ChatChannelInfoDataTest, FetchByURLAndAChannelThatIsNoGroupChannel) {
    signInChatUser("12");
    chat->seedChannels({infoChannel("Lega", "OpenLeagueGroup", {chatUser("12")})});
    auto fetch = [&](const std::string& url) {
        std::optional<fnd::Result<ChatChannelInterfacePtr>> out;
        // No channel is needed to fetch one by URL, hence the null. The repository is a temporary
        // that is gone before the queue runs, so the answer must not need it to be alive.
        ChatSendbirdChatChannelDetailInfoRepository(nullptr).retrieveChannel(url, [&out](const auto& r) { out = r; });
        dispatch::TestMode::runUntilIdle();
        return out;
    };
    // The last argument lets the channel come together with the error, which is how a result with
    // both is tried.
    chat->scriptChannelOperationError(ChannelOperation::getGroupChannel, fnd::Error("warning", 2), true);
    auto found = fetch("url-Lega");
    ASSERT_TRUE(found && found->isSuccess()) << "a channel that comes wins over an error";
    EXPECT_EQ(found->value()->identifier(), "id-Lega");
    // Clears the scripted error, so the next failure comes from the unknown URL alone.
    chat->scriptChannelOperationError(ChannelOperation::getGroupChannel, std::nullopt);
    ASSERT_TRUE(fetch("url-none")->isFailure());

    // A plain channel offers none of a group channel's data. Reading gives plain defaults
    // (verified type, empty name, no options), while each changing or loading call answers with
    // channelNotFound.
    auto plain = std::make_shared<ChatChannel>();
    ChatSendbirdChatChannelDetailInfoRepository none(plain);
    EXPECT_EQ(none.retrieveChannelType(), ChatChannelType::verified);
    EXPECT_EQ(none.retrieveChannelName(), "");
    EXPECT_FALSE(none.retrieveMuteOption());
    EXPECT_FALSE(none.retrieveBlockOption());
    std::vector<std::optional<fnd::Error>> errors;
    none.changeMuteOption(true, [&errors](const auto& e) { errors.push_back(e); });
    none.changeBlockOption(false, [&errors](const auto& e) { errors.push_back(e); });
    none.retrieveSharedChannels([&errors](const auto& r) { errors.push_back(r.error()); });
    // The queue is not run in between: these three answers come during the calls themselves.
    ASSERT_EQ(errors.size(), 3u);
    for (const auto& e : errors) EXPECT_EQ(chatError(*e), ChatError::channelNotFound);

    // Both members are the signed-in user, so there is no other person to block. Changing the
    // option gives an error, and reading it gives no value.
    auto alone = infoChannel("alone", "OneToOneGroup", {chatUser("12"), chatUser("12")});
    ChatSendbirdChatChannelDetailInfoRepository lonely(asInterface(alone));
    std::optional<fnd::Error> blockError;
    lonely.changeBlockOption(false, [&blockError](const auto& e) { blockError = e; });
    ASSERT_TRUE(blockError);
    EXPECT_EQ(chatError(*blockError), ChatError::retrieveChannelMemberFailed);
    EXPECT_FALSE(lonely.retrieveBlockOption());
}

// Opens the real screen over the chat, so what is checked are its cards, rows, alerts and the
// controllers on the navigation stack.
class ChatChannelInfoScreenTest : public ChatScreenTest {
protected:
    void SetUp() override {
        ChatScreenTest::SetUp();
        // An empty error lets the connection succeed. User 12 is seeded with a complete profile, a
        // flag stored as the text "true" and not as a boolean.
        chat->scriptConnect(std::optional<fnd::Error>());
        chat->seedUser(services::ChatUser{"12", "Mario", std::nullopt, {{"isProfileComplete", "true"}}});
    }
    void TearDown() override {
        // Lets go of the coordinator and the screen before the base class takes down what they
        // were shown on.
        coordinator.reset();
        screen.reset();
        ChatScreenTest::TearDown();
    }
    void open(const std::shared_ptr<services::ChatGroupChannel>& channel) {
        // The chat is opened and settled first, so that the information screen is pushed onto a
        // finished stack and is the top controller when it is read below.
        coordinator = ChatCoordinator::openChat(navigation);
        settle();
        coordinator->trigger(ChatRoute::channelInfo(asInterface(channel)));
        settle();
        screen = std::dynamic_pointer_cast<ChatChannelDetailInfoController>(top());
        ASSERT_TRUE(screen);
    }
    std::shared_ptr<ChatChannelDetailInfoCell> row(int index) {
        return std::dynamic_pointer_cast<ChatChannelDetailInfoCell>(
            screen->tableView->cellForRow(ui::IndexPath::forRow(index, 0)));
    }
    // Reads the titles from the cells and not from the view model, so the list is what a person
    // sees, with any search already applied. A label without text counts as an empty string.
    std::vector<std::string> titles() {
        std::vector<std::string> out;
        for (int i = 0; i < screen->tableView->numberOfRows(0); ++i) out.push_back(row(i)->titleLabel->text().value_or(""));
        return out;
    }
    std::shared_ptr<ui::AlertController> alert() {
        // An alert may be presented by the screen itself or by the navigation controller, so both
        // are tried, the screen first.
        auto presented = screen->presentedViewController();
        if (!presented) presented = navigation->presentedViewController();
        return std::dynamic_pointer_cast<ui::AlertController>(presented);
    }

    std::shared_ptr<ChatCoordinator> coordinator;
    std::shared_ptr<ChatChannelDetailInfoController> screen;
};

TEST_F(ChatChannelInfoScreenTest, ALeagueGroupListsItsMembersAndSearchesThem) {
    // Luca's image URL is an empty string, which must count as no image, just like a missing one.
    // Mario is in both role lists, so his row shows which label wins.
    auto league = infoChannel("Lega", "OpenLeagueGroup",
                              {chatUser("12", "Me"), chatUser("s", "Mario"), chatUser("a1", "thomas"), chatUser("x", "Luca", "")},
                              R"({"leagueId":"7","superAdminId":"s","adminIds":["a1","s"]})");
    chat->seedChannels({league});
    open(league);
    EXPECT_EQ(overlayCount(), 0) << "the overlay shown for loading is hidden again";
    EXPECT_EQ(toastText(), "") << "the error placeholder shows nothing";
    EXPECT_FALSE(screen->muteCard->isHidden());
    EXPECT_TRUE(screen->blockCard->isHidden());
    EXPECT_TRUE(screen->reportCard->isHidden());
    EXPECT_FALSE(screen->searchBar->isHidden());
    EXPECT_EQ(screen->label->text(), "chat_channel_detail.label_for_league_channel_type.title");
    // User 12 is a member too but has no row, so four members give three titles.
    EXPECT_EQ(titles(), (std::vector<std::string>{"Mario", "thomas", "Luca"}));
    EXPECT_EQ(row(0)->descriptionLabel->text(), "Superadmin") << "even when also an administrator";
    EXPECT_EQ(row(1)->descriptionLabel->text(), "Admin");
    EXPECT_EQ(row(2)->descriptionLabel->text(), "");
    EXPECT_EQ(row(2)->firstLetterOfTitleChatLabel->text(), "L") << "an empty image URL shows the initial";
    EXPECT_FALSE(row(2)->firstLetterOfTitleChatLabel->isHidden());
    // The initial is put in upper case: "thomas" shows "T".
    EXPECT_EQ(row(1)->firstLetterOfTitleChatLabel->text(), "T");

    auto field = screen->searchBar->searchTextField();
    // Replaces the whole text of the field as an edit, so the search reacts as it does to typing.
    auto retype = [&](const std::string& text) { return field->replace({0, field->text().size()}, text); };
    // The blanks around the text are dropped and case is ignored: "ma" is found in Mario and
    // inside thomas, but not in Luca.
    ASSERT_TRUE(retype(" MA "));
    settle();
    EXPECT_EQ(titles(), (std::vector<std::string>{"Mario", "thomas"}));
    ASSERT_TRUE(retype("  "));
    settle();
    EXPECT_EQ(titles().size(), 3u) << "blanks keep every row";

    // Row 2 is Luca again only because the blank search brought back every row; under the search
    // for "ma" there were just two.
    ASSERT_TRUE(screen->tableView->tapRow(ui::IndexPath::forRow(2, 0)));
    settle();
    ASSERT_TRUE(std::dynamic_pointer_cast<ChannelChatController>(top())) << "a member opens the private conversation";
    ASSERT_FALSE(chat->createGroupChannelCalls().empty());
    // The conversation is created for the signed-in user and the member tapped, in that order.
    EXPECT_EQ(chat->createGroupChannelCalls().back().userIds, (std::vector<std::string>{"12", "x"}));
}

TEST_F(ChatChannelInfoScreenTest, TheMuteSwitchSetsTheTriggerAndJumpsBackOnFailure) {
    auto league = infoChannel("Lega", "OpenLeagueGroup", {chatUser("12"), chatUser("34")}, chatInfoLeagueData);
    chat->seedChannels({league});
    open(league);
    auto toggle = screen->muteCard->switchView;
    EXPECT_FALSE(toggle->isOn());
    // Holding the answer keeps the change unfinished, so the overlay can be seen while the service
    // is still busy.
    chat->holdChannelOperations(ChannelOperation::setPushTrigger, true);
    ASSERT_TRUE(toggle->tap());
    settle();
    EXPECT_EQ(overlayCount(), 1) << "the overlay stays until the service answers";
    // Releasing with no error counts as success.
    ASSERT_TRUE(chat->heldChannelOperations().releaseNext(std::nullopt));
    settle();
    EXPECT_EQ(overlayCount(), 0);
    // The switch is on when the channel is muted, so on means that the push trigger is off.
    EXPECT_EQ(chat->seededChannel("url-Lega")->myPushTriggerOption, services::ChatPushTriggerOption::off);
    // From here on the fake answers by itself, and the next taps need no release.
    chat->holdChannelOperations(ChannelOperation::setPushTrigger, false);
    ASSERT_TRUE(toggle->tap());
    settle();
    EXPECT_EQ(chat->seededChannel("url-Lega")->myPushTriggerOption, services::ChatPushTriggerOption::defaultOption)
        << "unmuting goes back to the default";

    // The channel is unmuted at this point. The tap turns the switch on, the service refuses, and
    // the switch must return to off, the state the channel still has.
    chat->scriptChannelOperationError(ChannelOperation::setPushTrigger, fnd::Error("Silenzio non riuscito", 3));
    ASSERT_TRUE(toggle->tap());
    settle(0.2);
    EXPECT_EQ(toastText(), "Silenzio non riuscito");
    EXPECT_FALSE(toggle->isOn()) << "the switch jumps back";
    auto calls = chat->pushTriggerCalls();
    // The three calls are mute, unmute and the refused mute: a failed request is recorded as well.
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[2].option, services::ChatPushTriggerOption::off);
}

TEST_F(ChatChannelInfoScreenTest, AOneToOneChannelBlocksReportsAndListsSharedLeagues) {
    auto dm = infoChannel("dm", "OneToOneGroup", {chatUser("12", "Mario"), chatUser("34", "Luca")});
    chat->seedChannels({dm, infoChannel("Serie A", "OpenLeagueGroup", {chatUser("12"), chatUser("34")})});
    // With the application's pictures, whose arrow is wider than its slot.
    drovo::installImageCatalogue();
    std::vector<std::string> logged;
    // Set before the screen opens, because broken constraints are logged during layout, which may
    // run as early as that.
    fnd::LogSink::set([&logged](const std::string&, const std::string& message) { logged.push_back(message); });
    open(dm);
    screen->view()->layoutIfNeeded();
    // The sink writes into a local vector, so it has to be removed before the test ends. The
    // picture table is shared as well, and is emptied so that later tests do not get these
    // pictures.
    fnd::LogSink::set({});
    ui::ImageAssets::setArtworkTable({});
    // The cards' arrows are narrower than their picture: no constraint of theirs is broken.
    for (const auto& line : logged) EXPECT_EQ(line.find("Unable to satisfy"), std::string::npos) << line;
    EXPECT_GT(screen->blockCard->arrowButton->frame().width(), 0);
    EXPECT_FALSE(screen->blockCard->isHidden());
    EXPECT_FALSE(screen->reportCard->isHidden());
    EXPECT_TRUE(screen->searchBar->isHidden());
    EXPECT_EQ(titles(), (std::vector<std::string>{"Serie A"}));
    EXPECT_EQ(screen->blockCard->titleLabel->text(), "chat_channel_detail.info_card_view.lock_user_action.title");

    // The first round closes the alert without blocking, and the second goes through with it, so
    // the two outcomes can be told apart by blockCalls.
    ASSERT_TRUE(screen->blockCard->arrowButton->tap());
    settle();
    ASSERT_TRUE(alert());
    EXPECT_EQ(alert()->message, "chat_channel_detail.lock_user_alert.title");
    ASSERT_TRUE(alert()->tapAction("chat_channel_detail.lock_unlock_user_alert.close_action.title"));
    settle();
    EXPECT_TRUE(chat->blockCalls().empty()) << "cancel changes nothing";

    ASSERT_TRUE(screen->blockCard->arrowButton->tap());
    settle();
    ASSERT_TRUE(alert()->tapAction("chat_channel_detail.lock_user_alert.action"));
    settle();
    // The id blocked is that of the other member, not of the signed-in user.
    EXPECT_EQ(chat->blockCalls(), (std::vector<std::string>{"34"}));
    EXPECT_TRUE(screen->viewModel->isUserBlocked());
    EXPECT_EQ(screen->blockCard->titleLabel->text(), "chat_channel_detail.info_card_view.unlock_user_action.title");
    // The same arrow now does the opposite: the alert it opens depends on whether the user is
    // blocked at that moment.
    ASSERT_TRUE(screen->blockCard->arrowButton->tap());
    settle();
    EXPECT_EQ(alert()->message, "chat_channel_detail.unlock_user_alert.title");
    ASSERT_TRUE(alert()->tapAction("chat_channel_detail.unlock_user_alert.action"));
    settle();
    EXPECT_EQ(chat->unblockCalls(), (std::vector<std::string>{"34"}));
    EXPECT_FALSE(screen->viewModel->isUserBlocked());

    ASSERT_TRUE(screen->tableView->tapRow(ui::IndexPath::forRow(0, 0)));
    settle();
    auto conversation = std::dynamic_pointer_cast<ChannelChatController>(top());
    ASSERT_TRUE(conversation) << "a shared league opens its conversation";
    // The conversation is fetched by the shared league's URL, which follows its name, blank
    // included. It is the only such fetch in the whole test so far.
    EXPECT_EQ(chat->getChannelCalls(), (std::vector<std::string>{"url-Serie A"}));
    // Returns to the information screen, whose report card is used next.
    navigation->popViewController(false);
    settle();

    ASSERT_TRUE(screen->reportCard->arrowButton->tap());
    settle();
    EXPECT_TRUE(std::dynamic_pointer_cast<ChatReportUserController>(top())) << "the report form";
}

TEST_F(ChatChannelInfoScreenTest, AVerifiedChannelShowsTheMuteCardAndLoadsNothing) {
    // It has the same two members as a one-to-one channel, so it is the channel type that keeps
    // the block card and the list away.
    auto news = infoChannel("News", "BroadcastGroup", {chatUser("12"), chatUser("34")});
    chat->seedChannels({news});
    open(news);
    EXPECT_EQ(overlayCount(), 0) << "nothing to load: the overlay is not left up";
    EXPECT_TRUE(screen->blockCard->isHidden());
    EXPECT_TRUE(screen->label->isHidden());
    EXPECT_TRUE(screen->searchBar->isHidden());
    EXPECT_EQ(screen->tableView->numberOfRows(0), 0);
    // Not even a query for shared leagues is sent, so the empty table comes from loading nothing
    // and not from an empty answer.
    EXPECT_TRUE(chat->channelQueryCalls().empty());
}

} // namespace
} // namespace drovo::test
