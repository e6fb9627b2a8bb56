// The sealed-bid tabs as a person sees them: the hub's rounds (running ones
// under "Tornata corrente", the next three under "Prossime tornate"), its
// reload kept on failure; the free agents' taps opening the offer in the
// right step, the offer's outcome opening the popup and reloading once; the
// envelopes list's sections, amounts and deadline; the success popup.
#include <gtest/gtest.h>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/Text/Formatting.hpp"
#include "Core/Resources/ImageCatalogue.hpp"
#include "Core/Scenes/Markets/Create/Rounds/MarketsCreateWizardRounds.hpp"
#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/Play/FreeAgents/MarketsPlayFreeAgentsFilter.hpp"
#include "Core/Scenes/Markets/Play/Hub/MarketsPlayHubCells.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayPurchaseCells.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterRepository.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidHub.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidHubController.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidList.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidListController.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidRepositories.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsSealedBidTestSupport.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/Network/MarketsPlaySealedBidServices.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/Offer/MarketsPlaySealedBidOffer.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/Offer/MarketsPlaySealedBidOfferPopupController.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/Offer/MarketsPlaySealedBidPurchase.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/Offer/MarketsPlaySealedBidPurchaseController.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayBadgeViews.hpp"
#include "Core/View/Components/Feedback/ActivityIndicatorView.hpp"
#include "Core/View/Components/Labels/LabelLarge.hpp"
#include "Core/View/Components/Labels/LabelMedium.hpp"
#include "Core/View/Components/Labels/TitleMedium.hpp"
#include "Platform/Foundation/TimeZone.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/Bitmap.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageAssets.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LookCheck.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/RefreshControl.hpp"
#include "Platform/UI/TableView.hpp"
#include "support/ui/UIDriver.hpp"

namespace drovo::test {
namespace {

class MarketsSealedBidScreens : public MarketsSealedBidTest {
protected:
    // The base fixture is set up first, and the league, texts and clock are put on top of it. The
    // zone is fixed because the screens print local times: in Rome, 12:00 UTC on this date reads
    // 13:00.
    void SetUp() override {
        MarketsSealedBidTest::SetUp();
        fnd::TimeZone::setCurrent(*fnd::TimeZone::named("Europe/Rome"));
        enterLeague(std::nullopt, {"A", "A"}); // the user's team 1, team 2 beside it
        // The role badges take their letters from these texts, and the hub test expects them as
        // "D" and "A".
        fnd::LocalizationTable::main().addTexts(
            {{"markets.defenders_role_abbreviation", "D"}, {"markets.strikers_role_abbreviation", "A"}});
        // 2024-03-01 12:00 UTC.
        setServerNow(fnd::Date::fromTimeIntervalSince1970(1709294400));
    }
    // Subscriptions go first, so no callback runs into a fixture that is being taken down. The
    // time zone is global and would otherwise carry over into later tests.
    void TearDown() override {
        bag = rx::DisposeBag();
        fnd::TimeZone::setCurrent(std::nullopt);
        MarketsSealedBidTest::TearDown();
    }
    // Each call builds a new repository for division "A" and market "m1", the same pair that
    // appears in the roster path the tests prepare answers for.
    std::shared_ptr<MarketsPlayRosterRepository> roster() const {
        return std::make_shared<MarketsPlayRosterRepository>(
            std::make_shared<const MarketsPlaySealedBidRosterService>("A", "m1"));
    }
    // The screen becomes the root of a navigation controller in the window. Showing it starts its
    // loading, so the server's answers must be prepared before this call.
    void show(const std::shared_ptr<ui::ViewController>& screen) {
        window->setRootViewController(std::make_shared<ui::NavigationController>(screen));
        settle();
    }

