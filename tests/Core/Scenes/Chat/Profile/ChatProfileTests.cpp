// The chat profile as a person uses it: the done button's rule, saving with
// and without a picked picture, the picture's size limit, the metadata's
// time-out, a nickname the names' rule refuses, and where a save leads.
#include <gtest/gtest.h>

#include <random>

#include "Core/Scenes/Chat/Channels/ChatChannelsListController.hpp"
#include "Core/Scenes/Chat/ChatCoordinator.hpp"
#include "Core/Scenes/Chat/ChatTestSupport.hpp"
#include "Core/Scenes/Chat/Model/ChatError.hpp"
#include "Core/Scenes/Chat/Profile/ChatProfileViewController.hpp"
#include "Core/Scenes/Chat/Profile/ChatProfileViewModel.hpp"
#include "Core/Scenes/Chat/Profile/ChatSendbirdChatProfileRepository.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/Bitmap.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageCodec.hpp"
#include "Platform/UI/ImagePickerController.hpp"
#include "Platform/UI/TextField.hpp"

namespace drovo::test {
namespace {

// The fixed seed gives the same picture on every run. Noise hardly compresses, so the encoded size
// follows the side: at 1400 the three random bytes of each pixel alone come to 1400 x 1400 x 3 =
// 5,880,000, above the 5,242,880 limit used below.
ui::Bitmap chatProfileNoise(int side) {
    ui::Bitmap bitmap(side, side);
    std::mt19937 random(7);
    for (auto& byte : bitmap.pixels) byte = static_cast<std::uint8_t>(random());
    // Sets the fourth byte of each pixel to full, which makes the picture opaque.
    for (std::size_t i = 3; i < bitmap.pixels.size(); i += 4) bitmap.pixels[i] = 255;
    return bitmap;
}

// Opens the profile through its route, with user 12 set as current directly instead of by
// connecting. The updates a test does not script stay unanswered, which the time-out test relies
// on.
class ChatProfileTest : public ChatScreenTest {
protected:
    void SetUp() override {
        ChatScreenTest::SetUp();
        chat->setCurrentUser(services::ChatUser{"12", "Mario1", std::nullopt, {}});
        // Output printed during a test is captured and dropped. GoogleTest allows one capture at a
        // time, so TearDown has to end this one before the next test starts its own.
        testing::internal::CaptureStdout();
    }
    void TearDown() override {
        testing::internal::GetCapturedStdout();
        profile.reset();
        coordinator.reset();
        ChatScreenTest::TearDown();
    }
    // The nickname given here is the saved one that the done button compares against. The flag
    // tells the first set-up from a later edit: it decides whether an unchanged name may be saved
    // and whether a save leads to the list.
    void openProfile(std::string nickname, bool firstSetUp) {
        coordinator = ChatCoordinator::make(navigation);
        coordinator->trigger(ChatRoute::profile(std::nullopt, std::move(nickname), firstSetUp));
        settle();
        profile = std::dynamic_pointer_cast<ChatProfileViewController>(top());
        ASSERT_TRUE(profile);
    }
    void typeName(const std::string& text) {
        auto field = profile->nameTextField;
        // The range covers the whole present text, so each call replaces what the one before left
        // instead of adding to it.
        ASSERT_TRUE(field->replace({0, field->text().size()}, text));
        settle();
    }
    void pickPicture(const ui::Bitmap& bitmap) {
        ASSERT_TRUE(UIDriver(window).tap("ChatProfile.camera"));
        settle();
        // The picker may be presented by the profile or by its navigation controller, so both are
        // asked. It is a lambda because the question is put twice, before the pick and after it.
        auto presented = [&] {
            auto shown = profile->presentedViewController();
            return shown ? shown : navigation->presentedViewController();
        };
        auto picker = std::dynamic_pointer_cast<ui::ImagePickerController>(presented());
        ASSERT_TRUE(picker);
        picker->pick(ui::Image::withBitmap(std::make_shared<const ui::Bitmap>(bitmap)));
        settle();
        EXPECT_FALSE(presented()) << "the picker goes";
    }
    bool done() const { return profile->doneButton->isEnabled; }

