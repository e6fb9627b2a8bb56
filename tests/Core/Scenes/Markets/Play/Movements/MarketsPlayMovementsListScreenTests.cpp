// The movements list screen in a window, driven as a person does: it loads
// page one whenever it appears, shows the rows (box colours, credits, the
// delete button), pages at the bottom, searches from the search bar after
// the typing pauses, titles the search sections, opens a tapped team and an
// operation only where the kind has a detail, confirms a delete with its
// popup and toast, and hides the navigation bar on a phone.
#include <gtest/gtest.h>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/MarketsKitResources.hpp"
#include "Core/Scenes/Markets/MarketsTestSupport.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayPurchaseCells.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementCells.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementsListController.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementsListViewModel.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementsTestSupport.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayBadgeViews.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayItem.hpp"
#include "Core/Shell/ShellResources.hpp"
#include "Core/View/Components/Feedback/ActivityIndicatorView.hpp"
#include "Core/View/Components/Feedback/ToastView.hpp"
#include "Core/View/Components/Labels/LabelLarge.hpp"
#include "Core/View/Components/Labels/LabelMedium.hpp"
#include "Core/View/Components/Labels/LabelSmall.hpp"
#include "Core/View/Components/Labels/TitleMedium.hpp"
#include "Core/View/Components/Popups/PopupViewModel.hpp"
#include "Core/ViewControllers/UIKitResources.hpp"
#include "Platform/UI/ActivityIndicatorView.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LookCheck.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/SearchBar.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/Window.hpp"
#include "support/ui/UIDriver.hpp"

namespace drovo::test {
namespace {

// The tests run the real controller, view model and stored data, and replace only the paged
// repository, which answers with what a test sets and counts the requests, and the router, which
// records what would have been opened.
class MarketsPlayMovementsListScreen : public MarketsStoreTest {
protected:
    void SetUp() override {
        MarketsStoreTest::SetUp();
        registerUIKitResources();
        registerShellResources();
        registerMarketsKitResources();
        registerMarketsPlayResources();
        // The ids matter later: the records of the tests point at teams 7 and 8 and at players 1
        // and 2. Team 7 is the user's, and its name is the one the searches for "Din" find.
        storeTeam(7, "Dinamo Velari", "A", {"Mario"});
        storeTeam(8, "Astori", "A", {"Luca"});
        storePlayer(1, "Rossi", "A", 20, "", 0, 21);
        storePlayer(2, "Verdi", "D", 10);
        logIn(7, 0); // the user's team 7, main administrator
        window = std::make_shared<ui::Window>();
        window->makeKeyAndVisible();
    }
    void TearDown() override {
        // A test that stops before show() has no navigation controller, hence the check.
        if (navigation) navigation->popToRootViewController(false);
        window->setRootViewController(nullptr);
        navigation.reset();
        screen.reset();
        window.reset();
        // Runs what the released screen had still queued before the base fixture takes its store
        // down.
        settle();
        MarketsStoreTest::TearDown();
    }
    // Runs the queued work, moves the test clock on and runs what became due. The default half
    // second is longer than the 200 ms search pause and as long as the paging limit, so one call
    // gets past both.
    static void settle(double seconds = 0.5) {
        dispatch::TestMode::runUntilIdle();
        dispatch::TestMode::advance(seconds);
        dispatch::TestMode::runUntilIdle();
        // Then the layout pass the display would run: tests read the frames it gives.
        for (const auto& shown : std::vector(ui::Application::shared().windows())) shown->layoutIfNeeded();
    }

