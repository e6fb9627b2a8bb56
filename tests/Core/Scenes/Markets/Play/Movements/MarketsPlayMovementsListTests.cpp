// A market's movements list model over the stored league (teams, players,
// login) and a paging repository answering on the main queue: pages and
// their empty states, the local search, paging to the end, the deletion with
// its popup and toast, the details through the router, and the router's
// default entries.
#include <gtest/gtest.h>

#include <deque>

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/MarketsKitResources.hpp"
#include "Core/Scenes/Markets/MarketsTestSupport.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementsListViewModel.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementsTestSupport.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionRecords.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayItem.hpp"
#include "Core/View/Components/Popups/PopupViewModel.hpp"
#include "Core/ViewControllers/UIKitResources.hpp"
#include "Platform/Rx/Rx.hpp"

namespace drovo::test {
namespace {

// Each test calls build() itself, once SetUp has stored the league and the login. The
// subscriptions keep only the latest list and placeholder, while toasts and both activity
// indicators pile up in vectors, so a test can check how often and in which order they were
// emitted.
class MarketsPlayMovementsList : public MarketsStoreTest {
protected:
    void SetUp() override {
        MarketsStoreTest::SetUp();
        registerUIKitResources();
        registerMarketsKitResources();
        storeTeam(7, "Dinamo Velari", "A", {"Mario"});
        storeTeam(8, "Astori", "A", {"Luca"});
        storeTeam(9, "Dinamo B", "B");
        storePlayer(1, "Rossi", "A", 20, "", 0, 21);
        storePlayer(2, "Verdi", "D", 10);
        logIn(7, 0); // the user's team 7, main administrator
    }
    // Queued answers hold a plain pointer to the repository, so they have to run out while the
    // fixture's members still exist. The model and the subscriptions are dropped first, and the
    // queue is drained before the base fixture takes the store down.
    void TearDown() override {
        model.reset();
        bag = rx::DisposeBag();
        dispatch::TestMode::runUntilIdle();
        MarketsStoreTest::TearDown();
    }

    // May be called again within a test: the model is replaced, but the repository and the router
    // stay, with the requests and screens they have recorded. The captured data, empty state and
    // toasts also stay until the new model emits.
    void build(MarketsType kind = MarketsType::sealedBid, ListType list = ListType::movements) {
        auto item = std::make_shared<MarketsPlayItem>();
        item->id = "mk/1";
        item->division = "A";
        item->type = kind;
        // An end one hour ahead keeps the market running, one of the conditions for the delete
        // button to show in the first test.
        item->endDate = fnd::Date::now().addingTimeInterval(3600);
        MarketsPlayMovementsListUseCases useCases{league, std::make_shared<DefaultMarketsUserRepository>(),
                                                  std::make_shared<RealmMarketsPlayRepository>(), router};
        model = std::make_unique<MarketsPlayMovementsListViewModel>(
            rx::Observable<MarketsPlayMovementsListViewModel::Item>::just(item), repository, useCases, LeagueType::classic, list);
        model->dataSource().subscribe([this](const auto& sections) { data = sections; }).disposed(bag);
        model->emptyViewModel().subscribe([this](const MarketsPlayEmptyViewModel& e) { empty = e; }).disposed(bag);
        model->toastMessage().subscribe([this](const MarketsPlayMovementsToast& t) { toasts.push_back(t); }).disposed(bag);
        model->showActivityIndicator().subscribe([this](bool on) { spinner.push_back(on); }).disposed(bag);
        model->showFullScreenActivityIndicator().subscribe([this](bool on) { overlay.push_back(on); }).disposed(bag);
    }
    // The repository answers a page in a block on the main queue, so the list changes only once
    // that queue is drained. After this call, data and empty hold the outcome of the request.
    void refresh() {
        model->refreshData().accept({});
        dispatch::TestMode::runUntilIdle();
    }
    // Gives 0 both when nothing was emitted and when the list came without sections; a test that
    // needs the difference checks data itself. Only the first section is counted.
    std::size_t rows() const { return data && !data->empty() ? (*data)[0].items.size() : 0; }

