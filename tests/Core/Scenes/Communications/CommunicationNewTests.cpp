// Writing a communication: the author line, the placeholder, validation, the
// insert (once at a time, a false answer kept as an error), the growing text
// view and the keyboard, and the way back to the reloaded list; an insert
// whose reply was lost is looked for in the list before anything goes again.
#include <gtest/gtest.h>

#include <cmath>
#include <ctime>

#include "CommunicationsTestSupport.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre_All.hpp"
#include "Core/Scenes/Communications/Notices/CommunicationNewController.hpp"
#include "Core/Scenes/Communications/Notices/CommunicationRecords.hpp"
#include "Core/Scenes/Communications/Notices/CommunicationsListController.hpp"
#include "Platform/Foundation/JsonParser.hpp"
#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/NavigationItem.hpp"
#include "Platform/UI/TextField.hpp"
#include "Platform/UI/TextView.hpp"

namespace drovo::test {
namespace {

constexpr const char* kInsertPath = "/v1_legaComunicazioni/inserisci";

// A record's date as the server writes it, that many seconds from now on the program's clock.
std::string recordDateFromNow(double seconds) {
    const std::time_t at = static_cast<std::time_t>(std::floor(dispatch::Clock::now() + seconds));
    std::tm parts{};
    gmtime_r(&at, &parts);
    char text[40];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S.0000", &parts);
    return text;
}

// An insert answered true, its reply cut off after a few bytes: the server took it, the reply is lost.
Route cutOffInsert() {
    Route reply(200, {}, communicationsFlagJson(true), "application/json");
    reply.closeAfterBytes = 3;
    return reply;
}

class CommunicationNewTest : public CommunicationsTest {
protected:
    void SetUp() override {
        CommunicationsTest::SetUp();
        setAdmin(true);
        auto team = std::make_shared<RLM_Fantasquadre>();
        team->id = 120;
        team->id_lega = 12;
        team->nome = "Squadra";
        for (const char* name : {"Anna", "Bruno"}) {
            auto coach = std::make_shared<RLM_Fantasquadre_All>();
            coach->pk = std::string("120_") + name;
            coach->nome = name;
            team->all.append(coach);
        }
        RealmManager::shared().saveObject(team);
        server.route(listPath, Route(200, {}, communicationsPageJson({}, communicationsFirstCursor), "application/json"));
    }
    void TearDown() override {
        if (auto responder = ui::View::currentFirstResponder()) responder->resignFirstResponder();
        screen.reset();
        list.reset();
        CommunicationsTest::TearDown();
    }
    // The list, then its create button.
    void openFromList() {
        list = std::make_shared<CommunicationsListController>();
        navigation->pushViewController(list, false);
        waitForRequests(1);
        ASSERT_EQ(list->navigationItem().rightBarButtonItems.size(), 1u);
        ASSERT_TRUE(list->navigationItem().rightBarButtonItems[0]->tap());
        settle();
        screen = std::dynamic_pointer_cast<CommunicationNewController>(top());
        ASSERT_TRUE(screen);
    }
    std::shared_ptr<ui::TextView> textView() const { return screen->textView.lock(); }
    void write(const std::string& title, const std::string& text) {
        ASSERT_TRUE(driver().type("CommunicationNew.title", title));
        textView()->becomeFirstResponder();
        ASSERT_TRUE(textView()->type(text));
        textView()->resignFirstResponder();
    }

