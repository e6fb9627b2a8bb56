// The documents list as a person uses it: placeholders, pages one after the
// other, the icon per format, the row menu, and deletions that reload without
// ever showing a document twice.
#include <gtest/gtest.h>

#include "CommunicationsTestSupport.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/Communications/Documents/DocumentDetailsController.hpp"
#include "Core/Scenes/Communications/Documents/DocumentRecords.hpp"
#include "Core/Scenes/Communications/Documents/DocumentsListController.hpp"
#include "Core/Scenes/Communications/Notices/CommunicationRecords.hpp"
#include "Core/ViewControllers/Base/LoadingCell.hpp"
#include "Core/ViewControllers/BottomMenu/LegacyBottomMenuController.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/RefreshControl.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo::test {
namespace {

// Drives DocumentsListController through its widgets against a test server whose routes each test
// sets itself. A page is JSON holding rows and a last_data cursor; the list sends that cursor back
// as the data query for the next page, and a page that carries communicationsFirstCursor ends the
// paging. Routes have to be in place before show(), because pushing the screen starts the load.
// Tests then pump until the documents arrive, act through the row menu, and read the recorded
// requests to check paging and deletions.
constexpr const char* kDocumentsPath = "/v1_legaDocumenti/lista";
constexpr const char* kDocumentsDelete = "/v1_legaDocumenti/elimina";

// The name goes in twice, as the attachment name and as the end of the link. Values are pasted in
// unescaped, so a quote or a backslash in an argument would break the JSON.
std::string documentRowJson(const std::string& title, const std::string& format, const std::string& name) {
    return R"({"id_lega":12,"titolo":")" + title + R"(","nome_allegato":")" + name +
           R"(","data":"2024-03-01T10:00:00.0000","formato":")" + format +
           R"(","id_utente":3,"visibile":true,"link":"http://x/)" + name + "\"}";
}

// The comma goes before each row but the first: two rows give [a,b], none gives []. The last
// argument becomes the cursor the list asks with next.
std::string documentsPageJson(const std::vector<std::string>& docs, const std::string& last) {
    std::string out = R"({"success":true,"update":true,"data":{"docs":[)";
    for (std::size_t i = 0; i < docs.size(); ++i) out += (i ? "," : "") + docs[i];
    return out + R"(],"last_data":")" + last + R"("}})";
}

class DocumentsListTest : public CommunicationsTest {
protected:
    // The fixture lets go of the screen before the base teardown runs, undoing things in the
    // reverse order of set-up.
    void TearDown() override {
        list.reset();
        CommunicationsTest::TearDown();
    }
    // Chains two pages: the request with data=1970010100000000 answers with cursor 20240210, and
    // the request with that cursor ends the chain. The delays are in seconds; a slow first page
    // keeps the placeholders up, a slow second one leaves time to act while it is under way.
    void routeTwoPages(double firstDelay, double secondDelay) {
        Route first(200, {}, documentsPageJson({documentRowJson("Regolamento", "docx", "R.docx")}, "20240210"),
                    "application/json");
        first.delaySeconds = firstDelay;
        server.route(std::string(kDocumentsPath) + "?data=1970010100000000", first);
        Route second(200, {}, documentsPageJson({documentRowJson("Calendario", "xlsx", "C.xlsx")}, communicationsFirstCursor),
                     "application/json");
        second.delaySeconds = secondDelay;
        server.route(std::string(kDocumentsPath) + "?data=20240210", second);
    }
    void show() {
        list = std::make_shared<DocumentsListController>();
        navigation->pushViewController(list, false);
        settle();
    }
    std::shared_ptr<ui::TableView> table() const { return driver().find<ui::TableView>("Documents.table"); }
    // Null when the row holds something other than a document, such as a LoadingCell, so callers
    // wait for the documents first.
    std::shared_ptr<DocumentCell> cellAt(int row) const {
        return std::dynamic_pointer_cast<DocumentCell>(table()->cellForRow({0, row}));
    }
    // Reads the controller's documents, not the cells, so a duplicate shows wherever its row lies.
    // A document without a title counts as an empty string.
    std::vector<std::string> shownTitles() const {
        std::vector<std::string> titles;
        for (const auto& document : list->documents()) titles.push_back(document.title.value_or(""));
        return titles;
    }
    // Leaves the menu open, so that chooseMenuRow() can follow. When no menu of this kind was
    // presented the result is empty, and the caller's comparison fails instead of a null being
    // followed.
    std::vector<std::string> openMenu(int row) {
        cellAt(row)->menuButtonPressed();
        settle(0.5);
        auto menu = std::dynamic_pointer_cast<LegacyBottomMenuController>(navigation->presentedViewController());
        std::vector<std::string> identifiers;
        if (menu)
            for (const auto& item : menu->dataModel) identifiers.push_back(item->bottomMenuItemIdentifier());
        return identifiers;
    }
    // Needs openMenu() first. The row counts in the order openMenu() returned: with view and
    // delete, row 1 deletes.
    void chooseMenuRow(int row) {
        ASSERT_TRUE(driver().find<ui::TableView>("BottomMenu.table")->tapRow({0, row}));
        settle(0.5);
    }
    std::shared_ptr<DocumentsListController> list;
};

