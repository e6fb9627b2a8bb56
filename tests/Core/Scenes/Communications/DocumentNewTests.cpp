// Publishing a document as an administrator does it: the create button of the
// list, the form with its placeholder, the file picked through the document
// picker (its size limit, its icon, its removal), the refusals, the upload of
// the six parts and the way back to the reloaded list.
#include <gtest/gtest.h>

#include <ctime>

#include <fstream>

#include "CommunicationsTestSupport.hpp"
#include "Core/Scenes/Communications/Documents/DocumentNewController.hpp"
#include "Core/Scenes/Communications/Documents/DocumentsListController.hpp"
#include "Core/Scenes/Communications/Notices/CommunicationRecords.hpp"
#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/DocumentPickerViewController.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/NavigationItem.hpp"
#include "Platform/UI/TextField.hpp"
#include "Platform/UI/TextView.hpp"
#include "support/RawHttpServer.hpp"
#include "support/TempDir.hpp"

namespace drovo::test {
namespace {

// Drives the publishing form from the list's create button to the upload and back, with files of
// chosen names and sizes. Tests of the form start with openFromList(), fill it through write(),
// attach() or its fields, tap save or remove, and judge the result by the toast, the top screen,
// the overlay count and the requests recorded under these two paths. The fixture makes the user an
// administrator and answers the list with an empty page, so a test replaces only the answers it is
// about.
constexpr const char* kDocumentsList = "/v1_legaDocumenti/lista";
constexpr const char* kDocumentsSet = "/v1_legaDocumenti/set";

class DocumentNewTest : public CommunicationsTest {
protected:
    void SetUp() override {
        CommunicationsTest::SetUp();
        // Comes before any list is built, because the list offers its create button only to an
        // administrator.
        setAdmin(true);
        // League 12 is the current league of the context, whose identifier the upload sends.
        storeProfile(12, 1, {CompetitionEntry{1, "Campionato"}});
        // The profile has to be stored before load(), and the queues are drained so that the
        // identifier is in place when it is asserted. A fatal failure here keeps the test body
        // from running.
        LeagueInfo::shared().load();
        dispatch::TestMode::runUntilIdle();
        ASSERT_EQ(LeagueInfo::shared().leagueIdentifier(), 12);
        // The images are registered under the names the form asks for, so that iconName() can tell
        // which one it chose.
        for (const char* name : {"attachment", "pdf", "xls"}) ui::Image::registerNamed(name, {24, 24});
        server.route(kDocumentsList, Route(200, {},
                                           R"({"success":true,"update":true,"data":{"docs":[],"last_data":")" +
                                               std::string(communicationsFirstCursor) + R"("}})",
                                           "application/json"));
    }
    void TearDown() override {
        // A text field or view may still have the focus when a test ends early; it gives it up
        // while its screen still exists.
        if (auto responder = ui::View::currentFirstResponder()) responder->resignFirstResponder();
        screen.reset();
        list.reset();
        CommunicationsTest::TearDown();
    }
    // Leaves the list under the form in the navigation stack and one list request on the server,
    // so tests that count list requests start from one.
    void openFromList() {
        list = std::make_shared<DocumentsListController>();
        navigation->pushViewController(list, false);
        // The first load is finished before the form opens, so it can't be mistaken for a later
        // reload.
        waitForRequests(1);
        ASSERT_EQ(list->navigationItem().rightBarButtonItems.size(), 1u);
        ASSERT_TRUE(list->navigationItem().rightBarButtonItems[0]->tap());
        settle();
        screen = std::dynamic_pointer_cast<DocumentNewController>(top());
        ASSERT_TRUE(screen);
    }
    std::filesystem::path file(const std::string& name, std::size_t bytes) {
        auto path = folder.path() / name;
        // Only the name and the size matter, so the content is filler. The temporary stream closes
        // at the end of the statement, so the bytes are on disk before the path is returned.
        std::ofstream(path, std::ios::binary) << std::string(bytes, 'x');
        return path;
    }
    // Taps the attachment line and picks the file in the picker.
    bool attach(const std::filesystem::path& path) {
        if (!driver().tap("DocumentNew.attach")) return false;
        settle();
        auto picker = presentedPicker();
        if (!picker) return false;
        // The result tells only that the picker took the file. One over the size limit is still
        // picked, so a test has to read the refusal from the toast and the attachment line.
        const bool picked = picker->pick(path);
        settle();
        return picked;
    }
    std::shared_ptr<ui::DocumentPickerViewController> presentedPicker() const {
        // The form itself is asked first and then the navigation controller, so the picker is
        // found whichever of them presents it.
        auto shown = screen->presentedViewController();
        if (!shown) shown = navigation->presentedViewController();
        return std::dynamic_pointer_cast<ui::DocumentPickerViewController>(shown);
    }
    std::string attachmentLine() const {
        auto title = screen->attachButton.lock()->attributedTitle(ui::controlStateNormal);
        return title ? title->string : "";
    }
    std::string iconName() const {
        ui::ImagePtr image = screen->attachmentIcon.lock()->image;
        return image ? image->name() : "";
    }
    void write(const std::string& title, const std::string& text) {
        ASSERT_TRUE(driver().type("DocumentNew.title", title));
        // The text view takes the focus before typing and gives it up afterwards, as with a user,
        // so the form's placeholder handling takes part. The upload test then expects exactly the
        // typed words, with nothing of the placeholder left.
        auto view = screen->textView.lock();
        view->becomeFirstResponder();
        ASSERT_TRUE(view->type(text));
        view->resignFirstResponder();
    }

    TempDir folder;
    std::shared_ptr<DocumentsListController> list;
    std::shared_ptr<DocumentNewController> screen;
};

