#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardHubController.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardHubViewModel.hpp"

#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/List/MarketsListCell.hpp"
#include "Core/Scenes/Markets/List/MarketsListCellViewModel.hpp"
#include "Core/Scenes/Markets/Play/Hub/MarketsPlayKindHubBindings.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationHub.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterRepository.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardRepositories.hpp"
#include "Platform/Rx/Rx.hpp"

namespace drovo {

MarketsPlayStandardHubViewModel::MarketsPlayStandardHubViewModel(
    rx::BehaviorRelay<MarketsPlayStandardItem> relay, std::shared_ptr<MarketsPlayStandardRepository> standard,
    std::shared_ptr<MarketsPlayRosterRepository> roster, std::shared_ptr<MarketsLeagueRepository> league,
    std::shared_ptr<MarketsUserRepository> user, std::shared_ptr<SectionSponsorGetSponsorItemUseCase> sponsor, Router strong)
    : itemRelay(std::move(relay)), leagueRepository(std::move(league)), repository(std::move(standard)),
      rosterRepository(std::move(roster)), userRepository(std::move(user)), router(std::move(strong)),
      sponsorUseCase_(std::move(sponsor)) {
    // A failed reload writes nothing: the item on screen stays, and nobody redraws.
    disposeBag_.insert(marketsPlayKindHubReloads(
        refreshData, itemRelay, repository,
        [](const MarketsPlayStandardRepository& items, const std::string& division, const std::string& marketId) {
            return items.getItem(division, marketId);
        },
        MarketsPlayHubReloadFailure::keep));
    // The router is reached through this model: the subscription must not keep it.
    auto* self = this;
    disposeBag_.insert(marketsPlayKindHubRoutes<MarketsPlayStandardRoute>(
        actionRelay, rosterRepository, itemRelay, [self](const MarketsPlayStandardRoute& route) { self->router.trigger(route); }));
}

MarketsPlayStandardHubViewModel::~MarketsPlayStandardHubViewModel() = default;

std::vector<MarketsPlayHubSection> MarketsPlayStandardHubViewModel::sections(const MarketsPlayStandardItem& item) const {
    MarketsPlayHubSectionsContext context{leagueRepository, userRepository, sponsorUseCase_, actionRelay};
    return marketsPlayHubSections(item, context, MarketsListCellViewModel::currentIdiom() == ui::UserInterfaceIdiom::phone, [this, &item] {
        const auto tops = repository ? repository->topPlayers(item) : std::vector<std::pair<MarketsPlayer, std::int64_t>>{};
        return std::vector<MarketsPlayHubSection>{
            MarketsPlayQuotationHubPlayerCellViewModel::section(tops, leagueRepository.get())};
    });
}

rx::Observable<std::vector<MarketsPlayHubSection>> MarketsPlayStandardHubViewModel::dataSource() const {
    const auto* self = this;
    return itemRelay.asObservable().map([self](const MarketsPlayStandardItem& item) { return self->sections(item); });
}

MarketsPlayStandardHubController::MarketsPlayStandardHubController(
    std::shared_ptr<MarketsPlayStandardHubViewModel> model, std::shared_ptr<MarketsPlayQuotationHubLayoutProvider> provider)
    : MarketsPlayKindHubController(ClassName(typeName),
                                   marketsPlayTopPlayersHubKind("MarketsPlayStandardHub.collectionView", provider, model->refreshData,
                                                                [model] { return model->dataSource(); })),
      viewModel(std::move(model)), layoutProvider(std::move(provider)) {}

MarketsPlayStandardHubController::~MarketsPlayStandardHubController() = default;

} // namespace drovo
