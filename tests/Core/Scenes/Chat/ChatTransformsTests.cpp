// File messages into image and audio contents, and the conversation's
// sections: days, rows, author names and the one unread row.
#include <gtest/gtest.h>

#include "Core/Scenes/Chat/ChannelChatSections.hpp"
#include "Core/Scenes/Chat/ChatMediaMessages.hpp"
#include "Platform/Foundation/TimeZone.hpp"
#include "support/ShellTest.hpp"

namespace drovo::test {
namespace {

using Status = ChatMessageStatus;

// 2024-01-01 + day at hour:00 UTC (the device zone is UTC in these tests).
fnd::Date chatDay(int day, int hour) {
    // The day is an offset from 1 January and starts at zero: chatDay(2, 18) adds 172800 and 64800
    // seconds and gives 3 January at 18:00. Expected headers are therefore one day higher than the
    // argument.
    return fnd::Date::fromTimeIntervalSince1970(1704067200.0 + day * 86'400.0 + hour * 3'600.0);
}

// The author name is the same for everyone, own messages included, so whether a row shows it
// depends on the sender flag and the channel type alone. Tests of other contents replace the model
// afterwards.
ChatMessage chatText(std::int64_t id, fnd::Date date, bool fromUser, Status status, std::string text = "ciao") {
    ChatMessage m;
    m.id = id;
    m.date = date;
    m.authorName = "Anna";
    m.isFromUser = fromUser;
    m.messageStatus = status;
    m.model = ChatTextMessage{std::move(text)};
    return m;
}

// Checks the conversions directly, with no screen or service in between. The time zone is fixed
// because day headers, "ieri" and the hour texts all depend on where a day begins.
class ChatTransformsTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        fnd::TimeZone::setCurrent(fnd::TimeZone::utc());
    }
    void TearDown() override {
        // The current zone is global state: without this reset later tests in the same process
        // would run in UTC too.
        fnd::TimeZone::setCurrent(std::nullopt);
        ShellTest::TearDown();
    }
    static std::vector<ChatItem::Kind> kinds(const ChannelChatSection& section) {
        std::vector<ChatItem::Kind> out;
        for (const auto& item : section.items) out.push_back(item.kind);
        return out;
    }
};

TEST_F(ChatTransformsTest, ImageAndAudioMessagesFromFileMessages) {
    services::ChatFileMessage file{"https://cdn/x.jpg", {{"https://cdn/t1.jpg", {40, 30}}, {"https://cdn/t2.jpg", {80, 60}}}, {}};
    ChatImageMessage image(file, "una foto");
    EXPECT_EQ(image.imageUrl->absoluteString(), "https://cdn/x.jpg");
    EXPECT_EQ(image.thumbnailUrl->absoluteString(), "https://cdn/t1.jpg") << "the first thumbnail only";
    EXPECT_EQ(image.thumbSize, (services::ChatSize{40, 30}));
    EXPECT_EQ(image.text, "una foto");
    // Without thumbnails both optional fields stay empty; the fallback to the full image is made
    // later, when the rows are built.
    ChatImageMessage bare(services::ChatFileMessage{"https://cdn/y.jpg", {}, {}}, std::nullopt);
    EXPECT_FALSE(bare.thumbnailUrl);
    EXPECT_FALSE(bare.thumbSize);

    // Log checks are relative to this count, so lines written earlier do not matter.
    const auto before = crash->lines().size();
    ChatAudioMessage audio(services::ChatFileMessage{"https://cdn/a.m4a", {}, R"({"type":"audio","mediaDuration":4000})"});
    // The payload's number is taken as it stands, with no change of unit.
    EXPECT_EQ(audio.timeDuration, 4000.0);
    EXPECT_EQ(ChatAudioMessage::duration(R"({"type":"audio"})"), 0);
    EXPECT_EQ(crash->lines().size(), before) << "a payload without a duration logs nothing";

    // Unreadable text and absent text both give 0 but log different lines. The first is compared
    // by its prefix only, because the decoder's own message follows it.
    EXPECT_EQ(ChatAudioMessage::duration("not json"), 0);
    EXPECT_EQ(ChatAudioMessage::duration(std::nullopt), 0);
    const auto lines = crash->lines();
    ASSERT_EQ(lines.size(), before + 2) << "one line each";
    EXPECT_EQ(lines[before].rfind("[ChatMediaMessages] Failed to decode JSON: ", 0), 0u) << lines[before];
    EXPECT_EQ(lines[before + 1], "[ChatMediaMessages] Invalid data or failed to convert dataString to Data");
}

