// The chat through the console against the demo's chat service: the bar
// button opens the channel list, the league's channel takes a text that
// shows at once, the other member's answer arrives only as the program's
// clock moves, and a direct channel opens with a member of the league; a
// message sent while the service stalls shows no check mark until it answers.
// Each account sees the channels it is a member of and keeps its own chat
// nickname, refused as a name is when it turns the text's direction; a
// channel list spoiled on the way leaves the program running.
#include "FaultProxy.hpp"
#include "TourSupport.hpp"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Platform/Audio/AudioFile.hpp"
#include "support/ChatBubbleStatuses.hpp"
#include "support/Tones.hpp"

namespace drovo::tour {

namespace {

// The answer the back-end has booked last (the other member's next words).
std::string chatTourBookedAnswer(sample::SampleBackend& backend) {
    const auto answers = backend.state().get(nlohmann::json::json_pointer("/chat/answers"), nlohmann::json::array());
    return answers.empty() ? std::string() : answers.back().value("text", "");
}

// The status icons of the bubbles that show the text, from the top.
std::vector<std::string> chatTourStatusesOf(const Screen& screen, const std::string& text) {
    return test::chatBubbleStatuses(screen.shownLines(), text);
}

// The chat behind a proxy that spoils the replies it is told to.
class ChatFaultTour : public TourTest {
protected:
    ChatFaultTour() : proxy_(backend().server().port(), FaultProxy::Options{}) {
        auto configuration = backend().configurationJson();
        const auto from = backend().base(), to = proxy_.base();
        for (auto at = configuration.find(from); at != std::string::npos; at = configuration.find(from, at + to.size()))
            configuration.replace(at, from.size(), to);
        std::ofstream(configFile()) << configuration;
    }

