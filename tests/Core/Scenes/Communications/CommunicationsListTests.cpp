// The notice board as a person uses it: the pages load one after the other,
// rows show their author badge, the row menu views or (for administrators)
// deletes, a reload never shows a row twice, and the detail screen.
#include <gtest/gtest.h>

#include "CommunicationsTestSupport.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/Communications/Notices/CommunicationDetailsController.hpp"
#include "Core/Scenes/Communications/Notices/CommunicationNewController.hpp"
#include "Core/Scenes/Communications/Notices/CommunicationRecords.hpp"
#include "Core/Scenes/Communications/Notices/CommunicationsListController.hpp"
#include "Core/ViewControllers/Base/LoadingCell.hpp"
#include "Core/ViewControllers/BottomMenu/LegacyBottomMenuController.hpp"
#include "Platform/Foundation/TimeZone.hpp"
#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/NavigationItem.hpp"
#include "Platform/UI/RefreshControl.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/TextView.hpp"

namespace drovo::test {
namespace {

// These dates also identify the rows: a deletion sends the row's date, so the two must differ. The
// first lies late enough in the UTC day to fall on the next one further east.
const std::string kFirstDate = "2024-03-01T23:30:00.0000";
const std::string kSecondDate = "2024-02-10T08:00:00.0000";

class CommunicationsListTest : public CommunicationsTest {
protected:
    void TearDown() override {
        // One test switches to another zone, and a failed ASSERT would leave it before any reset
        // of its own, so the shared zone is restored here.
        fnd::TimeZone::setCurrent(std::nullopt);
        list.reset();
        CommunicationsTest::TearDown();
    }
    // Two pages: "Uno" by the support team, then "Due" by an administrator.
    void routeTwoPages(double secondPageDelay = 0, double firstPageDelay = 0) {
        // The cursor in this reply, "20240210", is the data value of the second route, which is
        // how the list gets from one page to the next. The second page answers with
        // communicationsFirstCursor, and that ends the chain. The query is part of each route, so
        // a wrong cursor finds neither page.
        Route first(200, {}, communicationsPageJson({communicationJson("Uno", kFirstDate, 2)}, "20240210"), "application/json");
        first.delaySeconds = firstPageDelay;
        server.route(std::string(listPath) + firstQuery, first);
        Route second(200, {}, communicationsPageJson({communicationJson("Due", kSecondDate, 1)}, communicationsFirstCursor),
                     "application/json");
        second.delaySeconds = secondPageDelay;
        server.route(std::string(listPath) + "?data=20240210&visibile=true", second);
    }
    void show() {
        list = std::make_shared<CommunicationsListController>();
        navigation->pushViewController(list, false);
        settle();
    }
    // Waits on the model and then settles, so that the table has caught up before a test reads its
    // cells. On failure the message gives the number of rows actually loaded.
    void waitForRows(std::size_t count) {
        ASSERT_TRUE(pumpUntil([&] { return list->communications().size() == count; })) << list->communications().size();
        settle();
    }
    std::shared_ptr<ui::TableView> table() const { return driver().find<ui::TableView>("Communications.table"); }
    // Reads only the cells on screen and skips those that are not a CommunicationCell, such as the
    // loading placeholders. A long list would therefore come back incomplete.
    std::vector<std::string> shownTitles() const {
        std::vector<std::string> titles;
        for (const auto& cell : table()->visibleCells())
            if (auto row = std::dynamic_pointer_cast<CommunicationCell>(cell))
                titles.push_back(row->titleLabel.lock()->text().value_or(""));
        return titles;
    }
    // Null while the row is still a placeholder, so tests wait for their rows before they use the
    // result.
    std::shared_ptr<CommunicationCell> cellAt(int row) const {
        return std::dynamic_pointer_cast<CommunicationCell>(table()->cellForRow({0, row}));
    }
    // Opens the row's menu; the menu's entries in order.
    std::vector<std::string> openMenu(int row) {
        // Calls the button's handler directly rather than tapping. An empty result means that no
        // bottom menu was presented.
        cellAt(row)->menuButtonPressed();
        settle(0.5);
        auto menu = std::dynamic_pointer_cast<LegacyBottomMenuController>(navigation->presentedViewController());
        if (!menu) return {};
        std::vector<std::string> identifiers;
        for (const auto& item : menu->dataModel) identifiers.push_back(item->bottomMenuItemIdentifier());
        return identifiers;
    }
    void chooseMenuRow(int row) {
        // Needs openMenu first, since the menu's table is dereferenced unchecked. Row 0 is "view";
        // row 1 is "delete" and exists only for administrators.
        ASSERT_TRUE(driver().find<ui::TableView>("BottomMenu.table")->tapRow({0, row}));
        settle(0.5);
    }