    // It can be called twice in a test: model, screen and navigation are new each time, while the
    // repository and the router are the same, so their counters and records carry on.
    void show(MarketsType kind = MarketsType::sealedBid, ListType list = ListType::movements) {
        auto item = std::make_shared<MarketsPlayItem>();
        item->id = "mk/1";
        item->division = "A";
        item->type = kind;
        // An hour from now, so the market has not ended while the test runs.
        item->endDate = fnd::Date::now().addingTimeInterval(3600);
        auto league = std::make_shared<DefaultMarketsLeagueRepository>();
        MarketsPlayMovementsListUseCases useCases{league, std::make_shared<DefaultMarketsUserRepository>(),
                                                  std::make_shared<RealmMarketsPlayRepository>(), router};
        auto model = std::make_shared<MarketsPlayMovementsListViewModel>(
            rx::Observable<MarketsPlayMovementsListViewModel::Item>::just(item), repository, useCases, LeagueType::classic, list);
        screen = std::make_shared<MarketsPlayMovementsListController>(model);
        navigation = std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>());
        window->setRootViewController(navigation);
        // Pushed over an empty root, so a test can cover the screen and come back to it, which
        // counts as a new appearance.
        navigation->pushViewController(screen, false);
        settle();
        layout();
    }
    // The table is laid out after the screen's view, because it takes its size from that pass.
    void layout() {
        screen->view()->setNeedsLayout();
        screen->layoutViewIfNeeded();
        if (auto table = screen->tableView.lock()) table->layoutIfNeeded();
    }
    std::shared_ptr<ui::TableView> table() const { return screen->tableView.lock(); }
    // Lays out first so that the row has a cell, then casts. A cell of another type gives null,
    // and this is how the tests tell operations from found teams and players.
    template <class Cell>
    std::shared_ptr<Cell> cell(int section, int row) {
        layout();
        return std::dynamic_pointer_cast<Cell>(table()->cellForRow({section, row}));
    }
    // An empty string stands for no message on screen, whether the view is missing, hidden or
    // without text.
    std::string emptyText() const {
        auto empty = screen->emptyView.lock();
        return empty && !empty->isHidden() && empty->label->text() ? *empty->label->text() : "";
    }
    // Returns an empty string both for a section without a header and for a header without text.
    std::string headerText(int section) {
        layout();
        auto header = std::dynamic_pointer_cast<MarketsPlayGenericTableViewHeader>(table()->headerView(section));
        return header && header->label->text() ? *header->label->text() : "";
    }
    // Adds to what the bar already holds, as a keyboard does: "Di" followed by "N" searches for
    // "DiN". A failed assertion here ends only this helper, not the test that called it.
    void type(const std::string& text) {
        auto bar = screen->searchBar.lock();
        ASSERT_TRUE(bar);
        ASSERT_TRUE(bar->type(text));
    }