    std::shared_ptr<const MarketsLeagueRepository> league = std::make_shared<DefaultMarketsLeagueRepository>();
    std::shared_ptr<PagedRepository> repository = std::make_shared<PagedRepository>();
    std::shared_ptr<RecordingRouter> router = std::make_shared<RecordingRouter>();
    std::unique_ptr<MarketsPlayMovementsListViewModel> model;
    rx::DisposeBag bag;
    // Unset means that the model has emitted no list yet, which differs from an emitted list
    // without sections.
    std::optional<MarketsPlayMovementsListViewModel::Sections> data;
    std::optional<MarketsPlayEmptyViewModel> empty;
    std::vector<MarketsPlayMovementsToast> toasts;
    std::vector<bool> spinner, overlay;
};

TEST_F(MarketsPlayMovementsList, FirstPagesAndTheirEmptyStates) {
    build();
    EXPECT_EQ(repository->firstRequests, 0); // nothing before the screen asks
    refresh();
    // The fake's default page carries no items. The model still emits, and what it emits is a list
    // without sections, not a movements section without rows.
    ASSERT_TRUE(data);
    EXPECT_TRUE(data->empty());
    EXPECT_EQ(*empty,
              (MarketsPlayEmptyViewModel{localizedString("markets_play.empty.movements"), "markets_placeholder_cart", false}));
    // One load gives exactly one on and one off. The vector has been filling since build(), so
    // this also shows that building alone does not start the spinner.
    EXPECT_EQ(spinner, (std::vector<bool>{true, false}));

    // A player unknown here drops his row; the page itself was not empty.
    repository->firstPage = MarketsPlayMovementsResponse{
        Movements{record("a", 1, 7, 12), record("b", 99, 7, 3), record("c", 2, 8, 5, true)}, std::nullopt};
    refresh();
    // Player 99 was never stored, so record b is left out and a and c make two rows.
    ASSERT_EQ(rows(), 2u);
    EXPECT_TRUE(empty->isHidden);
    const auto& first = *(*data)[0].items[0].movement;
    EXPECT_EQ(first.movementId, "a");
    // The record holds only team id 7 and the number 12; the name comes from the stored team, and
    // the cost becomes text.
    EXPECT_EQ(first.winningTeamName, "Dinamo Velari");
    EXPECT_EQ(first.winningBidValue, "12");
    EXPECT_FALSE(first.isDeleteButtonHidden); // an administrator, sealed bid, running
    // Record c belongs to team 8, but its deleted flag puts the cancellation text where the team's
    // name would be. The row itself stays in the list.
    EXPECT_EQ((*data)[0].items[1].movement->winningTeamName, "Annullata dall'admin");

    // The only record names player 99, so the page has an item but yields no row.
    repository->firstPage = MarketsPlayMovementsResponse{Movements{record("z", 99, 7, 1)}, std::nullopt};
    refresh();
    EXPECT_EQ(empty->text, localizedString("markets_play.empty.movements"));

    // A failed first page shows in the placeholder, with the error image, and not as a toast. The
    // text ends with the code found in the error's user info, here E7, or with a dash when that
    // entry is absent; the 400 does not appear in it.
    for (auto [code, text] : std::vector<std::pair<std::optional<std::string>, std::string>>{
             {"E7", "Errore generico E7"}, {std::nullopt, "Errore generico -"}}) {
        fnd::Error::UserInfo info;
        if (code) info["code"] = fnd::Value(*code);
        repository->firstPage = fnd::Error("Markets", 400, info);
        refresh();
        EXPECT_EQ(*empty, (MarketsPlayEmptyViewModel{text, "markets_placeholder_error", false}));
        EXPECT_TRUE(toasts.empty());
    }
}

TEST_F(MarketsPlayMovementsList, PagingStopsAtTheLastPageAndKeepsRepeats) {
    build();
    repository->firstPage = MarketsPlayMovementsResponse{Movements{record("a", 1, 7, 12)}, "k1"};
    // The first page's key "k1" says that more follows, and this page has no key, so it is the
    // last. It repeats record a on purpose.
    repository->nextPages = {MarketsPlayMovementsResponse{Movements{record("a", 1, 7, 12), record("b", 2, 8, 4)}, std::nullopt}};
    refresh();
    model->loadNext().accept({});
    model->loadNext().accept({}); // while loading: no second request
    dispatch::TestMode::runUntilIdle();
    // Both taps arrive before the queue is drained. The fake raises its loading flag as soon as
    // the first request is made, so the second tap finds it set and is dropped.
    EXPECT_EQ(repository->nextRequests, 1);
    // One row from the first page and two from the second make three: record a is shown twice, as
    // nothing is merged by id.
    EXPECT_EQ(rows(), 3u);
    // Emptied so that the check below proves that a refused load does not even flash the spinner.
    spinner.clear();
    model->loadNext().accept({});
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(repository->nextRequests, 1);
    EXPECT_TRUE(spinner.empty());
}

// The search works on the stored teams and players, not through the repository, so its results can
// be checked right after the text is set, without draining the queue.
TEST_F(MarketsPlayMovementsList, SearchFromThreeCharactersReplacesTheMovements) {
    build();
    repository->firstPage = MarketsPlayMovementsResponse{Movements{record("a", 1, 7, 12)}, std::nullopt};
    refresh();
    model->isSearchBarActive().accept(true);
    // Two characters are below the limit of three: the movement row stays in the list and the
    // placeholder turns into the hint.
    model->searchText().accept(std::string("di"));
    EXPECT_EQ(rows(), 1u);
    EXPECT_EQ((*data)[0].type, MarketsPlayMovementsListSectionType::movements);
    EXPECT_EQ(empty->text, "Cerca un calciatore o una squadra digitando almeno 3 caratteri per visualizzare i movimenti");
    EXPECT_EQ(empty->imageName, "markets_placeholder_search");

    // Upper case finds "Dinamo Velari", so case does not matter. The result replaces the movements
    // section instead of being added to it.
    model->searchText().accept(std::string("DIN"));
    ASSERT_EQ(data->size(), 1u);
    EXPECT_EQ((*data)[0].type, MarketsPlayMovementsListSectionType::teams);
    ASSERT_EQ((*data)[0].items.size(), 1u); // division B's team is not searched
    EXPECT_EQ((*data)[0].items[0].team->teamName, "Dinamo Velari");
    EXPECT_EQ((*data)[0].items[0].team->managerName, "Mario");
    EXPECT_TRUE(empty->isHidden);

    // The match may lie inside the name: "ssi" is the end of "Rossi".
    model->searchText().accept(std::string("ssi"));
    ASSERT_EQ((*data)[0].type, MarketsPlayMovementsListSectionType::players);
    EXPECT_EQ((*data)[0].items[0].player->playerName, "Rossi");
    // A found player carries the under badge exactly when the league has an under limit. The two
    // are compared with each other, so the test does not depend on which of the two the stored
    // league gives.
    EXPECT_TRUE((*data)[0].items[0].player->underViewModel.has_value() == league->underLimit().has_value());

    // Long enough but found nowhere: the section type goes back to movements, and the usual empty
    // text appears with the search image instead of the cart.
    model->searchText().accept(std::string("zzz"));
    EXPECT_EQ((*data)[0].type, MarketsPlayMovementsListSectionType::movements);
    EXPECT_EQ(*empty,
              (MarketsPlayEmptyViewModel{localizedString("markets_play.empty.movements"), "markets_placeholder_search", false}));

    // With the text cleared and the bar closed, the loaded page is in view again, and since it has
    // a row the placeholder hides.
    model->searchText().accept(std::string(""));
    model->isSearchBarActive().accept(false);
    EXPECT_EQ((*data)[0].type, MarketsPlayMovementsListSectionType::movements);
    EXPECT_TRUE(empty->isHidden);
}

TEST_F(MarketsPlayMovementsList, ASearchBeforeTheFirstPageLeavesNothingBehind) {
    build();
    model->isSearchBarActive().accept(true);
    // No refresh has run, so this teams section comes from the store alone and there is no loaded
    // page to fall back on.
    model->searchText().accept(std::string("din"));
    ASSERT_TRUE(data);
    EXPECT_EQ((*data)[0].type, MarketsPlayMovementsListSectionType::teams);

    // Cancelled before any page came: neither the found teams nor the hint stay on screen.
    model->searchText().accept(std::string(""));
    model->isSearchBarActive().accept(false);
    EXPECT_TRUE(data->empty());
    // The list is empty but the placeholder stays hidden: the empty message belongs to a page that
    // has been loaded, as in the first test, and none has been here.
    EXPECT_TRUE(empty->isHidden);
}

TEST_F(MarketsPlayMovementsList, AConfirmedDeleteToastsAndReloadsPageOne) {
    build();
    repository->firstPage = MarketsPlayMovementsResponse{Movements{record("a", 1, 7, 12)}, std::nullopt};
    refresh();
    (*data)[0].items[0].movement->deleteButtonRelay->accept("a");
    // The tap on the row's delete button only opens the popup, and does so at once, without the
    // queue being drained.
    ASSERT_EQ(router->popups.size(), 1u);
    EXPECT_EQ(router->popups[0]->title.string, "Sei sicuro di voler eliminare questa asta?");
    EXPECT_EQ(router->popups[0]->description.string,
              "Se nell\u2019asta era inclusa una promessa di svincolo il calciatore svincolato non tornerà in rosa.");
    // Nothing reaches the repository until the popup is confirmed; its left button is the one that
    // confirms.
    EXPECT_TRUE(repository->asked.empty());
    ASSERT_TRUE(router->popups[0]->leftCompletionBlock);
    router->popups[0]->leftCompletionBlock();
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(repository->asked, (std::vector<std::string>{"delete A mk/1 a"}));
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0], MarketsPlayMovementsToast(
                             std::pair{ToastView::ToastType::marketsSuccess, localizedString("markets.toast_success_message")}));
    // The first request came from refresh(), the second from the reload that follows a successful
    // deletion.
    EXPECT_EQ(repository->firstRequests, 2);
    // The deletion is covered by the full-screen indicator, switched on once and off once.
    EXPECT_EQ(overlay, (std::vector<bool>{true, false}));

