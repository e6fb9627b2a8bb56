/*
 * Declares the state of a quotation market's form and the overrides that let the generic store
 * work with the items particular to this kind. The fields are public and start with the values of
 * a new market; the constructor taking an item replaces them with the saved ones. Several fields
 * depend on the market type, so a type change should go through handleCustom, which keeps them in
 * step, and not through the field alone.
 */
#pragma once
// The quotation kind's store: the matchday pause, the purchases rule, the
// players availability and whether the market is the starting one or a
// waiver wire (only a waiver wire shows purchases and repurchase).
#include "Core/Scenes/Markets/Create/DataStore/MarketsCreateGenericDataStore.hpp"

namespace drovo {

class CORE_EXPORT MarketsCreateQuotationDataStore final
    : public MarketsCreateGenericDataStore<MarketsCreateQuotationPage, MarketsCreateQuotationItem> {
public:
    MarketsCreateQuotationDataStore(std::string division, std::shared_ptr<MarketsLeagueRepository> league);
    MarketsCreateQuotationDataStore(const MarketsCreateQuotationItem& item,
                                    std::shared_ptr<MarketsLeagueRepository> league, MarketsCreateWizardState state);

    bool isVisible(const PageItem& item) const override;
    std::optional<std::string> description(const PageItem& item) const override;
    std::optional<MarketsNewQuotationRequest> newRequest() const override;
    std::optional<MarketsModifyQuotationRequest> modifyRequest() const override;

    // A new market pauses during the matchday unless this is switched off.
    MarketsCreateWizardBoolSelectionItem pauseDuringMatchDay = MarketsCreateWizardBoolSelectionItem::on();
    MarketsCreateQuotationPurchasesType purchases = MarketsCreateQuotationPurchasesType::free();
    MarketsCreateQuotationPlayersAvailabilityType playersAvailability =
        MarketsCreateQuotationPlayersAvailabilityType::all();
    // With this default, purchases and repurchase are hidden on a new page until the waiver wire
    // is chosen.
    MarketsCreateQuotationMarketType quotationMarketType = MarketsCreateQuotationMarketType::starting;

protected:
    MarketsCreateWizardDataItemType customDataItem(const PageItem& item) const override;
    std::optional<MarketsCreateWizardCellAvailability> customItemAvailability(const PageItem& item) const override;
    MarketsCreateWizardCellState customValidationState(const PageItem& item) const override;
    void handleCustom(const MarketWizardCreateDataAction& action, const std::optional<PageItem>& item) override;
    MarketsCreateWizardStructureType customStructure(const PageItem& item) const override;
};

} // namespace drovo