    // Keeps the routes the screens ask for in a list. Tests read that list instead of looking for
    // a newly opened screen.
    std::shared_ptr<MarketsSealedBidRouter> router = std::make_shared<MarketsSealedBidRouter>();
    rx::DisposeBag bag;
};

// ---- hub

TEST_F(MarketsSealedBidScreens, TheHubShowsEveryRunningRoundAndTheNextThreeInTheItemsOrder) {
    const std::set<MarketsPlayerRole> strikersAndDefenders{MarketsPlayerRole::Attaccante, MarketsPlayerRole::Difensore};
    // Running, coming and ended rounds are mixed on purpose, so the sections have to filter by
    // time and still keep the item's order. "ended" and "now", which starts exactly at the clock,
    // belong to neither section.
    rx::BehaviorRelay<MarketsPlaySealedBidItem> relay(
        sealedMarket({round("running1", -3600, 3600, strikersAndDefenders), round("s1", 3600, 7200), round("ended", -7200, -3600),
                      round("s2", 7200, 9000), round("running2", -60, 60), round("s3", 9000, 9600), round("s4", 9600, 9700),
                      round("now", 0, 600), round("s5", 9700, 9800)}));
    auto model = std::make_shared<MarketsPlaySealedBidHubViewModel>(
        relay, std::make_shared<NetworkMarketsPlaySealedBidRepository>(), roster(),
        std::make_shared<DefaultMarketsLeagueRepository>(), std::make_shared<DefaultMarketsUserRepository>(), sponsor,
        MarketsPlaySealedBidRouter(router));
    // The hub needs the provider to be built and the provider needs the hub as its delegate, so
    // the link is closed afterwards. It has to be in place before the hub is shown and laid out.
    auto provider = std::make_shared<MarketsPlaySealedBidHubLayoutProvider>();
    auto hub = std::make_shared<MarketsPlaySealedBidHubController>(model, provider);
    provider->delegate = hub;
    show(hub);
    EXPECT_EQ(hub->screenName(), "mkt_bid_hub");

    const auto sections = hub->hubSections();
    std::vector<MarketsPlayHubSectionKind> types;
    for (const auto& section : sections) types.push_back(section.model);
    using T = MarketsPlayHubSectionKind;
    ASSERT_EQ(types, (std::vector{T::header, T::hubState, T::kind, T::kind})) << "the running rounds, then the coming ones";
    auto& collection = *hub->collectionView;
    // Cells and headers are read from the collection below, so they must have been laid out first.
    collection.layoutIfNeeded();
    // A missing header, or one of another type, gives an empty text, so the expectation fails with
    // a readable message instead of a crash.
    auto headerText = [&](int section) {
        auto header = std::dynamic_pointer_cast<MarketsPlayHubGenericHeader>(
            collection.supplementaryView(MarketsPlayHubGenericHeader::typeName, {section, 0}));
        return header ? header->label->text().value_or("") : "";
    };
    // An item without a cell, or with a cell of another type, is kept as a null entry. The count
    // still matches the section, and callers must check an entry before using it.
    auto cards = [&](int section) {
        std::vector<std::shared_ptr<MarketsPlaySealedBidHubEnvelopeCell>> out;
        for (int i = 0; i < collection.numberOfItems(section); ++i)
            out.push_back(std::dynamic_pointer_cast<MarketsPlaySealedBidHubEnvelopeCell>(collection.cellForItem({section, i})));
        return out;
    };
    EXPECT_EQ(headerText(2), "Tornata corrente");
    EXPECT_EQ(headerText(3), "Prossime tornate");
    const auto running = cards(2);
    ASSERT_EQ(running.size(), 2u) << "a round starting exactly now is in neither section";
    ASSERT_TRUE(running[0] && running[1]);
    // 11:00 to 13:00 UTC on 1 March, in Rome.
    EXPECT_EQ(running[0]->startDateLabel->text(), "01 Mar - 12:00");
    EXPECT_EQ(running[0]->endDateLabel->text(), "01 Mar - 14:00");
    {
        // The running round's yellow dates darkened until they read on the card.
        const auto ink = running[0]->startDateLabel->textColor.light(), card = assetColor("background").light();
        EXPECT_GE(ui::contrastRatio(ink.red, ink.green, ink.blue, card.red, card.green, card.blue), ui::minimumTextContrast);
        EXPECT_EQ(running[0]->endDateLabel->textColor, running[0]->startDateLabel->textColor);
    }
    EXPECT_EQ(running[0]->startDateDescriptionLabel->text(), "Inizio");
    EXPECT_EQ(running[0]->allowedRolesDescriptionLabel->text(), "Ruoli consentiti");
    EXPECT_EQ(running[0]->rolesView->badgeTexts(), (std::vector<std::string>{"D", "A"})) << "defenders before strikers";
    ASSERT_TRUE(running[0]->envelopeImage->image);
    EXPECT_EQ(running[0]->envelopeImage->image->name(), "markets_play_sealed_bid_running_envelope");
    // The scheduled cards lie below the screen's height: read their models.
    const auto& scheduled = sections[3].items;
    // s1, s2 and s3 are shown, while s4 and s5 are cut off by the limit of three.
    ASSERT_EQ(scheduled.size(), 3u) << "three of five";
    auto card = [&](std::size_t i) {
        return std::get<std::shared_ptr<const MarketsPlaySealedBidHubEnvelopeCellViewModel>>(scheduled[i].kindRow);
    };
    // s1 starts 3600 seconds after 12:00 UTC, which is 13:00 UTC and 14:00 in Rome. s3 starts
    // after 9000 seconds, at 14:30 UTC or 15:30 in Rome.
    EXPECT_EQ(card(0)->startDate, "01 Mar - 14:00");
    EXPECT_EQ(card(2)->startDate, "01 Mar - 15:30") << "s3, in the item's order";
    EXPECT_EQ(card(0)->envelopeImageName, "markets_play_sealed_bid_scheduled_envelope");
}

TEST_F(MarketsSealedBidScreens, TheHubReloadsOnTheSecondAppearanceAndKeepsItsItemWhenTheAnswerFails) {
    rx::BehaviorRelay<MarketsPlaySealedBidItem> relay(sealedMarket({round("r1", 3600, 7200)}));
    // A behavior relay hands its current value to a new subscriber, so this list starts with one
    // entry. A size of 2 therefore means one further item was accepted, and 3 means two.
    std::vector<std::size_t> roundCounts;
    relay.asObservable()
        .subscribe([&](const MarketsPlaySealedBidItem& item) { roundCounts.push_back(item.rounds.size()); })
        .disposed(bag);
    MarketsPlaySealedBidHubViewModel model(relay, std::make_shared<NetworkMarketsPlaySealedBidRepository>(), roster(),
                                           std::make_shared<DefaultMarketsLeagueRepository>(),
                                           std::make_shared<DefaultMarketsUserRepository>(), sponsor,
                                           MarketsPlaySealedBidRouter(router));
    std::vector<std::vector<MarketsPlayHubSection>> shown;
    model.dataSource().subscribe([&](const auto& sections) { shown.push_back(sections); }).disposed(bag);
    // Each value sent to refreshData plays one appearance of the screen. The first must not reach
    // the server, because the item was just handed over.
    model.refreshData.accept({});
    settle();
    EXPECT_EQ(server.requestCount(), 0u) << "the first appearance finds the item fresh";

    // A round missing its start fails the whole answer: the item stays.
    answerMarket("v1/sealedbid/action/A/m1",
                 R"({"mkt":{"id":"m1","rnds":[{"id":"r9","lid":"1","roles":[2],"eDate":"202403021200"}]}})");
    model.refreshData.accept({});
    // The failed answer also makes the relay emit once more, with the old item. The wait depends
    // on that emission, and the two lines after it check that round r1 survived.
    ASSERT_TRUE(pumpUntil([&] { return roundCounts.size() == 2; }));
    EXPECT_EQ(relay.value().rounds.size(), 1u);
    EXPECT_EQ(relay.value().rounds[0].id, "r1");
    const auto& last = shown.back();
    // Guards the size() - 2 index used below.
    ASSERT_GE(last.size(), 2u);
    ASSERT_EQ(last.back().model, MarketsPlayHubSectionKind::kind);
    ASSERT_EQ(last[last.size() - 2].model, MarketsPlayHubSectionKind::kind);
    // r1 starts in an hour, so the section of running rounds has nothing to show and holds one
    // info row in place of a card.
    ASSERT_EQ(last[last.size() - 2].items.size(), 1u);
    ASSERT_TRUE(last[last.size() - 2].items[0].info);
    EXPECT_EQ(last[last.size() - 2].items[0].info->labelText, "Nessuna tornata in corso");

    // This answer decodes, so it replaces the whole item: the round list becomes empty and the
    // credits become 7.
    answerMarket("v1/sealedbid/action/A/m1", R"({"budg":7,"mkt":{"id":"m1","meDat":"203001011200","rnds":[]}})");
    model.refreshData.accept({});
    ASSERT_TRUE(pumpUntil([&] { return roundCounts.size() == 3; }));
    EXPECT_EQ(relay.value().remainingCredits, 7) << "every tab sees the new item";
}

// ---- free agents

class MarketsSealedBidFreeAgents : public MarketsSealedBidScreens {
protected:
    // The answers and stored players come first, then the models, then the screen, because showing
    // it loads the list. The set-up ends once rows have arrived, so the tests can look players up
    // straight away.
    void SetUp() override {
        MarketsSealedBidScreens::SetUp();
        storePlayer(101, "Rossi", "D", 40);
        storePlayer(102, "Bianchi", "D", 30);
        storePlayer(103, "Verdi", "A", 30);
        answerMarket("v1/sealedbid/action/roster/A/m1", R"({"budg":90})");
        // The server offers all three players, the striker 103 included, and marks only 101 with
        // an envelope of the team. Narrowing the list to the round's roles is left to the app.
        answerMarket("v1/sealedbid/action/freeagency/A/m1/r1", R"([{"id":101,"ibid":true},{"id":102},{"id":103}])");
        // The relay is kept by the fixture so that a test can push a changed market into the
        // running model.
        relay = std::make_shared<rx::BehaviorRelay<MarketsPlaySealedBidItem>>(sealedMarket());
        auto repository = std::make_shared<NetworkMarketsPlaySealedBidPurchaseRepository>();
        auto league = std::make_shared<DefaultMarketsLeagueRepository>();
        auto useCase = std::make_shared<MarketsPlaySealedBidPurchaseUseCase>(repository, roster(),
                                                                             std::make_shared<RealmMarketsPlayRepository>());
        using Type = MarketsPlayFreeAgentsFilterType;
        using Sorting = MarketsPlayFreeAgentsSortingCriteria;
        auto bar = std::make_shared<MarketsPlayFreeAgentsFilterViewModel>(
            std::vector<Sorting>{Sorting::xevp, Sorting::quotation}, Sorting::xevp,
            std::vector<Type>{Type::teams, Type::classicRoles}, std::make_shared<RealmMarketsPlayFreeAgentsFilterRepository>(),
            false, true);
        model = std::make_shared<MarketsPlaySealedBidPurchaseViewModel>(
            *relay, league, std::make_shared<DefaultMarketsUserRepository>(), useCase,
            std::make_shared<MarketsPlayFreeAgentsFilter>(league->leagueType(), Sorting::xevp), bar,
            MarketsPlaySealedBidRouter(router));
        // rows mirrors the newest list. The subscription sits in the base fixture's bag, which the
        // base TearDown empties while rows still exists.
        model->dataSource().subscribe([this](const auto& list) { rows = list; }).disposed(bag);
        screen = std::make_shared<MarketsPlaySealedBidPurchaseController>(model);
        show(screen);
        ASSERT_TRUE(pumpUntil([&] {
            settle(0.5);
            return !rows.empty();
        }));
    }
    // The screen is released before the model it was built on, and both before the base fixture
    // takes down what they use.
    void TearDown() override {
        screen.reset();
        model.reset();
        MarketsSealedBidScreens::TearDown();
    }
    // The pointer leads into rows and is valid only until the next list arrives, so copy the row
    // if anything may reload. It is null when the player is not listed.
    const MarketsPlayGenericPurchaseCellViewModel* row(std::int64_t id) const {
        for (const auto& r : rows)
            if (r.player.id == id) return &r;
        return nullptr;
    }
    // The player must be in the list, since the row is used without a check. The number of routes
    // is noted before the tap, so a route left from an earlier tap is not taken for the answer.
    // The result is empty when no route comes in time or when the newest one carries no offer.
    std::optional<MarketsPlaySealedBidOffer> tapAndWaitForOffer(std::int64_t id) {
        const auto before = router->routes.size();
        model->selectedCell().accept(*row(id));
        if (!pumpUntil([&] {
                settle(0.1);
                return router->routes.size() > before;
            }))
            return std::nullopt;
        return router->routes.back().offerModel;
    }

