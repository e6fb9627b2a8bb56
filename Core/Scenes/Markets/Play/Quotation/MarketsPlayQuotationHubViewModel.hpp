/*
 * Adds to the shared hub view model what is particular to this market: the relay with the current
 * item, the market's repository and a strong router. The other collaborators are only named in the
 * constructor and are not kept as members here.
 */
#pragma once
#include <memory>

#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindHubViewModel.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationItem.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationRoute.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

// A forward declaration is enough while the class is held through a shared_ptr; code that calls
// the repository must include its definition.
class MarketsPlayQuotationRepository;

// The quotation market's hub: the top players with their quotations; a
// failed reload writes nothing.
class CORE_EXPORT MarketsPlayQuotationHubViewModel : public MarketsPlayKindHubViewModel {
public:
    using Router = ui::StrongRouter<MarketsPlayQuotationRoute>;
    MarketsPlayQuotationHubViewModel(rx::BehaviorRelay<MarketsPlayQuotationItem> itemRelay,
                                     std::shared_ptr<MarketsPlayQuotationRepository> repository,
                                     std::shared_ptr<MarketsPlayRosterRepository> rosterRepository,
                                     std::shared_ptr<MarketsLeagueRepository> leagueRepository,
                                     std::shared_ptr<MarketsUserRepository> userRepository,
                                     std::shared_ptr<SectionSponsorGetSponsorItemUseCase> sponsorUseCase, Router router);
    ~MarketsPlayQuotationHubViewModel() override;

    // Const fixes which relay is held, not its value: a new item can still be accepted through it.
    const rx::BehaviorRelay<MarketsPlayQuotationItem> itemRelay;
    const std::shared_ptr<MarketsPlayQuotationRepository> repository;
    Router router;
};

} // namespace drovo
