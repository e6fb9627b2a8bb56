#pragma once
// The trades kind's store: the maximum number of trades (a fixed maximum
// needs its number), and the release promise and game-turn pause, which no
// page shows but every body carries. The end date stays editable in every mode.
#include "Core/Scenes/Markets/Create/DataStore/MarketsCreateGenericDataStore.hpp"

namespace drovo {

class CORE_EXPORT MarketsCreateTradesDataStore final
    : public MarketsCreateGenericDataStore<MarketsCreateTradesPage, MarketsCreateTradesItem> {
public:
    MarketsCreateTradesDataStore(std::string division, std::shared_ptr<MarketsLeagueRepository> league);
    MarketsCreateTradesDataStore(const MarketsCreateTradesItem& item, std::shared_ptr<MarketsLeagueRepository> league,
                                 MarketsCreateWizardState state);

    std::optional<MarketsCreateTradesNewRequest> newRequest() const override;
    std::optional<MarketsModifyTradesRequest> modifyRequest() const override;

    MarketsCreateWizardIntStructure maxTradesRange{1, 999};
    MarketsCreateMaxTradesNumberType maxTradesNumber = MarketsCreateMaxTradesNumberType::free();
    MarketsCreateWizardBoolSelectionItem promiseOfReleaseBasic = MarketsCreateWizardBoolSelectionItem::off();
    MarketsCreateWizardBoolSelectionItem pauseDuringGameTurn = MarketsCreateWizardBoolSelectionItem::off();

protected:
    MarketsCreateWizardDataItemType customDataItem(const PageItem& item) const override;
    std::optional<MarketsCreateWizardCellAvailability> customItemAvailability(const PageItem& item) const override;
    MarketsCreateWizardCellState customValidationState(const PageItem& item) const override;
    void handleCustom(const MarketWizardCreateDataAction& action, const std::optional<PageItem>& item) override;
    MarketsCreateWizardStructureType customStructure(const PageItem& item) const override;
};

} // namespace drovo