    std::shared_ptr<rx::BehaviorRelay<MarketsPlaySealedBidItem>> relay;
    std::shared_ptr<MarketsPlaySealedBidPurchaseViewModel> model;
    std::shared_ptr<MarketsPlaySealedBidPurchaseController> screen;
    std::vector<MarketsPlayGenericPurchaseCellViewModel> rows;
};

TEST_F(MarketsSealedBidFreeAgents, OnlyTheRoundsRolesAreListedWithTheEnvelopeIconOnTheTeamsOwn) {
    // The answer named three players. Verdi, the striker, is gone because of his role.
    ASSERT_EQ(rows.size(), 2u) << "the round allows defenders only";
    ASSERT_TRUE(row(101) && row(102));
    EXPECT_FALSE(row(101)->isEnvelopeIconHidden);
    EXPECT_TRUE(row(102)->isEnvelopeIconHidden);
    EXPECT_EQ(screen->screenName(), "mkt_bid_freeagency");
}

TEST_F(MarketsSealedBidFreeAgents, ATapOpensTheOfferInTheStepOfTheTeamsEnvelope) {
    const std::string lookup = "v1/sealedbid/action/open/A/m1/";
    // The lookup path ends with the round's end as compact UTC minutes. It is derived from the
    // market itself, so it still matches if the support code's round changes.
    const auto end = toUTCString(relay->value().rounds[0].endDate, DateFormat::compactMinutes);
    // The envelope in the answer decides the step: cost 30 gives user(30), an envelope without a
    // cost gives user(1), and an answer with no envelope gives the initial step without an id.
    answerMarket(lookup + "101/" + end, R"({"bids":{"id":"b1","cost":30},"ibid":true})");
    answerMarket(lookup + "102/" + end, R"({"bids":{"id":"b2"}})");
    auto offer = tapAndWaitForOffer(101);
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->step, MarketsPlaySealedBidOfferStep::user(30));
    EXPECT_EQ(offer->id, "b1");
    EXPECT_EQ(offer->startingCredits, 90) << "the roster's credits once known";
    EXPECT_EQ(offer->round.id, "r1");
    offer = tapAndWaitForOffer(102);
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->step, MarketsPlaySealedBidOfferStep::user(1)) << "an envelope without cost";
    // The same path now answers without an envelope. The second tap on 102 must therefore ask the
    // server again instead of reusing the offer from before.
    answerMarket(lookup + "102/" + end, "{}");
    offer = tapAndWaitForOffer(102);
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->step, MarketsPlaySealedBidOfferStep::initial());
    EXPECT_FALSE(offer->id);
}

