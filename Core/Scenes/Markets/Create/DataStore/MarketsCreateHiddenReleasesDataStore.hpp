#pragma once
// The hidden-releases kind's store: the recoveries and the limit on the
// number of releases (a fixed limit needs its number).
#include "Core/Scenes/Markets/Create/DataStore/MarketsCreateGenericDataStore.hpp"

namespace drovo {

class CORE_EXPORT MarketsCreateHiddenReleasesDataStore final
    : public MarketsCreateGenericDataStore<MarketsCreateHiddenReleasesPage, MarketsCreateHiddenReleasesItem> {
public:
    // A fixed limit without a number; both recoveries purchase percentage 50.
    MarketsCreateHiddenReleasesDataStore(std::string division, std::shared_ptr<MarketsLeagueRepository> league);
    MarketsCreateHiddenReleasesDataStore(const MarketsCreateHiddenReleasesItem& item,
                                         std::shared_ptr<MarketsLeagueRepository> league, MarketsCreateWizardState state);

    std::optional<std::string> description(const PageItem& item) const override;
    std::optional<MarketsCreateHiddenReleasesNewRequest> newRequest() const override;
    std::optional<MarketsModifyHiddenReleasesRequest> modifyRequest() const override;

    MarketsCreateHiddenReleasesLimitType numberOfReleases = MarketsCreateHiddenReleasesLimitType::fixed(std::nullopt);

protected:
    MarketsCreateWizardDataItemType customDataItem(const PageItem& item) const override;
    std::optional<MarketsCreateWizardCellAvailability> customItemAvailability(const PageItem& item) const override;
    MarketsCreateWizardCellState customValidationState(const PageItem& item) const override;
    void handleCustom(const MarketWizardCreateDataAction& action, const std::optional<PageItem>& item) override;
    MarketsCreateWizardStructureType customStructure(const PageItem& item) const override;
};

} // namespace drovo
