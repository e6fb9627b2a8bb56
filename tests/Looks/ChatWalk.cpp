// The chat past the league's channel: a one-to-one channel opened from the
// new-chat list with a long text typed and one too long refused, its information with the mute, block and report cards, the
// report form with its refused short text, the attachment menu, the camera's
// shot previewed, a photo of the library sent with a caption and opened full
// screen; and the chat profile with an empty nickname refused.
#include <string>

#include "Looks/ScreensWalk.hpp"

namespace drovo::tour {
namespace {

class ChatWalk : public ScreensWalk {
protected:
    void oneToOne() {
        ASSERT_TRUE(go("MainTabBar.chat", 3)) << "no chat button on the tab bar";
        check("chat-channels");
        ASSERT_TRUE(expect("ChatChannelsList.newChat", "CreateNewChatController", "chat-new", 3));
        // The first member listed: a channel of the two of them.
        const auto members = textsOf(run("dump"), "ChatCreateNewChatCell.title");
        ASSERT_FALSE(members.empty()) << "the new chat lists nobody\n" << run("dump").text;
        ASSERT_TRUE(expect(members.front(), "ChannelChatController", "chat-one-to-one", 3));
        run("type ChannelChat.text Ciao, scambiamo un attaccante?");
        run("tap ChannelChat.send");
        run("wait 1");
        check("chat-one-to-one-sent");
        // A long text grows the input bar up to its limit, then scrolls inside it.
        run("type ChannelChat.text Se mi dai il tuo attaccante ti offro il mio centrocampista titolare, un portiere di riserva e "
            "dieci crediti, ma solo se rispondi prima della chiusura del mercato di domenica sera.");
        check("chat-one-to-one-long-text");
        program().run("clear ChannelChat.text");
        attachments();
        ASSERT_TRUE(expect("ChannelChat.info", "ChatChannelDetailInfoController", "chat-one-to-one-info"));
        if (go("ChatChannelDetailInfoCard.mute.switch", 1)) check("chat-muted");
        go("ChatChannelDetailInfoCard.mute.switch", 1);
        if (expect("ChatChannelDetailInfoCard.report.arrow", "ChatReportUserController", "chat-report")) {
            go("ChatReportUser.categoryArrow", 1);
            check("chat-report-category");
            run("type ChatReportUser.text Troppo corto");
            go("ChatReportUser.send", 1);
            check("chat-report-refused");
            back();
        }
        if (go("ChatChannelDetailInfoCard.block.arrow", 1)) {
            // The block asks first: the walk keeps the member.
            check("chat-block");
            if (!go("Annulla", 1)) back();
        }
        // Back in the conversation, a text longer than the chat keeps is
        // refused: the reason shows as a toast, the text stays in the field.
        back();
        const Screen conversation = run("dump");
        EXPECT_EQ(conversation.name(), "ChannelChatController") << conversation.text;
        if (conversation.name() == "ChannelChatController") {
            program().run("clear ChannelChat.text");
            std::string tooLong;
            while (tooLong.size() <= 5000) tooLong += "parole ";
            run("type ChannelChat.text " + tooLong);
            run("tap ChannelChat.send");
            run("wait 1");
            check("chat-refused");
        }
        toTabs();
    }

    // The attachment menu; the camera's shot previewed and let go; a photo
    // of the library previewed with a caption, sent, and opened full screen.
    void attachments() {
        if (!go("ChannelChat.add", 1)) return;
        check("chat-attach");
        if (go("Fotocamera", 2)) {
            const Screen camera = run("dump");
            EXPECT_EQ(camera.name(), "ChatCameraController") << camera.text;
            check("chat-camera");
            if (expect("ChatCamera.shutter", "ChatImagePreviewController", "chat-camera-preview")) {
                go("ChatImagePreview.cancel", 1);
            }
            if (run("dump").name() == "ChatCameraController" && !go("ChatCamera.close", 1)) back();
        } else {
            back();
        }
        ASSERT_EQ(run("dump").name(), "ChannelChatController");
        if (!go("ChannelChat.add", 1) || !go("Libreria foto", 2)) {
            ADD_FAILURE() << "no photo library from the channel\n" << run("dump").text;
            return;
        }
        check("chat-library");
        ASSERT_TRUE(expect("PhotoLibrary.photo", "ChatImagePreviewController", "chat-photo-preview"));
        run("type ChatImagePreview.caption Il campo di domenica");
        check("chat-photo-caption");
        go("ChatImagePreview.send", 3);
        const Screen sent = run("dump");
        EXPECT_EQ(sent.name(), "ChannelChatController") << sent.text;
        EXPECT_TRUE(sent.shows("Il campo di domenica")) << "the photo's caption in the channel\n" << sent.text;
        check("chat-photo-sent");
        if (expect("ChatImageMessageCell.image", "ChatDetailImageController", "chat-photo-detail", 3)) {
            go("ChatDetailImage.close", 1);
        }
        EXPECT_EQ(run("dump").name(), "ChannelChatController");
    }

    void profile() {
        ASSERT_TRUE(go("MainTabBar.chat", 3)) << run("dump").text;
        if (!expect("ChatChannelsList.settings", "ChatProfileViewController", "chat-profile")) return;
        program().run("clear ChatProfile.name");
        go("ChatProfile.done", 1);
        check("chat-profile-empty-name");
        toTabs();
    }
};

TEST_P(ChatWalk, TheChatsOneToOneChannelReportAndAttachmentsLookAsExpected) {
    fillPhotoLibrary();
    const Screen tabs = loginChecking(false);
    ASSERT_EQ(tabs.name(), "MainTabBarController");
    oneToOne();
    profile();
    compareOrWrite("chat", 10);
}

DROVO_LOOKS_WALK(ChatWalk);

} // namespace
} // namespace drovo::tour
