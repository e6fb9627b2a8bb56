// The report form as a person uses it, opened from a one-to-one channel's
// information: the category sent (its number, not its position), the
// 50-character description, the success alert and the failures.
#include <gtest/gtest.h>

#include "Core/Scenes/Chat/ChannelInfo/ChatChannelDetailInfoController.hpp"
#include "Core/Scenes/Chat/ChatCoordinator.hpp"
#include "Core/Scenes/Chat/ChatTestSupport.hpp"
#include "Core/Scenes/Chat/Conversation/ChatInputView.hpp"
#include "Core/Scenes/Chat/Model/ChatError.hpp"
#include "Core/Scenes/Chat/Report/ChatReportCase.hpp"
#include "Core/Scenes/Chat/Report/ChatReportOptionTextFieldView.hpp"
#include "Core/Scenes/Chat/Report/ChatReportUserController.hpp"
#include "Core/View/Components/Labels/BodySmall.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/Pasteboard.hpp"
#include "Platform/UI/PickerView.hpp"
#include "support/LocalizedTexts.hpp"
#include "support/ui/UIDriver.hpp"

namespace drovo::test {
namespace {

using ChannelOperation = services::RecordingChatClient::ChannelOperation;

// Fixture that brings up the report form as the third step of a chain: chat opened, channel
// information shown, then the form on top of it. The screen beneath is kept in info so that a test
// can check where closing the form leads.
class ChatReportScreenTest : public ChatScreenTest {
protected:
    void SetUp() override {
        ChatScreenTest::SetUp();
        // An empty optional means no error, so the scripted connection succeeds.
        chat->scriptConnect(std::optional<fnd::Error>());
        // User 12 is the person reporting: with members 12 and 34, the report is expected to name
        // 34.
        chat->seedUser(services::ChatUser{"12", "Mario", std::nullopt, {{"isProfileComplete", "true"}}});
    }
    void TearDown() override {
        // The coordinator and the form are released before the base fixture takes down what they
        // were built on.
        coordinator.reset();
        screen.reset();
        ChatScreenTest::TearDown();
    }
    // The channel is seeded before the chat opens, and the information screen is captured before
    // the form covers it; swapping those steps would leave info pointing at the wrong screen. The
    // fatal assertion at the end returns from this helper, so it has to stay a void function.
    void open(std::vector<std::string> members = {"12", "34"}) {
        auto channel = chatChannel("dm", "OneToOneGroup", std::move(members));
        chat->seedChannels({channel});
        coordinator = ChatCoordinator::openChat(navigation);
        settle();
        coordinator->trigger(ChatRoute::channelInfo(std::make_shared<ChatServiceGroupChannel>(channel)));
        settle();
        info = top();
        coordinator->trigger(ChatRoute::reportUser(std::make_shared<ChatServiceGroupChannel>(channel)));
        settle();
        screen = std::dynamic_pointer_cast<ChatReportUserController>(top());
        ASSERT_TRUE(screen);
    }
    // Replaces the whole text, from 0 to its current size, instead of appending. A test that types
    // 49 characters and then 50 therefore ends with 50, not 99. The edit goes through the focused
    // view, as typing does.
    void typeText(const std::string& text) {
        auto view = screen->reportTextView;
        ASSERT_TRUE(view->becomeFirstResponder());
        ASSERT_TRUE(view->replace({0, view->text().size()}, text));
        settle(0.1);
    }
    // The result says whether the button took the tap, not whether a report went out: a
    // description that is too short still gives true. Tests check reportCalls() for the sending
    // itself.
    bool send() {
        const bool tapped = screen->sendButton->tap();
        settle(0.2);
        return tapped;
    }
    // Null when nothing is presented or when the presented screen is not an alert, so it also
    // serves to check that no alert is up.
    std::shared_ptr<ui::AlertController> alert() {
        return std::dynamic_pointer_cast<ui::AlertController>(navigation->presentedViewController());
    }
    // Here n counts repetitions of the given piece, not bytes: fifty "😀" make 200 bytes of UTF-8.
    static std::string characters(std::size_t n, const std::string& one = "a") {
        std::string out;
        for (std::size_t i = 0; i < n; ++i) out += one;
        return out;
    }

