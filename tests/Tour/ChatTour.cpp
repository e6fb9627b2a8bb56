// The chat through the console against the demo's chat service: the bar
// button opens the channel list, the league's channel takes a text that
// shows at once, the other member's answer arrives only as the program's
// clock moves, and a direct channel opens with a member of the league.
#include "TourSupport.hpp"

#include <cctype>

#include <nlohmann/json.hpp>

namespace drovo::tour {

namespace {

// The answer the back-end has booked last (the other member's next words).
std::string chatTourBookedAnswer(sample::SampleBackend& backend) {
    const auto answers = backend.state().get(nlohmann::json::json_pointer("/chat/answers"), nlohmann::json::array());
    return answers.empty() ? std::string() : answers.back().value("text", "");
}

} // namespace

TEST_F(TourTest, ChatsInTheLeagueChannelAndOpensADirectChannel) {
    login();
    const auto& league = backend().season().leagues().front();
    run("tap MainTabBar.chat");
    auto list = waitFor(league.name, 10);
    EXPECT_EQ(list.name(), "ChatChannelsListController") << list.text;
    EXPECT_FALSE(list.showsError()) << list.text;

    run("tap " + league.name);
    auto conversation = run("wait 1");
    EXPECT_EQ(conversation.name(), "ChannelChatController") << conversation.text;
    EXPECT_TRUE(conversation.shows(league.name)) << conversation.text;

    run("type ChannelChat.text Chi schiera Lautaro domenica?");
    run("tap ChannelChat.send");
    auto sent = run("wait 1");
    EXPECT_TRUE(sent.shows("Chi schiera Lautaro domenica?")) << sent.text;
    const auto answer = chatTourBookedAnswer(backend());
    ASSERT_FALSE(answer.empty()) << "no answer booked";
    EXPECT_FALSE(sent.shows(answer)) << "the answer came before its time:\n" << sent.text;
    auto answered = waitFor(answer, 15);
    EXPECT_TRUE(answered.shows("Chi schiera Lautaro domenica?")) << answered.text;

    // Back on the list, the channel's last message is the answer.
    run("back");
    auto back = waitFor(answer, 5);
    EXPECT_EQ(back.name(), "ChatChannelsListController") << back.text;

    // A direct channel with a member of the league.
    const auto& friendTeam = league.teams.at(1);
    std::string friendName = friendTeam.owner;
    if (!friendName.empty()) friendName[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(friendName[0])));
    run("tap ChatChannelsList.newChat");
    auto recipients = waitFor(friendName, 5);
    EXPECT_EQ(recipients.name(), "CreateNewChatController") << recipients.text;
    run("tap " + friendName);
    auto direct = run("wait 1");
    EXPECT_EQ(direct.name(), "ChannelChatController") << direct.text;
    EXPECT_TRUE(direct.shows(friendName)) << direct.text;
    const auto channels = backend().state().get(nlohmann::json::json_pointer("/chat/channels"), nlohmann::json::array());
    ASSERT_EQ(channels.size(), 1u) << channels.dump();
    EXPECT_EQ(channels[0].value("custom_type", ""), "OneToOneGroup");

    run("type ChannelChat.text Ti va uno scambio?");
    run("tap ChannelChat.send");
    EXPECT_TRUE(run("wait 1").shows("Ti va uno scambio?"));
    waitFor(chatTourBookedAnswer(backend()), 15);

    // The way back leads to the list, which now holds the direct channel too.
    run("back");
    auto withDirect = run("wait 1");
    EXPECT_EQ(withDirect.name(), "ChatChannelsListController") << withDirect.text;
    EXPECT_TRUE(withDirect.shows(friendName)) << withDirect.text;
    EXPECT_TRUE(withDirect.shows(league.name)) << withDirect.text;
}

} // namespace drovo::tour
