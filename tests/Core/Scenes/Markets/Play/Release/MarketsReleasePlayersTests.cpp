// The release-players picker as a person uses it, for a hidden-releases and a
// smart-auction market: the roster's players from a loopback markets host
// and the stored players, the search, the selection, the confirmation popup,
// one release request in roster order, the reload and toasts after it, and
// the states in which nothing is asked.
#include "Core/Scenes/Markets/Play/MarketsPlayTestSupport.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/Scenes/Markets/Play/HiddenReleases/MarketsPlayHiddenReleasesItem.hpp"
#include "Core/Scenes/Markets/Play/HiddenReleases/MarketsPlayHiddenReleasesRepositories.hpp"
#include "Core/Scenes/Markets/Play/HiddenReleases/MarketsPlayHiddenReleasesServices.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"
#include "Core/Scenes/Markets/Play/Release/MarketsPlayReleasePlayersController.hpp"
#include "Core/Scenes/Markets/Play/Release/MarketsPlayReleasePlayersViewModel.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterRepository.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionPurchase.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionServices.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayBadgeViews.hpp"
#include "Core/View/Components/Buttons/PrimaryLargeButton.hpp"
#include "Core/View/Components/Labels/LabelLarge.hpp"
#include "Core/View/Components/Labels/TitleMedium.hpp"
#include "Core/View/Components/Popups/GenericStyleablePopupController.hpp"
#include "Platform/UI/SearchBar.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo::test {
namespace {

// Both paths end in the division and the id that market() gives by default, "A" and "m1". A market
// of division "B" asks under another path, so its requests are never counted under these.
constexpr const char* hiddenRosterPath = "/ms/market/v1/hiddenrelease/action/roster/A/m1";
constexpr const char* hiddenReleasePath = "/ms/market/v1/hiddenrelease/action/release/A/m1";

// Presents the popup over the stack, as the kinds' coordinators do.
class PresentingRouter : public MarketsPlayReleasePlayersRouter {
public:
    explicit PresentingRouter(std::shared_ptr<ui::ViewController> host) : host(std::move(host)) {}
    void showPopup(const std::shared_ptr<PopupViewModel>& popup) override {
        // Counted before presenting, so a test can read from 0 that the view model never asked for
        // a popup.
        ++shown;
        host->present(std::make_shared<GenericStyleablePopupController>(popup), false);
    }
    std::shared_ptr<ui::ViewController> host;
    int shown = 0;
};

// Stands in for the refresh of the teams. It answers at once with one value and only counts, so a
// test can tell a release that succeeded (1) from one that failed (0).
class CountingRefresh : public MarketsPlayRefreshFantaTeamsUseCase {
public:
    rx::Observable<rx::Void> execute() const override {
        ++*count;
        return rx::Observable<rx::Void>::just(rx::Void{});
    }
    // execute() is const, so the counter sits behind a pointer: the number it points to can still
    // be raised there.
    std::shared_ptr<int> count = std::make_shared<int>(0);
};

// SetUp() stores the players and the default answers and opens the stack, and each test then
// builds its screen with show() or showHidden(). Answers meant for a screen's first load have to
// be routed before that call.
class MarketsReleasePlayersTest : public MarketsPlayScreenTest {
protected:
    void SetUp() override {
        MarketsPlayScreenTest::SetUp();
        fnd::LocalizationTable::main().addTexts({
            {"markets_play.empty.paused_generic", "Mercato in pausa"},
            {"markets_play.empty.closed_release", "Mercato chiuso"},
        });
        // The last argument, 22, equals the limit given to storeOptions() below. That is what
        // makes Rossi's under badge show in the first test.
        storePlayer(10, "Rossi", "D", 12, "", 0, 22);
        storePlayer(20, "Bianchi", "P", 8);
        storePlayer(30, "Verdi", "A", 20);
        storeOptions(22, false);
        enterLeague(std::nullopt);
        // Roster order: Rossi (D), Bianchi (P), then a player nobody stored.
        server.route(
            hiddenRosterPath,
            Route(200, {},
                  R"({"plyrs":[{"id":10,"cpidf":5,"cost":1},{"id":20,"cpidf":0,"cost":1},{"id":99,"cpidf":3,"cost":1}]})",
                  "application/json"));
        // The answer names player 10 only, even where two are released. The first test still
        // expects a success, so the outcome does not hang on every sent player coming back.
        server.route(hiddenReleasePath, Route(200, {}, R"([{"id":10,"cost":5}])", "application/json"));
        openStack();
    }

