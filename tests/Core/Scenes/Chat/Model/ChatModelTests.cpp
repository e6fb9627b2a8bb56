// The chat model: group channels into channels (kinds, names, images,
// members, delivery status), messages and their payloads into contents, the
// inline markup, poll choices and the chat's errors.
#include <gtest/gtest.h>

#include <unordered_set>

#include "Core/Scenes/Chat/ChatTestSupport.hpp"
#include "Core/Scenes/Chat/Model/ChatAttributedText.hpp"
#include "Core/Scenes/Chat/Model/ChatChannel.hpp"
#include "Core/Scenes/Chat/Model/ChatError.hpp"
#include "Core/Scenes/Chat/Model/ChatMessageMapping.hpp"
#include "Core/Scenes/Chat/Model/ChatMessagePayloads.hpp"
#include "Core/View/Components/Style/ColorHex.hpp"

namespace drovo::test {
namespace {

// Signs a user in before each test, because whether a message is the user's own depends on it:
// "me" is the user here, "other" and the rest are not.
class ChatModelTest : public ChatTest {
protected:
    void SetUp() override {
        ChatTest::SetUp();
        signInChatUser();
    }
    // Builds a file message from "other" with the three things its content depends on: custom
    // type, payload and MIME type. The text "testo" is a marker: where it shows up as content, the
    // message was read as plain text.
    static services::ChatBaseMessage chatFile(std::string customType, std::string data, std::string mime,
                                              std::vector<services::ChatThumbnail> thumbs = {}) {
        // The time ends in 123 milliseconds so that a test can see the fraction survive the change
        // to seconds.
        auto m = chatMessage(7, 1700000000123, std::string("other"), "testo");
        m.kind = services::ChatMessageKind::file;
        m.customType = std::move(customType);
        m.data = std::move(data);
        m.file = services::ChatFileMessage{"https://cdn/f.bin", std::move(thumbs), std::nullopt};
        m.mimeType = std::move(mime);
        return m;
    }
};

// Known custom types map to their kind, and an unknown or absent one falls back to league.
TEST_F(ChatModelTest, CustomTypesChooseTheKindExactly) {
    struct Case {
        std::optional<std::string> customType;
        ChatChannelType kind;
    } cases[] = {{"OpenLeagueGroup", ChatChannelType::league}, {"PrivateLeagueGroup", ChatChannelType::league},
                 {"OneToOneGroup", ChatChannelType::user},     {"BroadcastGroup", ChatChannelType::verified},
                 {"openleaguegroup", ChatChannelType::league}, {std::nullopt, ChatChannelType::league}};
    for (const auto& c : cases) EXPECT_EQ(presentationType(c.customType), c.kind) << c.customType.value_or("none");
    // The lower-case spelling isn't recognised at all; it came out as league above only through
    // the fallback, not through a match that ignores case.
    EXPECT_FALSE(customChannelType(std::string("openleaguegroup")));
    EXPECT_STREQ(toRaw(ChatChannelType::verified), "verified");
}

// With another member present, a one-to-one channel takes that person's name and picture; with the
// user alone, it keeps its own name and cover.
TEST_F(ChatModelTest, OneToOneChannelsShowTheOtherPerson) {
    auto channel = chatChannel("GC", "OneToOneGroup");
    channel->members[1] = chatUser("other", "Luigi", "https://img/luigi.png");
    // The cover is set so that a wrong choice of picture would show.
    channel->coverURL = "https://img/cover.png";
    ChatChannel shown(*channel);
    EXPECT_EQ(shown.name, "Luigi");
    EXPECT_EQ(shown.imageUrl->absoluteString(), "https://img/luigi.png");
    EXPECT_EQ(shown.channelType, ChatChannelType::user);
    EXPECT_EQ(shown.usersId, (std::set<std::string>{"me", "other"}));
    // A member is kept as name, picture and user id, in the order of the channel's members.
    EXPECT_EQ(shown.members[1], (ChatChannelMember{"Luigi", fnd::URL::fromString("https://img/luigi.png"), "other"}));

    auto alone = chatChannel("Solo", "OneToOneGroup", {"me"});
    alone->coverURL = "https://img/cover.png";
    ChatChannel own(*alone);
    EXPECT_EQ(own.name, "Solo") << "only the user: the channel's own name";
    EXPECT_EQ(own.imageUrl->absoluteString(), "https://img/cover.png");
    EXPECT_FALSE(ChatChannel(*chatChannel("x", "OneToOneGroup", {"me", "nopic"})).imageUrl);
}

// The name comes from the data only if that is a JSON object whose "name" is a string. A number,
// broken JSON, an array or no data leave the channel's own name.
TEST_F(ChatModelTest, BroadcastsAreNamedByTheirDataWhenItHoldsAName) {
    auto channel = chatChannel("Canale", "BroadcastGroup");
    struct Case {
        std::optional<std::string> data;
        std::string name;
    } cases[] = {{R"({"name":"Redazione"})", "Redazione"},
                 {R"({"name":3})", "Canale"},
                 {"not json", "Canale"},
                 {"[1]", "Canale"},
                 {std::nullopt, "Canale"}};
    for (const auto& c : cases) {
        // The same channel serves all cases, so a new ChatChannel is built after each change of
        // its data.
        channel->data = c.data;
        EXPECT_EQ(ChatChannel(*channel).name, c.name) << c.data.value_or("none");
    }
}

// For the user's own messages the status depends on how many others have read them; for incoming
// ones, on the user's own receipt. The kind of channel decides how many readers are needed.
TEST_F(ChatModelTest, DeliveryStatusFollowsTheReadersTheChannelKindRequires) {
    auto league = chatChannel("L", "OpenLeagueGroup", {"me", "a", "b", "c", "d"});
    auto mine = chatMessage(1, 1000, std::string("me"));
    // Replaces the receipts, so each call stands alone, and returns the status of the user's
    // message. The receipts at 2000 are later than the message at 1000 and so count as reading it.
    auto readBy = [&](std::vector<std::string> readers) {
        league->readReceipts.clear();
        for (const auto& r : readers) league->readReceipts[r] = 2000;
        return messageStatus(*league, mine);
    };
    EXPECT_EQ(readBy({"a", "b", "c"}), ChatMessageStatus::read) << "5 members: 3 readers are enough";
    // Two of the four others are one short of the three that sufficed above.
    EXPECT_EQ(readBy({"a", "b"}), ChatMessageStatus::sent);
    league->isSuper = true;
    EXPECT_EQ(readBy({}), ChatMessageStatus::read) << "super groups count as read";
    // Cleared again because the same channel is used for the incoming message below.
    league->isSuper = false;

    auto theirs = chatMessage(2, 1000, std::string("a"));
    // The comparison includes equality: a receipt at 999 is too early for a message of 1000, and
    // one at exactly 1000 has read it.
    league->readReceipts = {{"me", 999}};
    EXPECT_EQ(messageStatus(*league, theirs), ChatMessageStatus::received);
    league->readReceipts = {{"me", 1000}};
    EXPECT_EQ(messageStatus(*league, theirs), ChatMessageStatus::read);
    // A message still being sent is pending, whatever the receipts say.
    mine.sendingStatus = services::ChatSendingStatus::pending;
    EXPECT_EQ(messageStatus(*league, mine), ChatMessageStatus::pending);

    auto oneToOne = chatChannel("U", "OneToOneGroup");
    // The same message was set to pending above, so it has to be put back before receipts can
    // matter again.
    mine.sendingStatus = services::ChatSendingStatus::succeeded;
    EXPECT_EQ(messageStatus(*oneToOne, mine), ChatMessageStatus::sent);
    // In a one-to-one channel the other person's receipt is enough, here too at exactly the
    // message's time.
    oneToOne->readReceipts = {{"other", 1000}};
    EXPECT_EQ(messageStatus(*oneToOne, mine), ChatMessageStatus::read);

    // Status and presentation part ways here. The receipts are late enough, but the status needs a
    // recognised custom type, while the shown kind falls back to league.
    auto lowercase = chatChannel("l", "openleaguegroup", {"me"});
    lowercase->readReceipts = {{"me", 5000}, {"other", 5000}};
    EXPECT_EQ(messageStatus(*lowercase, mine), ChatMessageStatus::sent) << "an unknown kind is never read";
    EXPECT_EQ(ChatChannel(*lowercase).channelType, ChatChannelType::league);
}

// The unread messages hold the last message at most, while the unread count is passed through
// separately, so the two needn't agree.
TEST_F(ChatModelTest, ChannelsCarryTheirLastMessageMuteAndCounts) {
    auto channel = chatChannel("L", "PrivateLeagueGroup");
    channel->unreadMessageCount = 4;
    channel->myPushTriggerOption = services::ChatPushTriggerOption::off;
    ChatChannel empty(*channel);
    EXPECT_TRUE(empty.unreadMessages.empty()) << "no messages, whatever the count";
    EXPECT_EQ(empty.unreadCount, 4);
    EXPECT_TRUE(empty.isMuted);
    channel->lastMessage = chatMessage(9, 1000, std::string("other"));
    // Built anew after the last message is set; `empty` was made from the channel before it had
    // one.
    ChatChannel withMessage(*channel);
    ASSERT_EQ(withMessage.unreadMessages.size(), 1u);
    // It comes from "other" and the user has no receipt for it, so it counts as received.
    EXPECT_EQ(withMessage.unreadMessages[0].messageStatus, ChatMessageStatus::received);
    EXPECT_EQ(withMessage.identifier(), "id-L");
    ChatServiceGroupChannel handle(channel);
    EXPECT_EQ(handle.identifier(), "id-L");
    // A service handle gives back the very channel it wraps, while a ChatChannel has none behind
    // it and gives null.
    EXPECT_EQ(asGroupChannel(handle), channel);
    EXPECT_FALSE(asGroupChannel(withMessage));
}

TEST_F(ChatModelTest, MembersEncodeWithTheirKeys) {
    ChatChannelMember member{"Anna", fnd::URL::fromString("https://img/a.png"), "5"};
    EXPECT_EQ(ChatChannelMember::decoded(member.encoded()), member);
    // A missing image key leaves the picture absent and doesn't fail the decoding.
    auto bare = ChatChannelMember::decoded(R"({"name":"B","userId":"6"})");
    ASSERT_TRUE(bare);
    EXPECT_FALSE(bare->imageURL);
}

// The payload's type decides first: 2 is voice and 1 is an image. An unknown type or an unreadable
// payload leaves the choice to the MIME type, and whatever isn't audio or an image in the end
// becomes text.
TEST_F(ChatModelTest, FileMessagesBecomeVoiceImageOrText) {
    auto audio = makeChatMessage(chatFile("FileMessagePayload", R"({"type":2,"mediaDuration":4200})", "audio"),
                                 ChatMessageStatus::received);
    ASSERT_TRUE(std::holds_alternative<ChatAudioMessage>(audio.model));
    // The duration stays in milliseconds, as in the payload; it isn't turned into seconds.
    EXPECT_EQ(std::get<ChatAudioMessage>(audio.model).timeDuration, 4200.0);
    EXPECT_EQ(std::get<ChatAudioMessage>(audio.model).url->absoluteString(), "https://cdn/f.bin");
    // 1700000000123 milliseconds become 1700000000.123 seconds.
    EXPECT_DOUBLE_EQ(audio.date.timeIntervalSince1970(), 1700000000.123);
    EXPECT_EQ(audio.authorId, "other");
    EXPECT_FALSE(audio.isFromUser);

    // Output printed during the fallback is captured and dropped, so it doesn't clutter the test's
    // log.
    testing::internal::CaptureStdout();
    auto fallback = makeChatMessage(chatFile("FileMessagePayload", R"({"type":9})", "audio/mp4"), ChatMessageStatus::sent);
    testing::internal::GetCapturedStdout();
    ASSERT_TRUE(std::holds_alternative<ChatAudioMessage>(fallback.model)) << "an unknown type falls back to the MIME type";
    // Without a mediaDuration the length is 0, and the message is still a voice message.
    EXPECT_EQ(std::get<ChatAudioMessage>(fallback.model).timeDuration, 0.0);

    auto image = makeChatMessage(
        chatFile("FileMessagePayload", R"({"type":1,"mediaCaption":"foto"})", "image", {{"https://cdn/t.jpg", {40, 30}}}),
        ChatMessageStatus::sent);
    ASSERT_TRUE(std::holds_alternative<ChatImageMessage>(image.model));
    // The caption from the payload is the image's text, not the message's own "testo".
    EXPECT_EQ(std::get<ChatImageMessage>(image.model).text, "foto");
    EXPECT_EQ(std::get<ChatImageMessage>(image.model).thumbnailUrl->absoluteString(), "https://cdn/t.jpg");

    struct TextCase {
        std::string customType, data, mime;
    } texts[] = {{"FileMessagePayload", "broken", "video/mp4"},    // falls back to video: text
                 {"UserMessagePayload", R"({"type":1})", "image"}, // an image payload of the wrong record
                 {"filemessagepayload", R"({"type":2})", "audio"}, // no payload: exact custom types
                 {"FileMessagePayload", "broken", "application/pdf"}};
    for (const auto& c : texts) {
        auto text = makeChatMessage(chatFile(c.customType, c.data, c.mime), ChatMessageStatus::sent);
        // Fatal because std::get throws when the variant holds another kind of content.
        ASSERT_TRUE(std::holds_alternative<ChatTextMessage>(text.model)) << c.customType << " " << c.mime;
        EXPECT_EQ(std::get<ChatTextMessage>(text.model).text, "testo");
    }
}

TEST_F(ChatModelTest, BroadcastImagesAdministratorMessagesAndBlockedSenders) {
    // The text "fallback" must not appear: the payload's "message" takes its place as the caption.
    auto broadcast = chatMessage(3, 1000, std::string("me"), "fallback");
    broadcast.customType = "BroadcastMessagePayload";
    broadcast.data =
        R"({"type":1,"mediaUrl":"https://cdn/b.jpg","previewUrl":"","message":"Notizia","sentFromABlockedSender":true})";
    auto shown = makeChatMessage(broadcast, ChatMessageStatus::sent);
    ASSERT_TRUE(std::holds_alternative<ChatImageMessage>(shown.model)) << "no file message needed";
    const auto& image = std::get<ChatImageMessage>(shown.model);
    EXPECT_EQ(image.text, "Notizia");
    EXPECT_EQ(image.imageUrl->absoluteString(), "https://cdn/b.jpg");
    EXPECT_FALSE(image.thumbnailUrl) << "an empty address is none";
    EXPECT_EQ(shown.sentFromABlockedSender, true);
    EXPECT_TRUE(shown.isFromUser);

    // A message without a sender comes from an administrator. It gets the author id "0" and the
    // name "-", and it isn't the user's own.
    auto admin = makeChatMessage(chatMessage(4, 1000, std::nullopt, "benvenuti"), ChatMessageStatus::received);
    EXPECT_EQ(admin.authorId, "0");
    EXPECT_EQ(admin.authorName, "-");
    EXPECT_FALSE(admin.isFromUser);
    // The flag is optional, so this checks that it is absent, not that it is false.
    EXPECT_FALSE(admin.sentFromABlockedSender);

    auto user = chatMessage(5, 1000, std::string("other"));
    user.customType = "UserMessagePayload";
    user.data = R"({"type":0,"sentFromABlockedSender":null})";
    EXPECT_FALSE(makeChatMessage(user, ChatMessageStatus::received).sentFromABlockedSender) << "null reads as absent";
    // Absent fields are left out of the JSON altogether instead of being written as null.
    EXPECT_EQ(encodeFilePayload(ChatFileMessagePayload{{1, {}, {}}, std::nullopt, std::nullopt}), R"({"type":1})");
}

// Marks are removed from the string and their styles attached to what they enclosed, so positions
// count in the result and not in the input.
TEST_F(ChatModelTest, MarkupBecomesStyledText) {
    auto styled = makeChatAttributedText("*bold* and _italic_");
    EXPECT_EQ(styled.string, "bold and italic");
    EXPECT_EQ(styled.attributesAt(0)->font, ui::Font::boldSystem(14));
    EXPECT_FALSE(styled.attributesAt(5)->italic);
    // In "bold and italic" the word "and" starts at 5 and "italic" at 9.
    EXPECT_TRUE(styled.attributesAt(9)->italic);

    auto link = makeChatAttributedText("vai sul [sito](https://drovo.it) ~ora~");
    EXPECT_EQ(link.string, "vai sul sito ora");
    ASSERT_EQ(link.links().size(), 1u);
    // "vai sul " is eight characters, so the link starts at 8. With "sito" and a space after it,
    // "ora" begins at 13, which is where the strikethrough is looked for below.
    EXPECT_EQ(link.links()[0].location, 8u);
    EXPECT_EQ(link.links()[0].attributes.link, "https://drovo.it");
    EXPECT_TRUE(link.attributesAt(13)->strikethrough) << "styles after a link keep their place";

    struct Case {
        std::string in, out;
    } cases[] = {{"plain", "plain"},
                 {"a * b", "a * b"},
                 {"**", ""},
                 {"*a\nb*", "*a\nb*"},
                 {"snake_case_name", "snakecasename"},
                 {"[x](javascript:alert(1))", "[x](javascript:alert(1))"},
                 {"😀 *ok*", "😀 ok"}};
    // Closed marks vanish even inside a word, which is why snake_case_name loses its underscores.
    // A lone mark, a pair split by a line break and a link that isn't a web address stay as typed.
    for (const auto& c : cases) EXPECT_EQ(makeChatAttributedText(c.in).string, c.out) << c.in;
    EXPECT_TRUE(makeChatAttributedText("[x](javascript:alert(1))").links().empty()) << "only web links are tappable";
    EXPECT_EQ(makeChatAttributedText("plain").attributesAt(0)->font, ui::Font::system(14));
}

TEST_F(ChatModelTest, MarkupSpansStayOnTheirLineAndTakeTheShortestFit) {
    struct Case {
        std::string in, out;
        std::size_t links;
    } cases[] = {{"[a](b\n) [c](https://x.it)", "[a](b\n) c", 1},
                 {"*a\n*b*", "*a\nb", 0},
                 {"[a] [b](https://x.it)", "a] [b", 1},
                 {"[[a](https://x.it)", "[a", 1},
                 {"[a](https://x.it)(y)", "a(y)", 1},
                 {"~~", "", 0},
                 {"_a_ _b", "a _b", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        const auto text = makeChatAttributedText(c.in);
        EXPECT_EQ(text.string, c.out);
        EXPECT_EQ(text.links().size(), c.links);
    }
}

// The inputs are large enough that work repeated from the start for each mark would make the test
// stall. They cover an unclosed mark, very many short spans and one very long link.
TEST_F(ChatModelTest, AMegabyteOfMarkupIsStyledInOnePass) {
    const std::size_t size = 1 << 20;
    const auto open = makeChatAttributedText("*" + std::string(size, 'a'));
    EXPECT_EQ(open.string.size(), size + 1) << "an unclosed mark stays as typed";

    std::string many;
    while (many.size() < size) many += "*b* ";
    const auto styled = makeChatAttributedText(many);
    // Each "*b* " of four characters becomes "b " of two, so the result is half as long.
    EXPECT_EQ(styled.string.size(), many.size() / 2);
    // The text ends in a bold "b" followed by a plain space, so these two positions show that the
    // last span still begins and ends in the right place.
    EXPECT_EQ(styled.attributesAt(styled.string.size() - 2)->font, ui::Font::boldSystem(14));
    EXPECT_EQ(styled.attributesAt(styled.string.size() - 1)->font, ui::Font::system(14));

    const auto link = makeChatAttributedText("[" + std::string(size, 'x') + "](https://x.it)");
    ASSERT_EQ(link.links().size(), 1u);
    EXPECT_EQ(link.links()[0].length, size);
}

TEST_F(ChatModelTest, PollChoicesPaletteAndErrors) {
    // 0.0 and -0.0 compare equal but differ in their bits. A hash over the raw bits would give
    // equal choices different hashes, which an unordered_set doesn't allow.
    PollChoice zero{1, "Alle 19", 0.0, false}, negativeZero{1, "Alle 19", -0.0, false}, picked{1, "Alle 19", 0.0, true};
    EXPECT_EQ(zero, negativeZero);
    EXPECT_EQ(zero.hash(), negativeZero.hash());
    // The two differ only in being picked, and that alone makes them distinct entries.
    EXPECT_EQ((std::unordered_set<PollChoice>{zero, picked}).size(), 2u);
    auto sample = ChatMessage::samplePoll();
    ASSERT_TRUE(std::holds_alternative<ChatPollMessage>(sample.model));
    EXPECT_FALSE(std::get<ChatPollMessage>(sample.model).hasSelectedChoice());

    EXPECT_EQ(chatColorCodes().size(), 21u);
    EXPECT_EQ(chatColorCodes().front(), "3498DB");
    // The colour depends on the id alone, so a channel keeps its placeholder from one call to the
    // next.
    EXPECT_EQ(chatPlaceholderColor("id-1"), chatPlaceholderColor("id-1"));
    std::set<std::string> seen;
    // 2000 ids over 21 entries give about 95 for each if spread evenly, so an entry that never
    // occurs points to a skewed choice and not to chance.
    for (int i = 0; i < 2000; ++i) {
        auto colour = chatPlaceholderColor("channel-" + std::to_string(i));
        // Looks the colour up in the palette again, so the set collects codes that can be counted.
        for (const auto& code : chatColorCodes())
            if (colorFromHex(code, 1) == colour) seen.insert(code);
    }
    EXPECT_EQ(seen.size(), 21u) << "every palette entry occurs";

    auto error = makeError(ChatError::updateProfileTimeOut);
    EXPECT_EQ(error.domain(), "Drovo.ChatError");
    EXPECT_EQ(error.code(), 4);
    // The code in the error is the enum's own value, so the case can be recovered from it.
    EXPECT_EQ(chatError(error), ChatError::updateProfileTimeOut);
    EXPECT_EQ(chatErrorToastText(error), "Il profilo della chat non è stato aggiornato in tempo.") << "words, not the domain";
    // Every case reads as words of its own, never the domain or the case's name.
    std::set<std::string> texts;
    // Counts through the enum's values from 0 to getSharedChannelsFailed, so this case has to stay
    // the last one. A case added after it would not be reached, and one added before it changes
    // the count expected below.
    for (int code = 0; code <= static_cast<int>(ChatError::getSharedChannelsFailed); ++code) {
        const auto text = chatErrorToastText(makeError(static_cast<ChatError>(code)));
        EXPECT_EQ(text.find("Drovo"), std::string::npos) << text;
        EXPECT_EQ(text.find("Error"), std::string::npos) << text;
        EXPECT_FALSE(text.empty()) << code;
        // A set drops repeats, so two cases sharing a text would leave fewer than ten.
        texts.insert(text);
    }
    EXPECT_EQ(texts.size(), 10u) << "one text per case";
    EXPECT_EQ(image(ChatMessageStatus::read)->name, "chat_status-dblcheck-1");
    // An unknown status has no icon, so a caller must be ready for null.
    EXPECT_FALSE(image(ChatMessageStatus::unknown));
}

} // namespace
} // namespace drovo::test