    FaultProxy& proxy() { return proxy_; }

private:
    FaultProxy proxy_;
};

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

// A voice message: the microphone hears a tone file, a held press on the
// recording panel records it, the message reaches the back-end with its
// length, and playing it writes the tone into the speaker's file.
TEST_F(TourTest, RecordsAVoiceMessageFromTheMicrophoneAndPlaysItBack) {
    const auto tone = folder() / "tone.wav", out = folder() / "speaker.wav";
    ASSERT_TRUE(audio::AudioFile::writeWAV(test::tone(440, 10, 24000), tone.string()).isSuccess());
    start({"--audio-in", tone.string(), "--audio-out", out.string()});
    login();
    const auto& league = backend().season().leagues().front();
    run("tap MainTabBar.chat");
    waitFor(league.name, 10);
    run("tap " + league.name);
    run("wait 1");
    run("tap ChannelChat.microphone");
    auto panel = run("wait 1");
    EXPECT_NE(panel.text.find("#ChatAudioRecorder.panel"), std::string::npos) << panel.text;
    // Held for two and a half seconds: two of them recorded after the press is recognised.
    run("press ChatAudioRecorder.panel 2.5");
    auto recorded = run("wait 1");
    EXPECT_TRUE(recorded.shows("00:02")) << "the sender shows the recording's length\n" << recorded.text;
    run("tap ChatAudioSender.send");
    auto sent = run("wait 2");

    const auto messages = backend().state().get(nlohmann::json::json_pointer("/chat/messages"), nlohmann::json::object());
    nlohmann::json voice;
    for (const auto& [url, list] : messages.items())
        for (const auto& m : list)
            if (m.value("kind", "") == "file" && m.value("file", nlohmann::json::object()).value("mime_type", "") == "audio")
                voice = m;
    ASSERT_FALSE(voice.is_null()) << messages.dump();
    const auto payload = nlohmann::json::parse(voice.value("data", "{}"), nullptr, false);
    ASSERT_TRUE(payload.is_object()) << voice.dump();
    EXPECT_NEAR(payload.value("mediaDuration", 0), 2000, 150) << payload.dump();
    EXPECT_TRUE(sent.shows("00:02")) << sent.text;

    run("tap ChatAudioPlayer.button");
    run("wait 1");
    run("tap ChatAudioPlayer.button");
    run("wait 1");
    auto heard = audio::AudioFile::read(out.string(), 24000);
    ASSERT_TRUE(heard.isSuccess()) << heard.error().localizedDescription();
    EXPECT_NEAR(heard.value().duration(), 1, 0.6) << "played for about a second, then paused";
    EXPECT_NEAR(test::toneFrequency(heard.value()), 440, 15);

    // The member answers with a voice message of its own (three seconds of a
    // lower tone), fetched from the back-end and played to its end.
    waitFor("00:03", 15);
    const auto before = heard.value().samples.size();
    run("tap ChatAudioPlayer.button@00:03");
    run("wait 5");
    heard = audio::AudioFile::read(out.string(), 24000);
    ASSERT_TRUE(heard.isSuccess()) << heard.error().localizedDescription();
    const auto& samples = heard.value().samples;
    ASSERT_GT(samples.size(), before);
    EXPECT_NEAR(double(samples.size() - before) / 24000, 3, 0.1) << "the answer played through";
    EXPECT_NEAR(test::toneFrequency(samples, 24000, before + 12000, samples.size() - 12000), 330, 10);
}

// On the real clock too a held press records as long as the finger stays:
// the recording ends when it lifts and the sender shows its length.
TEST_F(TourTest, OnTheRealClockAHeldPressRecordsForTheHoldAndEndsWithIt) {
    const auto tone = folder() / "tone.wav";
    ASSERT_TRUE(audio::AudioFile::writeWAV(test::tone(440, 10, 24000), tone.string()).isSuccess());
    startOnRealClock({"--audio-in", tone.string()});
    login();
    // Screens come as real time passes: a person acts once the target shows
    // and the screen has stopped moving, and each line is sent once.
    auto whenStill = [&](const std::string& piece, const std::string& line) {
        Screen screen = run("dump");
        for (int i = 0; i < 15 && (screen.linesWith(piece).empty() || screen.text.find("[settling]") != std::string::npos); ++i)
            screen = run("wait 1");
        EXPECT_FALSE(screen.linesWith(piece).empty()) << screen.text;
        const Screen reply{program().runOnce(line)};
        EXPECT_FALSE(reply.showsError()) << "> " << line << "\n" << reply.text;
        return !reply.showsError();
    };
    const auto& league = backend().season().leagues().front();
    ASSERT_TRUE(whenStill("#MainTabBar.chat", "tap MainTabBar.chat"));
    ASSERT_TRUE(whenStill("#ChatChannelsListCell.icon", "tap " + league.name));
    ASSERT_TRUE(whenStill("#ChannelChat.microphone", "tap ChannelChat.microphone"));
    waitFor("Tieni premuto per registrare", 10);
    // The panel takes the press once it has slid in.
    ASSERT_TRUE(whenStill("#ChatAudioRecorder.panel", "press ChatAudioRecorder.panel 2.5"));
    const auto recorded = run("wait 1");
    EXPECT_TRUE(recorded.shows("00:02")) << "the recording's length\n" << recorded.text;
    const auto later = run("wait 2");
    EXPECT_TRUE(later.shows("00:02") && !later.shows("00:04")) << "it ended with the press\n" << later.text;
}

// The back-end stalls (every request held) from a message's send: while it
// is unanswered, past the send's time-out (20 s), the bubble shows its clock
// and never a check mark, and the text does not come back to the field; the
// same text sent again meanwhile adds no bubble; once the back-end answers
// the message has its check mark, shows once, and the back-end holds it
// once, also after the conversation is opened again.
TEST_F(TourTest, AMessageSentWhileTheServiceStallsShowsNoCheckMarkUntilItAnswersAndIsPostedOnce) {
    // Each console line answers after a second at most, replies still under way.
    start({"--reply-wait", "1"});
    login();
    const auto& league = backend().season().leagues().front();
    run("tap MainTabBar.chat");
    waitFor(league.name, 10);
    run("tap " + league.name);
    run("wait 1");
    const std::string text = "Chi porta le birre sabato?";
    const auto held = [&](const std::string& line) { return Screen{program().run(line)}; };
    stallUntilReleased("POST", "chat/v1/messages/send");
    held("type ChannelChat.text " + text);
    held("tap ChannelChat.send");
    const auto began = std::chrono::steady_clock::now();
    const auto seconds = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count(); };
    ASSERT_FALSE(backend().stallArmed()) << "the send began the stall";

