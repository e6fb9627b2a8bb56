// The administrator's menu of a market and what its entries do, against the
// loopback markets host: the entries by list, status and kind, pause with
// its toast and reload, close behind its confirmation, a failed pause, and
// only the latest modify opening the wizard.
#include "Core/Scenes/Markets/List/MarketsListScreenTestSupport.hpp"

#include "Core/Scenes/Markets/Create/Wizard/MarketsCreateWizardController.hpp"
#include "Core/Scenes/Markets/List/MarketsListRepository.hpp"
#include "Core/Scenes/Markets/List/MarketsListViewModel.hpp"
#include "Core/View/Components/Popups/GenericStyleablePopupController.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/TextField.hpp"

namespace drovo::test {
namespace {

using MarketsListActions = MarketsScreenTest;
using A = MarketsListCellAction;

// Fixes everything except the kind and the status, the two properties of the item that the cases
// below vary.
MarketsListItem actionsItem(MarketsType kind, MarketsListItemStatus status) {
    return MarketsListItem(fnd::Date::now(), fnd::Date::now(), "42", "12", "A", {"M", "#ffffff"}, status, kind);
}

TEST(MarketsListMenus, EntriesFollowTheListTheStatusAndTheKind) {
    using S = MarketsListItemStatus;
    using T = MarketsType;
    using L = MarketsListType;
    struct Case {
        L list;
        S status;
        T kind;
        std::vector<A> actions;
    };
    // Modify comes first wherever there is a menu. A running market adds pause, or cancel for
    // hidden releases, while trades get neither. Restart needs a pause by the administrator and is
    // not offered for tokens; a pause for a match day or a live auction offers none. A scheduled
    // market is deleted instead of closed, whatever its status, and an expired one has no entries.
    const Case cases[] = {
        {L::current, S::running, T::standard, {A::modifyMarket, A::pauseMarket, A::closeMarket}},
        {L::current, S::running, T::playerQuotation, {A::modifyMarket, A::pauseMarket, A::closeMarket}},
        {L::current, S::running, T::hiddenReleases, {A::modifyMarket, A::cancelMarket, A::closeMarket}},
        {L::current, S::running, T::trades, {A::modifyMarket, A::closeMarket}},
        {L::current, S::pausedByAdmin, T::standard, {A::modifyMarket, A::restartMarket, A::closeMarket}},
        {L::current, S::pausedByAdmin, T::token, {A::modifyMarket, A::closeMarket}},
        {L::current, S::pausedByMatchDay, T::standard, {A::modifyMarket, A::closeMarket}},
        {L::current, S::pausedByAstaLive, T::hiddenReleases, {A::modifyMarket, A::closeMarket}},
        {L::scheduled, S::pausedByAdmin, T::sealedBid, {A::modifyMarket, A::deleteMarket}},
        {L::expired, S::running, T::standard, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MarketsListViewModel::actions(c.list, actionsItem(c.kind, c.status)), c.actions)
            << "list " << toRaw(c.list) << " kind " << toRaw(c.kind);
    // The picture of the same entry depends on the kind, so both arguments matter.
    EXPECT_EQ(systemImageName(A::closeMarket, T::hiddenReleases), "xmark.circle");
    EXPECT_EQ(systemImageName(A::closeMarket, T::standard), "power");
    // Cancelling, unlike deleting, is not marked as destructive.
    EXPECT_TRUE(isDestructive(A::deleteMarket));
    EXPECT_FALSE(isDestructive(A::cancelMarket));
}

class MarketsListActionsFlow : public MarketsListActions {
protected:
    // The answer has to be in place before the screen opens, because opening it loads the list at
    // once. The helper returns void as the ASSERT macros require, and a failed one leaves this
    // helper, not the calling test.
    void openWith(const std::vector<std::string>& markets) {
        enterLeague(1);
        answer(currentsA, page(markets));
        openMarkets();
        ASSERT_TRUE(waitForIdleList());
    }
    // The more button of a row, then the entry of that title.
    void pick(int row, const std::string& entry) {
        // The cell holds its button weakly, so locking it into a local variable keeps the button
        // alive during the tap.
        auto cell = marketCell(row);
        ASSERT_TRUE(cell);
        auto more = cell->moreButton.lock();
        ASSERT_TRUE(more->tap());
        ASSERT_TRUE(driver().tap(entry));
    }
    // Reads the titles from the button's menu without opening it. A button with no menu gives an
    // empty list.
    std::vector<std::string> menuTitles(int row) const {
        std::vector<std::string> out;
        auto more = marketCell(row)->moreButton.lock();
        if (more->menu)
            for (const auto& entry : more->menu->children) out.push_back(entry.title);
        return out;
    }
    // Gives null both when nothing is presented and when the top controller is of another class,
    // so the tests use it to check that the popup is there and that it has gone.
    std::shared_ptr<GenericStyleablePopupController> popup() const {
        return std::dynamic_pointer_cast<GenericStyleablePopupController>(window->topPresentedController());
    }
};

TEST_F(MarketsListActionsFlow, TheRowsOfferTheirMenus) {
    // The three rows are a running standard market, one of kind 10, which is hiddenReleases, and a
    // standard one paused for a match day. They lead to three different menus.
    openWith({market("1"), market("2", 10), market("3", 1, "matchday")});
    EXPECT_EQ(menuTitles(0), (std::vector<std::string>{"Modifica", "Pausa", "Chiudi"}));
    EXPECT_EQ(menuTitles(1), (std::vector<std::string>{"Modifica", "Annulla mercato", "Chiudi svincoli"}));
    EXPECT_EQ(menuTitles(2), (std::vector<std::string>{"Modifica", "Chiudi"}));
    // Index 2 is the close entry, after "Modifica" and "Annulla mercato". It shows that the
    // picture chosen by kind reaches the real menu.
    EXPECT_EQ(marketCell(1)->moreButton.lock()->menu->children[2].systemImageName, "xmark.circle");
    EXPECT_FALSE(marketCell(2)->pauseLabelContainer.lock()->isHidden()) << "a paused market of the current list";
}

TEST_F(MarketsListActionsFlow, APauseShowsTheSuccessToastAndLoadsTheFirstPageAgain) {
    openWith({market("42")});
    answer("/ms/market/v1/standard/pause/A/42", R"({"id":"42","divis":"A","mType":1})");
    // Opening the screen has already requested this list, so the reload is recognised by the count
    // growing past this number, not by a fixed total. It must be taken before the pick.
    const auto loads = requestsTo(currentsA).size();
    pick(0, "Pausa");
    ASSERT_TRUE(waitForRequests("/ms/market/v1/standard/pause/A/42", 1));
    EXPECT_EQ(requestsTo("/ms/market/v1/standard/pause/A/42").front().method, "PUT");
    ASSERT_TRUE(pumpUntil([&] { return requestsTo(currentsA).size() > loads; })) << "the first page again";
    ASSERT_TRUE(pumpUntil([&] { return toastText() == "Operazione riuscita"; }));
    ASSERT_TRUE(waitForIdleList());
    // The indicator is shared and counts its users; anything but zero here would mean that a step
    // showed it without hiding it again.
    EXPECT_EQ(ActivityIndicatorView::shared()->counter(), 0);
}

TEST_F(MarketsListActionsFlow, CloseWaitsForItsConfirmationAndSendsOneRequest) {
    openWith({market("42")});
    const std::string close = "/ms/market/v1/standard/close/A/42";
    answer(close, R"({"id":"42"})");
    pick(0, "Chiudi");
    // Lets the popup finish appearing before it is looked for and tapped.
    settle();
    ASSERT_TRUE(popup());
    ASSERT_TRUE(driver().tap("Annulla"));
    settle();
    EXPECT_FALSE(popup());
    // The condition is never true, so this simply runs the loop for 0.2 seconds. A request sent by
    // mistake gets time to arrive; checked at once, the list could be empty just because it was
    // too early.
    pumpUntil([] { return false; }, 0.2);
    EXPECT_TRUE(requestsTo(close).empty()) << "cancelling sends nothing";

    // The second round starts from the same row, so it also shows that cancelling leaves the entry
    // usable.
    pick(0, "Chiudi");
    settle();
    ASSERT_TRUE(popup());
    EXPECT_TRUE(driver().findByText("Chiudere il mercato?"));
    ASSERT_TRUE(driver().tap("Conferma"));
    settle(); // the popup's dismissal, then its action
    ASSERT_TRUE(waitForRequests(close, 1));
    ASSERT_TRUE(pumpUntil([&] { return toastText() == "Operazione riuscita"; }));
    // The earlier wait ends at the first request. This pause leaves room for a second one to show
    // up before the count is checked.
    pumpUntil([] { return false; }, 0.2);
    EXPECT_EQ(requestsTo(close).size(), 1u);
    EXPECT_EQ(requestsTo(close).front().method, "DELETE");
}

TEST_F(MarketsListActionsFlow, AFailedPauseShowsTheErrorAndReloadsNothing) {
    openWith({market("42")});
    answer("/ms/market/v1/standard/pause/A/42", R"({"code":"5","message":"no"})", 500);
    const auto loads = requestsTo(currentsA).size();
    pick(0, "Pausa");
    ASSERT_TRUE(waitForRequests("/ms/market/v1/standard/pause/A/42", 1));
    ASSERT_TRUE(pumpUntil([&] {
        // Settling inside the condition keeps the interface moving between two looks at the toast.
        settle(0.1);
        return !toastText().empty();
    }));
    // The error's wording is left open: some toast must appear and it must not be the success one.
    EXPECT_NE(toastText(), "Operazione riuscita");
    EXPECT_EQ(requestsTo(currentsA).size(), loads) << "no reload after a failure";
    EXPECT_EQ(ActivityIndicatorView::shared()->counter(), 0);
}

// A pause or a restart whose reply was cut off after it left: the current
// markets read again say whether the server holds it. Held, the success toast
// and the list's reload, as after a reply; not held, the error and no reload.
struct UnansweredAction {
    // Becomes the last part of the test's name, so it has to be unique and made of letters, digits
    // or underscores.
    const char* name;
    // The reason for the pause in the list when the screen opens; empty means the market is
    // running.
    const char* pauseOnOpen;
    const char* entry;
    const char* path;
    // The same field as the server lists it after the action. This is what tells the screen
    // whether the action took effect.
    const char* pauseOnServer;
    // The expected verdict: true when the list read again shows the state that was asked for.
    bool done;
};

// Adds the parameter to the flow fixture, so these cases reuse its helpers for opening the list
// and picking an entry.
class MarketsListUnansweredAction : public MarketsListActionsFlow, public ::testing::WithParamInterface<UnansweredAction> {};

TEST_P(MarketsListUnansweredAction, FollowsTheListTheServerHolds) {
    const auto& c = GetParam();
    openWith({market("42", 1, c.pauseOnOpen)});
    // The reply would be a normal success, but the connection closes after three bytes. The server
    // has received the request while the screen cannot read the outcome.
    Route cut(200, {}, R"({"id":"42","divis":"A","mType":1})", "application/json");
    cut.closeAfterBytes = 3;
    server.route(c.path, cut);
    // What the server lists from now on.
    answer(currentsA, page({market("42", 1, c.pauseOnServer)}));
    // Counted after the list's answer was replaced and before the pick, so the difference further
    // down covers just what the action caused.
    const auto loads = requestsTo(currentsA).size();
    pick(0, c.entry);
    ASSERT_TRUE(waitForRequests(c.path, 1));
    ASSERT_TRUE(pumpUntil([&] {
        settle(0.1);
        return !toastText().empty();
    }));
    // Compares two truth values, so one line covers both outcomes: the success toast must appear
    // when the action is held and must not when it is not.
    EXPECT_EQ(toastText() == "Operazione riuscita", c.done) << toastText();
    // Waits for the loads to finish, since the toast alone does not show that the reload has ended
    // and the counts below need final numbers.
    ASSERT_TRUE(waitForIdleList());
    // The read, then (done) the first page again.
    EXPECT_EQ(requestsTo(currentsA).size() - loads, c.done ? 2u : 1u);
    // The doubt is settled by reading the list, not by sending the action a second time.
    EXPECT_EQ(requestsTo(c.path).size(), 1u);
    EXPECT_EQ(ActivityIndicatorView::shared()->counter(), 0);
    // A first character other than the terminator means the reason is not empty. PauseDone takes
    // "admin" from the server, so the label shows; RestartDone takes "" and hides it; PauseNotDone
    // falls back to the state at opening, also "", and the label stays hidden.
    const bool pausedShown = c.done ? c.pauseOnServer[0] != 0 : c.pauseOnOpen[0] != 0;
    EXPECT_EQ(marketCell(0)->pauseLabelContainer.lock()->isHidden(), !pausedShown) << "the row shows what the list holds";
}

// The first two cases differ only in what the server lists afterwards, "admin" or nothing. The
// same cut reply must therefore lead to opposite results.
INSTANTIATE_TEST_SUITE_P(
    Cases, MarketsListUnansweredAction,
    ::testing::Values(UnansweredAction{"PauseDone", "", "Pausa", "/ms/market/v1/standard/pause/A/42", "admin", true},
                      UnansweredAction{"PauseNotDone", "", "Pausa", "/ms/market/v1/standard/pause/A/42", "", false},
                      UnansweredAction{"RestartDone", "admin", "Riprendi", "/ms/market/v1/standard/restart/A/42", "", true}),
    [](const ::testing::TestParamInfo<UnansweredAction>& info) { return std::string(info.param.name); });

TEST_F(MarketsListActionsFlow, OnlyTheLatestModifyOpensTheWizard) {
    openWith({market("1"), market("2")});
    // The two titles differ, so the wizard's name field tells which of the replies was used.
    answer("/ms/market/v1/standard/A/1", R"({"id":"1","divis":"A","mType":1,"mLabl":{"title":"Uno"}})");
    answer("/ms/market/v1/standard/A/2", R"({"id":"2","divis":"A","mType":1,"mLabl":{"title":"Due"}})");
    // Both picks before any answer can arrive on the main queue.
    pick(0, "Modifica");
    pick(1, "Modifica");
    // Both requests do leave. What the later pick must prevent is the first reply opening a
    // wizard, not the sending of its request.
    ASSERT_TRUE(waitForRequests("/ms/market/v1/standard/A/1", 1));
    ASSERT_TRUE(waitForRequests("/ms/market/v1/standard/A/2", 1));
    ASSERT_TRUE(pumpUntil(
        [&] { return std::dynamic_pointer_cast<MarketsCreateWizardController>(navigation->topViewController()) != nullptr; }));
    // Gives a second wizard, if one were pushed, time to land before the controllers are counted.
    settle();
    auto wizard = std::dynamic_pointer_cast<MarketsCreateWizardController>(navigation->topViewController());
    ASSERT_TRUE(wizard);
    auto name = UIDriver(wizard->view()).find<ui::TextField>("MarketsCreateWizardTextCell.textField");
    ASSERT_TRUE(name);
    EXPECT_EQ(name->text(), "Due") << "the second market";
    // Two controllers lie below the wizard; a fourth entry would mean that the earlier pick had
    // opened one too.
    EXPECT_EQ(navigation->viewControllers().size(), 3u) << "one wizard only";
    // The overtaken request must also give back its share of the indicator, although its result is
    // not used.
    EXPECT_EQ(ActivityIndicatorView::shared()->counter(), 0);
}

} // namespace
} // namespace drovo::test