    std::shared_ptr<CommunicationsListController> list;
    std::shared_ptr<CommunicationNewController> screen;
};

TEST_F(CommunicationNewTest, TheFormShowsTheCoachesAndThePlaceholderThatFocusClears) {
    openFromList();
    EXPECT_EQ(driver().text("CommunicationNew.author"), "Anna & Bruno");
    EXPECT_EQ(screen->saveButton.lock()->title(ui::controlStateNormal), "SAVE");
    EXPECT_EQ(textView()->text(), "text_suggestion");
    textView()->becomeFirstResponder();
    EXPECT_EQ(textView()->text(), "");
    textView()->resignFirstResponder();
    EXPECT_EQ(textView()->text(), "text_suggestion") << "left empty, the placeholder comes back";

    // The return key of the title moves to the text and inserts nothing.
    ASSERT_TRUE(driver().type("CommunicationNew.title", "Titolo"));
    auto title = screen->titleTextField.lock();
    title->becomeFirstResponder();
    EXPECT_FALSE(screen->titleShouldReturn());
    EXPECT_TRUE(textView()->isFirstResponder());
    EXPECT_EQ(title->text(), "Titolo");
}

TEST_F(CommunicationNewTest, IncompleteFormsAreRefusedAndNothingIsSent) {
    openFromList();
    struct Case {
        std::string title, text;
    };
    for (const Case& c : {Case{"", "Testo"}, Case{"Titolo", ""}, Case{"Titolo", "text_suggestion"}}) {
        screen->titleTextField.lock()->setText(c.title);
        textView()->setText(c.text);
        ToastView::hideBanner(false);
        ASSERT_TRUE(driver().tap("CommunicationNew.save"));
        settle();
        EXPECT_EQ(toastText(), "empty_communication_text") << c.title << "/" << c.text;
    }
    EXPECT_TRUE(requestsTo(kInsertPath).empty());
}

TEST_F(CommunicationNewTest, SavingSendsOnceAndASuccessReturnsToTheReloadedList) {
    openFromList();
    Route reply(200, {}, communicationsFlagJson(true), "application/json");
    reply.delaySeconds = 0.2;
    server.route(kInsertPath, reply);
    write("   ", "Riunione");
    ASSERT_TRUE(driver().tap("CommunicationNew.save"));
    ASSERT_TRUE(driver().tap("CommunicationNew.save")); // in flight: ignored
    ASSERT_TRUE(pumpUntil([&] { return top() == list && requestsTo(listPath).size() == 2; }));
    settle();
    auto sent = requestsTo(kInsertPath);
    ASSERT_EQ(sent.size(), 1u);
    auto body = fnd::json::parse(sent[0].body);
    ASSERT_TRUE(body.isSuccess());
    ASSERT_TRUE(body.value().find("titolo") && body.value().find("testo"));
    EXPECT_EQ(*body.value().find("titolo"), fnd::Value("   ")) << "blanks are a title";
    EXPECT_EQ(*body.value().find("testo"), fnd::Value("Riunione"));
    EXPECT_EQ(toastText(), "communication_success");
    EXPECT_EQ(requestsTo(listPath)[1].query, "data=1970010100000000&visibile=true");
}

TEST_F(CommunicationNewTest, AFalseOrFailedInsertKeepsTheScreenAndItsInput) {
    openFromList();
    write("Titolo", "Testo");
    for (const auto& [reply, toast] :
         {std::pair{Route(200, {}, communicationsFlagJson(false), "application/json"), std::string("general.error")},
          std::pair{
              Route(200, {}, R"({"success":false,"update":true,"error_msgs":[{"code":"E1","msg":"No"}]})", "application/json"),
              std::string()}}) {
        server.route(kInsertPath, reply);
        ToastView::hideBanner(false);
        ASSERT_TRUE(driver().tap("CommunicationNew.save"));
        ASSERT_TRUE(pumpUntil([&] { return !toastText().empty() && !screen->isSaving(); }));
        settle();
        if (!toast.empty()) {
            EXPECT_EQ(toastText(), toast);
        }
        EXPECT_EQ(top(), screen);
        EXPECT_EQ(screen->titleTextField.lock()->text(), "Titolo");
        EXPECT_EQ(textView()->text(), "Testo");
    }
    EXPECT_EQ(requestsTo(kInsertPath).size(), 2u);
}

// The insert's reply is lost: the toast says so and the form stays, and the
// list is read at once. The server holds the post by the second save: that
// save sends nothing and returns to the list, which reloads; a post of the
// same words from before the save is another one.
TEST_F(CommunicationNewTest, AnInsertWhoseReplyWasLostIsFoundInTheListAndASecondSaveSendsNothing) {
    openFromList();
    write("Festa", "Sabato pizza");
    server.route(kInsertPath, cutOffInsert());
    ASSERT_TRUE(driver().tap("CommunicationNew.save"));
    ASSERT_TRUE(pumpUntil([&] { return !toastText().empty() && !screen->isSaving(); }));
    ASSERT_TRUE(pumpUntil([&] { return requestsTo(listPath).size() == 2 && !screen->isLookingForLostSave(); }))
        << "the list read after the lost reply";
    settle();
    EXPECT_NE(toastText(), "communication_success");
    EXPECT_EQ(top(), screen);
    EXPECT_EQ(screen->titleTextField.lock()->text(), "Festa");
    EXPECT_EQ(textView()->text(), "Sabato pizza");
    EXPECT_NE(requestsTo(listPath)[1].query.find("data=1970010100000000"), std::string::npos);

    // Now the server lists it (beside an older post of the same words).
    server.route(listPath, Route(200, {},
                                 communicationsPageJson(
                                     {communicationJson("Festa", recordDateFromNow(-86400), 1, R"("testo":"Sabato pizza")"),
                                      communicationJson("Festa", recordDateFromNow(0), 1, R"("testo":"Sabato pizza")")},
                                     communicationsFirstCursor),
                                 "application/json"));
    ToastView::hideBanner(false);
    ASSERT_TRUE(driver().tap("CommunicationNew.save"));
    ASSERT_TRUE(pumpUntil([&] { return top() == list && requestsTo(listPath).size() >= 4; }));
    settle();
    EXPECT_EQ(requestsTo(kInsertPath).size(), 1u) << "the second save sent nothing";
    EXPECT_EQ(toastText(), "communication_success");
}

// The lost post is not in the list: a save sends it again; while the list
// cannot be read, a save sends nothing and says why.
TEST_F(CommunicationNewTest, AnInsertWhoseReplyWasLostAndThatTheListLacksGoesAgainOnlyOnceTheListIsRead) {
    openFromList();
    write("Festa", "Sabato pizza");
    // Only an older post of the same words: not the lost one.
    server.route(listPath, Route(200, {},
                                 communicationsPageJson(
                                     {communicationJson("Festa", recordDateFromNow(-86400), 1, R"("testo":"Sabato pizza")")},
                                     communicationsFirstCursor),
                                 "application/json"));
    server.route(kInsertPath, cutOffInsert());
    ASSERT_TRUE(driver().tap("CommunicationNew.save"));
    ASSERT_TRUE(
        pumpUntil([&] { return requestsTo(listPath).size() == 2 && !screen->isSaving() && !screen->isLookingForLostSave(); }));
    settle();

    server.route(listPath, Route(500, {}, "", "text/plain"));
    ToastView::hideBanner(false);
    ASSERT_TRUE(driver().tap("CommunicationNew.save"));
    ASSERT_TRUE(
        pumpUntil([&] { return requestsTo(listPath).size() == 3 && !screen->isSaving() && !screen->isLookingForLostSave(); }));
    settle();
    EXPECT_FALSE(toastText().empty()) << "the failed read is said";
    EXPECT_EQ(requestsTo(kInsertPath).size(), 1u) << "nothing goes while the server's list is unknown";
    EXPECT_EQ(top(), screen);

    server.route(listPath, Route(200, {}, communicationsPageJson({}, communicationsFirstCursor), "application/json"));
    server.route(kInsertPath, Route(200, {}, communicationsFlagJson(true), "application/json"));
    ToastView::hideBanner(false);
    ASSERT_TRUE(driver().tap("CommunicationNew.save"));
    ASSERT_TRUE(pumpUntil([&] { return top() == list; }));
    settle();
    EXPECT_EQ(requestsTo(kInsertPath).size(), 2u);
    EXPECT_EQ(toastText(), "communication_success");
}

// Left with a save whose reply was lost, the form has the list read again
// when it shows, so the post the server took is there and not written twice.
TEST_F(CommunicationNewTest, AFormLeftAfterALostReplyHasTheListReadAgain) {
    openFromList();
    write("Festa", "Sabato pizza");
    server.route(kInsertPath, cutOffInsert());
    ASSERT_TRUE(driver().tap("CommunicationNew.save"));
    ASSERT_TRUE(
        pumpUntil([&] { return requestsTo(listPath).size() == 2 && !screen->isSaving() && !screen->isLookingForLostSave(); }));
    settle();
    server.route(listPath,
                 Route(200, {},
                       communicationsPageJson({communicationJson("Festa", recordDateFromNow(0), 1, R"("testo":"Sabato pizza")")},
                                              communicationsFirstCursor),
                       "application/json"));
    ASSERT_TRUE(driver().tap("CommunicationNew.cancel"));
    ASSERT_TRUE(pumpUntil([&] { return top() == list && requestsTo(listPath).size() == 3 && list->items().size() == 1; }));
    settle();
    EXPECT_EQ(list->items()[0].title, std::optional<std::string>("Festa"));
    EXPECT_EQ(requestsTo(kInsertPath).size(), 1u);

    // A plain cancel reads nothing again.
    ASSERT_TRUE(list->navigationItem().rightBarButtonItems[0]->tap());
    settle();
    ASSERT_TRUE(driver().tap("CommunicationNew.cancel"));
    settle();
    EXPECT_EQ(top(), list);
    EXPECT_EQ(requestsTo(listPath).size(), 3u);
}

TEST_F(CommunicationNewTest, TheTextGrowsWithItsContentAndTheButtonsFollowTheKeyboard) {
    openFromList();
    textView()->setContentSize({358, 20});
    screen->textViewDidChange();
    EXPECT_EQ(screen->textViewHeight->constant(), 50);
    textView()->setContentSize({358, 100});
    screen->textViewDidChange();
    EXPECT_EQ(screen->textViewHeight->constant(), 110);
    EXPECT_EQ(textView()->frame().height(), 110);

    const double safeBottom = screen->view()->safeAreaInsets().bottom;
    screen->keyboardWillShow(ui::Rect{0, 400, 390, 300}, 0.25);
    EXPECT_EQ(screen->buttonsViewConstraint->constant(), 300 + 50 - safeBottom);
    settle();
    screen->keyboardWillHide(0.25);
    EXPECT_EQ(screen->buttonsViewConstraint->constant(), 50);
}

TEST_F(CommunicationNewTest, CancelGoesBackWithoutSending) {
    openFromList();
    write("Titolo", "Testo");
    ASSERT_TRUE(driver().tap("CommunicationNew.cancel"));
    settle();
    EXPECT_EQ(top(), list);
    EXPECT_TRUE(requestsTo(kInsertPath).empty());
}

} // namespace
} // namespace drovo::test
