#pragma once
// The standard kind's store: no own items; its end date stays editable in
// every mode, and its two recoveries (not shown) are sent as set.
#include "Core/Scenes/Markets/Create/DataStore/MarketsCreateGenericDataStore.hpp"

namespace drovo {

class CORE_EXPORT MarketsCreateStandardDataStore final
    : public MarketsCreateGenericDataStore<MarketsCreateStandardPage, MarketsCreateStandardItem> {
public:
    // Both recoveries: fixed value 1.
    MarketsCreateStandardDataStore(std::string division, std::shared_ptr<MarketsLeagueRepository> league);
    MarketsCreateStandardDataStore(const MarketsCreateStandardItem& item, std::shared_ptr<MarketsLeagueRepository> league,
                                   MarketsCreateWizardState state);

    std::optional<MarketsNewStandardRequest> newRequest() const override;
    std::optional<MarketsModifyStandardRequest> modifyRequest() const override;

protected:
    MarketsCreateWizardDataItemType customDataItem(const PageItem& item) const override;
    std::optional<MarketsCreateWizardCellAvailability> customItemAvailability(const PageItem& item) const override;
};

} // namespace drovo
