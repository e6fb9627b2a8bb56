#pragma once
// The smart auction's store: promise of free agency, the four sliders (round
// size, auctions per round, timeout, timeshift), automatic bid, showing the
// highest bidder, and the rounds (newest first). Once a round exists the
// start date and the timeout are locked.
#include "Core/Scenes/Markets/Create/DataStore/MarketsCreateGenericDataStore.hpp"

namespace drovo {

class CORE_EXPORT MarketsCreateSmartAuctionDataStore final
    : public MarketsCreateGenericDataStore<MarketsCreateSmartAuctionPage, MarketsCreateSmartAuctionItem> {
public:
    using Slider = MarketsCreateWizardSliderStructureType;

    // Recoveries: XEV percentage 50, unavailable players 100.
    MarketsCreateSmartAuctionDataStore(std::string division, std::shared_ptr<MarketsLeagueRepository> league);
    MarketsCreateSmartAuctionDataStore(const MarketsCreateSmartAuctionItem& item,
                                       std::shared_ptr<MarketsLeagueRepository> league, MarketsCreateWizardState state);

    std::optional<std::string> description(const PageItem& item) const override;
    std::optional<MarketsNewSmartAuctionRequest> newRequest() const override;
    std::optional<MarketsModifySmartAuctionRequest> modifyRequest() const override;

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

protected:
    MarketsCreateWizardDataItemType customDataItem(const PageItem& item) const override;
    std::optional<MarketsCreateWizardCellAvailability> customItemAvailability(const PageItem& item) const override;
    MarketsCreateWizardCellState customValidationState(const PageItem& item) const override;
    void handleCustom(const MarketWizardCreateDataAction& action, const std::optional<PageItem>& item) override;
    MarketsCreateWizardStructureType customStructure(const PageItem& item) const override;
};

} // namespace drovo
