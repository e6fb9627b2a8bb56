/*
 * Declares the token kind's state and its overrides of the generic store's hooks. The public
 * members are the single source for what the cells show and what the requests send, so changing
 * one changes both.
 */
#pragma once
// The token kind's store: purchases per team, whether they repeat, the cost
// of one and the players excluded. Its start date stays editable only while
// it lies ahead and before the end.
#include "Core/Scenes/Markets/Create/DataStore/MarketsCreateGenericDataStore.hpp"

namespace drovo {

class CORE_EXPORT MarketsCreateTokenDataStore final
    : public MarketsCreateGenericDataStore<MarketsCreateTokenPage, MarketsCreateTokenItem> {
public:
    MarketsCreateTokenDataStore(std::string division, std::shared_ptr<MarketsLeagueRepository> league);
    MarketsCreateTokenDataStore(const MarketsCreateTokenItem& item, std::shared_ptr<MarketsLeagueRepository> league,
                                MarketsCreateWizardState state);

    std::optional<std::string> description(const PageItem& item) const override;
    std::optional<MarketsNewTokenRequest> newRequest() const override;
    std::optional<MarketsModifyTokenRequest> modifyRequest() const override;

    // Empty until a number is given. Validation then reports a mandatory field, while newRequest
    // would send 0.
    std::optional<std::int64_t> purchasesNumber;
    MarketsCreateWizardIntStructure purchasesNumberRange{0, 999};
    MarketsCreateWizardBoolSelectionItem repeatablePurchasesEnabled = MarketsCreateWizardBoolSelectionItem::off();
    // Not optional: clearing the field sets it back to 1.
    std::int64_t tokenPrice = 1;
    MarketsCreateWizardIntStructure tokenPriceRange{0, 100};
    MarketsCreateTokenExcludedType excludedPlayers = MarketsCreateTokenExcludedType::noPlayersExcluded();
    // Sent beside purchasesNumber in the same part of the body; no wizard action here changes it.
    std::int64_t marketsPurchaseType = 1;

protected:
    MarketsCreateWizardDataItemType customDataItem(const PageItem& item) const override;
    std::optional<MarketsCreateWizardCellAvailability> customItemAvailability(const PageItem& item) const override;
    // Reports on purchasesNumber and excludedPlayers; every other item is normal.
    MarketsCreateWizardCellState customValidationState(const PageItem& item) const override;
    void handleCustom(const MarketWizardCreateDataAction& action, const std::optional<PageItem>& item) override;
    MarketsCreateWizardStructureType customStructure(const PageItem& item) const override;
};

} // namespace drovo