TEST_F(ChatTransformsTest, DaysAscendMessagesKeepTheirOrderAndOneUnreadRowIsShown) {
    // Moves the virtual clock to 4 January at 12:00. That makes chatDay(3, ...) today, chatDay(2,
    // ...) yesterday and chatDay(1, ...) an older day, the three cases of the date texts checked
    // at the end.
    dispatch::TestMode::advance(chatDay(3, 12).timeIntervalSince1970() - fnd::Date::now().timeIntervalSince1970());
    std::vector<ChatMessage> messages = {
        chatText(1, chatDay(2, 18), false, Status::received), // day 2, later
        chatText(2, chatDay(2, 9), false, Status::received),  // day 2, earlier, after it in input
        chatText(3, chatDay(1, 10), true, Status::sent),      chatText(4, chatDay(1, 11), false, Status::read),
        chatText(5, chatDay(2, 20), true, Status::sent),      chatText(6, chatDay(3, 8), false, Status::received),
    };
    auto sections = ChannelChatSections::chatSections(messages, nullptr, ChatChannelType::league);
    ASSERT_EQ(sections.size(), 3u);
    EXPECT_EQ(sections[0].header, "2024-01-02");
    EXPECT_EQ(sections[1].header, "2024-01-03");
    EXPECT_EQ(sections[2].header, "2024-01-04");
    using K = ChatItem::Kind;
    EXPECT_EQ(kinds(sections[0]), (std::vector<K>{K::textMessage, K::textMessage}));
    // The unread row goes to the first day that has received messages of others. 2 January has an
    // own message and a read one, so it gets none; 3 January has messages 1 and 2 received, hence
    // the count of 2, and its own message 5 is not counted. Message 6 on 4 January is received as
    // well, but the row has already been placed.
    EXPECT_EQ(kinds(sections[1]), (std::vector<K>{K::numberOfMessagesUnread, K::textMessage, K::textMessage, K::textMessage}));
    EXPECT_EQ(sections[1].items[0].numberOfMessages, 2) << "that day's received messages of others";
    // Message 1 is from 18:00 and message 2 from 09:00, yet 1 comes first: days are sorted, the
    // messages inside them are not.
    EXPECT_EQ(sections[1].items[1].textMessage->baseViewModel.id, 1) << "input order inside the day";
    EXPECT_EQ(kinds(sections[2]), (std::vector<K>{K::textMessage})) << "one unread row in the whole conversation";

    // Message 3, the user's own; the item after it is message 4, written by someone else.
    const auto& own = sections[0].items[0].textMessage->baseViewModel;
    EXPECT_FALSE(own.authorNameIsVisible) << "own messages never show the name";
    EXPECT_TRUE(sections[0].items[1].textMessage->baseViewModel.authorNameIsVisible);
    // The text depends on the message's age: a date for older days, "ieri" for yesterday, the hour
    // for today.
    EXPECT_EQ(own.messageDate, "02/01/24");
    EXPECT_EQ(sections[1].items[1].textMessage->baseViewModel.messageDate, "ieri");
    EXPECT_EQ(sections[2].items[0].textMessage->baseViewModel.messageDate, "08:00");
}

TEST_F(ChatTransformsTest, VerifiedChannelsShowNoUnreadRowAndUserChannelsNoNames) {
    std::vector<ChatMessage> messages = {chatText(1, chatDay(1, 10), false, Status::received)};
    auto verified = ChannelChatSections::chatSections(messages, nullptr, ChatChannelType::verified);
    // The same received message gives an unread row in the user channel below, so its absence here
    // comes from the channel type.
    EXPECT_EQ(kinds(verified[0]), (std::vector<ChatItem::Kind>{ChatItem::Kind::textMessage}));
    auto user = ChannelChatSections::chatSections(messages, nullptr, ChatChannelType::user);
    EXPECT_EQ(user[0].items[0].kind, ChatItem::Kind::numberOfMessagesUnread);
    EXPECT_FALSE(user[0].items[1].textMessage->baseViewModel.authorNameIsVisible);
    // No messages give no sections at all, not one empty section, so a caller has to check before
    // taking the first.
    EXPECT_TRUE(ChannelChatSections::chatSections({}, nullptr, ChatChannelType::league).empty());
}

TEST_F(ChatTransformsTest, ImageAudioAndOtherRows) {
    // The other messages are copies of this one, so they share its day and fall into one section.
    // It is an own, sent message, which keeps an unread row from shifting the indices below.
    ChatMessage withThumb = chatText(1, chatDay(1, 10), true, Status::sent);
    withThumb.model =
        ChatImageMessage(services::ChatFileMessage{"https://cdn/x.jpg", {{"https://cdn/t.jpg", {1, 1}}}, {}}, std::nullopt);
    ChatMessage noThumb = withThumb;
    noThumb.model = ChatImageMessage(services::ChatFileMessage{"https://cdn/y.jpg", {}, {}}, "didascalia");
    ChatMessage noImage = withThumb;
    // An image message without any address still gets its row, with empty strings in place of the
    // addresses.
    noImage.model = ChatImageMessage();
    ChatMessage audio = withThumb;
    ChatAudioMessage sound;
    sound.url = fnd::URL::fromString("https://cdn/a.m4a");
    audio.model = sound;
    ChatMessage other = withThumb;
    other.model = ChatOtherMessage{};

    std::vector<double> durations;
    // Records the duration it is asked for and returns no player; the audio row is made all the
    // same.
    auto player = [&](const std::optional<fnd::URL>&, double duration) {
        durations.push_back(duration);
        return std::shared_ptr<ChatAudioMessageCellPlayerViewModel>();
    };
    auto rows =
        ChannelChatSections::chatSections({withThumb, noThumb, noImage, audio, other}, player, ChatChannelType::league)[0].items;
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0].imageMessage->previewURL, "https://cdn/t.jpg");
    EXPECT_EQ(rows[0].imageMessage->messageText, "");
    EXPECT_EQ(rows[1].imageMessage->previewURL, "https://cdn/y.jpg") << "no thumbnail: the image itself";
    EXPECT_EQ(rows[1].imageMessage->messageText, "didascalia");
    EXPECT_EQ(rows[2].imageMessage->imageURL, "");
    EXPECT_EQ(rows[2].imageMessage->previewURL, "");
    EXPECT_EQ(rows[3].kind, ChatItem::Kind::audioMessage);
    // A single entry also shows that the player is requested for the audio message and for none of
    // the others.
    EXPECT_EQ(durations, (std::vector<double>{0})) << "an absent duration counts as 0";
    // Unknown content becomes an empty cell that keeps the message's id, so every message still
    // has a row.
    EXPECT_EQ(rows[4].kind, ChatItem::Kind::emptyCell);
    EXPECT_EQ(rows[4].emptyCell.id, 1);
}

} // namespace
} // namespace drovo::test