    // Past the send's time-out: still waiting, nothing shown as sent, nothing to send again.
    Screen late = held("wait 1");
    while (seconds() < 24) {
        EXPECT_EQ(chatTourStatusesOf(late, text), std::vector<std::string>{"clock"}) << seconds() << " s\n" << late.text;
        if (chatTourStatusesOf(late, text) != std::vector<std::string>{"clock"}) break;
        late = held("wait 1");
    }
    for (const auto& field : late.linesWith("#ChannelChat.text "))
        EXPECT_EQ(field.find(text), std::string::npos) << "the text stays out of the field\n" << late.text;
    // The person sends the same text again: it waits with the first.
    held("type ChannelChat.text " + text);
    held("tap ChannelChat.send");
    auto again = held("wait 1");
    EXPECT_EQ(chatTourStatusesOf(again, text), std::vector<std::string>{"clock"}) << again.text;
    EXPECT_GT(backend().heldRequests(), 0) << "still stalled";

    // The back-end answers again.
    backend().releaseReplies();
    Screen answered = again;
    while (seconds() < 75 && chatTourStatusesOf(answered, text) == std::vector<std::string>{"clock"}) answered = held("wait 1");
    answered = run("wait 2");
    for (int i = 0; i < 30 && answered.text.find(" still under way after ") != std::string::npos; ++i) answered = run("wait 1");
    const auto statuses = chatTourStatusesOf(answered, text);
    ASSERT_EQ(statuses.size(), 1u) << "the message shows once\n" << answered.text;
    EXPECT_TRUE(statuses[0].rfind("chat_status-", 0) == 0) << "a check mark once the back-end has it\n" << answered.text;
    EXPECT_FALSE(answered.showsError()) << answered.text;
    const auto stored = backend().state().get(nlohmann::json::json_pointer("/chat/messages/league-" + std::to_string(league.id)),
                                              nlohmann::json::array());
    EXPECT_EQ(
        std::count_if(stored.begin(), stored.end(), [&](const nlohmann::json& m) { return m.value("message", "") == text; }), 1)
        << stored.dump();

