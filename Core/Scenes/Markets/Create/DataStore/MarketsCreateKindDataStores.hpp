#pragma once
// The eight kinds' stores over the generic one: each holds its kind's own
// options, answers its own page items through the generic store's hooks and
// builds its kind's create body. Included by .cpp files only.
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

#include "Core/Scenes/Markets/Create/DataStore/MarketsCreateGenericDataStore.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateHiddenReleasesItem.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateLiveAuctionItem.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateQuotationItem.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateSealedBidItem.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateSmartAuctionItem.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateStandardItem.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateTokenItem.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateTradesItem.hpp"
#include "Core/Scenes/Markets/Create/Records/MarketsCreateRequests.hpp"

namespace drovo {

// A new market's recoveries of released and of unavailable players, by kind:
// the standard kind's fixed value 1 and the quotation's quotation percentage
// 100 both ways, the hidden releases' purchase percentage 50 both ways, the
// bid kinds' XEV percentage 50 and 100; zero for the others.
CORE_EXPORT std::pair<MarketsCreateWizardSelectionItem, MarketsCreateWizardSelectionItem> marketsCreateNewMarketRecoveries(
    MarketsType type);

// What every kind's store adds to the generic one: a new market of its item's
// kind, and the modify body built from its create body, the market's
// identity and the keys the kind writes otherwise than its create body (by
// default the market's own division, whatever the store holds).
template <class Page, class Item>
class MarketsCreateKindStore : public MarketsCreateGenericDataStore<Page, Item> {
    using Base = MarketsCreateGenericDataStore<Page, Item>;

public:
    using typename Base::ModifyRequest;

    // None without a market, or when a key the body needs is in none of the parts.
    std::optional<ModifyRequest> modifyRequest() const override {
        auto created = this->newRequest();
        if (!this->marketItem || !created) return std::nullopt;
        return marketsCreateModifyBody<ModifyRequest>(*created, *this->marketItem, modifyOwnKeys());
    }

    // A new market of the item's kind with the kind's recoveries (a kind whose
    // new market takes these and its members' own defaults inherits this one).
    MarketsCreateKindStore(std::string division, std::shared_ptr<MarketsLeagueRepository> league)
        : Base(std::move(division), std::move(league), Item::marketType) {
        std::tie(this->releaseRecovery, this->unavailableReleaseRecovery) = marketsCreateNewMarketRecoveries(Item::marketType);
    }
    MarketsCreateKindStore(const Item& item, std::shared_ptr<MarketsLeagueRepository> league, MarketsCreateWizardState state)
        : Base(item, std::move(league), state) {}

protected:
    virtual fnd::Value::Object modifyOwnKeys() const { return {{"divis", fnd::Value(this->marketItem->division)}}; }