    // Puts the real view model and controller on the stack for one kind of market. The roster
    // service is a template argument because it is built here from the market's division and id,
    // while the release repository needs neither and comes in ready made.
    template <class RosterService>
    void show(const MarketsPlayHiddenReleasesItem& market, std::shared_ptr<MarketsPlayReleasePlayersRepository> releases) {
        // A behavior relay replays its current value, so the view model has the market as soon as
        // it subscribes.
        relay = std::make_shared<rx::BehaviorRelay<MarketsPlayHiddenReleasesItem>>(market);
        auto items =
            relay->asObservable().map([](const MarketsPlayHiddenReleasesItem& i) -> std::shared_ptr<const MarketsPlayItem> {
                // The whole derived item is copied behind a pointer to its base, so nothing is
                // sliced off. The lambda's return type is spelled out because the mapped stream
                // has to carry the base pointer.
                return std::make_shared<const MarketsPlayHiddenReleasesItem>(i);
            });
        // Each call makes a new router, so its popup count starts again at 0, while the refresh
        // counter belongs to the fixture and runs on through a test.
        router = std::make_shared<PresentingRouter>(navigation);
        MarketsPlayReleasePlayersUseCases useCases{
            std::make_shared<RealmMarketsPlayRepository>(),
            std::make_shared<MarketsPlayRosterRepository>(std::make_shared<const RosterService>(market.division, market.id)),
            std::move(releases)};
        model = std::make_shared<MarketsPlayReleasePlayersViewModel>(items, std::make_shared<DefaultMarketsLeagueRepository>(),
                                                                     std::make_shared<DefaultMarketsUserRepository>(), router,
                                                                     useCases, refresh);
        screen = std::make_shared<MarketsPlayReleasePlayersController>(model);
        navigation->pushViewController(screen, false);
        settle();
    }
    void showHidden(const MarketsPlayHiddenReleasesItem& market) {
        show<MarketsPlayHiddenReleasesRosterService>(market,
                                                     std::make_shared<MarketsPlayHiddenReleasesReleasePlayersRepository>());
    }
    // endsIn is in seconds from now: the default is seven days, 604800, and a negative value such
    // as -60 gives a market that ended a minute ago.
    static MarketsPlayHiddenReleasesItem market(bool paused = false, double endsIn = 7 * 86400) {
        return item<MarketsPlayHiddenReleasesItem>("m1", "A", MarketsType::hiddenReleases, paused, endsIn);
    }
    // Settles before each count so that the table can take in a new list first. The result has to
    // be asserted, because the rows are read by index afterwards.
    bool waitForRows(std::size_t count) {
        return pumpUntil([&] {
            settle(0.1);
            return rowNames().size() == count;
        });
    }
    // Reads the names through the cells, so the order is the one on screen, after sorting and
    // search, and not that of the roster.
    std::vector<std::string> rowNames() const {
        std::vector<std::string> out;
        auto table = screen->tableView;
        for (int i = 0; i < table->numberOfRows(0); ++i)
            if (auto cell = std::dynamic_pointer_cast<MarketsPlayReleasePlayersCell>(table->cellForRow({0, i})))
                out.push_back(cell->playerNameLabel->text().value_or(""));
        return out;
    }
    // Counts in screen order and gives null for a cell of another type. The callers use the result
    // unchecked, so wait for the rows first.
    std::shared_ptr<MarketsPlayReleasePlayersCell> row(int index) const {
        return std::dynamic_pointer_cast<MarketsPlayReleasePlayersCell>(screen->tableView->cellForRow({0, index}));
    }
    // A hidden view reads as "", whatever text its label still holds, so "" means that no empty
    // message is on screen.
    std::string emptyText() const { return screen->emptyView->isHidden() ? "" : labelText(screen->emptyView->label); }
    // A person's tap on "Svincola", then on the popup's "Svincola".
    void releaseAndConfirm() {
        // A failed ASSERT here leaves only this helper, not the test that called it, so the test's
        // own expectations still run after it.
        ASSERT_TRUE(driver().tap(std::string(MarketsPlayReleasePlayersController::typeName) + ".releaseButton"));
        settle(); // the popup's presentation ends before it is answered
        auto popup = std::dynamic_pointer_cast<GenericStyleablePopupController>(navigation->presentedViewController());
        ASSERT_TRUE(popup);
        EXPECT_EQ(labelText(popup->descriptionLabel), "Sei sicuro di voler svincolare i calciatori selezionati?");
        popup->leftButtonTapped();
        settle(); // the release starts once the popup is gone
    }