TEST_F(DocumentNewTest, APickedFileShowsItsNameAndIconAndCanBeRemoved) {
    openFromList();
    EXPECT_EQ(attachmentLine(), "no_attachment");
    EXPECT_EQ(iconName(), "attachment");
    EXPECT_TRUE(screen->removeAttachmentButton.lock()->isHidden());

    ASSERT_TRUE(attach(file("Report.PDF", 10)));
    EXPECT_FALSE(presentedPicker()) << "the picker goes away";
    ASSERT_TRUE(screen->selectedFileURL);
    EXPECT_NE(*screen->selectedFileURL, folder.path() / "Report.PDF") << "an imported copy is handed over";
    EXPECT_EQ(attachmentLine(), "Report.PDF");
    EXPECT_EQ(iconName(), "pdf") << "the icon reads the extension in lower case";
    EXPECT_FALSE(screen->removeAttachmentButton.lock()->isHidden());

    // A second pick replaces the first without a removal in between, and the icon falls back from
    // pdf to the general one instead of keeping the earlier file's.
    ASSERT_TRUE(attach(file("notes.txt", 10)));
    EXPECT_EQ(attachmentLine(), "notes.txt");
    EXPECT_EQ(iconName(), "attachment") << "no format of its own";

    // Removal has to reset the stored file, the line and the remove button together; a file left
    // behind would still be there for the next save.
    ASSERT_TRUE(driver().tap("DocumentNew.removeAttachment"));
    EXPECT_FALSE(screen->selectedFileURL);
    EXPECT_EQ(attachmentLine(), "no_attachment");
    EXPECT_TRUE(screen->removeAttachmentButton.lock()->isHidden());
}

TEST_F(DocumentNewTest, AFileOverTheLimitIsRefusedAndTheEarlierOneStays) {
    openFromList();
    // The two sizes sit on either side of the boundary: the maximum itself passes and one byte
    // more does not.
    ASSERT_TRUE(attach(file("limit.xls", DocumentNewController::maximumFileSize)));
    EXPECT_EQ(attachmentLine(), "limit.xls") << "exactly the limit is accepted";
    EXPECT_EQ(iconName(), "xls");
    // The pick succeeds although the form refuses the file; the refusal shows in the toast and in
    // the line, which still names limit.xls.
    ASSERT_TRUE(attach(file("big.pdf", DocumentNewController::maximumFileSize + 1)));
    EXPECT_EQ(toastText(), "document_size_limit");
    EXPECT_EQ(attachmentLine(), "limit.xls");
}

