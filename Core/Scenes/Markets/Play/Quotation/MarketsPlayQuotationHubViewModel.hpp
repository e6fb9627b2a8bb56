#pragma once
#include <memory>
#include <vector>

#include "Core/Scenes/Markets/Play/Hub/MarketsPlayHubSections.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationItem.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationRoute.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayer.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

class MarketsLeagueRepository;
class MarketsPlayQuotationRepository;
class MarketsPlayRosterRepository;
class MarketsUserRepository;
class SectionSponsorGetSponsorItemUseCase;

class CORE_EXPORT MarketsPlayQuotationHubViewModel {
public:
    using Router = ui::StrongRouter<MarketsPlayQuotationRoute>;
    MarketsPlayQuotationHubViewModel(rx::BehaviorRelay<MarketsPlayQuotationItem> itemRelay,
                                     std::shared_ptr<MarketsPlayQuotationRepository> repository,
                                     std::shared_ptr<MarketsPlayRosterRepository> rosterRepository,
                                     std::shared_ptr<MarketsLeagueRepository> leagueRepository,
                                     std::shared_ptr<MarketsUserRepository> userRepository,
                                     std::shared_ptr<SectionSponsorGetSponsorItemUseCase> sponsorUseCase, Router router);
    ~MarketsPlayQuotationHubViewModel();

    // Inputs.
    const rx::PublishRelay<MarketsPlayHubAction> actionRelay;
    const rx::PublishRelay<rx::Void> refreshData;
    // The sections of every item of the relay; the idiom is the key window's.
    rx::Observable<std::vector<MarketsPlayHubSection>> dataSource() const;
    std::vector<MarketsPlayHubSection> sections(const MarketsPlayQuotationItem& item) const;

    const rx::BehaviorRelay<MarketsPlayQuotationItem> itemRelay;
    const std::shared_ptr<MarketsLeagueRepository> leagueRepository;
    const std::shared_ptr<MarketsPlayQuotationRepository> repository;
    const std::shared_ptr<MarketsPlayRosterRepository> rosterRepository;
    const std::shared_ptr<MarketsUserRepository> userRepository;
    Router router;

private:
    std::shared_ptr<SectionSponsorGetSponsorItemUseCase> sponsorUseCase_;
    rx::DisposeBag disposeBag_;
};

} // namespace drovo
