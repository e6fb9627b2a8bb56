/*
 * Opens the full envelope behind a row of a team's or player's movements page. The constructor
 * installs an opener on the base view model, which takes the player id and end date from the row,
 * requests the envelope and maps the reply to a step. Running that step builds the detail and
 * triggers its route, so navigation happens after the reply has arrived.
 */
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidMovementDetails.hpp"

#include "Core/Helper/Formatting.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidServices.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidRepositories.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionMovements.hpp"
#include "Platform/Rx/Rx.hpp"

namespace drovo {

MarketsPlaySealedBidMovementDetailsViewModel::MarketsPlaySealedBidMovementDetailsViewModel(
    const MarketsPlayMovementsResponse& response, MarketsPlayMovementDetailType type,
    std::shared_ptr<MarketsPlayMovementDetailNetworkRepository> networkRepository,
    std::shared_ptr<const MarketsUserRepository> userRepository, MarketsPlayMovementDetailUseCases useCases,
    const MarketsPlaySealedBidItem& item, ui::WeakRouter<MarketsPlaySealedBidRoute> router)
    : MarketsPlayKindOpeningDetailViewModel(response, type, std::move(networkRepository), std::move(userRepository), useCases,
                                            MarketsType::sealedBid) {
    // Set only when the page is about a player; on a team's page it stays empty and the id has to
    // come from the row.
    std::optional<std::int64_t> subjectPlayerId;
    if (const auto* player = std::get_if<MarketsPlayer>(&type)) subjectPlayerId = player->id;
    // A row opens the envelope of its player (a team's page) or of the page's player, at the row's end.
    setOpen([item, useCases, subjectPlayerId, router](const Row& row) -> std::optional<rx::Observable<fnd::Result<Step>>> {
        // On player 42's page, a team row asks for player 42 at that row's end date. On a team's
        // page, a player row brings its own id, while a team row has none to use.
        std::optional<std::int64_t> playerId;
        fnd::Date endDate;
        if (const auto* player = std::get_if<MarketsPlayMovementDetailPlayerCellViewModel>(&row)) {
            playerId = player->playerViewModel.id;
            endDate = player->endDate;
        } else if (const auto* team = std::get_if<MarketsPlayMovementDetailTeamCellViewModel>(&row)) {
            playerId = subjectPlayerId;
            endDate = team->endDate;
        }
        // Without a player there is no envelope to address, so the row opens nothing and no
        // request is made.
        if (!playerId) return std::nullopt;
        // The date is part of the envelope's address; writing it in UTC keeps the path independent
        // of the device's time zone.
        MarketsPlaySealedBidMovementDetailService service(item.id, item.division, *playerId,
                                                          toUTCString(endDate, DateFormat::compactSeconds));
        // The request is given a utility queue and its result the main queue, because the
        // resulting step leads to navigation.
        return service.requestResultObservable(dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main())
            .map([item, useCases, router](const fnd::Result<MarketsPlaySealedBidMovementDetailDTO>& result) {
                // Only a success is turned into a step; a failure passes through unchanged for the
                // receiver to handle.
                return result.map([&](const MarketsPlaySealedBidMovementDetailDTO& dto) -> Step {
                    // The step outlives this callback, so it owns copies of everything it uses; a
                    // reference to dto would dangle. The mutable keyword lets it call trigger on
                    // its own copy of the router.
                    return [item, useCases, router = router, dto]() mutable {
                        // makeMovementDetail takes this repository by reference, so a null one has
                        // to stop here; the other two are passed as pointers.
                        if (!useCases.playRepository) return;
                        auto detail = makeMovementDetail(dto, item.rounds, useCases.leagueRepository.get(),
                                                         useCases.userRepository.get(), *useCases.playRepository);
                        // When no detail can be made from the reply, nothing opens.
                        if (detail) router.trigger(MarketsPlaySealedBidRoute::movementDetailOf(*detail));
                    };
                });
            });
    });
}

MarketsPlaySealedBidMovementDetailsViewModel::~MarketsPlaySealedBidMovementDetailsViewModel() = default;

// The base is initialised first and gets a copy of the pointer, so moving model into the member
// afterwards leaves both holding the same view model.
MarketsPlaySealedBidMovementDetailsController::MarketsPlaySealedBidMovementDetailsController(
    std::shared_ptr<MarketsPlaySealedBidMovementDetailsViewModel> model)
    : MarketsPlayKindOpeningDetailController(typeName, model), sealedBidViewModel(std::move(model)) {}

} // namespace drovo
