#pragma once
// The standard market's first tab on the quotation hub's kit: the shared
// sections (phone sponsor header, state card with the credits and roster
// strip while the market runs in the user's division, the information line
// when the user cannot buy) and, while it runs there, the top players with
// their quotations under "Top player per ruolo". The hub follows the module's
// item relay; every appearance but the first reloads the item (a newer reload
// replaces one under way; a failed reload writes nothing). Actions go to the
// module's coordinator (the roster rules and the user's roster after loading
// the team's roster).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationHub.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardItem.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardRoute.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

class MarketsLeagueRepository;
class MarketsPlayStandardRepository;
class MarketsPlayRosterRepository;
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

class CORE_EXPORT MarketsPlayStandardHubController : public MarketsPlayKindHubController,
                                                     public MarketsPlayQuotationHubLayoutProviderDelegate {
public:
    static constexpr const char* typeName = "MarketsPlayStandardHubController";
    MarketsPlayStandardHubController(std::shared_ptr<MarketsPlayStandardHubViewModel> viewModel,
                                     std::shared_ptr<MarketsPlayQuotationHubLayoutProvider> layoutProvider);
    ~MarketsPlayStandardHubController() override;
    std::optional<std::string> screenName() const override { return "mkt_sta_hub"; }
    MarketsPlayQuotationHubSectionType sectionType(int index) const override { return sectionKind(index); }

    const std::shared_ptr<MarketsPlayStandardHubViewModel> viewModel;
    const std::shared_ptr<MarketsPlayQuotationHubLayoutProvider> layoutProvider;
};

} // namespace drovo