TEST_F(MarketsSealedBidFreeAgents, ANewEnvelopeOpensThePopupAndReloadsTheListOnce) {
    // Requests still pending from the set-up have to finish before they are counted, or they would
    // pass for the reload.
    settle();
    const auto loads = requestCount("v1/sealedbid/action/freeagency/A/m1/r1");
    // Feeds the model the outcome an offer screen would report: a successful envelope of 30
    // credits.
    model->createResultRelay().accept(fnd::Result<MarketsPlaySealedBidOfferSent>::success({agent(), 30}));
    ASSERT_TRUE(pumpUntil([&] {
        settle(0.1);
        return !router->routes.empty();
    }));
    settle();
    ASSERT_EQ(router->kinds(), std::vector{MarketsPlaySealedBidRoute::Kind::offerPopup});
    EXPECT_EQ(router->routes[0].sent->bid, 30);
    // The reload reaches the server on its own thread.
    ASSERT_TRUE(pumpUntil([&] { return requestCount("v1/sealedbid/action/freeagency/A/m1/r1") >= loads + 1; }));
    // The wait above stops at the first reload. Settling once more gives a second one the chance
    // to show up before the exact count is checked.
    settle();
    EXPECT_EQ(requestCount("v1/sealedbid/action/freeagency/A/m1/r1"), loads + 1) << "once";

    // The popup the coordinator shows for it.
    auto popup =
        std::make_shared<MarketsPlaySealedBidOfferPopupController>(std::make_shared<MarketsPlaySealedBidOfferPopupViewModel>(
            router->routes[0].sent->freeAgent, router->routes[0].sent->bid, false, std::nullopt, sponsor));
    // The popup takes the place of the list as the window's root. It is built from the agent and
    // bid carried by the route, so the labels also check what the route passed on.
    show(popup);
    EXPECT_EQ(popup->titleLabel->text(), "Busta creata con successo!");
    EXPECT_EQ(popup->creditsLabel->text(), "30");
    EXPECT_EQ(popup->teamAbbreviationLabel->text(), "Roma") << "the club's full name";
    ASSERT_FALSE(sponsor->asked.empty());
    EXPECT_EQ(sponsor->asked.back(), std::pair(SectionSponsor::Section::sealedBidsMarket, SectionSponsor::SubSection::extra));
}