    std::shared_ptr<CommunicationsListController> list;
};

TEST_F(CommunicationsListTest, PlaceholdersShowUntilThePagesArriveOneAfterTheOther) {
    // The first argument delays the second page and the second argument the first one. The 0.3
    // seconds here hold back the first reply so that the placeholders can be examined.
    routeTwoPages(0, 0.3);
    show();
    ASSERT_TRUE(table());
    EXPECT_EQ(table()->numberOfRows(0), 10);
    EXPECT_TRUE(std::dynamic_pointer_cast<LoadingCell>(table()->cellForRow({0, 0})));
    table()->tapRow({0, 0});
    settle();
    EXPECT_EQ(top(), list) << "a placeholder opens nothing";

    // Nothing scrolls or pulls in between: the list asks for the second page by itself once the
    // first has arrived.
    waitForRows(2);
    EXPECT_EQ(shownTitles(), (std::vector<std::string>{"Uno", "Due"}));
    auto sent = requestsTo(listPath);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].query, "data=1970010100000000&visibile=true");
    EXPECT_EQ(sent[1].query, "data=20240210&visibile=true");
    EXPECT_TRUE(driver().find("Communications.empty")->isHidden());
    EXPECT_FALSE(table()->isHidden());

    auto first = cellAt(0);
    EXPECT_EQ(first->authorLabel.lock()->text(), "support");
    EXPECT_EQ(first->authorContainer.lock()->backgroundColor(), ui::Color(225 / 255.0, 88 / 255.0, 77 / 255.0));
    EXPECT_EQ(list->navigationItem().rightBarButtonItems.size(), 0u) << "a member has no create button";
}

TEST_F(CommunicationsListTest, ALeagueWithoutCommunicationsShowsTheEmptyLabel) {
    server.route(listPath, Route(200, {}, communicationsPageJson({}, communicationsFirstCursor), "application/json"));
    show();
    waitForRequests(1);
    EXPECT_TRUE(table()->isHidden());
    EXPECT_FALSE(driver().find("Communications.empty")->isHidden());
    // The reply's cursor is the very one the request was made with; following it would ask for the
    // same page for ever, so it has to count as the end.
    EXPECT_EQ(requestsTo(listPath).size(), 1u);
}

TEST_F(CommunicationsListTest, AFailedPageToastsAndKeepsTheRowsAlreadyShown) {
    server.route(std::string(listPath) + firstQuery,
                 Route(200, {}, communicationsPageJson({communicationJson("Uno", kFirstDate)}, "20240210"), "application/json"));
    // The second page's only record has author kind 4, which does not decode, so the request
    // succeeds but the page fails. That must cost neither the row already shown nor go by without
    // a toast.
    server.route(std::string(listPath) + "?data=20240210&visibile=true",
                 Route(200, {}, communicationsPageJson({communicationJson("Rotto", kSecondDate, 4)}, communicationsFirstCursor),
                       "application/json"));
    show();
    waitForRequests(2);
    ASSERT_TRUE(pumpUntil([&] { return !toastText().empty(); }));
    EXPECT_EQ(shownTitles(), (std::vector<std::string>{"Uno"})) << "the undecodable page adds nothing";
}

