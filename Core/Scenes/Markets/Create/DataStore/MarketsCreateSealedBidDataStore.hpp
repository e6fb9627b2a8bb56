#pragma once
// The sealed-bid kind's store: the release promise, showing sealed bids and
// the rounds (new ones first). Its start date, when modified before the
// start, stays editable only while it lies ahead and before the end.
#include "Core/Scenes/Markets/Create/DataStore/MarketsCreateGenericDataStore.hpp"

namespace drovo {

class CORE_EXPORT MarketsCreateSealedBidDataStore final
    : public MarketsCreateGenericDataStore<MarketsCreateSealedBidPage, MarketsCreateSealedBidItem> {
public:
    // Recoveries: XEV percentage 50, unavailable players 100.
    MarketsCreateSealedBidDataStore(std::string division, std::shared_ptr<MarketsLeagueRepository> league);
    MarketsCreateSealedBidDataStore(const MarketsCreateSealedBidItem& item, std::shared_ptr<MarketsLeagueRepository> league,
                                    MarketsCreateWizardState state);

    std::optional<std::string> description(const PageItem& item) const override;
    std::optional<MarketsCreateSealedBidNewRequest> newRequest() const override;
    std::optional<MarketsCreateSealedBidModifyRequest> modifyRequest() const override;

    MarketsCreateWizardBoolSelectionItem promiseFreeAgency = MarketsCreateWizardBoolSelectionItem::off();
    MarketsCreateWizardBoolSelectionItem showSealedBid = MarketsCreateWizardBoolSelectionItem::off();
    std::vector<MarketsCreateSealedBidRound> rounds;
    // The market's rounds when it has started.
    std::vector<MarketsCreateSealedBidRound> previouslySavedRounds;

protected:
    MarketsCreateWizardDataItemType customDataItem(const PageItem& item) const override;
    std::optional<MarketsCreateWizardCellAvailability> customItemAvailability(const PageItem& item) const override;
    MarketsCreateWizardCellState customValidationState(const PageItem& item) const override;
    void handleCustom(const MarketWizardCreateDataAction& action, const std::optional<PageItem>& item) override;
    MarketsCreateWizardStructureType customStructure(const PageItem& item) const override;
};

} // namespace drovo
