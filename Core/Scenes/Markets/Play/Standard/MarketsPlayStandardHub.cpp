/*
 * Fits the standard market's hub onto the shared hub kit. The view model's constructor packs the
 * item relay, the item request and the section builder into one policy for its base, then keeps
 * the relay, repository and router as members. The controller passes the model and layout provider
 * to its base in the same way, with the top players' layout.
 */
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardHubController.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardHubViewModel.hpp"

#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindHubPolicy.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationHub.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardRepositories.hpp"

namespace drovo {

// The base is built before the members, so the relay and repository are moved only once the policy
// has been made from them. For the same reason `&router` points to a member not yet constructed:
// the policy may keep the address but must not read through it during construction.
MarketsPlayStandardHubViewModel::MarketsPlayStandardHubViewModel(
    rx::BehaviorRelay<MarketsPlayStandardItem> relay, std::shared_ptr<MarketsPlayStandardRepository> standard,
    std::shared_ptr<MarketsPlayRosterRepository> roster, std::shared_ptr<MarketsLeagueRepository> league,
    std::shared_ptr<MarketsUserRepository> user, std::shared_ptr<SectionSponsorGetSponsorItemUseCase> sponsor, Router strong)
    : MarketsPlayKindHubViewModel(
          marketsPlayKindHubPolicy(
              relay, standard,
              [](const MarketsPlayStandardRepository& items, const std::string& division, const std::string& marketId) {
                  return items.getItem(division, marketId);
              },
              MarketsPlayHubReloadFailure::keep, MarketsPlayHubClosedMarket::reload, &router,
              [standard, league](const MarketsPlayStandardItem& item) {
                  // The lambda holds both shared pointers, so the repositories live as long as it
                  // does. Without a standard repository the top players are simply empty.
                  return marketsPlayTopPlayersHubSections(standard ? standard->topPlayers(item) : MarketsPlayTopPlayers{},
                                                          league.get());
              }),
          roster, league, std::move(user), std::move(sponsor)),
      itemRelay(std::move(relay)), repository(std::move(standard)), router(std::move(strong)) {}

MarketsPlayStandardHubViewModel::~MarketsPlayStandardHubViewModel() = default;

// The arguments go to the base unmoved and are moved into the members afterwards; moving them
// first would hand the base null pointers.
MarketsPlayStandardHubController::MarketsPlayStandardHubController(
    std::shared_ptr<MarketsPlayStandardHubViewModel> model, std::shared_ptr<MarketsPlayQuotationHubLayoutProvider> provider)
    : MarketsPlayKindHubController(ClassName(typeName), model, provider,
                                   marketsPlayTopPlayersHubKind("mkt_sta_hub", "MarketsPlayStandardHub.collectionView")),
      viewModel(std::move(model)), layoutProvider(std::move(provider)) {}

MarketsPlayStandardHubController::~MarketsPlayStandardHubController() = default;

} // namespace drovo