// The buy lists' three round buttons side by side: the summary's picture is
// none of its neighbours', so a person tells it from the filter.
TEST(MarketsBuyListButtons, TheSummaryButtonDrawsAPictureOfItsOwn) {
    // The picture table is global, and this test has no fixture to fill it. It is emptied again at
    // the end so that later tests do not find pictures here.
    drovo::installImageCatalogue();
    auto pixels = [](const char* name) {
        auto image = ui::Image::named(name);
        return image && image->bitmap() ? image->bitmap()->pixels : std::vector<std::uint8_t>{};
    };
    const auto summary = pixels("markets_play_filter_summary_icon");
    // Without this check a missing summary picture would give an empty list and still count as
    // different from its neighbours.
    EXPECT_FALSE(summary.empty());
    for (const char* beside : {"filter_icon", "sort_arrow_descending"}) EXPECT_NE(summary, pixels(beside)) << beside;
    ui::ImageAssets::setArtworkTable({});
}

TEST_F(MarketsSealedBidFreeAgents, TheSummaryButtonOpensTheSummaryAsHighAsItsBoxesAboveTheList) {
    UIDriver ui(window->rootViewController()->view());
    ASSERT_TRUE(ui.tap("MarketsPlaySealedBidPurchaseController.summaryButton"));
    settle();
    const auto& panel = screen->filterView->thirdViewContainer;
    ASSERT_FALSE(panel->isHidden());
    EXPECT_EQ(ui.text("MarketsPlaySummaryView.creditsLabel"), "90") << "the roster's credits once known";
    // Each box as high as the summary, the panel ending under it, the list's headers under the panel.
    for (const auto* box : {"MarketsPlaySummaryView.creditsContainer", "MarketsPlaySummaryView.playersCountContainer"}) {
        const auto shown = ui.find(box);
        ASSERT_TRUE(shown) << box;
        EXPECT_EQ(shown->frame().height(), 48) << box;
    }
    // The boxes take 48 of the 80 points, which leaves 32 for the space above and below them.
    EXPECT_EQ(panel->frame().height(), 80);
    EXPECT_GE(screen->filterView->playersColumnHeader->frame().minY(), panel->frame().maxY());
    // Only blank bands matter to this test, so other kinds of fault are passed over. They are
    // gathered as text so that a failure names the views.
    std::string faults;
    for (const auto& fault : ui::checkLooks(*window))
        if (fault.kind == "blank-band") faults += fault.view + " " + fault.detail + "\n";
    EXPECT_EQ(faults, "");
    // A second tap closes it.
    ASSERT_TRUE(ui.tap("MarketsPlaySealedBidPurchaseController.summaryButton"));
    settle();
    EXPECT_TRUE(panel->isHidden());
}

