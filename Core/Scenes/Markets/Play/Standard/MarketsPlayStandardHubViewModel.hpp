#pragma once
#include <memory>
#include <vector>

#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationHubSectionType.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardItem.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardRoute.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

class MarketsLeagueRepository;
class MarketsPlayRosterRepository;
class MarketsPlayStandardRepository;
class MarketsUserRepository;
class SectionSponsorGetSponsorItemUseCase;

class CORE_EXPORT MarketsPlayStandardHubViewModel {
public:
    using Router = ui::StrongRouter<MarketsPlayStandardRoute>;
    MarketsPlayStandardHubViewModel(rx::BehaviorRelay<MarketsPlayStandardItem> itemRelay,
                                    std::shared_ptr<MarketsPlayStandardRepository> repository,
                                    std::shared_ptr<MarketsPlayRosterRepository> rosterRepository,
                                    std::shared_ptr<MarketsLeagueRepository> leagueRepository,
                                    std::shared_ptr<MarketsUserRepository> userRepository,
                                    std::shared_ptr<SectionSponsorGetSponsorItemUseCase> sponsorUseCase, Router router);
    ~MarketsPlayStandardHubViewModel();

    // Inputs.
    const rx::PublishRelay<MarketsPlayHubAction> actionRelay;
    const rx::PublishRelay<rx::Void> refreshData;
    // The sections of every item of the relay; the idiom is the key window's.
    rx::Observable<std::vector<MarketsPlayHubSection>> dataSource() const;
    std::vector<MarketsPlayHubSection> sections(const MarketsPlayStandardItem& item) const;

    const rx::BehaviorRelay<MarketsPlayStandardItem> itemRelay;
    const std::shared_ptr<MarketsLeagueRepository> leagueRepository;
    const std::shared_ptr<MarketsPlayStandardRepository> repository;
    const std::shared_ptr<MarketsPlayRosterRepository> rosterRepository;
    const std::shared_ptr<MarketsUserRepository> userRepository;
    Router router;

private:
    std::shared_ptr<SectionSponsorGetSponsorItemUseCase> sponsorUseCase_;
    rx::DisposeBag disposeBag_;
};

} // namespace drovo