TEST_F(CommunicationsListTest, AFailedFirstPageEndsThePlaceholdersAndAPullLoadsAgain) {
    // Two ways to fail: a server error with an HTML body, and a 200 whose JSON breaks off halfway.
    // Both must leave the screen in the same state.
    for (const auto& reply : {Route(500, {}, "<html>errore</html>", "text/html"),
                              Route(200, {}, R"({"success":true,"data":{"coms":[{"tit)", "application/json")}) {
        server.route(listPath, reply);
        // The second pass starts afresh: the previous screen leaves the stack and its toast is
        // hidden, so the toast checked below belongs to this pass.
        if (list) navigation->popToRootViewController(false);
        list.reset();
        ToastView::hideBanner(false);
        show();
        ASSERT_TRUE(pumpUntil([&] { return !driver().find("Communications.empty")->isHidden(); }, 5));
        // The label of the empty list also carries the error. The difference lies in the table,
        // which is hidden for an empty league but stays visible here because the pull needs it.
        EXPECT_EQ(driver().text("Communications.empty"), localizedString("general.error"));
        EXPECT_EQ(table()->numberOfRows(0), 0) << "no placeholder keeps loading";
        EXPECT_FALSE(table()->isHidden()) << "the list stays, to be pulled";
        EXPECT_FALSE(toastText().empty());

        server.route(listPath,
                     Route(200, {}, communicationsPageJson({communicationJson("Uno", kFirstDate)}, communicationsFirstCursor),
                           "application/json"));
        // The route now answers with a good page, so the pull has to clear the error label, bring
        // the row and stop its own spinner.
        ASSERT_TRUE(list->refreshControl.lock()->pull());
        waitForRows(1);
        EXPECT_EQ(shownTitles(), (std::vector<std::string>{"Uno"}));
        EXPECT_TRUE(driver().find("Communications.empty")->isHidden());
        EXPECT_FALSE(list->refreshControl.lock()->isRefreshing());
    }
}

TEST_F(CommunicationsListTest, AMemberCanOnlyViewAndTheDetailShowsTheWholeCommunication) {
    fnd::TimeZone::setCurrent(fnd::TimeZone::named("Europe/Athens"));
    server.route(listPath,
                 Route(200, {},
                       communicationsPageJson(
                           {communicationJson("Uno", kFirstDate, 3, R"("autore":"Mario","testo":"  <b>Ciao</b> a tutti\n")")},
                           communicationsFirstCursor),
                       "application/json"));
    show();
    waitForRows(1);
    EXPECT_EQ(cellAt(0)->dateLabel.lock()->text(), "02/03/2024") << "23:30 UTC is the next day two hours east";
    // setAdmin is not called in this test, so the menu offers nothing but "view".
    EXPECT_EQ(openMenu(0), (std::vector<std::string>{"view"}));
    chooseMenuRow(0);
    auto detail = std::dynamic_pointer_cast<CommunicationDetailsController>(top());
    ASSERT_TRUE(detail);
    EXPECT_EQ(driver().text("CommunicationDetails.title"), "Uno");
    EXPECT_EQ(driver().text("CommunicationDetails.date"), "02/03/2024");
    EXPECT_EQ(driver().text("CommunicationDetails.by"), "by Mario");
    EXPECT_EQ(driver().text("CommunicationDetails.author"), "staff");
    EXPECT_EQ(detail->authorContainer.lock()->backgroundColor(), ui::Color(36 / 255.0, 119 / 255.0, 174 / 255.0));
    auto body = detail->textView.lock();
    ASSERT_TRUE(body->attributedText());
    // The text is markup: the tags are gone, and so are the two leading spaces and the final
    // newline. What <b> meant survives as a bold font, checked at index 0 because "Ciao" opens the
    // text.
    EXPECT_EQ(body->text(), "Ciao a tutti");
    ASSERT_TRUE(body->attributedText()->attributesAt(0));
    EXPECT_TRUE(body->attributedText()->attributesAt(0)->font &&
                body->attributedText()->attributesAt(0)->font->weight() == ui::FontWeight::bold);
    detail->adsBannerViewWithHeightDidChangeTo(50);
    // The banner's height goes into the bottom inset only; the left inset stays at -5.
    EXPECT_EQ(body->contentInset, (ui::EdgeInsets{0, -5, 50, 0}));
}

// The controller is given the record itself and needs no list or request. Title, text and author
// are left unset, and the date cannot be parsed, so each must fall back to empty text; only the
// "by " prefix remains of the author line.
TEST_F(CommunicationsListTest, ADetailWithoutAuthorOrTitleLeavesThemEmpty) {
    Communication bare;
    bare.date = "2024-03-01T23:30:00";
    bare.authorType = CommunicationAuthor::support;
    auto detail = std::make_shared<CommunicationDetailsController>(bare);
    navigation->pushViewController(detail, false);
    settle();
    EXPECT_EQ(driver().text("CommunicationDetails.by"), "by ");
    EXPECT_EQ(driver().text("CommunicationDetails.title"), "");
    EXPECT_EQ(driver().text("CommunicationDetails.date"), "") << "a date without its fraction does not match";
    EXPECT_EQ(detail->textView.lock()->text(), "");
    EXPECT_EQ(driver().text("CommunicationDetails.author"), "support");
}

TEST_F(CommunicationsListTest, AnAdministratorDeletesAtOnceAndTheListReloadsFromTheFirstPage) {
    // Other tests set the first flag; here only the second is set, and it must be enough for both
    // the create button and the "delete" entry.
    setAdmin(false, true);
    routeTwoPages();
    server.route("/v1_legaComunicazioni/elimina", Route(200, {}, communicationsFlagJson(true), "application/json"));
    show();
    waitForRows(2);
    EXPECT_EQ(list->navigationItem().rightBarButtonItems.size(), 1u) << "the create button";
    EXPECT_EQ(openMenu(1), (std::vector<std::string>{"view", "delete"}));
    chooseMenuRow(1);
    // Two requests come from the first load and two from the reload, making four. The row count
    // alone would prove nothing, since two rows were already there before the deletion.
    ASSERT_TRUE(pumpUntil([&] { return requestsTo(listPath).size() == 4 && list->communications().size() == 2; }));
    settle();
    auto deletions = requestsTo("/v1_legaComunicazioni/elimina");
    ASSERT_EQ(deletions.size(), 1u);
    EXPECT_EQ(deletions[0].method, "DELETE");
    EXPECT_NE(deletions[0].query.find("data=2024-02-10T08%3A00%3A00.0000"), std::string::npos) << deletions[0].query;
    EXPECT_EQ(requestsTo(listPath)[2].query, "data=1970010100000000&visibile=true");
    // The routes still serve the deleted "Due", so its return shows that the rows come from the
    // server's new reply and not from a local removal.
    EXPECT_EQ(shownTitles(), (std::vector<std::string>{"Uno", "Due"}));
    EXPECT_EQ(toastText(), "communication_deleted");
}

TEST_F(CommunicationsListTest, AnUnconfirmedOrFailedDeletionKeepsTheList) {
    setAdmin(true);
    server.route(listPath,
                 Route(200, {}, communicationsPageJson({communicationJson("Uno", kFirstDate)}, communicationsFirstCursor),
                       "application/json"));
    struct Case {
        Route reply;
        std::string toast;
    };
    for (const Case& c :
         {Case{Route(200, {}, communicationsFlagJson(false), "application/json"), "general.error"},
          Case{Route(200, {}, R"({"success":false,"update":true,"error_msgs":[{"code":"E1","msg":"No"}]})", "application/json"),
               ""}}) {
        server.route("/v1_legaComunicazioni/elimina", c.reply);
        // Only the first pass opens the screen. The second goes on with the same list, which works
        // because a refused deletion must have left it unchanged.
        if (!list) {
            show();
            waitForRows(1);
        }
        ToastView::hideBanner(false);
        const auto before = requestsTo(listPath).size();
        openMenu(0);
        chooseMenuRow(1);
        // The toast alone is not enough: the deletion must also have ended, or the next pass would
        // start while this one is still running.
        ASSERT_TRUE(pumpUntil([&] { return !toastText().empty() && !list->isDeleting(); }));
        // An empty toast in a case means that its wording is not fixed; it must still be shown and
        // must not be the success text.
        if (!c.toast.empty()) {
            EXPECT_EQ(toastText(), c.toast);
        }
        EXPECT_NE(toastText(), "communication_deleted");
        EXPECT_EQ(requestsTo(listPath).size(), before) << "no reload";
        EXPECT_EQ(shownTitles(), (std::vector<std::string>{"Uno"}));
    }
}

TEST_F(CommunicationsListTest, DeletingWhileAPageLoadsLeavesEachCommunicationOnce) {
    setAdmin(true);
    // Every second page takes 0.5 seconds, which leaves time to delete "Uno" while the first load
    // is half done. The reload then asks for both pages again, and the old load's late "Due" must
    // be dropped, or it would stand in the list twice.
    routeTwoPages(0.5);
    server.route("/v1_legaComunicazioni/elimina", Route(200, {}, communicationsFlagJson(true), "application/json"));
    show();
    waitForRows(1);
    openMenu(0);
    chooseMenuRow(1); // while the second page of the first load is still on its way
    ASSERT_TRUE(pumpUntil([&] { return requestsTo(listPath).size() == 4 && list->communications().size() == 2; }));
    // The first load's second page arrives too; it belongs to an older load.
    pumpUntil([] { return false; }, 0.7);
    settle();
    // The pump above has a condition that is never true, so it runs its full 0.7 seconds, longer
    // than the 0.5 second delay; by now the late page has had its chance to do harm.
    EXPECT_EQ(shownTitles(), (std::vector<std::string>{"Uno", "Due"}));
    // The model is counted as well, because shownTitles sees only the rows on screen.
    EXPECT_EQ(list->communications().size(), 2u);
}

TEST_F(CommunicationsListTest, TheBannerHeightBecomesTheTablesBottomInset) {
    server.route(listPath, Route(200, {}, communicationsPageJson({}, communicationsFirstCursor), "application/json"));
    show();
    // Called directly with a height, so no real banner is needed. The table is hidden for this
    // empty league and must take the inset all the same.
    list->adsBannerViewWithHeightDidChangeTo(50);
    EXPECT_EQ(table()->contentInset.bottom, 50);
}

} // namespace
} // namespace drovo::test
