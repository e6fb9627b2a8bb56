// What the wizard reads from its kind and mode without a screen: the
// analytics names, the guide links, the titles and the progress steps; the
// progress bar's fill as the steps are selected; and the container's
// data-source operations with the options a new market starts from. And the
// view model after a save that timed out, over a repository that answers
// "timed out" at once and whose read of what the server holds the test
// answers when it likes, on the virtual clock: what is told, when, and
// whether Salva tapped meanwhile is sent.
#include "Core/Scenes/Markets/Create/Cells/MarketsCreateCellsTestSupport.hpp"

#include "Core/Network/UnsettledWrite.hpp"
#include "Core/Scenes/Markets/Create/DataStore/MarketsCreateKindDataStores.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateCoordinator.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateStandardItem.hpp"
#include "Core/Scenes/Markets/Create/Records/MarketsCreateItemDTO.hpp"
#include "Core/Scenes/Markets/Create/Records/MarketsCreateRequests.hpp"
#include "Core/Scenes/Markets/Create/Records/MarketsStandardDTO.hpp"
#include "Core/Scenes/Markets/Create/Wizard/MarketsCreateWizardController.hpp"
#include "Core/Scenes/Markets/Create/Wizard/MarketsCreateWizardViewModel.hpp"
#include "Core/View/Components/Labels/LabelMedium.hpp"
#include "Platform/Foundation/JsonCoding.hpp"
#include "Platform/Http/URLError.hpp"
#include "Platform/Rx/PublishSubject.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/SizeClass.hpp"
#include "support/DispatchTestMode.hpp"
#include "support/ServerConfiguration.hpp"