TEST_F(DocumentsListTest, FifteenPlaceholdersThenEveryPageWithTheIconOfItsFormat) {
    // The 0.3 s delay keeps the first page away long enough for the placeholder rows to be
    // counted.
    routeTwoPages(0.3, 0);
    show();
    EXPECT_EQ(table()->numberOfRows(0), 15);
    EXPECT_TRUE(std::dynamic_pointer_cast<LoadingCell>(table()->cellForRow({0, 0})));
    ASSERT_TRUE(pumpUntil([&] { return list->documents().size() == 2; }));
    settle();
    EXPECT_EQ(shownTitles(), (std::vector<std::string>{"Regolamento", "Calendario"}));
    auto sent = requestsTo(kDocumentsPath);
    // Exactly two requests: the second carries the first page's cursor, and the cursor of the
    // second page asks for no third.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].query, "data=20240210");
    // The docx format shows the picture named doc, so the icon comes from a mapping and not from
    // the format's own text.
    EXPECT_EQ(cellAt(0)->formatImageView.lock()->image, ui::Image::named("doc"));
    EXPECT_EQ(cellAt(0)->titleLabel.lock()->text(), "Regolamento");
    EXPECT_EQ(openMenu(0), (std::vector<std::string>{"view"})) << "a member only views";
    chooseMenuRow(0);
    auto detail = std::dynamic_pointer_cast<DocumentDetailsController>(top());
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->document().attachmentName, "R.docx");
}

// Back from a new document the list loads again: its rows are laid out at
// the list's width, each as tall as its texts, none over the next.
TEST_F(DocumentsListTest, AfterANewDocumentTheRowsLieAtTheListsWidthOneUnderTheOther) {
    // The middle title is far longer than its neighbours, which puts rows of unequal height to the
    // test.
    server.route(std::string(kDocumentsPath) + "?data=1970010100000000",
                 Route(200, {},
                       documentsPageJson({documentRowJson("Regolamento", "pdf", "R.pdf"),
                                          documentRowJson("Tabellone della coppa di primavera e delle finali", "pdf", "T.pdf"),
                                          documentRowJson("Calendario", "pdf", "C.pdf")},
                                         communicationsFirstCursor),
                       "application/json"));
    show();
    ASSERT_TRUE(pumpUntil([&] { return list->documents().size() == 3; }));
    // Another screen covers the list, so the reload that documentCreated() starts runs while the
    // list is not on top.
    navigation->pushViewController(std::make_shared<ui::ViewController>(), false);
    settle();
    list->documentCreated();
    ASSERT_TRUE(pumpUntil([&] { return list->documents().size() == 3 && !table()->isHidden(); }));
    settle(1);
    // Holds the lower edge of the row before. Each row has to begin at or below it, which rules
    // out overlaps but allows gaps.
    double bottom = 0;
    for (int row = 0; row < 3; ++row) {
        auto cell = cellAt(row);
        ASSERT_TRUE(cell) << row;
        const auto content = cell->contentView()->bounds();
        EXPECT_EQ(content.width(), table()->bounds().width()) << row;
        auto menu = cell->menuButton.lock();
        // A margin of 16 has to remain at the end: in a row 390 wide the menu button ends at 374.
        EXPECT_DOUBLE_EQ(menu->frame().maxX(), content.width() - 16) << "the menu at the row's end, row " << row;
        EXPECT_LE(cell->dateLabel.lock()->frame().maxY(), content.height()) << "the day inside its row, row " << row;
        EXPECT_GE(cell->frame().minY(), bottom) << row;
        bottom = cell->frame().maxY();
    }
}

TEST_F(DocumentsListTest, ALeagueWithoutDocumentsShowsTheEmptyLabel) {
    // The route names no query, so it answers the list's request whatever cursor that carries.
    server.route(kDocumentsPath, Route(200, {}, documentsPageJson({}, communicationsFirstCursor), "application/json"));
    show();
    waitForRequests(1);
    EXPECT_TRUE(table()->isHidden());
    EXPECT_FALSE(driver().find("Documents.empty")->isHidden());
}