TEST_F(DocumentNewTest, AnIncompleteFormOrNoFileIsRefusedAndNothingIsSent) {
    openFromList();
    struct Case {
        std::string title, text, toast;
    };
    // No file is attached in any case, so the first two also show that the text is checked before
    // the file. The second has a title, but its text equals the placeholder and counts as empty.
    // The third fills both fields and gets as far as the missing file.
    for (const Case& c :
         {Case{"", "Testo", "empty_document_text"}, Case{"Titolo", "description_suggestion", "empty_document_text"},
          Case{"Titolo", "Testo", "no_attachment"}}) {
        // The fields are set directly, so the placeholder's wording can be put in as if it were
        // the text.
        screen->titleTextField.lock()->setText(c.title);
        screen->textView.lock()->setText(c.text);
        // The first two cases expect the same toast; without hiding the banner, the first one's
        // could pass for the second's.
        ToastView::hideBanner(false);
        ASSERT_TRUE(driver().tap("DocumentNew.save"));
        settle();
        EXPECT_EQ(toastText(), c.toast) << c.title << "/" << c.text;
    }
    EXPECT_TRUE(requestsTo(kDocumentsSet).empty());
    EXPECT_EQ(overlayCount(), 0);
}

TEST_F(DocumentNewTest, SavingUploadsTheSixPartsOnceAndReturnsToTheReloadedList) {
    openFromList();
    write("Regolamento", "Le regole");
    ASSERT_TRUE(attach(file("Rules.PDF", 64)));
    // A bare server keeps the form exactly as it came over the wire.
    const std::string flag = communicationsFlagJson(true);
    const std::string empty =
        R"({"success":true,"update":true,"data":{"docs":[],"last_data":")" + std::string(communicationsFirstCursor) + R"("}})";
    // One handler plays both endpoints: the upload's path gets the flag and any other path the
    // empty list. The reply is written raw, so it has to state its own length.
    RawHttpServer wire([flag, empty](const RecordedRequest& request, int socket) {
        const std::string& reply = request.path == kDocumentsSet ? flag : empty;
        RawHttpServer::sendAll(socket, "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
                                           std::to_string(reply.size()) + "\r\nConnection: close\r\n\r\n" + reply);
    });
    // The hosts change only after the form was opened from the usual server, so this one sees just
    // the upload and the reload, two requests in all.
    setHosts(wire.url("/"), wire.url("/ms/"));
    ASSERT_TRUE(driver().tap("DocumentNew.save"));
    // The second tap must neither start another upload nor add an overlay; the overlay count here
    // and the upload count below prove both.
    ASSERT_TRUE(driver().tap("DocumentNew.save")) << "a second tap while it runs";
    EXPECT_EQ(overlayCount(), 1);
    ASSERT_TRUE(pumpUntil([&] { return top() == list; }));
    settle();
    EXPECT_EQ(toastText(), "document_success");
    EXPECT_EQ(overlayCount(), 0);
    ASSERT_TRUE(pumpUntil([&] { return wire.requests().size() == 2; })) << "the list loads again";
    std::vector<RecordedRequest> uploads;
    for (const auto& request : wire.requests())
        if (request.path == kDocumentsSet) uploads.push_back(request);
    ASSERT_EQ(uploads.size(), 1u) << "one upload";
    EXPECT_EQ(uploads[0].method, "PUT");
    const auto& body = uploads[0].body;
    std::size_t at = 0;
    for (const char* part : {"name=\"file\"", "name=\"id_lega\"", "name=\"titolo\"", "name=\"testo\"", "name=\"nome_allegato\"",
                             "name=\"formato\""}) {
        // Each search starts at the previous hit, so a part that came too early would not be
        // found; this proves the order as well as the presence.
        const auto found = body.find(part, at);
        ASSERT_NE(found, std::string::npos) << part;
        at = found;
    }
    // The blank line before and the line break after each value pin it as a whole part, so a 12
    // elsewhere in the body can't match. The format goes out as PDF, in the file's own case,
    // although the icon is chosen in lower case.
    for (const char* value :
         {"\r\n\r\n12\r\n", "\r\n\r\nRegolamento\r\n", "\r\n\r\nLe regole\r\n", "\r\n\r\nRules.PDF\r\n", "\r\n\r\nPDF\r\n"})
        EXPECT_NE(body.find(value), std::string::npos) << value;
}