namespace drovo::test {
namespace {

using MarketKind = MarketsType;
using WizardState = MarketsCreateWizardState;

// Listed by hand, so a new kind reaches the no-key check at the end of the guide test only once it
// is added here.
constexpr MarketKind allKinds[] = {
    MarketKind::standard,  MarketKind::playerQuotation, MarketKind::trades, MarketKind::smartAuction, MarketKind::liveAuction,
    MarketKind::sealedBid, MarketKind::token,           MarketKind::draft,  MarketKind::admin,        MarketKind::hiddenReleases};

TEST(MarketsCreateWizardKindTables, EachKindLogsItsPrefixAndTheModeAndFourKindsLogNothing) {
    // A null prefix marks a kind that must give no name in any of the three modes. Both modify
    // modes end in the same word, so standard gives "mkt_sta_create" for a new market and
    // "mkt_sta_update" whether or not the market has started.
    const std::pair<MarketKind, const char*> prefixes[] = {
        {MarketKind::standard, "mkt_sta_"}, {MarketKind::playerQuotation, "mkt_quo_"},
        {MarketKind::trades, "mkt_tra_"},   {MarketKind::smartAuction, "mkt_auc_"},
        {MarketKind::liveAuction, nullptr}, {MarketKind::sealedBid, "mkt_bid_"},
        {MarketKind::token, nullptr},       {MarketKind::draft, nullptr},
        {MarketKind::admin, nullptr},       {MarketKind::hiddenReleases, "mkt_hfa_"},
    };
    for (const auto& [type, prefix] : prefixes) {
        for (const auto state : {WizardState::new_, WizardState::modifyBeforeStart, WizardState::modifyAfterStart}) {
            const auto name = marketsCreateAnalyticsIdentifier(type, state);
            if (!prefix) {
                EXPECT_FALSE(name) << toRaw(type);
                // Skipping the rest keeps the null prefix out of the std::string built below,
                // which may not be made from a null pointer.
                continue;
            }
            EXPECT_EQ(name, std::string(prefix) + (state == WizardState::new_ ? "create" : "update"))
                << toRaw(type) << " " << marketsCreateWizardStateName(state);
        }
    }
}

TEST(MarketsCreateWizardKindTables, TheGuideIsTheKindsOwnLinkAndNoneWithoutAValidOne) {
    // Every link has a different last part, so a kind that read another kind's key would fail the
    // comparison below instead of passing by chance.
    applyServerConfiguration({{"std_mrk_guide_url", "https://guide.example/std"},
                              {"quot_mrk_guide_url", "https://guide.example/quot"},
                              {"trd_mrk_guide_url", "https://guide.example/trd"},
                              {"auct_mrk_guide_url", "https://guide.example/auct"},
                              {"sbid_mrk_guide_url", "https://guide.example/sbid"},
                              {"hddfa_mrk_guide_url", "https://guide.example/hddfa"}});
    const std::pair<MarketKind, const char*> links[] = {
        {MarketKind::standard, "https://guide.example/std"},
        {MarketKind::playerQuotation, "https://guide.example/quot"},
        {MarketKind::trades, "https://guide.example/trd"},
        {MarketKind::smartAuction, "https://guide.example/auct"},
        {MarketKind::liveAuction, nullptr},
        {MarketKind::sealedBid, "https://guide.example/sbid"},
        {MarketKind::token, nullptr},
        {MarketKind::draft, nullptr},
        {MarketKind::admin, nullptr},
        {MarketKind::hiddenReleases, "https://guide.example/hddfa"},
    };
    for (const auto& [type, link] : links) {
        const auto url = marketsCreateGuideURL(type);
        if (!link) {
            EXPECT_FALSE(url) << toRaw(type);
            continue;
        }
        // Stops the test when there is no link, because the next line dereferences it.
        ASSERT_TRUE(url) << toRaw(type);
        EXPECT_EQ(url->absoluteString(), link);
    }

    for (const char* text : {"", "guida", "/guide/std", "https://"}) {
        applyServerConfiguration({{"std_mrk_guide_url", text}});
        EXPECT_FALSE(marketsCreateGuideURL(MarketKind::standard)) << '"' << text << '"';
    }
    // The links set at the top must be gone by now: an empty configuration replaces the earlier
    // one and is not merged into it, or the kinds would still find their old keys.
    applyServerConfiguration({});
    for (const auto type : allKinds) EXPECT_FALSE(marketsCreateGuideURL(type)) << "no key: " << toRaw(type);
}

TEST(MarketsCreateWizardKindTables, TitlesNameTheNewKindAndStepsCountFromOne) {
    auto& texts = fnd::LocalizationTable::main();
    // "%@" is where the kind's description goes, so "Nuovo %@" with "ASTA LIVE" gives "Nuovo ASTA
    // LIVE". The modify title has no such place and reads the same whatever the kind. Only two
    // kinds get a description here, which leaves admin to show the fallback.
    texts.addTexts({{"markets_wizard.create_title", "Nuovo %@"},
                    {"markets_wizard.modify_title", "Modifica mercato"},
                    {"markets.live_type.description", "ASTA LIVE"},
                    {"markets.token_type.description", "GETTONI"}});
    EXPECT_EQ(marketsCreateWizardTitle(MarketKind::liveAuction, WizardState::new_), "Nuovo ASTA LIVE");
    EXPECT_EQ(marketsCreateWizardTitle(MarketKind::token, WizardState::new_), "Nuovo GETTONI");
    // The missing description becomes "-" in the title; neither the text's key nor a bare "Nuovo "
    // may reach the screen.
    EXPECT_EQ(marketsCreateWizardTitle(MarketKind::admin, WizardState::new_), "Nuovo -") << "a kind without a description";
    for (const auto state : {WizardState::modifyBeforeStart, WizardState::modifyAfterStart})
        EXPECT_EQ(marketsCreateWizardTitle(MarketKind::liveAuction, state), "Modifica mercato");

    // The numbers come from the position and not from the titles: index 0 gives "1" and index 2
    // gives "3", and the step with the empty title is still made and counted.
    const auto steps = marketsCreateProgressBarItems({"Struttura", "Regole", ""});
    ASSERT_EQ(steps.size(), 3u);
    for (std::size_t i = 0; i < steps.size(); ++i) EXPECT_EQ(steps[i].stepNumber, std::to_string(i + 1));
    EXPECT_EQ(steps[1].description, "Regole");
    EXPECT_EQ(steps[2].description, "") << "the one page of a one-page kind has no title";
    // The table is the one the title function itself reads, so texts left in it would show up in
    // later tests of the same process.
    texts.removeAll();
}

// ---- progress bar

class MarketsCreateWizardProgressBarTest : public MarketsCreateCellsTest {
protected:
    // The label counts from one while select() counts from zero: the step labelled "1" is the one
    // chosen by select(0).
    std::shared_ptr<MarketsCreateWizardProgressBar> makeBar(int steps) {
        auto bar = show(std::make_shared<MarketsCreateWizardProgressBar>());
        for (int i = 0; i < steps; ++i) bar->addItem({std::to_string(i + 1), "Pagina " + std::to_string(i + 1)});
        return bar;
    }
    // Reduces each step's two flags to one word so that a whole bar compares in one line.
    // isCurrent is looked at first, so a step with both flags set reads as "current" and "done"
    // means selected but no longer current.
    static std::vector<std::string> states(const MarketsCreateWizardProgressBar& bar) {
        std::vector<std::string> out;
        for (const auto& item : bar.items) out.push_back(item->isCurrent ? "current" : item->hasBeenSelected ? "done" : "ahead");
        return out;
    }
};

TEST_F(MarketsCreateWizardProgressBarTest, StepsBeforeTheSelectedOneAreDoneAndAStepOutsideChangesNothing) {
    auto bar = makeBar(4);
    bar->select(0);
    EXPECT_EQ(states(*bar), (std::vector<std::string>{"current", "ahead", "ahead", "ahead"}));
    // Jumps from the first step to the third. The second was never selected itself and still has
    // to read as done, because what counts is its place before the current step.
    bar->select(2);
    EXPECT_EQ(states(*bar), (std::vector<std::string>{"done", "done", "current", "ahead"}));
    // A copy, not a reference to the bar's member: it has to go on naming this constraint after
    // the bar has moved to another, both for the comparison in the loop and for the inactive check
    // at the end.
    const auto fill = bar->progressBarConstraint;
    // With four steps the valid indexes are 0 to 3, so these are the value just below the range,
    // the one just past it and one far beyond. The fill must stay the very same constraint, not an
    // equal new one.
    for (int outside : {-1, 4, 9}) {
        bar->select(outside);
        EXPECT_EQ(states(*bar), (std::vector<std::string>{"done", "done", "current", "ahead"})) << outside;
        EXPECT_EQ(bar->progressBarConstraint, fill) << outside;
    }
    // Going back turns the third step from current to ahead again, so a step does not stay done or
    // selected once the bar stands before it.
    bar->select(1);
    EXPECT_EQ(states(*bar), (std::vector<std::string>{"done", "current", "ahead", "ahead"})) << "back again";
    // The old constraint has to be switched off when the new one is made; with both active the
    // fill's end would be tied to two places at once.
    EXPECT_FALSE(fill->isActive()) << "one fill at a time";
    EXPECT_TRUE(bar->progressBarConstraint->isActive());
}

// Checks the constraint's parts and not a laid-out frame, so the result does not hang on the width
// of the bar or its steps.
TEST_F(MarketsCreateWizardProgressBarTest, OnAPhoneTheFillEndsPastTheStepsCentreOrFillsTheTrackAtTheLastStep) {
    auto bar = makeBar(3);
    const auto fill = bar->progressBar.lock();
    struct Case {
        int index;
        std::shared_ptr<ui::View> anchor;
        ui::LayoutAttribute attribute;
        double constant;
    };
    // The fill's trailing edge goes 6 points past the step's centre: a step centred at x = 100
    // ends the fill at 106. The last step is the exception and ties the fill to the container's
    // own trailing edge with no offset, so the track is full.
    const Case cases[] = {
        {0, bar->items[0], ui::LayoutAttribute::centerX, 6},
        {1, bar->items[1], ui::LayoutAttribute::centerX, 6},
        {2, bar->progressBarContainer.lock(), ui::LayoutAttribute::trailing, 0},
    };
    for (const auto& c : cases) {
        bar->select(c.index);
        const auto& constraint = bar->progressBarConstraint;
        ASSERT_TRUE(constraint) << c.index;
        EXPECT_EQ(constraint->firstItem(), fill);
        EXPECT_EQ(constraint->firstAttribute(), ui::LayoutAttribute::trailing);
        EXPECT_EQ(constraint->secondItem(), c.anchor) << c.index;
        EXPECT_EQ(constraint->secondAttribute(), c.attribute) << c.index;
        EXPECT_EQ(constraint->constant(), c.constant) << c.index;
    }

    // With both size classes regular the fill runs downwards and ends at the bottom of the
    // selected step. The last index is tried as well because it has no special case here: it is
    // tied to its own item and not to the container. The bar is selected anew before each check,
    // so nothing is said of the constraint standing at the moment the size changes.
    ui::setSizeClasses(*window, {ui::UserInterfaceSizeClass::regular, ui::UserInterfaceSizeClass::regular});
    for (int index : {0, 2}) {
        bar->select(index);
        const auto& constraint = bar->progressBarConstraint;
        EXPECT_EQ(constraint->firstAttribute(), ui::LayoutAttribute::bottom) << "regular both ways";
        EXPECT_EQ(constraint->secondItem(), bar->items[static_cast<std::size_t>(index)]);
        EXPECT_EQ(constraint->secondAttribute(), ui::LayoutAttribute::bottom);
    }
}

// ---- cells

// A trades store that can give its name no text shape and its limit a text
// value: such items get no cell, the others keep theirs.
class MarketsCreateMismatchedStore final
    : public MarketsCreateGenericDataStore<MarketsCreateTradesPage, MarketsCreateTradesItem> {
public:
    MarketsCreateMismatchedStore() : MarketsCreateGenericDataStore("A", nullptr, MarketsType::trades) {}
    // Read on every call for a shape or a value, so the test can flip it on a store already in use
    // and see the change at the next reading of the cells, without building a new source.
    bool mismatched = false;
    MarketsCreateWizardStructureType structure(const PageItem& item) const override {
        // The name loses its shape and keeps its value, while the limit below keeps its shape and
        // gets a value of another case. The two items fail from opposite sides, and either
        // mismatch alone must be enough to drop a cell.
        if (mismatched && item == MarketsCreateWizardCommonPageItem::marketName) return Structure::none();
        return MarketsCreateGenericDataStore::structure(item);
    }
    // Neither request is needed: the test reads cells and saves nothing.
    std::optional<NewRequest> newRequest() const override { return std::nullopt; }
    std::optional<ModifyRequest> modifyRequest() const override { return std::nullopt; }

protected:
    MarketsCreateWizardDataItemType customDataItem(const PageItem&) const override {
        if (mismatched) return Data::text("5");
        return Data::maxExchangeNumber(MarketsCreateMaxTradesNumberType::free());
    }
    // The limit's shape stays a whole-number input from 1 to 999 even when mismatched is set. The
    // text "5" looks like a number in that range, but the case of the value decides, not its
    // content.
    MarketsCreateWizardStructureType customStructure(const PageItem& item) const override {
        if (item == MarketsCreateTradesPageItemTag::Own::maxTradesNumber) return Structure::intInput({1, 999});
        return Structure::none();
    }
};

TEST(MarketsCreateWizardCells, AnItemWhoseValueOrShapeIsOfAnotherCaseGetsNoCell) {
    using Kind = MarketsCreateWizardCellType::Kind;
    // The test keeps its own pointer to the store it hands to the source, which is how it changes
    // the store's answers between the two readings.
    auto store = std::make_shared<MarketsCreateMismatchedStore>();
    MarketsCreateWizardGenericDataSource<MarketsCreateMismatchedStore> source(store, MarketsCreateTradesPage::allCases());
    auto kinds = [&] {
        std::vector<Kind> out;
        for (const auto& cell : source.currentPageCells()) out.push_back(cell.kind());
        return out;
    };
    // Five cells with matching shapes and values. After the flip the text cell and the limit's
    // cell go, 5 - 2 = 3, and the colour and the two dates stay in their order.
    EXPECT_EQ(kinds(), (std::vector<Kind>{Kind::text, Kind::color, Kind::date, Kind::date, Kind::maxExchangeNumber}))
        << "one division: no division cell";
    store->mismatched = true;
    EXPECT_EQ(kinds(), (std::vector<Kind>{Kind::color, Kind::date, Kind::date}));
}

// ---- container

TEST(MarketsCreateDIContainerSources, NewMarketsStartFromTheKindsOptionsOnTheirFirstPage) {
    // Null is enough in these tests, which ask the container for data sources only.
    MarketsCreateDIContainer container(nullptr);

    // The data store named in the angle brackets picks the kind, its pages and its starting
    // options; the argument is the division.
    auto token = container.makeNewDataSource<MarketsCreateTokenDataStore>("B");
    ASSERT_TRUE(token);
    EXPECT_EQ(token->dataStore->division, "B");
    EXPECT_EQ(token->pages.size(), 2u);
    // Unset is not the same as zero here: the range starts at 0, so 0 is a number a user could
    // choose, and a new market must not look as if it had been chosen.
    EXPECT_FALSE(token->dataStore->purchasesNumber);
    EXPECT_EQ(token->dataStore->purchasesNumberRange.lowerBound, 0);
    EXPECT_EQ(token->dataStore->purchasesNumberRange.upperBound, 999);
    EXPECT_EQ(token->dataStore->repeatablePurchasesEnabled, MarketsCreateWizardBoolSelectionItem::off());
    EXPECT_EQ(token->dataStore->tokenPrice, 1);
    EXPECT_EQ(token->dataStore->tokenPriceRange.upperBound, 100);
    EXPECT_EQ(token->dataStore->excludedPlayers, MarketsCreateTokenExcludedType::noPlayersExcluded());
    EXPECT_EQ(token->dataStore->marketsPurchaseType, 1);

    auto trades = container.makeNewDataSource<MarketsCreateTradesDataStore>("A");
    ASSERT_TRUE(trades);
    EXPECT_EQ(trades->pages.size(), 1u);
    EXPECT_EQ(trades->dataStore->maxTradesRange.lowerBound, 1);
    EXPECT_EQ(trades->dataStore->maxTradesRange.upperBound, 999);
    // Neither fixed nor counted, so a new trades market starts without a limit although the range
    // is already set to 1 to 999 for when one is typed.
    EXPECT_FALSE(trades->dataStore->maxTradesNumber.isFixed);
    EXPECT_FALSE(trades->dataStore->maxTradesNumber.count);
    EXPECT_EQ(trades->dataStore->promiseOfReleaseBasic, MarketsCreateWizardBoolSelectionItem::off());
    EXPECT_EQ(trades->dataStore->pauseDuringGameTurn, MarketsCreateWizardBoolSelectionItem::off());

    auto live = container.makeNewDataSource<MarketsCreateLiveAuctionDataStore>("A");
    ASSERT_TRUE(live);
    EXPECT_EQ(live->dataStore->participants, MarketsCreateParticipantsType::noParticipants());
    EXPECT_EQ(live->dataStore->auctionManager, MarketsCreateAuctionManagerType::noManager());
    EXPECT_EQ(live->dataStore->auctionMode, MarketsCreateAuctionModeType::random);

    auto smart = container.makeNewDataSource<MarketsCreateSmartAuctionDataStore>("A");
    ASSERT_TRUE(smart);
    EXPECT_EQ(smart->pages.size(), 4u);
    for (std::size_t pages : {token->currentPageIndex, trades->currentPageIndex, live->currentPageIndex, smart->currentPageIndex})
        EXPECT_EQ(pages, 0u);
    EXPECT_TRUE(token->pagesShowingError.empty() && smart->pagesShowingError.empty());
    // A store shared between two sources would carry what was typed in one wizard into the next.
    // The first store is still alive during the comparison, so the second cannot have taken over
    // its address.
    EXPECT_NE(token->dataStore, container.makeNewDataSource<MarketsCreateTokenDataStore>("B")->dataStore)
        << "every call a new store";
}

TEST(MarketsCreateDIContainerSources, AnExistingMarketsSourceReadsItsItemInTheMode) {
    MarketsCreateDIContainer container(nullptr);
    const auto record = [](const char* json) { return fnd::json::decode<MarketsCreateSmartAuctionItem::DTO>(json).value(); };
    // The record holds little more than an id, a division and a label, so this also shows that a
    // market with the other fields absent still opens.
    MarketsCreateSmartAuctionItem smart(record(R"({"id":"m4","divis":"B","mLabl":{"title":"Asta","color":"#AC6AFF"}})"));
    // The mode comes from the caller and not from the record, which says nothing of whether the
    // market has started. The two kinds below use the other modify mode.
    auto source = container.makeModifyDataSource<MarketsCreateSmartAuctionDataStore>(smart, WizardState::modifyAfterStart);
    ASSERT_TRUE(source);
    EXPECT_EQ(source->dataStore->state, WizardState::modifyAfterStart);
    EXPECT_EQ(source->dataStore->division, "B");
    // The name comes from the title nested in the label, not from a field of the record itself.
    EXPECT_EQ(source->dataStore->marketName, std::optional<std::string>("Asta"));
    EXPECT_EQ(source->pages.size(), 4u);
    EXPECT_EQ(source->currentPageIndex, 0u);

    MarketsCreateQuotationItem quotation(
        fnd::json::decode<MarketsCreateQuotationItem::DTO>(R"({"id":"q1","divis":"A"})").value());
    auto quotationSource =
        container.makeModifyDataSource<MarketsCreateQuotationDataStore>(quotation, WizardState::modifyBeforeStart);
    ASSERT_TRUE(quotationSource);
    EXPECT_EQ(quotationSource->dataStore->state, WizardState::modifyBeforeStart);
    EXPECT_EQ(quotationSource->pages.size(), 3u);

    MarketsCreateSealedBidItem sealed(fnd::json::decode<MarketsCreateSealedBidItem::DTO>(R"({"id":"s1","divis":"A"})").value());
    auto sealedSource = container.makeModifyDataSource<MarketsCreateSealedBidDataStore>(sealed, WizardState::modifyBeforeStart);
    ASSERT_TRUE(sealedSource);
    EXPECT_EQ(sealedSource->pages.size(), 3u);
}

using http::URLError;

// The markets back-end as the wizard reaches it: saves fail with `saveError`
// at once; the start date is always free; each read of what the server holds
// waits for the test's answer on `held`.
class TimedOutRepository final
    : public MarketsCreateWizardNetworkRepository<MarketsNewStandardRequest, MarketsModifyStandardRequest> {
public:
    // The call is counted when it is made, not when its result is subscribed to, so the counters
    // tell how often the view model asked. The same holds for the other methods.
    rx::Observable<fnd::VoidResult> createMarket(const MarketsNewStandardRequest&) override {
        ++creates;
        return rx::Observable<fnd::VoidResult>::just(saveError);
    }
    rx::Observable<fnd::VoidResult> modifyMarket(const MarketsModifyStandardRequest& request) override {
        ++modifies;
        // Kept so that a test can see which version went with the last change sent.
        sentVersion = request.vers;
        return rx::Observable<fnd::VoidResult>::just(saveError);
    }
    rx::Observable<fnd::VoidResult> validateStartDate(const fnd::Date&, const std::string&) override {
        ++checks;
        return rx::Observable<fnd::VoidResult>::just(fnd::Unit{});
    }
    // All reads, of new and of changed markets alike, wait on the same subject. A publish subject
    // keeps nothing for later subscribers, so an answer reaches the reads waiting at that moment
    // and a second read needs an answer of its own.
    rx::Observable<fnd::Result<bool>> holdsCreated(const MarketsNewStandardRequest&) override {
        ++createdReads;
        return held.asObservable();
    }
    rx::Observable<fnd::Result<bool>> holdsModified(const MarketsModifyStandardRequest&) override {
        ++modifiedReads;
        return held.asObservable();
    }

    // May be changed by a test, but before the save: it is read when the save is asked for.
    fnd::Error saveError = URLError::make(URLError::timedOut);
    rx::PublishSubject<fnd::Result<bool>> held;
    int creates = 0, modifies = 0, checks = 0, createdReads = 0, modifiedReads = 0;
    std::string sentVersion;
};

using Source = MarketsCreateWizardGenericDataSource<MarketsCreateStandardDataStore>;
using ViewModel = MarketsCreateWizardViewModel<Source, TimedOutRepository>;

// Drives the view model with no screen. A test opens a market, taps with salva(), answers the read
// with answer(), and then looks at the repository's counters, at `told` for the toasts and at
// `overlay` for the activity indicator. Each helper runs the dispatch queue until it is idle, so
// its effects are complete when it returns.
class MarketsCreateWizardSettle : public DispatchTestMode {
protected:
    void SetUp() override {
        DispatchTestMode::SetUp();
        repository = std::make_shared<TimedOutRepository>();
    }
    void TearDown() override {
        // The subscriptions go first, since their closures write into this fixture, then the
        // model, and the dispatch test mode last, the reverse of the order in which they were set
        // up.
        subscriptions.clear();
        model.reset();
        DispatchTestMode::TearDown();
    }
    // A valid standard market, new or one of version "2" to change.
    void open(bool isNew) {
        MarketsCreateDIContainer container(nullptr);
        std::shared_ptr<Source> source;
        if (isNew) {
            source = container.makeNewDataSource<MarketsCreateStandardDataStore>("A");
        } else {
            // Carries version "2", which the resend check looks for in the request.
            const auto record =
                fnd::json::decode<MarketsCreateStandardItem::DTO>(R"({"id":"m7","lid":"L9","divis":"A","vers":"2",)"
                                                                  R"("mLabl":{"title":"Mercato","color":"#AC6AFF"}})")
                    .value();
            source = container.makeModifyDataSource<MarketsCreateStandardDataStore>(MarketsCreateStandardItem(record),
                                                                                    MarketsCreateWizardState::modifyBeforeStart);
        }
        ASSERT_TRUE(source);
        // Set for both kinds so that the save is not stopped before it reaches the repository: a
        // name, a start one hour ahead and an end 7 * 24 * 3600 = 604800 seconds ahead, well after
        // the start.
        source->dataStore->marketName = "Mercato";
        source->dataStore->startingDate = fnd::Date::now() + 3600;
        source->dataStore->endingDate = fnd::Date::now() + 7 * 24 * 3600;
        // Takes the repository as it is now, so a test that wants a fresh one must replace it
        // before calling open().
        model = std::make_shared<ViewModel>(source, repository, MarketsCreateRouter());
        subscriptions.push_back(model->toastMessage().subscribe([this](const MarketsCreateWizardToast& toast) {
            // An empty toast has no text and is left out, so `told` counts only messages the user
            // would read.
            if (toast) told.push_back(toast->second);
        }));
        subscriptions.push_back(model->isShowingActivityIndicator().subscribe([this](bool shown) { overlay = shown; }));
        dispatch::TestMode::runUntilIdle();
    }
    void salva() {
        // The request for the next page doubles as the save. One is expected to be enough here,
        // and the cases below assert exactly one save after the first tap.
        model->requestNextPage.accept(rx::Void{});
        dispatch::TestMode::runUntilIdle();
    }
    void answer(fnd::Result<bool> held) {
        // Reaches only a read that is already waiting; called before one, the answer would be
        // lost.
        repository->held.onNext(std::move(held));
        dispatch::TestMode::runUntilIdle();
    }
    // Built with the function that words the save's toast, so the tests compare outcomes without
    // repeating the wording. It reads the error of the current repository.
    std::string failureText(bool isNew) const {
        return marketsCreateSaveToast(fnd::VoidResult(repository->saveError), isNew)->second;
    }
    std::string successText(bool isNew) const { return marketsCreateSaveToast(fnd::Unit{}, isNew)->second; }

    std::shared_ptr<TimedOutRepository> repository;
    std::shared_ptr<ViewModel> model;
    std::vector<rx::Disposable> subscriptions;
    std::vector<std::string> told;
    bool overlay = false;
};

// A timed-out save, read once; Salva tapped while the read runs or not.
TEST_F(MarketsCreateWizardSettle, ATimedOutSaveIsToldAsTheServersMarketsSay) {
    // `held` is the answer to the first read. `sent` is 2 only where the server lacks the save and
    // a second tap was waiting: the first save and then that tap. In the other cases the second
    // tap is either absent or dropped.
    const struct {
        const char* name;
        bool isNew;
        bool tappedAgain;
        std::optional<bool> held; // none: the read gets no answer either
        bool success;             // the toast told
        int sent;                 // saves in all
    } cases[] = {
        {"new, held", true, false, true, true, 1},
        {"new, not held", true, false, false, false, 1},
        {"new, held, Salva again meanwhile: dropped", true, true, true, true, 1},
        {"new, not held, Salva again meanwhile: sent in place of the failure", true, true, false, false, 2},
        {"new, no answer, Salva again meanwhile: given up", true, true, std::nullopt, false, 1},
        {"change, held", false, false, true, true, 1},
        {"change, not held, Salva again meanwhile: sent", false, true, false, false, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // New for every case so that the counters start from zero, and made before open(), which
        // hands it to the model.
        repository = std::make_shared<TimedOutRepository>();
        told.clear();
        open(c.isNew);
        salva();
        // Creates and changes have their own counters; these pick the pair that belongs to the
        // case, so that the checks below serve both.
        const auto saves = [&] { return c.isNew ? repository->creates : repository->modifies; };
        const auto reads = [&] { return c.isNew ? repository->createdReads : repository->modifiedReads; };
        ASSERT_EQ(saves(), 1);
        EXPECT_EQ(reads(), 1) << "the server's markets read at once";
        EXPECT_TRUE(told.empty()) << "nothing told before the server says";
        EXPECT_FALSE(overlay);
        // Opening and the first save may already have checked the date, so the number is noted
        // here and only a rise after the second tap would be wrong.
        const int checks = repository->checks;
        if (c.tappedAgain) {
            salva();
            EXPECT_TRUE(overlay) << "the tap waits under the overlay";
            EXPECT_EQ(saves(), 1) << "nothing sent meanwhile";
            EXPECT_EQ(repository->checks, checks) << "no start date checked meanwhile";
        }
        // A missing answer is sent as a read that failed by itself. With a tap waiting, that ends
        // the settle with the failure toast and the tap is not sent, since the server may already
        // hold the first save and a second would double it.
        answer(c.held ? fnd::Result<bool>(*c.held) : fnd::Result<bool>(URLError::make(URLError::timedOut)));
        EXPECT_EQ(saves(), c.sent);
        EXPECT_FALSE(overlay) << "the overlay goes with the settle";
        // Traced for a new market: save 1 times out, the tap waits, the answer "not held" sends
        // save 2, which times out as well and starts read 2. The second "not held" has no tap
        // behind it and brings the one failure toast.
        if (c.sent == 2) {
            // The tap that went timed out too: a new read, nothing told yet.
            EXPECT_EQ(reads(), 2);
            EXPECT_TRUE(told.empty());
            answer(false);
            ASSERT_EQ(told.size(), 1u);
            EXPECT_EQ(told.back(), failureText(c.isNew));
            // Only a change carries a version; creating a market leaves `sentVersion` empty.
            if (!c.isNew) {
                EXPECT_EQ(repository->sentVersion, "2") << "the change sent again as it was";
            }
            continue;
        }
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told.back(), c.success ? successText(c.isNew) : failureText(c.isNew));
        EXPECT_FALSE(overlay);
    }
}

// While the server answers no read, it is read again every few seconds and
// nothing is told; a save that never left is told at once, without a read.
TEST_F(MarketsCreateWizardSettle, AnUnansweredReadGoesAgainAndAFailureThatNeverLeftIsToldAtOnce) {
    open(true);
    salva();
    // This error belongs to the read and not to the save. The save timed out, so it may have
    // reached the server, and a failed read leaves that question open.
    answer(URLError::make(URLError::cannotConnectToHost));
    EXPECT_TRUE(told.empty()) << "no answer is no outcome";
    EXPECT_EQ(repository->createdReads, 1);
    // Moves the virtual clock by the view model's own waiting time, so the test follows if that
    // time changes. Until then the count stays at 1: the read is not repeated straight away.
    dispatch::TestMode::advance(UnsettledWrite::readAgainAfter);
    EXPECT_EQ(repository->createdReads, 2) << "read again";
    answer(true);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told.back(), successText(true));

    repository = std::make_shared<TimedOutRepository>();
    // Set before the save. A connection that was never made cannot have delivered it, so there is
    // nothing to ask the server about.
    repository->saveError = URLError::make(URLError::cannotConnectToHost);
    told.clear();
    open(true);
    salva();
    EXPECT_EQ(repository->createdReads, 0);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told.back(), failureText(true));
    // No settle is running, so this tap is neither held back nor dropped.
    salva();
    EXPECT_EQ(repository->creates, 2) << "sent again at once";
}

} // namespace
} // namespace drovo::test