    // Both exist before the screen does, so a test can set the first page and then call show().
    std::shared_ptr<PagedRepository> repository = std::make_shared<PagedRepository>();
    std::shared_ptr<RecordingRouter> router = std::make_shared<RecordingRouter>();
    std::shared_ptr<ui::Window> window;
    std::shared_ptr<ui::NavigationController> navigation;
    std::shared_ptr<MarketsPlayMovementsListController> screen;
};

TEST_F(MarketsPlayMovementsListScreen, AppearingLoadsPageOneAndShowsItsRows) {
    // The first record is the user's own team with 12 credits. The second belongs to team 8 and is
    // marked as deleted by its last argument, so one page covers both looks.
    repository->firstPage =
        MarketsPlayMovementsResponse{Movements{record("a", 1, 7, 12), record("c", 2, 8, 5, true)}, std::nullopt};
    show(MarketsType::sealedBid, ListType::releasedPlayers);
    EXPECT_TRUE(navigation->isNavigationBarHidden());
    EXPECT_EQ(repository->firstRequests, 1);
    ASSERT_EQ(table()->numberOfSections(), 1);
    ASSERT_EQ(table()->numberOfRows(0), 2);
    EXPECT_EQ(headerText(0), "") << "the operations have no header";

    auto mine = cell<MarketsPlayMovementCell>(0, 0);
    ASSERT_TRUE(mine);
    EXPECT_EQ(mine->playerNameLabel->text(), std::optional<std::string>("Rossi"));
    EXPECT_EQ(mine->winningTeamNameLabel->text(), std::optional<std::string>("Dinamo Velari"));
    EXPECT_EQ(mine->winningBidLabel->text(), std::optional<std::string>("+12"));
    EXPECT_EQ(mine->winningBidContainer->backgroundColor(), assetColor("D"));
    // The light green cannot carry white: team, price and icon share a dark ink that reads on it.
    const auto fill = assetColor("D").light();
    // Each of the three inks must reach the minimum contrast on the fill, and each must equal the
    // bid's colour, so changing only one of them fails even if it is readable.
    for (const ui::Color& ink :
         {mine->winningTeamNameLabel->textColor, mine->winningBidLabel->textColor, mine->creditsIcon->tintColor()}) {
        const auto i = ink.light();
        EXPECT_GE(ui::contrastRatio(i.red, i.green, i.blue, fill.red, fill.green, fill.blue), ui::minimumTextContrast);
        EXPECT_EQ(ink, mine->winningBidLabel->textColor);
    }
    // The visible icon and time matter as the counterpart of the cancelled row below, where both
    // are hidden.
    EXPECT_FALSE(mine->creditsIcon->isHidden());
    EXPECT_FALSE(mine->endingTimeStackView->isHidden());
    EXPECT_TRUE(mine->deleteButton->isHidden()) << "no deletion in a released-players list";

    auto cancelled = cell<MarketsPlayMovementCell>(0, 1);
    ASSERT_TRUE(cancelled);
    EXPECT_EQ(cancelled->winningTeamNameLabel->text(), std::optional<std::string>("Annullata dall'admin"));
    EXPECT_EQ(cancelled->winningBidContainer->backgroundColor(), assetColor("surface2"));
    EXPECT_TRUE(cancelled->winningBidLabel->isHidden());
    EXPECT_TRUE(cancelled->creditsIcon->isHidden());
    EXPECT_TRUE(cancelled->endingTimeStackView->isHidden());
    EXPECT_FALSE(screen->activityIndicator->isAnimating());

    // Back from a pushed screen: page one again, the bar hidden again.
    navigation->pushViewController(std::make_shared<ui::ViewController>(), false);
    // Shown on purpose while the other screen is on top, so that only the list's return can hide
    // it again.
    navigation->setNavigationBarHidden(false, false);
    navigation->popViewController(false);
    settle();
    // The second request proves that the loading hangs on appearing and not on the view being
    // loaded, which happens once.
    EXPECT_EQ(repository->firstRequests, 2);
    EXPECT_TRUE(navigation->isNavigationBarHidden());
}

TEST_F(MarketsPlayMovementsListScreen, AnEmptyPageShowsTheEmptyStateAndAShortTableAsksTheNextPage) {
    show();
    // An empty page gives no section at all, not one section without rows.
    EXPECT_EQ(table()->numberOfSections(), 0);
    EXPECT_EQ(emptyText(), localizedString("markets_play.empty.movements"));

    // The key "k1" is what announces a further page. The page prepared after it has none and is
    // therefore the last.
    repository->firstPage = MarketsPlayMovementsResponse{Movements{record("a", 1, 7, 12)}, "k1"};
    repository->nextPages = {MarketsPlayMovementsResponse{Movements{record("b", 2, 8, 4)}, std::nullopt}};
    // Covering the screen and coming back makes it load again, now with the page just set.
    navigation->pushViewController(std::make_shared<ui::ViewController>(), false);
    navigation->popViewController(false);
    settle();
    EXPECT_EQ(emptyText(), "");
    ASSERT_EQ(table()->numberOfRows(0), 1);
    // The rows do not fill the table: any scroll reaches the bottom, once per half second.
    table()->drag({0, 1}); // a person's drag: the short content bounces
    // A second scroll with no time passed in between. The single request expected below shows that
    // the two count as one.
    table()->drag({0, 0});
    settle();
    EXPECT_EQ(repository->nextRequests, 1);
    EXPECT_EQ(table()->numberOfRows(0), 2);
    // The settling above has used up the half second, so the limit no longer holds this scroll
    // back. If no request follows, it is because the last page had no key.
    table()->drag({0, 1}); // a person's drag: the short content bounces
    settle();
    EXPECT_EQ(repository->nextRequests, 1) << "the last page carried no key";
}

TEST_F(MarketsPlayMovementsListScreen, SearchingAfterThePauseTitlesItsSectionsAndOpensATeam) {
    repository->firstPage = MarketsPlayMovementsResponse{Movements{record("a", 1, 7, 12)}, std::nullopt};
    show();
    auto bar = screen->searchBar.lock();
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->placeholder(), std::optional<std::string>(localizedString("markets_play.search.team_or_players.placeholder")));
    // Two characters are one short of the minimum, so the hint appears and no search starts.
    type("Di");
    EXPECT_TRUE(bar->showsCancelButton());
    settle();
    EXPECT_EQ(emptyText(), "Cerca un calciatore o una squadra digitando almeno 3 caratteri per visualizzare i movimenti");
    EXPECT_TRUE(cell<MarketsPlayMovementCell>(0, 0)) << "the operations stay on screen";

    // Fast typing: only the text that stayed 200 ms reaches the list.
    type("N");
    // Half of the 200 ms pause: the bar already holds three characters, but the list must not have
    // reacted yet.
    dispatch::TestMode::advance(0.1);
    dispatch::TestMode::runUntilIdle();
    EXPECT_TRUE(cell<MarketsPlayMovementCell>(0, 0));
    settle();
    // The bar now holds "DiN" while the stored name is "Dinamo Velari", so the match ignores case.
    ASSERT_TRUE(cell<MarketsPlayTeamsSearchCell>(0, 0));
    EXPECT_EQ(headerText(0), "Squadre");
    EXPECT_EQ(cell<MarketsPlayTeamsSearchCell>(0, 0)->teamNameLabel->text(), std::optional<std::string>("Dinamo Velari"));
    EXPECT_TRUE(table()->tapRow({0, 0}));
    settle();
    // The router only records, so the entry shows which team was asked for without a screen being
    // opened.
    EXPECT_EQ(router->opened, (std::vector<std::string>{"team Dinamo Velari"}));
    EXPECT_EQ(ActivityIndicatorView::shared()->counter(), 0) << "the overlay went down with the answer";