    run("back");
    run("wait 1");
    run("tap " + league.name);
    const auto reopened = run("wait 2");
    EXPECT_EQ(chatTourStatusesOf(reopened, text).size(), 1u) << reopened.text;
}

// The demo user writes to Anna and renames himself in the chat; the plain
// member, on a phone of his own, lists only the league they share and keeps
// his own name, and his rename leaves the demo's as it was.
TEST_F(TourTest, EachAccountListsOnlyItsOwnChannelsAndKeepsItsOwnChatNickname) {
    // The nickname the chat profile shows, opened from the chat list.
    const auto profileName = [&] {
        run("tap ChatChannelsList.settings");
        const auto profile = run("wait 2");
        EXPECT_EQ(profile.name(), "ChatProfileViewController") << profile.text;
        const auto names = profile.textsOf("ChatProfile.name");
        return names.empty() ? std::string() : names.front();
    };
    // The program started on an empty data folder (a phone of its own) and logged in as the account.
    bool begun = false;
    const auto freshLogin = [&](const std::string& username, const std::string& password) {
        if (begun && program().running()) {
            EXPECT_TRUE(program().quit()) << program().transcript();
        }
        begun = true;
        std::filesystem::remove_all(dataFolder());
        std::filesystem::create_directories(dataFolder());
        start();
        run("wait 4");
        run("tap OnBoardingChoice.login");
        run("wait 1");
        run("type Login.username.field " + username);
        run("type Login.password.field " + password);
        run("tap Login.login");
        const auto home = run("wait 4");
        EXPECT_EQ(home.name(), "MainTabBarController") << logTail() << home.text;
        run("tap MainTabBar.chat");
    };
    const auto rename = [&](const std::string& nickname) {
        run("clear ChatProfile.name");
        run("type ChatProfile.name " + nickname);
        run("tap ChatProfile.done");
        EXPECT_TRUE(run("wait 2").shows("Profilo aggiornato"));
        run("back");
        // The confirmation goes before the list is used again.
        run("wait 5");
    };
    const auto* memberLeague = backend().season().league(sample::Season::memberLeagueId);
    ASSERT_NE(memberLeague, nullptr);

    freshLogin(sample::SampleBackend::demoUsername, sample::SampleBackend::demoPassword);
    waitFor(memberLeague->name, 10);
    EXPECT_EQ(profileName(), sample::SampleBackend::demoUsername);
    rename("Il Presidente");
    run("tap ChatChannelsList.newChat");
    waitFor("Anna", 5);
    run("tap Anna");
    run("wait 2");
    run("type ChannelChat.text Ciao Anna");
    run("tap ChannelChat.send");
    EXPECT_TRUE(run("wait 2").shows("Ciao Anna"));
    run("back");
    EXPECT_TRUE(waitFor("Anna", 5).shows("Anna"));
    const auto direct = backend().state().get(nlohmann::json::json_pointer("/chat/channels"), nlohmann::json::array());
    ASSERT_EQ(direct.size(), 1u) << direct.dump();

    // The member: the league they share, not the demo's conversation with Anna.
    freshLogin(sample::SampleBackend::memberUsername, sample::SampleBackend::memberPassword);
    auto list = waitFor(memberLeague->name, 10);
    EXPECT_EQ(list.name(), "ChatChannelsListController") << list.text;
    EXPECT_EQ(list.textsOf("ChatChannelsListCell.title"), std::vector<std::string>{memberLeague->name}) << list.text;
    EXPECT_FALSE(list.shows("Ciao Anna")) << list.text;
    EXPECT_FALSE(list.showsError()) << list.text;
    EXPECT_EQ(profileName(), sample::SampleBackend::memberUsername) << "not the demo's new name";
    rename("Mister Membro");

    // The demo user again: his own name, his own conversation.
    freshLogin(sample::SampleBackend::demoUsername, sample::SampleBackend::demoPassword);
    // Anna answers on the program's clock: the list's last line may be hers by
    // now, so the conversation itself is read.
    auto again = waitFor("Anna", 10);
    const auto titles = again.textsOf("ChatChannelsListCell.title");
    ASSERT_NE(std::find(titles.begin(), titles.end(), "Anna"), titles.end()) << again.text;
    // The list settles where it rests before it is tapped.
    run("wait 2");
    run("tap Anna");
    EXPECT_TRUE(waitFor("Ciao Anna", 5).shows("Ciao Anna"));
    run("back");
    run("wait 1");
    EXPECT_EQ(profileName(), "Il Presidente");
}

// The chat list's reply with every channel given as an array of its values:
// the list is that load's failure, no channel shows, the program goes on, and
// the chat entered again with a sound reply lists the channels.
TEST_F(ChatFaultTour, AChannelListSpoiledIntoArraysLeavesTheProgramRunningOnTheChatsError) {
    login();
    const auto& league = backend().season().leagues().front();
    proxy().spoilNext("/chat/v1/channels", Fault::objectsAsArrays);
    run("tap MainTabBar.chat");
    const auto spoiled = run("wait 4");
    EXPECT_EQ(spoiled.name(), "ChatChannelsListController") << spoiled.text;
    EXPECT_TRUE(spoiled.textsOf("ChatChannelsListCell.title").empty()) << spoiled.text;
    const auto served = proxy().served();
    EXPECT_TRUE(std::any_of(served.begin(), served.end(), [](const FaultProxy::Served& s) {
        return s.path == "/chat/v1/channels" && s.fault == Fault::objectsAsArrays;
    })) << proxy().faultLog();
    // Still running and answering.
    ASSERT_TRUE(program().running()) << program().errors();
    EXPECT_EQ(program().errors().find("terminate called"), std::string::npos) << program().errors();
    run("back");
    EXPECT_EQ(run("wait 1").name(), "MainTabBarController");

    run("tap MainTabBar.chat");
    const auto sound = waitFor(league.name, 10);
    EXPECT_EQ(sound.name(), "ChatChannelsListController") << sound.text;
    EXPECT_FALSE(sound.showsError()) << sound.text;
}

// A message holding a character that turns the direction of what follows
// (U+202E) is refused as names are, before it is shown or sent, and goes back
// to the field for the person to mend.
TEST_F(TourTest, AChatMessageTurningTheTextsDirectionIsRefusedAndStaysInTheField) {
    login();
    const auto& league = backend().season().leagues().front();
    run("tap MainTabBar.chat");
    waitFor(league.name, 10);
    run("tap " + league.name);
    ASSERT_EQ(run("wait 1").name(), "ChannelChatController");
    const std::string turned = "Ciao \xe2\x80\xae a tutti";
    run("type ChannelChat.text " + turned);
    run("tap ChannelChat.send");
    const auto refused = run("wait 1");
    EXPECT_TRUE(refused.shows("Il messaggio non può contenere caratteri che cambiano la direzione del testo.")) << refused.text;
    const auto shown = refused.linesWith("a tutti");
    ASSERT_EQ(shown.size(), 1u) << refused.text;
    EXPECT_NE(shown.front().find("#ChannelChat.text"), std::string::npos) << "only in the field\n" << refused.text;
    const auto stored = backend().state().get(nlohmann::json::json_pointer("/chat/messages"), nlohmann::json::object());
    EXPECT_EQ(stored.dump().find("a tutti"), std::string::npos) << stored.dump();
}

// A chat nickname turning the direction of the text (U+202E) is refused as a
// name is, with the nickname's own sentence: the field keeps it, the service
// keeps the old name, and the name mended saves.
TEST_F(TourTest, AChatNicknameTurningTheTextsDirectionIsRefusedAndStaysInTheField) {
    login();
    const auto& league = backend().season().leagues().front();
    run("tap MainTabBar.chat");
    waitFor(league.name, 10);
    run("tap ChatChannelsList.settings");
    ASSERT_EQ(run("wait 2").name(), "ChatProfileViewController");
    const auto profiles = [&] {
        return backend().state().get(nlohmann::json::json_pointer("/chat/profiles"), nlohmann::json::object()).dump();
    };
    const auto before = profiles();
    run("clear ChatProfile.name");
    run("type ChatProfile.name Il \xe2\x80\xae"
        "etnediserP");
    run("tap ChatProfile.done");
    const auto refused = run("wait 1");
    EXPECT_TRUE(refused.shows("Il nome in chat non può contenere caratteri che cambiano la direzione del testo."))
        << refused.text;
    EXPECT_FALSE(refused.shows("Profilo aggiornato")) << refused.text;
    const auto shown = refused.linesWith("etnediserP");
    ASSERT_EQ(shown.size(), 1u) << refused.text;
    EXPECT_NE(shown.front().find("#ChatProfile.name"), std::string::npos) << "only in the field\n" << refused.text;
    EXPECT_EQ(profiles(), before);

    run("wait 5");
    run("clear ChatProfile.name");
    run("type ChatProfile.name Il Presidente");
    run("tap ChatProfile.done");
    EXPECT_TRUE(run("wait 2").shows("Profilo aggiornato"));
    EXPECT_NE(profiles().find("Il Presidente"), std::string::npos) << profiles();
}

} // namespace drovo::tour