    std::shared_ptr<ChatCoordinator> coordinator;
    std::shared_ptr<ChatProfileViewController> profile;
};

// The steps build on one screen: Mario1 is unchanged, " Mario " trims to 5 characters, Mario2 has
// 6 and differs, and Mario1 is unchanged again until a picture is picked.
TEST_F(ChatProfileTest, TheDoneButtonNeedsSixCharactersAndAChange) {
    openProfile("Mario1", false);
    EXPECT_FALSE(done()) << "the saved nickname";
    typeName(" Mario ");
    EXPECT_FALSE(done()) << "5 characters after trimming";
    typeName("Mario2");
    EXPECT_TRUE(done());
    typeName("Mario1");
    EXPECT_FALSE(done()) << "the saved nickname again";
    pickPicture(chatProfileNoise(8));
    EXPECT_TRUE(done()) << "a new picture whatever the name";

    EXPECT_TRUE(ChatProfileViewModel::doneEnabled("Mario1", "Mario1", false, true)) << "the first set-up may keep it";
    // Being the first set-up lifts only the need for a change: the trimmed name has 5 characters
    // and is still too short.
    EXPECT_FALSE(ChatProfileViewModel::doneEnabled("\n Mario\t", "x", false, true));
    EXPECT_TRUE(ChatProfileViewModel::doneEnabled("Àèìòùé", "x", false, false)) << "characters, not bytes";
}

TEST_F(ChatProfileTest, ALaterSaveSendsTheNameOnlyAndShowsTheToast) {
    // A save has two steps, the user's info and then the metadata. Both are scripted to succeed
    // here, since an unscripted step would leave the save waiting.
    chat->scriptUpdateUserInfo(std::optional<fnd::Error>());
    chat->scriptUpdateMetaData(std::optional<fnd::Error>());
    openProfile("Mario1", false);
    typeName("  Luigi7 ");
    ASSERT_TRUE(profile->doneButton->tap());
    settle();
    ASSERT_EQ(chat->userInfoCalls().size(), 1u);
    EXPECT_EQ(chat->userInfoCalls()[0].nickname, "Luigi7");
    EXPECT_FALSE(chat->userInfoCalls()[0].profileImage) << "no picked picture, no bytes";
    ASSERT_EQ(chat->metaDataCalls().size(), 1u);
    EXPECT_EQ(chat->metaDataCalls()[0], (std::map<std::string, std::string>{{"isProfileComplete", "true"}}));
    EXPECT_EQ(toastText(), "chat_profile.profile_updated_toast_message.title");
    EXPECT_EQ(overlayCount(), 0);
    EXPECT_EQ(top(), profile) << "the screen stays";
    // The comparison now runs against Luigi7, so the text in the field no longer counts as a
    // change.
    EXPECT_FALSE(done()) << "the new nickname is the saved one";
    EXPECT_EQ(chat->currentUser()->nickname, "Luigi7");
}

TEST_F(ChatProfileTest, TheFirstSetUpEndsOnTheListWithThePickedPicture) {
    chat->scriptUpdateUserInfo(std::optional<fnd::Error>());
    chat->scriptUpdateMetaData(std::optional<fnd::Error>());
    openProfile("Mario1", true);
    EXPECT_TRUE(done());
    pickPicture(chatProfileNoise(16));
    ASSERT_TRUE(profile->doneButton->tap());
    settle();
    ASSERT_EQ(chat->userInfoCalls().size(), 1u);
    ASSERT_TRUE(chat->userInfoCalls()[0].profileImage);
    EXPECT_EQ(ui::ImageCodec::sniff(*chat->userInfoCalls()[0].profileImage), ui::ImageFormat::jpeg) << "re-encoded";
    EXPECT_TRUE(std::dynamic_pointer_cast<ChatChannelsListController>(top()));
    // One is the screen beneath and the other the list. A list pushed over the profile would make
    // three.
    EXPECT_EQ(navigation->viewControllers().size(), 2u) << "the list replaced the profile";
}

// Only the first step is scripted, so the metadata update stays held and the save hangs on it. The
// test moves the clock by hand: 24.9 seconds show nothing, and 0.2 more make 25.1, past the limit.
TEST_F(ChatProfileTest, NoMetadataAnswerIn25SecondsIsATimeOut) {
    chat->scriptUpdateUserInfo(std::optional<fnd::Error>());
    openProfile("Mario1", true);
    ASSERT_TRUE(profile->doneButton->tap());
    dispatch::TestMode::runUntilIdle();
    ASSERT_EQ(chat->heldMetaDataUpdates().pendingCount(), 1u);
    // The button still takes the tap, so it is the running save that must turn it away; the count
    // of calls shows that it did.
    ASSERT_TRUE(profile->doneButton->tap()) << "a tap while saving";
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(chat->userInfoCalls().size(), 1u) << "is ignored";
    dispatch::TestMode::advance(24.9);
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(toastText(), "");
    dispatch::TestMode::advance(0.2);
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(toastText(), "Il profilo della chat non è stato aggiornato in tempo.");
    EXPECT_EQ(overlayCount(), 0);
    // This late answer is a success, which on a first set-up would normally lead to the list. The
    // save was already given up, so the profile has to stay on top.
    ASSERT_TRUE(chat->heldMetaDataUpdates().releaseNext(std::nullopt));
    settle();
    EXPECT_EQ(top(), profile) << "a late answer changes nothing";
}

// The metadata that marks the profile complete is sent only after the name is accepted, so a
// refusal in the first step must leave no metadata call behind.
TEST_F(ChatProfileTest, RejectedUpdatesShowTheirErrorAndLeaveTheMetadata) {
    chat->scriptUpdateUserInfo(std::optional<fnd::Error>(fnd::Error("Chat.Server", 400111)));
    openProfile("Mario1", true);
    ASSERT_TRUE(profile->doneButton->tap());
    settle();
    EXPECT_EQ(toastText(), "Chat.Server");
    EXPECT_TRUE(chat->metaDataCalls().empty());
    EXPECT_EQ(top(), profile);
}

// A nickname is held to the names' rule: one that turns the direction of the
// text, or holds a control character, is refused with its reason before
// anything is sent, and stays in the field to be mended; mended, it saves.
TEST_F(ChatProfileTest, ANicknameTheNamesRuleRefusesIsNotSentAndStaysInTheField) {
    // Some literals are split because a hex escape in C++ takes in every hex digit that follows: a
    // 1 or a 7 right after the escape would be read as part of it. Keep the split when changing a
    // case.
    struct Case {
        const char* what;
        std::string typed, toast;
    } cases[] = {
        {"an override",
         "Mario \xe2\x80\xae"
         "1oiraM",
         "Il nome in chat non può contenere caratteri che cambiano la direzione del testo."},
        {"an embedding",
         "\xe2\x80\xab"
         "Mario7\xe2\x80\xac",
         "Il nome in chat non può contenere caratteri che cambiano la direzione del testo."},
        {"an isolate",
         "Mario \xe2\x81\xa7"
         "77\xe2\x81\xa9",
         "Il nome in chat non può contenere caratteri che cambiano la direzione del testo."},
        {"a control character", "Mario\x1b[31m7",
         "Il testo contiene caratteri di controllo, che non si possono salvare: toglili e riprova."},
    };
    // Both steps would succeed if reached, so a nickname that slipped past the rule would show up
    // as a recorded call.
    chat->scriptUpdateUserInfo(std::optional<fnd::Error>());
    chat->scriptUpdateMetaData(std::optional<fnd::Error>());
    openProfile("Mario1", false);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        typeName(c.typed);
        // The button looks at length and change only, so it is enabled for these names too. The
        // names' rule is applied on the tap.
        ASSERT_TRUE(done());
        ASSERT_TRUE(profile->doneButton->tap());
        settle();
        EXPECT_EQ(toastText(), c.toast);
        EXPECT_TRUE(chat->userInfoCalls().empty()) << "nothing is sent";
        EXPECT_EQ(overlayCount(), 0) << "no save is running";
        EXPECT_EQ(profile->nameTextField->text(), c.typed) << "what was typed is kept";
        EXPECT_EQ(top(), profile);
        EXPECT_EQ(chat->currentUser()->nickname, "Mario1");
        // The toast goes before the next case, so each reads its own.
        for (int second = 0; second < 30 && !toastText().empty(); ++second) settle();
        // The wait above is bounded, so a toast that never goes ends the test here instead of
        // looping for ever.
        ASSERT_EQ(toastText(), "");
    }
    // Letters of a right-to-left script carry their direction themselves and hold none of the
    // refused characters. Saving from the same screen also shows that four refusals left nothing
    // blocked.
    typeName("Mario \xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d");
    ASSERT_TRUE(profile->doneButton->tap());
    settle();
    ASSERT_EQ(chat->userInfoCalls().size(), 1u) << "a name in a right-to-left script is no fault";
    EXPECT_EQ(chat->userInfoCalls()[0].nickname, "Mario \xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d");
    EXPECT_EQ(toastText(), "chat_profile.profile_updated_toast_message.title");
}

TEST_F(ChatProfileTest, PicturesAreReEncodedToFitOrFail) {
    auto big = ui::ImageCodec::encodePNG(chatProfileNoise(1400));
    ASSERT_TRUE(big.isSuccess());
    // Makes sure that the input really is over the limit; otherwise the check on the fitted size
    // would prove nothing.
    ASSERT_GT(big.value().size(), 5'242'880u);
    // The limit is given in units of 1,048,576 bytes: 5 is 5,242,880, and the 0.0001 used below is
    // 104.8, so 104 whole bytes.
    auto fitted = ChatSendbirdChatProfileRepository::compressImage(big.value(), 5);
    ASSERT_TRUE(fitted);
    EXPECT_LE(fitted->size(), 5'242'880u);
    auto small = ui::ImageCodec::encodePNG(chatProfileNoise(16));
    EXPECT_FALSE(ChatSendbirdChatProfileRepository::compressImage(small.value(), 0.0001)) << "no quality fits 104 bytes";
    // Three bytes that decode to no picture give an empty result, just like a picture that cannot
    // be made to fit.
    EXPECT_FALSE(ChatSendbirdChatProfileRepository::compressImage(fnd::Data{1, 2, 3}, 5));

    auto repository = std::make_shared<ChatSendbirdChatProfileRepository>();
    // The outer optional tells whether the callback ran, the inner one whether it brought an
    // error. A success would leave the outer one set and the inner one empty, so both are checked
    // before the error is read.
    std::optional<std::optional<fnd::Error>> outcome;
    repository->sendUpdates(fnd::Data{1, 2, 3}, "Mario1", [&](const std::optional<fnd::Error>& error) { outcome = error; });
    settle();
    ASSERT_TRUE(outcome && *outcome);
    EXPECT_EQ(chatError(**outcome), ChatError::compressionImageForUpdatingProfileFailed);
    EXPECT_TRUE(chat->userInfoCalls().empty()) << "nothing is sent";

    chat->setCurrentUser(std::nullopt);
    // Cleared so that the error from sendUpdates cannot pass for the answer of the next call.
    outcome.reset();
    repository->markProfileComplete([&](const std::optional<fnd::Error>& error) { outcome = error; });
    settle();
    ASSERT_TRUE(outcome && *outcome);
    EXPECT_EQ(chatError(**outcome), ChatError::userNotFound);
}

} // namespace
} // namespace drovo::test