    // Needed because typing adds to the text: without it the next search would be for "DiNssi".
    ASSERT_TRUE(bar->clear());
    type("ssi");
    settle();
    // "ssi" stands at the end of "Rossi", so the match is not limited to the start of a name.
    // Neither team contains it, which makes the players the first section.
    ASSERT_TRUE(cell<MarketsPlayPlayersSearchCell>(0, 0));
    EXPECT_EQ(headerText(0), "Calciatori");

    ASSERT_TRUE(bar->tapCancelButton());
    settle();
    EXPECT_FALSE(bar->showsCancelButton());
    EXPECT_EQ(bar->text(), "");
    EXPECT_TRUE(cell<MarketsPlayMovementCell>(0, 0)) << "the operations come back";
    EXPECT_EQ(emptyText(), "");
}

// Each pass searches, cancels and enters the bar again without typing. The last step is the one
// that matters, since a text remembered from the cancelled search would bring the team back there.
TEST_F(MarketsPlayMovementsListScreen, ACancelledSearchDoesNotComeBackWithTheNextOneEvenAfterTheSearchKey) {
    repository->firstPage = MarketsPlayMovementsResponse{Movements{record("a", 1, 7, 12)}, std::nullopt};
    show();
    auto bar = screen->searchBar.lock();
    ASSERT_TRUE(bar);
    const std::string hint = "Cerca un calciatore o una squadra digitando almeno 3 caratteri per visualizzare i movimenti";

    // The search key ends the editing with the text kept, so Cancel is then the only thing that empties it.
    for (const bool searchKeyFirst : {false, true}) {
        SCOPED_TRACE(searchKeyFirst ? "after the search key" : "while typing");
        // Exactly three characters, the fewest that start a search.
        type("Din");
        settle();
        ASSERT_TRUE(cell<MarketsPlayTeamsSearchCell>(0, 0));
        if (searchKeyFirst) {
            bar->tapSearchButton();
            settle();
            // The editing is over but the result stays, so the cancel that follows starts from a
            // different state than in the first pass.
            EXPECT_FALSE(bar->isEditing());
            EXPECT_TRUE(cell<MarketsPlayTeamsSearchCell>(0, 0)) << "the search key keeps the found team";
        }
        ASSERT_TRUE(bar->tapCancelButton());
        settle();
        EXPECT_EQ(bar->text(), "");
        EXPECT_TRUE(cell<MarketsPlayMovementCell>(0, 0)) << "the operations come back";
        // Puts the cursor back without any text, so whatever the list shows now comes from the
        // empty bar alone.
        ASSERT_TRUE(bar->becomeFirstResponder());
        settle();
        EXPECT_EQ(emptyText(), hint) << "the empty bar asks for three characters";
        EXPECT_TRUE(cell<MarketsPlayMovementCell>(0, 0)) << "no team is found for the cancelled text";
        // Leaves the search closed, so the second pass starts from the same state as the first.
        ASSERT_TRUE(bar->tapCancelButton());
        settle();
    }
}

TEST_F(MarketsPlayMovementsListScreen, OperationRowsOpenADetailOnlyWhereTheKindHasOne) {
    repository->firstPage = MarketsPlayMovementsResponse{Movements{record("a", 1, 7, 12)}, std::nullopt};
    show(MarketsType::standard);
    // The user is an administrator here too; it is the standard kind that has no deletion.
    EXPECT_TRUE(cell<MarketsPlayMovementCell>(0, 0)->deleteButton->isHidden());
    EXPECT_TRUE(table()->tapRow({0, 0}));
    settle();
    // The tap itself is accepted, but nothing is asked of the repository, so no detail is even
    // looked for.
    EXPECT_TRUE(repository->asked.empty());

    // A second screen over the same repository and router. Their records were still empty, so the
    // single entries expected below come from this tap.
    show(MarketsType::smartAuction);
    EXPECT_TRUE(table()->tapRow({0, 0}));
    settle();
    // The detail is fetched by the operation's id first, and the router opens the auction with the
    // answer.
    EXPECT_EQ(repository->asked, (std::vector<std::string>{"detail a"}));
    EXPECT_EQ(router->opened, (std::vector<std::string>{"auction"}));
}

