/*
 * Declares the live auction's form state as three public fields on top of the generic store, with
 * overrides that take a page item and answer for it. One constructor starts a new market from a
 * division, the other from an existing item and the wizard state it is edited in. Both request
 * methods return an optional, so a caller has to check that there is a body before using it.
 */
#pragma once
// The live auction's store: its teams (4 to 14), the team managing the
// auction and the calling order; all locked once the market started.
#include "Core/Scenes/Markets/Create/DataStore/MarketsCreateGenericDataStore.hpp"

namespace drovo {

class CORE_EXPORT MarketsCreateLiveAuctionDataStore final
    : public MarketsCreateGenericDataStore<MarketsCreateLiveAuctionPage, MarketsCreateLiveAuctionItem> {
public:
    MarketsCreateLiveAuctionDataStore(std::string division, std::shared_ptr<MarketsLeagueRepository> league);
    MarketsCreateLiveAuctionDataStore(const MarketsCreateLiveAuctionItem& item,
                                      std::shared_ptr<MarketsLeagueRepository> league, MarketsCreateWizardState state);

    std::optional<MarketsNewLiveAuctionRequest> newRequest() const override;
    std::optional<MarketsModifyLiveAuctionRequest> modifyRequest() const override;

    // Participants and manager start as explicit none values, so they can be read before anything
    // is chosen.
    MarketsCreateParticipantsType participants = MarketsCreateParticipantsType::noParticipants();
    MarketsCreateAuctionManagerType auctionManager = MarketsCreateAuctionManagerType::noManager();
    MarketsCreateAuctionModeType auctionMode = MarketsCreateAuctionModeType::random;

protected:
    MarketsCreateWizardDataItemType customDataItem(const PageItem& item) const override;
    std::optional<MarketsCreateWizardCellAvailability> customItemAvailability(const PageItem& item) const override;
    MarketsCreateWizardCellState customValidationState(const PageItem& item) const override;
    void handleCustom(const MarketWizardCreateDataAction& action, const std::optional<PageItem>& item) override;
    MarketsCreateWizardStructureType customStructure(const PageItem& item) const override;
};

} // namespace drovo