TEST_F(MarketsSealedBidFreeAgents, WithoutACurrentRoundTheLookupFailsWithTheRoundCodeAfterAPause) {
    fnd::LocalizationTable::main().addTexts({{"markets_error_AB033", "La tornata è cambiata"}});
    // The row is copied before the market changes, because the list may be replaced and a pointer
    // into it would then dangle.
    const auto player = *row(102);
    auto market = relay->value();
    // The only round left starts in an hour, so the market has no current round when the tap
    // arrives.
    market.rounds = {round("later", 3600, 7200)};
    relay->accept(market);
    settle();
    // The tap is sent directly, since the helper waits for a route and none may come here. The
    // result to wait for is the toast.
    model->selectedCell().accept(player);
    ASSERT_TRUE(pumpUntil([&] {
        settle(0.1);
        return toastText() == "La tornata è cambiata";
    })) << "after 200 ms";
    EXPECT_TRUE(router->routes.empty());
}

// ---- envelopes list

class MarketsSealedBidEnvelopes : public MarketsSealedBidScreens {
protected:
    void SetUp() override {
        MarketsSealedBidScreens::SetUp();
        // The 23 given here returns as Rossi's last value, while Bianchi has 24. In the tables
        // below Rossi carries the "U" mark and Bianchi does not.
        storeOptions(23, false);
        storePlayer(101, "Rossi", "D", 40, "", 0, 23);
        storePlayer(102, "Bianchi", "D", 30, "", 0, 24);
        answerMarket("v1/sealedbid/action/roster/A/m1", R"({"budg":90})");
    }
    void TearDown() override {
        screen.reset();
        model.reset();
        MarketsSealedBidScreens::TearDown();
    }
    // Pass false for loads when the screen is expected to ask nothing, because the wait for the
    // envelopes request would then run out and fail. The answers a test needs must be prepared
    // before the call.
    void open(MarketsPlaySealedBidItem market, bool loads = true) {
        relay = std::make_shared<rx::BehaviorRelay<MarketsPlaySealedBidItem>>(std::move(market));
        auto useCases = std::make_shared<MarketsPlaySealedBidListUseCases>(
            std::make_shared<DefaultMarketsPlaySealedBidListNetworkRepository>(),
            std::make_shared<DefaultMarketsLeagueRepository>(), std::make_shared<DefaultMarketsUserRepository>(),
            std::make_shared<RealmMarketsPlayRepository>(), roster());
        model = std::make_shared<MarketsPlaySealedBidListViewModel>(*relay, MarketsPlaySealedBidRouter(router), useCases);
        screen = std::make_shared<MarketsPlaySealedBidListController>(model);
        show(screen);
        if (loads) {
            // A request alone is too early, as its answer may still be on the way. The shared
            // activity counter back at zero tells that the loading is over.
            EXPECT_TRUE(pumpUntil([&] {
                settle(0.2);
                return requestCount("v1/sealedbid/action/open/A/m1/r1") > 0 && ActivityIndicatorView::shared()->counter() == 0;
            }));
        }
        settle();
    }
    // The table's rows as texts: headers, info rows and envelopes ("name amount" or "name +").
    std::vector<std::string> tableTexts() const {
        std::vector<std::string> out;
        auto& table = *screen->tableView;
        for (int s = 0; s < table.numberOfSections(); ++s) {
            auto header = std::dynamic_pointer_cast<MarketsPlayGenericTableViewHeader>(screen->viewForHeader(table, s));
            out.push_back("# " + (header ? header->label->text().value_or("") : ""));
            for (int i = 0; i < table.numberOfRows(s); ++i) {
                auto cell = table.cellForRow({s, i});
                // A hidden amount is written as "+", and a visible under mark adds " U". The
                // user's envelope of 30 for Rossi reads "Rossi 30 U", and another team's reads
                // "Rossi + U".
                if (auto bid = std::dynamic_pointer_cast<MarketsPlaySealedBidListCell>(cell))
                    out.push_back(bid->playerNameLabel->text().value_or("") + " " +
                                  (bid->currentBidContainer->isHidden() ? "+" : bid->currentBidLabel->text().value_or("")) +
                                  (bid->underView->isHidden() ? "" : " U"));
                else if (auto info = std::dynamic_pointer_cast<MarketsPlayTableInfoCell>(cell))
                    out.push_back(info->label->text().value_or(""));
            }
        }
        return out;
    }