    // The keys every kind's body starts with, and those with the end date.
    MarketsCreateOpenBodyHead openBodyHead() const {
        return {this->division, this->startingDateString(), marketsCreateLabel(this->marketName, this->colorHexString)};
    }
    MarketsCreateBodyHead bodyHead() const { return {openBodyHead(), this->endingDateString()}; }
    // The bid kinds' head: their rounds, the repurchase switch, their promise, the two recoveries and the starting bid.
    template <class Round>
    auto bidBodyHead(const MarketsCreateWizardBoolSelectionItem& promise, const std::vector<Round>& rounds) const {
        auto requests = marketsCreateRoundsRequests(rounds);
        return MarketsCreateBidBodyHead<typename decltype(requests)::value_type>{
            openBodyHead(),
            std::move(requests),
            this->enableRepurchaseReleased.isOn,
            marketsCreatePromiseValue(promise),
            marketsCreateRecoveryRequest(this->releaseRecovery),
            marketsCreateRecoveryRequest(this->unavailableReleaseRecovery),
            marketsCreateStartingBidRequest(this->startingBid)};
    }
};

// The generic store's hooks, which every kind but the standard one answers in full.
#define DROVO_MARKETS_CREATE_STORE_HOOKS                                                                            \
protected:                                                                                                          \
    MarketsCreateWizardDataItemType customDataItem(const PageItem& item) const override;                            \
    std::optional<MarketsCreateWizardCellAvailability> customItemAvailability(const PageItem& item) const override; \
    MarketsCreateWizardCellState customValidationState(const PageItem& item) const override;                        \
    void handleCustom(const MarketWizardCreateDataAction& action, const std::optional<PageItem>& item) override;    \
    MarketsCreateWizardStructureType customStructure(const PageItem& item) const override;

// The standard kind's store: no own items; its end date stays editable in
// every mode, and its two recoveries (not shown) are sent as set.
class CORE_EXPORT MarketsCreateStandardDataStore final
    : public MarketsCreateKindStore<MarketsCreateStandardPage, MarketsCreateStandardItem> {
public:
    using MarketsCreateKindStore::MarketsCreateKindStore;
    MarketsCreateStandardDataStore(const MarketsCreateStandardItem& item, std::shared_ptr<MarketsLeagueRepository> league,
                                   MarketsCreateWizardState state);

    std::optional<MarketsNewStandardRequest> newRequest() const override;

protected:
    std::optional<MarketsCreateWizardCellAvailability> customItemAvailability(const PageItem& item) const override;
    // The division as the store holds it.
    fnd::Value::Object modifyOwnKeys() const override { return {}; }
};

// The quotation kind's store: the matchday pause, the purchases rule, the
// players availability and whether the market is the starting one or a
// waiver wire (only a waiver wire shows purchases and repurchase).
class CORE_EXPORT MarketsCreateQuotationDataStore final
    : public MarketsCreateKindStore<MarketsCreateQuotationPage, MarketsCreateQuotationItem> {
public:
    MarketsCreateQuotationDataStore(std::string division, std::shared_ptr<MarketsLeagueRepository> league);
    MarketsCreateQuotationDataStore(const MarketsCreateQuotationItem& item, std::shared_ptr<MarketsLeagueRepository> league,
                                    MarketsCreateWizardState state);

    bool isVisible(const PageItem& item) const override;
    std::optional<MarketsNewQuotationRequest> newRequest() const override;

    MarketsCreateWizardBoolSelectionItem pauseDuringMatchDay = MarketsCreateWizardBoolSelectionItem::on();
    MarketsCreateQuotationPurchasesType purchases = MarketsCreateQuotationPurchasesType::free();
    MarketsCreateQuotationPlayersAvailabilityType playersAvailability = MarketsCreateQuotationPlayersAvailabilityType::all();
    MarketsCreateQuotationMarketType quotationMarketType = MarketsCreateQuotationMarketType::starting;

    DROVO_MARKETS_CREATE_STORE_HOOKS
};

// The trades kind's store: the maximum number of trades (a fixed maximum
// needs its number), and the release promise and game-turn pause, which no
// page shows but every body carries. The end date stays editable in every mode.
class CORE_EXPORT MarketsCreateTradesDataStore final
    : public MarketsCreateKindStore<MarketsCreateTradesPage, MarketsCreateTradesItem> {
public:
    using MarketsCreateKindStore::MarketsCreateKindStore;
    MarketsCreateTradesDataStore(const MarketsCreateTradesItem& item, std::shared_ptr<MarketsLeagueRepository> league,
                                 MarketsCreateWizardState state);

    std::optional<MarketsCreateTradesNewRequest> newRequest() const override;

    MarketsCreateWizardIntStructure maxTradesRange{1, 999};
    MarketsCreateMaxTradesNumberType maxTradesNumber = MarketsCreateMaxTradesNumberType::free();
    MarketsCreateWizardBoolSelectionItem promiseOfReleaseBasic = MarketsCreateWizardBoolSelectionItem::off();
    MarketsCreateWizardBoolSelectionItem pauseDuringGameTurn = MarketsCreateWizardBoolSelectionItem::off();

    DROVO_MARKETS_CREATE_STORE_HOOKS
};

// The smart auction's store: promise of free agency, the four sliders (round
// size, auctions per round, timeout, timeshift), automatic bid, showing the
// highest bidder, and the rounds (newest first). Once a round exists the
// start date and the timeout are locked.
class CORE_EXPORT MarketsCreateSmartAuctionDataStore final
    : public MarketsCreateKindStore<MarketsCreateSmartAuctionPage, MarketsCreateSmartAuctionItem> {
public:
    using Slider = MarketsCreateWizardSliderStructureType;

    using MarketsCreateKindStore::MarketsCreateKindStore;
    MarketsCreateSmartAuctionDataStore(const MarketsCreateSmartAuctionItem& item, std::shared_ptr<MarketsLeagueRepository> league,
                                       MarketsCreateWizardState state);

    std::optional<std::string> description(const PageItem& item) const override;
    std::optional<MarketsNewSmartAuctionRequest> newRequest() const override;

    MarketsCreateWizardBoolSelectionItem promiseFreeAgency = MarketsCreateWizardBoolSelectionItem::off();
    MarketsCreateWizardSliderItem roundSize{30};
    Slider roundSizeStructure{Slider::Case::roundSize, 1, 50};
    MarketsCreateWizardSliderItem numberOfAuctions{30};
    Slider numberOfAuctionsStructure{Slider::Case::numberOfAuctions, 1, 30};
    MarketsCreateWizardSliderItem timeout{20};
    Slider timeoutStructure{Slider::Case::timeout, 10, 30};
    MarketsCreateWizardSliderItem timeshift{60};
    Slider timeshiftStructure{Slider::Case::timeshift, 30, 300};
    MarketsCreateWizardBoolSelectionItem autobid = MarketsCreateWizardBoolSelectionItem::off();
    MarketsCreateWizardBoolSelectionItem showHighestBidder = MarketsCreateWizardBoolSelectionItem::on();
    std::vector<MarketsCreateSmartAuctionRound> rounds;
    // The market's rounds when it has started (they cannot be removed).
    std::vector<MarketsCreateSmartAuctionRound> previouslySavedRounds;

    DROVO_MARKETS_CREATE_STORE_HOOKS
};

// The live auction's store: its teams (4 to 14), the team managing the
// auction and the calling order; all locked once the market started.
class CORE_EXPORT MarketsCreateLiveAuctionDataStore final
    : public MarketsCreateKindStore<MarketsCreateLiveAuctionPage, MarketsCreateLiveAuctionItem> {
public:
    using MarketsCreateKindStore::MarketsCreateKindStore;
    MarketsCreateLiveAuctionDataStore(const MarketsCreateLiveAuctionItem& item, std::shared_ptr<MarketsLeagueRepository> league,
                                      MarketsCreateWizardState state);

    std::optional<MarketsNewLiveAuctionRequest> newRequest() const override;

    MarketsCreateParticipantsType participants = MarketsCreateParticipantsType::noParticipants();
    MarketsCreateAuctionManagerType auctionManager = MarketsCreateAuctionManagerType::noManager();
    MarketsCreateAuctionModeType auctionMode = MarketsCreateAuctionModeType::random;

    DROVO_MARKETS_CREATE_STORE_HOOKS
    // The division as the store holds it.
    fnd::Value::Object modifyOwnKeys() const override { return {}; }
};

// The sealed-bid kind's store: the release promise, showing sealed bids and
// the rounds (new ones first). Its start date, when modified before the
// start, stays editable only while it lies ahead and before the end.
class CORE_EXPORT MarketsCreateSealedBidDataStore final
    : public MarketsCreateKindStore<MarketsCreateSealedBidPage, MarketsCreateSealedBidItem> {
public:
    using MarketsCreateKindStore::MarketsCreateKindStore;
    MarketsCreateSealedBidDataStore(const MarketsCreateSealedBidItem& item, std::shared_ptr<MarketsLeagueRepository> league,
                                    MarketsCreateWizardState state);

    std::optional<std::string> description(const PageItem& item) const override;
    std::optional<MarketsCreateSealedBidNewRequest> newRequest() const override;

    MarketsCreateWizardBoolSelectionItem promiseFreeAgency = MarketsCreateWizardBoolSelectionItem::off();
    MarketsCreateWizardBoolSelectionItem showSealedBid = MarketsCreateWizardBoolSelectionItem::off();
    std::vector<MarketsCreateSealedBidRound> rounds;
    // The market's rounds when it has started.
    std::vector<MarketsCreateSealedBidRound> previouslySavedRounds;

    DROVO_MARKETS_CREATE_STORE_HOOKS
    fnd::Value::Object modifyOwnKeys() const override;
};

// The token kind's store: purchases per team, whether they repeat, the cost
// of one and the players excluded. Its start date stays editable only while
// it lies ahead and before the end.
class CORE_EXPORT MarketsCreateTokenDataStore final
    : public MarketsCreateKindStore<MarketsCreateTokenPage, MarketsCreateTokenItem> {
public:
    using MarketsCreateKindStore::MarketsCreateKindStore;
    MarketsCreateTokenDataStore(const MarketsCreateTokenItem& item, std::shared_ptr<MarketsLeagueRepository> league,
                                MarketsCreateWizardState state);

    std::optional<MarketsNewTokenRequest> newRequest() const override;

    std::optional<std::int64_t> purchasesNumber;
    MarketsCreateWizardIntStructure purchasesNumberRange{0, 999};
    MarketsCreateWizardBoolSelectionItem repeatablePurchasesEnabled = MarketsCreateWizardBoolSelectionItem::off();
    std::int64_t tokenPrice = 1;
    MarketsCreateWizardIntStructure tokenPriceRange{0, 100};
    MarketsCreateTokenExcludedType excludedPlayers = MarketsCreateTokenExcludedType::noPlayersExcluded();
    std::int64_t marketsPurchaseType = 1;

    DROVO_MARKETS_CREATE_STORE_HOOKS
};

// The hidden-releases kind's store: the recoveries and the limit on the
// number of releases (a fixed limit needs its number).
class CORE_EXPORT MarketsCreateHiddenReleasesDataStore final
    : public MarketsCreateKindStore<MarketsCreateHiddenReleasesPage, MarketsCreateHiddenReleasesItem> {
public:
    using MarketsCreateKindStore::MarketsCreateKindStore;
    MarketsCreateHiddenReleasesDataStore(const MarketsCreateHiddenReleasesItem& item,
                                         std::shared_ptr<MarketsLeagueRepository> league, MarketsCreateWizardState state);

    std::optional<std::string> description(const PageItem& item) const override;
    std::optional<MarketsCreateHiddenReleasesNewRequest> newRequest() const override;

    MarketsCreateHiddenReleasesLimitType numberOfReleases = MarketsCreateHiddenReleasesLimitType::fixed(std::nullopt);

    DROVO_MARKETS_CREATE_STORE_HOOKS
};

#undef DROVO_MARKETS_CREATE_STORE_HOOKS

} // namespace drovo