    std::shared_ptr<rx::BehaviorRelay<MarketsPlayHiddenReleasesItem>> relay;
    std::shared_ptr<PresentingRouter> router;
    // Made with the fixture and not by show(), so the counter exists before any screen does.
    std::shared_ptr<CountingRefresh> refresh = std::make_shared<CountingRefresh>();
    std::shared_ptr<MarketsPlayReleasePlayersViewModel> model;
    std::shared_ptr<MarketsPlayReleasePlayersController> screen;
};

TEST_F(MarketsReleasePlayersTest, SearchSelectAndReleaseInRosterOrder) {
    showHidden(market());
    ASSERT_TRUE(waitForRows(2));
    // The roster answers 10, 20, 99. Goalkeepers come before defenders, so Bianchi (P) is row 0
    // and Rossi (D) row 1, and 99 drops out for want of a stored player. The row(0) and row(1)
    // checks below rest on this.
    EXPECT_EQ(rowNames(), (std::vector<std::string>{"Bianchi", "Rossi"})) << "role order on screen, unstored left out";
    EXPECT_EQ(screen->screenName(), "mkt_hfa_make_freeagency");
    EXPECT_EQ(requestsTo(hiddenRosterPath).size(), 1u);
    EXPECT_FALSE(screen->releaseButton->isEnabled());
    EXPECT_DOUBLE_EQ(screen->releaseButtonContainer->alpha(), 1.0) << "the button fades itself, once";
    // The value comes from "cpidf", 5 for Rossi, and not from "cost", which is 1 for everybody in
    // this roster.
    EXPECT_EQ(labelText(row(1)->releaseValueLabel), "+5");
    EXPECT_FALSE(row(1)->underView->isHidden()) << "22, the league's limit";
    EXPECT_TRUE(row(0)->underView->isHidden());

    // Two taps unselect; a tap selects again.
    ASSERT_TRUE(driver().tap("Rossi"));
    settle(0.1);
    EXPECT_TRUE(screen->releaseButton->isEnabled());
    EXPECT_EQ(row(1)->containerView->backgroundColor(), assetColor("secondaryContainer"));
    ASSERT_TRUE(driver().tap("Rossi"));
    settle(0.1);
    EXPECT_FALSE(screen->releaseButton->isEnabled());
    ASSERT_TRUE(driver().tap("Rossi"));
    // Rossi has now been tapped three times and Bianchi once, so both are selected when the search
    // starts.
    ASSERT_TRUE(driver().tap("Bianchi"));
    settle(0.1);

    // A search differing in case finds the player; the hidden selection stays.
    ASSERT_TRUE(screen->searchBar->type("ROS"));
    settle(0.1);
    EXPECT_EQ(rowNames(), (std::vector<std::string>{"Rossi"}));
    ASSERT_TRUE(screen->searchBar->type(""));
    screen->searchBar->setText("bian");
    screen->searchBar->type("c");
    settle(0.1);
    // Rossi is filtered off the screen here but is still selected, and the request checked below
    // has to carry him.
    EXPECT_EQ(rowNames(), (std::vector<std::string>{"Bianchi"}));

    releaseAndConfirm();
    ASSERT_TRUE(pumpUntil([&] { return requestsTo(hiddenReleasePath).size() == 1; }));
    ASSERT_TRUE(pumpUntil([&] {
        settle(0.1);
        // Two requests: the first load and the reload after the release.
        return requestsTo(hiddenRosterPath).size() == 2;
    })) << "success reloads the list";
    const auto sent = requestsTo(hiddenReleasePath);
    // Screen order would put 20 first. The "cost" that is sent is the roster's "cpidf", so Rossi
    // goes out with 5 and Bianchi with 0.
    EXPECT_EQ(sent[0].body, R"([{"id":10,"cost":5},{"id":20,"cost":0}])") << "roster order, hidden one included";
    settle(0.1);
    EXPECT_TRUE(model->selectedPlayers.value().empty());
    EXPECT_EQ(*refresh->count, 1);
    EXPECT_EQ(toastText(), "Operazione riuscita");
    EXPECT_FALSE(screen->releaseButton->isEnabled());
}

// A name that starts with an accented capital is found by its lower-cased
// letters, and the typed capitals find it too, as in the other markets' searches.
TEST_F(MarketsReleasePlayersTest, SearchIgnoresTheCaseOfAccentedLetters) {
    // The extra player is stored and the roster's route replaced before the screen is shown, since
    // showing it loads the list.
    storePlayer(40, "Çalhanoğlu", "C", 15);
    server.route(hiddenRosterPath,
                 Route(200, {}, R"({"plyrs":[{"id":10,"cpidf":5,"cost":1},{"id":40,"cpidf":4,"cost":1}]})", "application/json"));
    showHidden(market());
    ASSERT_TRUE(waitForRows(2));
    // Lower-casing only the plain letters would leave "Ç" as it is and "çal" would find nobody.
    ASSERT_TRUE(screen->searchBar->type("çal"));
    settle(0.1);
    EXPECT_EQ(rowNames(), (std::vector<std::string>{"Çalhanoğlu"}));
    screen->searchBar->setText("");
    // "OĞLU" has to become "oğlu", which stands at the end of the name, so the search matches
    // anywhere in it and not just at its start.
    ASSERT_TRUE(screen->searchBar->type("OĞLU"));
    settle(0.1);
    EXPECT_EQ(rowNames(), (std::vector<std::string>{"Çalhanoğlu"}));
    ASSERT_TRUE(driver().tap("Çalhanoğlu"));
    settle(0.1);
    EXPECT_TRUE(screen->releaseButton->isEnabled()) << "the found player is ticked by a tap";
}

TEST_F(MarketsReleasePlayersTest, ASecondConfirmationSendsNothingAndAFailureKeepsTheSelection) {
    // The status is 200 and the body is valid JSON, so the failure this test needs comes from
    // decoding alone.
    server.route("/ms/market/v1/smartauction/purchases/freeagency/A/m1",
                 Route(200, {}, R"({"safal":[{"id":10}]})", "application/json"));
    auto auction = market();
    // Only the type field changes, the item's class stays that of hidden releases. The field
    // decides the screen name checked below, while the paths come from the services handed to
    // show().
    auction.type = MarketsType::smartAuction;
    show<MarketsPlaySmartAuctionRosterService>(auction, std::make_shared<MarketsPlaySmartAuctionReleasePlayersRepository>());
    server.route("/ms/market/v1/smartauction/action/roster/A/m1",
                 Route(200, {}, R"({"plyrs":[{"id":10,"cpidf":5,"cost":1}]})", "application/json"));
    // The roster's route is set only after show(), so the screen is made to appear once more to
    // load from it.
    screen->viewWillAppear(false);
    ASSERT_TRUE(waitForRows(1));
    EXPECT_EQ(screen->screenName(), "mkt_auc_make_freeagency");
    ASSERT_TRUE(driver().tap("Rossi"));
    settle(0.1);
    // Two confirmations before the answer: one request, the button disabled meanwhile.
    model->confirmButtonTapped.accept(rx::Void{});
    // Nothing is pumped between the two confirmations, so the second arrives while the first
    // release is still waiting for its answer. Both go straight to the model and skip the popup,
    // which is why the router's count can still be 0 below.
    model->confirmButtonTapped.accept(rx::Void{});
    EXPECT_FALSE(screen->releaseButton->isEnabled());
    model->buttonTapped.accept(rx::Void{});
    EXPECT_EQ(router->shown, 0) << "no popup while a release runs";
    // The toast marks the end of the release. Counting the requests before it could miss a second
    // one sent late.
    ASSERT_TRUE(pumpUntil([&] {
        settle(0.1);
        return !toastText().empty();
    }));
    EXPECT_EQ(requestsTo("/ms/market/v1/smartauction/purchases/freeagency/A/m1").size(), 1u);
    EXPECT_NE(toastText(), "Operazione riuscita") << "an answer that does not decode is a failure";
    ASSERT_EQ(model->selectedPlayers.value().size(), 1u);
    EXPECT_EQ(model->selectedPlayers.value().begin()->playerModel.id, 10);
    // The selection survived the failure, so the button is enabled again and the same release can
    // be retried.
    EXPECT_TRUE(screen->releaseButton->isEnabled());
    EXPECT_EQ(*refresh->count, 0);
}

TEST_F(MarketsReleasePlayersTest, StoppedMarketsAskNothingAndAnotherDivisionsAdministratorSeesTheRunningList) {
    struct Case {
        MarketsPlayHiddenReleasesItem market;
        std::string text;
    };
    auto otherDivision = market();
    otherDivision.division = "B";
    const std::vector<Case> cases{{market(true), "Mercato in pausa"}, {market(false, -60), "Mercato chiuso"}};
    for (const auto& c : cases) {
        // Each case pushes its own screen and pops it again, so the next one starts from the same
        // stack.
        showHidden(c.market);
        EXPECT_EQ(emptyText(), c.text);
        EXPECT_TRUE(screen->searchContainer->isHidden());
        navigation->popViewController(false);
        settle();
    }
    // Checked once for both cases, as requests add up over the whole test.
    EXPECT_TRUE(requestsTo(hiddenRosterPath).empty());

    // An administrator whose team plays in another division: a stopped market
    // tells him why and asks nothing.
    logIn(1, 1);
    auto pausedOther = market(true);
    pausedOther.division = "B";
    showHidden(pausedOther);
    // This market is both paused and of another division, and the division's text wins over
    // "Mercato in pausa".
    EXPECT_EQ(emptyText(), "Non puoi partecipare al mercato di un'altra divisione");
    EXPECT_TRUE(screen->searchContainer->isHidden());
    EXPECT_TRUE(requestsTo("/ms/market/v1/hiddenrelease/action/roster/B/m1").empty());
    navigation->popViewController(false);
    settle();
    // While it runs he sees the list like anybody else.
    server.route("/ms/market/v1/hiddenrelease/action/roster/B/m1",
                 Route(200, {}, R"({"plyrs":[{"id":10,"cpidf":5,"cost":1},{"id":20,"cpidf":0,"cost":1}]})", "application/json"));
    showHidden(otherDivision);
    ASSERT_TRUE(waitForRows(2));
    EXPECT_EQ(emptyText(), "");
    EXPECT_FALSE(screen->searchContainer->isHidden());
    // One request in all under this path: the paused screen before added none.
    EXPECT_EQ(requestsTo("/ms/market/v1/hiddenrelease/action/roster/B/m1").size(), 1u);
    navigation->popViewController(false);
    settle();

    // A running market whose roster holds no stored player.
    logIn(1);
    // The answer is not empty, but 99 has no stored player, so the list ends up without rows.
    Route slow(200, {}, R"({"plyrs":[{"id":99,"cpidf":3,"cost":1}]})", "application/json");
    // The delay keeps the answer away while the next expectation reads the screen before its first
    // list.
    slow.delaySeconds = 1;
    server.route(hiddenRosterPath, slow);
    showHidden(market());
    EXPECT_EQ(emptyText(), "") << "nothing before the first list";
    ASSERT_TRUE(pumpUntil([&] {
        settle(0.1);
        return !emptyText().empty();
    }));
    EXPECT_EQ(emptyText(), "Nessun calciatore disponibile");
    // Unlike in a stopped market, the search stays visible although there is nothing to find.
    EXPECT_FALSE(screen->searchContainer->isHidden());
}

} // namespace
} // namespace drovo::test