    std::shared_ptr<rx::BehaviorRelay<MarketsPlaySealedBidItem>> relay;
    std::shared_ptr<MarketsPlaySealedBidListViewModel> model;
    std::shared_ptr<MarketsPlaySealedBidListController> screen;
};

// Team 1 is the user's, so b1 is the user's own and b2 and b3 belong to team 2. b1 and b3 are for
// the same player, so envelopes cannot be told apart by player alone.
constexpr const char* envelopesBody =
    R"([{"id":"b1","pid":101,"tid":1,"cost":30},{"id":"b2","pid":102,"tid":2,"cost":25},{"id":"b3","pid":101,"tid":2}])";

TEST_F(MarketsSealedBidEnvelopes, WithoutShowingSealedBidsOnlyTheUsersEnvelopesShow) {
    answerMarket("v1/sealedbid/action/open/A/m1/r1", envelopesBody);
    auto market = sealedMarket();
    // The round ends on 9 March at 21:05 in Rome.
    market.rounds[0].endDate = fnd::Date::fromTimeIntervalSince1970(1710014700);
    open(market);
    // Both envelopes of team 2 came with the answer and are left out on the device, as the market
    // does not show sealed bids.
    EXPECT_EQ(tableTexts(), (std::vector<std::string>{"# Le tue buste", "Rossi 30 U"}));
    EXPECT_EQ(screen->endRoundDateDescriptionLabel->text(), "Scadenza tornata");
    EXPECT_EQ(screen->endRoundDateLabel->text(), "09/03 - 21:05");
    EXPECT_FALSE(screen->endRoundDateContainer->isHidden());
    EXPECT_TRUE(screen->emptyView->isHidden());
    EXPECT_EQ(screen->screenName(), "mkt_bid_running");
}

