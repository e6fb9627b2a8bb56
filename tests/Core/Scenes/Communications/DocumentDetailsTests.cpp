// The document screen as a member uses it: what it shows, and the tap on the
// attachment (download over the loopback server, then the preview; a failed
// download toasts and previews nothing).
#include <gtest/gtest.h>

#include "CommunicationsTestSupport.hpp"
#include "Core/Scenes/Communications/Documents/DocumentDetailsController.hpp"
#include "Core/Scenes/Communications/Documents/DocumentRecords.hpp"
#include "Platform/Foundation/FileManager.hpp"
#include "Platform/Foundation/TimeZone.hpp"
#include "Platform/UI/DocumentPreviewController.hpp"
#include "Platform/UI/TextView.hpp"

namespace drovo::test {
namespace {

// Pushes a document screen built from a hand-made record and judges it by its views, the toast,
// the overlay count and the preview presented over the navigation. A test that expects an answer
// registers its route on the loopback server, calls show() with a link to it, taps the download
// and pumps until the preview or the toast appears. show() varies only the link and the text, so
// the title, date and attachment name checked below come from its fixed values.
class DocumentDetailsTest : public CommunicationsTest {
protected:
    void TearDown() override {
        // The zone is static state, so an override left by one test would shift the dates of the
        // next; it is cleared whether or not the test set one.
        fnd::TimeZone::setCurrent(std::nullopt);
        screen.reset();
        CommunicationsTest::TearDown();
    }
    void show(const std::string& link, std::optional<std::string> text = std::nullopt) {
        Document document;
        document.leagueId = 12;
        document.title = "Regolamento";
        document.text = std::move(text);
        document.attachmentName = "Regole.pdf";
        // Half an hour before midnight, so a zone ahead of UTC moves the date to the next day.
        document.date = "2023-05-01T23:30:00.0000";
        document.format = DocumentFormat::pdf;
        document.link = link;
        screen = std::make_shared<DocumentDetailsController>(document);
        navigation->pushViewController(screen, false);
        settle();
    }
    std::shared_ptr<ui::DocumentPreviewController> preview() const {
        auto shown = navigation->presentedViewController();
        // The cast gives null both when nothing is presented and when something other than a
        // preview is.
        return std::dynamic_pointer_cast<ui::DocumentPreviewController>(shown);
    }
    std::shared_ptr<DocumentDetailsController> screen;
};

TEST_F(DocumentDetailsTest, TheScreenShowsTheDocumentAndItsAttachmentAsALink) {
    fnd::TimeZone::setCurrent(fnd::TimeZone::named("Europe/Athens"));
    show("http://h/x.pdf", "\n<p>Le <b>regole</b></p>\n");
    EXPECT_EQ(driver().text("DocumentDetails.title"), "Regolamento");
    // 23:30 UTC on 1 May is 02:30 on 2 May in Athens, three hours ahead in summer; without the
    // zone the screen would show 01/05/2023.
    EXPECT_EQ(driver().text("DocumentDetails.date"), "02/05/2023");
    auto file = screen->fileName.lock();
    ASSERT_TRUE(file->attributedText());
    EXPECT_EQ(file->attributedText()->string, "Regole.pdf");
    auto look = file->attributedText()->attributesAt(0);
    ASSERT_TRUE(look);
    EXPECT_TRUE(look->underline);
    EXPECT_EQ(look->foregroundColor, ui::Color(72 / 255.0, 137 / 255.0, 200 / 255.0));
    // The markup and the newlines around the paragraph are gone, and only its words are left.
    EXPECT_EQ(screen->descriptionTextView.lock()->text(), "Le regole");
}

TEST_F(DocumentDetailsTest, TheAttachmentDownloadsAndOpensInThePreviewUnderItsSafeName) {
    server.route("/files/doc",
                 Route(200, {{"Content-Disposition", R"(attachment; filename="../x.pdf")"}}, "PDFDATA", "application/pdf"));
    show(server.url("/files/doc"));
    ASSERT_TRUE(driver().tap("DocumentDetails.download"));
    EXPECT_GT(overlayCount(), 0) << "the overlay shows while the file comes";
    ASSERT_TRUE(pumpUntil([&] { return preview() != nullptr; }));
    settle();
    EXPECT_EQ(overlayCount(), 0);
    // The header suggests ../x.pdf; only its last component is used, so the file lands in the
    // temporary folder and not in its parent.
    EXPECT_EQ(preview()->fileURL(), fnd::FileManager::defaultManager().temporaryDirectory() / "x.pdf");
    EXPECT_EQ(preview()->typeIdentifier, "com.adobe.pdf");
    EXPECT_EQ(preview()->name, "x.pdf");
}

TEST_F(DocumentDetailsTest, AnErrorPageToastsAndPreviewsNothing) {
    server.route("/files/Regole.pdf", Route(404, {}, "<html>Not found</html>", "text/html"));
    show(server.url("/files/Regole.pdf"));
    ASSERT_TRUE(driver().tap("DocumentDetails.download"));
    ASSERT_TRUE(pumpUntil([&] { return !toastText().empty(); }));
    settle();
    EXPECT_EQ(toastText(), "general.error");
    EXPECT_FALSE(preview());
    EXPECT_EQ(overlayCount(), 0);
}

TEST_F(DocumentDetailsTest, AnUnusableLinkToastsWithoutARequest) {
    show("");
    ASSERT_TRUE(driver().tap("DocumentDetails.download"));
    settle();
    EXPECT_EQ(toastText(), "invalid_url");
    // The empty link gives no address, so the refusal comes before the network is touched.
    EXPECT_EQ(server.requestCount(), 0u);
}

} // namespace
} // namespace drovo::test