    // When the deletion fails, an error toast is added and the count of first pages stays at 2, as
    // the list is not reloaded.
    repository->deleteAnswer = fnd::Error("Markets", 500);
    (*data)[0].items[0].movement->deleteButtonRelay->accept("a");
    // The router keeps the popup of the first deletion too, so the new one is the last.
    router->popups.back()->leftCompletionBlock();
    dispatch::TestMode::runUntilIdle();
    ASSERT_EQ(toasts.size(), 2u);
    EXPECT_EQ(toasts[1]->first, ToastView::ToastType::marketsError);
    EXPECT_EQ(repository->firstRequests, 2);
}

TEST_F(MarketsPlayMovementsList, DetailsThroughTheRouter) {
    build(MarketsType::smartAuction);
    refresh();
    model->selectedTeamId().accept(8);
    model->selectedPlayerId().accept(2);
    model->selectedPlayerId().accept(55); // unknown here: nothing opens
    model->selectedMovementId().accept("m9");
    dispatch::TestMode::runUntilIdle();
    // Four requests lead to three opened screens. Player 55 is asked for like the others, but he
    // is not in the store, so there is no player to hand to the router.
    EXPECT_EQ(repository->asked, (std::vector<std::string>{"team A mk/1 8", "player A mk/1 2", "player A mk/1 55", "detail m9"}));
    EXPECT_EQ(router->opened, (std::vector<std::string>{"team Astori", "player Verdi", "auction"}));
    EXPECT_EQ(model->analyticsIdentifier(), std::nullopt);

    // A detail that cannot be loaded is reported by a toast, unlike a failed first page, which
    // fills the placeholder.
    repository->detailPage = fnd::Error("Markets", 500);
    model->selectedTeamId().accept(8);
    dispatch::TestMode::runUntilIdle();
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts.back()->first, ToastView::ToastType::marketsError);

    // A released-players list ignores operation taps.
    build(MarketsType::standard, ListType::releasedPlayers);
    // The second model shares the repository with the first, so the earlier requests are cleared
    // before checking that this tap makes none.
    repository->asked.clear();
    model->selectedMovementId().accept("m9");
    dispatch::TestMode::runUntilIdle();
    EXPECT_TRUE(repository->asked.empty());
    // The identifier depends on the market type and the list: this pair has one, while the smart
    // auction's movements above have none.
    EXPECT_EQ(model->analyticsIdentifier(), std::optional<std::string>("mkt_sta_mov_freeagency"));
}

// The router here is the base class and not the recording one, so the call ends in the default
// body. Only a part of the logged line is looked for, so the rest of it may vary.
TEST_F(MarketsPlayMovementsList, TheDefaultRouterOnlyLogs) {
    MarketsPlayMovementsRouter token;
    token.teamDetail({}, MarketsTeam{}, ListType::movements);
    const auto lines = crash->lines();
    EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                           [](const std::string& l) {
                               return l.find("**** Called extension default function MarketsPlayMovementsRouter") !=
                                      std::string::npos;
                           }),
              lines.end());
}

} // namespace
} // namespace drovo::test