TEST_F(DocumentsListTest, AFailedFirstPageEndsThePlaceholdersAndAPullLoadsAgain) {
    server.route(kDocumentsPath, Route(500, {}, "<html>errore</html>", "text/html"));
    show();
    ASSERT_TRUE(pumpUntil([&] { return !driver().find("Documents.empty")->isHidden(); }, 5));
    EXPECT_EQ(driver().text("Documents.empty"), localizedString("general.error"));
    EXPECT_EQ(table()->numberOfRows(0), 0) << "no placeholder keeps loading";
    // Unlike a league without documents, a failure keeps the table visible, empty as it is; the
    // pull below is the way to try again.
    EXPECT_FALSE(table()->isHidden());

    server.route(kDocumentsPath,
                 Route(200, {}, documentsPageJson({documentRowJson("Regolamento", "docx", "R.docx")}, communicationsFirstCursor),
                       "application/json"));
    ASSERT_TRUE(list->refreshControl.lock()->pull());
    ASSERT_TRUE(pumpUntil([&] { return list->documents().size() == 1; }));
    settle();
    EXPECT_TRUE(std::dynamic_pointer_cast<DocumentCell>(table()->cellForRow({0, 0})));
    EXPECT_TRUE(driver().find("Documents.empty")->isHidden());
    // The label is hidden by now, but its text has to be back to the usual one, or a later empty
    // list would still speak of an error.
    EXPECT_EQ(driver().text("Documents.empty"), localizedString("no_documents"));
}

TEST_F(DocumentsListTest, DeletingDuringAPageLoadLeavesEachDocumentOnce) {
    setAdmin(true);
    // The second page comes 0.5 s late, so the deletion below falls between the two pages of the
    // first load.
    routeTwoPages(0, 0.5);
    server.route(kDocumentsDelete, Route(200, {}, communicationsFlagJson(true), "application/json"));
    show();
    ASSERT_TRUE(pumpUntil([&] { return list->documents().size() == 1; }));
    settle();
    EXPECT_EQ(openMenu(0), (std::vector<std::string>{"view", "delete"}));
    chooseMenuRow(1); // the first load's second page is still on its way
    // The list reloads at once and again after the confirmation.
    ASSERT_TRUE(
        pumpUntil([&] { return toastText() == "document_deleted" && list->documents().size() == 2 && !list->isDeleting(); }));
    // The first load sends two requests. The reload at the tap sends at least one before the
    // confirmation may cut it short, and the final reload sends two: 2 + 1 + 2 = 5.
    EXPECT_GE(requestsTo(kDocumentsPath).size(), 5u);
    // The condition is never met, so this simply lets 0.7 s pass, longer than the 0.5 s delay; a
    // page of an abandoned load would arrive now and show as a duplicate.
    pumpUntil([] { return false; }, 0.7);
    settle();
    // The routes go on listing the deleted document, so both titles are expected; what counts is
    // that each appears once.
    EXPECT_EQ(shownTitles(), (std::vector<std::string>{"Regolamento", "Calendario"}));
    auto deletions = requestsTo(kDocumentsDelete);
    ASSERT_EQ(deletions.size(), 1u);
    EXPECT_NE(deletions[0].query.find("formato=docx"), std::string::npos);
    EXPECT_NE(deletions[0].query.find("nome_allegato=R.docx"), std::string::npos);
    EXPECT_EQ(toastText(), "document_deleted");
}

TEST_F(DocumentsListTest, AnUnconfirmedDeletionToastsAndDoesNotReloadAgain) {
    setAdmin(true);
    server.route(kDocumentsPath,
                 Route(200, {}, documentsPageJson({documentRowJson("Regolamento", "pdf", "R.pdf")}, communicationsFirstCursor),
                       "application/json"));
    // The request itself succeeds with 200; it is the false flag in the body that leaves the
    // deletion unconfirmed.
    server.route(kDocumentsDelete, Route(200, {}, communicationsFlagJson(false), "application/json"));
    show();
    ASSERT_TRUE(pumpUntil([&] { return list->documents().size() == 1; }));
    settle();
    openMenu(0);
    chooseMenuRow(1);
    // One document is listed before the deletion as well, so the count alone proves nothing; the
    // end of the deletion and a toast are awaited too.
    ASSERT_TRUE(pumpUntil([&] { return !list->isDeleting() && !toastText().empty() && list->documents().size() == 1; }));
    pumpUntil([] { return false; }, 0.3);
    settle();
    EXPECT_EQ(toastText(), "general.error");
    // One request from the first load and one from the tap. A reload after a confirmation would
    // make three, and the 0.3 s above gives it time to appear.
    EXPECT_EQ(requestsTo(kDocumentsPath).size(), 2u) << "only the reload of the tap itself";
}

} // namespace
} // namespace drovo::test