TEST_F(MarketsSealedBidEnvelopes, ShowingSealedBidsListsTheOtherTeamsEnvelopesWithoutAmounts) {
    answerMarket("v1/sealedbid/action/open/A/m1/r1", envelopesBody);
    auto market = sealedMarket();
    market.showSealedBid = true;
    open(market);
    // b2 arrives with a cost of 25, and the row must not reveal it. The other teams' rows follow
    // the order of the answer.
    EXPECT_EQ(tableTexts(),
              (std::vector<std::string>{"# Le tue buste", "Rossi 30 U", "# Tutte le buste", "Bianchi +", "Rossi + U"}));
}

TEST_F(MarketsSealedBidEnvelopes, TappingAnEnvelopeOpensAChangeOfTheUsersOwnAndANewOneForAnotherTeams) {
    answerMarket("v1/sealedbid/action/open/A/m1/r1", envelopesBody);
    auto market = sealedMarket();
    market.showSealedBid = true;
    open(market);
    // Both sections must exist before rows are selected in them by index.
    ASSERT_EQ(screen->tableView->numberOfSections(), 2);
    screen->didSelectRow(*screen->tableView, {0, 0});
    screen->didSelectRow(*screen->tableView, {1, 0});
    // Each tap leads to its route some time later, so both are awaited before the list is indexed.
    ASSERT_TRUE(pumpUntil([&] {
        settle(0.1);
        return router->routes.size() == 2;
    }));
    const auto& own = *router->routes[0].offerModel;
    EXPECT_EQ(own.step, MarketsPlaySealedBidOfferStep::user(30));
    EXPECT_EQ(own.startingCredits, 90);
    const auto& other = *router->routes[1].offerModel;
    // Another team's envelope opens at the initial step although its cost was sent, so the 25 is
    // not offered as the user's own amount. The id of that envelope still travels with the offer.
    EXPECT_EQ(other.step, MarketsPlaySealedBidOfferStep::initial());
    EXPECT_EQ(other.id, "b2");
    EXPECT_EQ(other.player.id, 102);
}

TEST_F(MarketsSealedBidEnvelopes, NoEnvelopesAndAFailedLoadShowTheirEmptyViews) {
    answerMarket("v1/sealedbid/action/open/A/m1/r1", "[]");
    open(sealedMarket());
    EXPECT_TRUE(tableTexts().empty());
    EXPECT_FALSE(screen->emptyView->isHidden());
    EXPECT_EQ(driver().text("MarketsPlayEmptyView.label"), "Nessuna busta da visualizzare");

    answerMarket("v1/sealedbid/action/open/A/m1/r1", "{}", 500);
    model->refreshData().accept({});
    // Both empty states use the same label, so the view is visible throughout. The change of its
    // text is what shows that the failed load has been handled.
    ASSERT_TRUE(pumpUntil([&] {
        settle(0.1);
        return driver().text("MarketsPlayEmptyView.label") != "Nessuna busta da visualizzare";
    }));
    EXPECT_FALSE(screen->emptyView->isHidden());
}

TEST_F(MarketsSealedBidEnvelopes, APausedMarketAsksNothingAndHidesTheDeadline) {
    fnd::LocalizationTable::main().addTexts({{"markets_play.empty.paused_generic", "Mercato in pausa"}});
    auto market = sealedMarket();
    // The market's own round is left as it is, so the pause alone has to keep the screen from
    // loading.
    market.isPaused = true;
    open(market, false);
    // The count covers the whole server, so the roster must not be asked for either.
    EXPECT_EQ(server.requestCount(), 0u);
    EXPECT_TRUE(screen->endRoundDateContainer->isHidden());
    EXPECT_FALSE(screen->refreshControl->superview()) << "the refresh control is detached";
    EXPECT_EQ(driver().text("MarketsPlayEmptyView.label"), "Mercato in pausa");
}

} // namespace
} // namespace drovo::test