    std::shared_ptr<ChatCoordinator> coordinator;
    std::shared_ptr<ui::ViewController> info;
    std::shared_ptr<ChatReportUserController> screen;
};

TEST(ChatReportCases, TitlesRawValuesAndTheNumbersSent) {
    std::vector<std::string> titles, raws;
    std::vector<int> numbers;
    for (auto c : allChatReportCases()) {
        titles.emplace_back(title(c));
        raws.emplace_back(rawValue(c));
        numbers.push_back(categoryNumber(c));
        // Reading a raw value back must give the same case, which ties the two conversions
        // together.
        EXPECT_EQ(chatReportCase(rawValue(c)), c);
    }
    EXPECT_EQ(titles, (std::vector<std::string>{"Sospetto", "Molesto", "Inappropriato", "Spam"}));
    EXPECT_EQ(raws, (std::vector<std::string>{"suspicious", "harassing", "inappropriate", "spam"}));
    // Position and number part ways in the last two cases: inappropriate is at position 2 and
    // sends 3, while spam is at position 3 and sends 2.
    EXPECT_EQ(numbers, (std::vector<int>{0, 1, 3, 2}));
    // "Spam" is the title; the raw value is "spam", so the lookup neither ignores case nor accepts
    // titles.
    EXPECT_FALSE(chatReportCase("Spam"));
}

TEST_F(ChatReportScreenTest, AnUntouchedPickerSendsSuspiciousWithTheTextAsTyped) {
    open();
    EXPECT_EQ(screen->chatReportTextFieldView->optionTextField->text(), "Sospetto");
    EXPECT_EQ(screen->pickerView->numberOfRows(0), 4);
    // Two spaces, 48 letters, a space and a line break make 52 characters. With the blanks trimmed
    // only 48 would remain, below the minimum, so this text passes only if blanks are counted, and
    // it must arrive untrimmed.
    const std::string text = "  " + characters(48) + " \n";
    typeText(text);
    // Holding the report keeps it under way long enough for the overlay and the second tap to be
    // checked; an immediate answer would leave no such moment.
    chat->holdChannelOperations(ChannelOperation::report, true);
    ASSERT_TRUE(send());
    EXPECT_EQ(overlayCount(), 1) << "the overlay while the report travels";
    // The button still takes this second tap, so the proof that it was ignored is the single
    // recorded call, not the result of send().
    ASSERT_TRUE(send());
    ASSERT_EQ(chat->reportCalls().size(), 1u) << "a tap while the report travels is ignored";
    // Releasing with no error lets the held report end as a success.
    ASSERT_TRUE(chat->heldChannelOperations().releaseNext(std::nullopt));
    settle();
    EXPECT_EQ(overlayCount(), 0);
    const auto report = chat->reportCalls()[0];
    EXPECT_EQ(report.userId, "34");
    EXPECT_EQ(report.channelURL, "url-dm");
    EXPECT_EQ(report.category, 0);
    EXPECT_EQ(report.description, text);

    ASSERT_TRUE(alert()) << "the success alert";
    EXPECT_EQ(alert()->alertTitle, "chat_report_user.report_send_success_alert.title");
    ASSERT_TRUE(alert()->tapAction("chat_report_user.report_send_success_alert.close_action.title"));
    settle();
    EXPECT_EQ(top(), info) << "closing it goes back";
}

TEST_F(ChatReportScreenTest, TheChosenCategorySendsItsNumber) {
    open();
    // The text is typed once and serves all three sends, so the form has to keep it after each
    // success.
    typeText(characters(50, "😀"));
    struct Case {
        int row;
        const char* title;
        // None of the rows is 0, the one selected at the start, so each pass needs a real change
        // of the picker. Row 2 must send 3 and row 3 must send 2.
        int number;
    } cases[] = {{2, "Inappropriato", 3}, {3, "Spam", 2}, {1, "Molesto", 1}};
    for (const auto& c : cases) {
        ASSERT_TRUE(screen->pickerView->pick(c.row, 0));
        settle(0.1);
        EXPECT_EQ(screen->chatReportTextFieldView->optionTextField->text(), c.title);
        ASSERT_TRUE(send());
        settle();
        ASSERT_FALSE(chat->reportCalls().empty());
        EXPECT_EQ(chat->reportCalls().back().category, c.number) << c.title;
        // The alert is dismissed directly because its close action also leaves the form, which the
        // next pass still needs.
        if (auto shown = alert()) navigation->dismiss(false);
        settle();
    }
    EXPECT_EQ(chat->reportCalls().size(), 3u) << "fifty emoji are fifty characters";
}

TEST_F(ChatReportScreenTest, ALongPressOnTheCategoryShowsNoMenuSelectionOrCaret) {
    // With text on the pasteboard there is something to paste, so an empty menu cannot be
    // explained by an empty pasteboard.
    ui::Pasteboard::general().setItems({{{ui::Pasteboard::plainTextType, std::string("incollato")}}});
    open();
    screen->view()->layoutIfNeeded();
    UIDriver driver(screen->view());
    auto field = driver.find<ChatNoMenuTextField>("ChatReportUser.category");
    ASSERT_TRUE(field);
    auto overlay = driver.find("ChatReportUser.categoryOverlay");
    ASSERT_TRUE(overlay);
    // The tap aims at the middle of the overlay, converted to the coordinates of the screen's
    // view, and must end up focusing the field.
    ASSERT_TRUE(driver.tapAt(overlay->convert({overlay->bounds().midX(), overlay->bounds().height() / 2}, screen->view().get())));
    settle(0.1);
    ASSERT_TRUE(field->isEditing()) << "a tap opens the category picker";
    // The field is already editing here, so the missing caret is not just the state of an
    // unfocused field.
    EXPECT_FALSE(field->shownCaret());
    ASSERT_TRUE(field->longPress());
    EXPECT_TRUE(field->shownEditMenu().empty()) << "no cut, copy or paste of the category";
    EXPECT_TRUE(field->shownSelection().empty());
    EXPECT_FALSE(field->shownCaret());
    EXPECT_EQ(field->text(), "Sospetto");
    // The general pasteboard is shared, so it is emptied to keep this text out of other tests.
    ui::Pasteboard::general().setItems({});
}

TEST_F(ChatReportScreenTest, AShortDescriptionTurnsTheHintRedAndSendsNothing) {
    open();
    typeText(characters(49));
    ASSERT_TRUE(send());
    EXPECT_TRUE(chat->reportCalls().empty());
    EXPECT_EQ(screen->necessaryTextCharactersLabel->textColor, ui::Color::red());
    EXPECT_EQ(screen->reportTextView->layer().borderColor, ui::Color::red());
    // The new text replaces the old one, giving exactly the minimum of 50.
    typeText(characters(50));
    EXPECT_NE(screen->necessaryTextCharactersLabel->textColor, ui::Color::red()) << "typing paints it grey again";
    EXPECT_TRUE(chat->reportCalls().empty()) << "nothing goes until the next tap";
    ASSERT_TRUE(send());
    EXPECT_EQ(chat->reportCalls().size(), 1u);
}

// The hint tells the number the send asks for: one character fewer is
// refused, that many is sent. The caption on the field's border shows whole.
TEST_F(ChatReportScreenTest, TheHintNamesTheLengthTheSendAsks) {
    // The real Italian texts are needed because the number is read out of the hint's wording.
    test::ItalianTexts texts;
    ASSERT_TRUE(texts.loaded());
    open();
    const auto hint = screen->necessaryTextCharactersLabel->text().value_or("");
    const auto digits = hint.find_first_of("0123456789");
    // Checked before the substr below, which would throw if it started at npos.
    ASSERT_NE(digits, std::string::npos) << "the hint names no number: " << hint;
    // stoul reads digits from the first one and stops at the first other character, so a text such
    // as "50 x" gives 50.
    const auto asked = static_cast<std::size_t>(std::stoul(hint.substr(digits)));
    EXPECT_EQ(asked, 50u) << hint;
    // "é" takes two bytes in UTF-8, so 49 of them are 98 bytes. The refusal shows that characters
    // are counted, since a count of bytes would let this text through.
    typeText(characters(asked - 1, "é"));
    ASSERT_TRUE(send());
    EXPECT_TRUE(chat->reportCalls().empty()) << asked - 1 << " characters are refused";
    typeText(characters(asked, "é"));
    ASSERT_TRUE(send());
    EXPECT_EQ(chat->reportCalls().size(), 1u) << asked << " characters, as the hint says, are sent";

    // Frames are read below, so any pending layout has to be done first.
    screen->view()->layoutIfNeeded();
    const auto& caption = *screen->chatReportTextFieldView->titleLabel;
    EXPECT_GE(caption.frame().width(), caption.intrinsicContentSize().width) << "the caption is cut";
    // A vertical middle at 0 puts half of the caption above the top edge of its container and half
    // below it.
    EXPECT_NEAR(caption.frame().midY(), 0, 0.5) << "the caption sits on the field's top border";
}

TEST_F(ChatReportScreenTest, FailuresToastAndTheFormStays) {
    open({"12", "34", "56"});
    typeText(characters(60));
    ASSERT_TRUE(send());
    // User 12 has two others in this channel, so no single member can be picked as the one
    // reported.
    EXPECT_EQ(toastText(), chatErrorToastText(makeError(ChatError::retrieveChannelMemberFailed)))
        << "three members: nobody to report";
    EXPECT_TRUE(chat->reportCalls().empty());
    EXPECT_EQ(top(), screen);
}

TEST_F(ChatReportScreenTest, AServiceFailureToastsAndAllowsAnotherSend) {
    open();
    typeText(characters(60));
    chat->scriptChannelOperationError(ChannelOperation::report, fnd::Error("Segnalazione fallita", 9));
    ASSERT_TRUE(send());
    settle(0.2);
    // A service error shows its own text in the toast, unlike the member failure, whose text comes
    // from chatErrorToastText.
    EXPECT_EQ(toastText(), "Segnalazione fallita");
    EXPECT_EQ(overlayCount(), 0);
    EXPECT_FALSE(alert());
    // Clearing the scripted error lets the next report succeed.
    chat->scriptChannelOperationError(ChannelOperation::report, std::nullopt);
    settle(5);
    ASSERT_TRUE(send());
    settle();
    // The failed attempt is recorded too, so the two calls are the failure and the retry.
    EXPECT_EQ(chat->reportCalls().size(), 2u);
    EXPECT_TRUE(alert());
}

} // namespace
} // namespace drovo::test