TEST_F(DocumentNewTest, AFalseAnswerKeepsTheFormForAnotherTry) {
    openFromList();
    write("Regolamento", "Le regole");
    ASSERT_TRUE(attach(file("Rules.pdf", 64)));
    // The reply has status 200 and only its data is false, so the form has to read the flag and
    // not just the status.
    server.route(kDocumentsSet, Route(200, {}, communicationsFlagJson(false), "application/json"));
    ASSERT_TRUE(driver().tap("DocumentNew.save"));
    // The server records the request before the form has handled the reply, so the wait also needs
    // the overlay to be gone.
    ASSERT_TRUE(pumpUntil([&] { return requestsTo(kDocumentsSet).size() == 1 && overlayCount() == 0; }));
    settle();
    EXPECT_EQ(toastText(), "general.error");
    EXPECT_EQ(top(), screen);
    EXPECT_EQ(attachmentLine(), "Rules.pdf");
    // A form that still counted as saving would ignore the next tap, as the double tap in the
    // upload test shows.
    EXPECT_FALSE(screen->isSaving());
}

// The upload's reply is lost: the form and its file stay, and a second save
// reads the list first; the server holds the document (its name, title and
// text, dated since the save): nothing is uploaded again and the list shows it.
TEST_F(DocumentNewTest, AnUploadWhoseReplyWasLostIsFoundInTheListAndASecondSaveUploadsNothing) {
    openFromList();
    write("Regolamento", "Le regole");
    ASSERT_TRUE(attach(file("Rules.pdf", 64)));
    Route cut(200, {}, communicationsFlagJson(true), "application/json");
    // The connection closes after three bytes of the reply: the server has recorded the upload,
    // but the client can't read its outcome.
    cut.closeAfterBytes = 3;
    server.route(kDocumentsSet, cut);
    ASSERT_TRUE(driver().tap("DocumentNew.save"));
    // The first list request came from opening the screen; the second is the form's own search for
    // the lost upload. The list is still empty then, so nothing is found and the form stays.
    ASSERT_TRUE(pumpUntil([&] {
        return requestsTo(kDocumentsList).size() == 2 && overlayCount() == 0 && !screen->isSaving() &&
               !screen->isLookingForLostSave();
    }));
    settle();
    EXPECT_EQ(top(), screen);
    EXPECT_EQ(attachmentLine(), "Rules.pdf");
    EXPECT_NE(toastText(), "document_success");

    // The record is dated from the dispatch clock and written in UTC, not as a fixed text, so it
    // can't be older than the save that it has to match.
    const std::time_t now = static_cast<std::time_t>(dispatch::Clock::now());
    std::tm parts{};
    gmtime_r(&now, &parts);
    // The date takes 24 characters and the closing null, 19 up to the seconds and 5 for the
    // fraction, so 40 leaves room.
    char date[40];
    std::strftime(date, sizeof date, "%Y-%m-%dT%H:%M:%S.0000", &parts);
    // Replaces the empty list before the second save, whose search now finds a record with the
    // same title, text and attachment name.
    server.route(
        kDocumentsList,
        Route(200, {},
              R"({"success":true,"update":true,"data":{"docs":[{"id_lega":12,"titolo":"Regolamento","testo":"Le regole",)"
              R"("nome_allegato":"Rules.pdf","data":")" +
                  std::string(date) +
                  R"(","formato":"pdf","id_utente":3,"visibile":true,"link":"http://x/Rules.pdf"}],)"
                  R"("last_data":")" +
                  std::string(communicationsFirstCursor) + R"("}})",
              "application/json"));
    // Clears what the first attempt may have shown, so the success read below belongs to the
    // second save.
    ToastView::hideBanner(false);
    ASSERT_TRUE(driver().tap("DocumentNew.save"));
    ASSERT_TRUE(pumpUntil([&] { return top() == list; }));
    settle();
    // The one request is the upload whose reply was cut.
    EXPECT_EQ(requestsTo(kDocumentsSet).size(), 1u) << "nothing uploaded again";
    EXPECT_EQ(toastText(), "document_success");
}

TEST_F(DocumentNewTest, AMemberHasNoCreateButton) {
    // Takes back what SetUp granted, before the list is built.
    setAdmin(false);
    list = std::make_shared<DocumentsListController>();
    navigation->pushViewController(list, false);
    // The button is looked for only after the list has loaded, so its absence is not just a matter
    // of being early.
    waitForRequests(1);
    EXPECT_TRUE(list->navigationItem().rightBarButtonItems.empty());
}

} // namespace
} // namespace drovo::test