TEST_F(MarketsPlayMovementsListScreen, AConfirmedDeleteToastsAndReloads) {
    repository->firstPage = MarketsPlayMovementsResponse{Movements{record("a", 1, 7, 12)}, std::nullopt};
    show(MarketsType::sealedBid);
    auto row = cell<MarketsPlayMovementCell>(0, 0);
    ASSERT_TRUE(row);
    ASSERT_FALSE(row->deleteButton->isHidden());
    ASSERT_TRUE(row->deleteButton->tap());
    // The tap alone only asks for the popup. The router keeps it instead of showing it, which is
    // why the test can confirm by calling its block.
    ASSERT_EQ(router->popups.size(), 1u);
    EXPECT_TRUE(repository->asked.empty()) << "nothing before the confirmation";
    // The left button is the one that confirms the deletion.
    router->popups[0]->leftCompletionBlock();
    // A short wait, enough for the answer to arrive while the toast is still up.
    settle(0.1);
    // The request carries the division, the market's id and the operation's id, in that order.
    EXPECT_EQ(repository->asked, (std::vector<std::string>{"delete A mk/1 a"}));
    EXPECT_TRUE(ToastView::currentToast());
    // One request for appearing and one for the reload after the deletion.
    EXPECT_EQ(repository->firstRequests, 2);

    // A reused row sends only its own operation.
    repository->firstPage = MarketsPlayMovementsResponse{Movements{record("b", 2, 8, 3)}, std::nullopt};
    // Reloads through the model so that the table fills the same row again, now with operation
    // "b".
    screen->viewModel->refreshData().accept({});
    settle();
    auto reused = cell<MarketsPlayMovementCell>(0, 0);
    ASSERT_TRUE(reused);
    std::vector<std::string> sent;
    // The subscription has to come before the tap, since a relay of this sort does not repeat
    // earlier values to a late subscriber.
    auto sub =
        screen->viewModel->deleteMovementRelay()->asObservable().subscribe([&](const std::string& id) { sent.push_back(id); });
    ASSERT_TRUE(reused->deleteButton->tap());
    sub.dispose();
    // A binding left over from the row's first use would add an "a" or a second entry to this
    // list.
    EXPECT_EQ(sent, (std::vector<std::string>{"b"}));
}

TEST_F(MarketsPlayMovementsListScreen, AFailedDeleteToastsWhyAndKeepsTheRows) {
    // Pairs the error that the repository answers with and the exact text the toast must show.
    struct Case {
        const char* name;
        fnd::Error error;
        std::string text;
    };
    // The general error's text is shown as it is. Otherwise the message is filled with a code:
    // "MK9" from the error's details wins over the numeric 400, and without such a detail the
    // number itself is used, here "0".
    const std::vector<Case> cases{
        {"kept by the server", fnd::Error(localizedString("general.error"), 0), localizedString("general.error")},
        {"a server code", fnd::Error("Server error", 400, {{"code", fnd::Value("MK9")}}),
         localizedString("markets.error_message", {"MK9"})},
        {"no code", fnd::Error("Server error", 0), localizedString("markets.error_message", {"0"})},
    };
    repository->firstPage = MarketsPlayMovementsResponse{Movements{record("a", 1, 7, 12)}, std::nullopt};
    show(MarketsType::sealedBid);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        repository->deleteAnswer = c.error;
        // Without this the popups of earlier cases would still be counted, and index 0 would be
        // the first case's popup.
        router->popups.clear();
        auto row = cell<MarketsPlayMovementCell>(0, 0);
        ASSERT_TRUE(row);
        ASSERT_TRUE(row->deleteButton->tap());
        ASSERT_EQ(router->popups.size(), 1u);
        router->popups[0]->leftCompletionBlock();
        settle(0.1);
        std::optional<MarketsPlayMovementsToast> shown;
        // Takes the current toast and leaves at once. This works because the stream hands its
        // latest value to a new subscriber, so the toast sent before this line is still received.
        screen->viewModel->toastMessage().take(1).subscribe([&](const MarketsPlayMovementsToast& t) { shown = t; }).dispose();
        // Two layers are checked: that a value arrived at all, and that this value holds a toast
        // and not the empty one.
        ASSERT_TRUE(shown && *shown);
        EXPECT_EQ((*shown)->first, ToastView::ToastType::marketsError);
        EXPECT_EQ((*shown)->second, c.text);
        // Still the one request from the first appearance, in all three passes: a failed deletion
        // leaves the list as it was.
        EXPECT_EQ(repository->firstRequests, 1) << "no reload";
        EXPECT_EQ(table()->numberOfRows(0), 1);
        // Four seconds of test time keep the toast of one case apart from the next one.
        settle(4);
    }
}

} // namespace
} // namespace drovo::test
