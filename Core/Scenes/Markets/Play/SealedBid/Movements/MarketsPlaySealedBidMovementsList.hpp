#pragma once
// The closed envelopes page of a sealed-bid market's movements: one section
// per round, the latest round first ("Tornata 03", ...), each movement with
// its winner or why it has none; a search of the division's teams and the
// championship's players from three characters; an administrator's
// cancellation, asked first and sent once; a tap on a movement opens its
// envelope detail, on a team or player their movements.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementsListViewModel.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidItem.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidRepositories.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/Movements/MarketsPlaySealedBidMovementsSections.hpp"
#include "Core/View/Components/Feedback/ToastView.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo {

using MarketsPlaySealedBidMovementsToast = std::optional<std::pair<ToastView::ToastType, std::string>>;

// The round sections: by start date, latest first (stable), numbered from the total down to 1.
CORE_EXPORT std::vector<MarketsPlayMovementsListSection> marketsPlaySealedBidRoundSections(
    const std::vector<MarketsPlaySealedBidRoundGroup>& groups, MarketsPlaySealedBidState state, bool isVelandra,
    std::optional<std::int64_t> underAgeLimit, const std::shared_ptr<rx::PublishRelay<std::string>>& deleteRelay);

class CORE_EXPORT MarketsPlaySealedBidMovementsListSectionHeader : public ui::TableViewHeaderFooterView {
public:
    static constexpr const char* typeName = "MarketsPlaySealedBidMovementsListSectionHeader";
    MarketsPlaySealedBidMovementsListSectionHeader();
    std::string className() const override { return typeName; }
    // The round's title and dates ("Iniziata", "Finita" beside them).
    void configure(const MarketsPlayMovementsListSection& section);

    std::shared_ptr<ui::Label> roundLabel;
    std::shared_ptr<ui::Label> startRoundDescriptionLabel;
    std::shared_ptr<ui::Label> startRoundDateLabel;
    std::shared_ptr<ui::Label> endRoundDescriptionLabel;
    std::shared_ptr<ui::Label> endRoundDateLabel;
};

// The shared movements list over the closed envelopes: rows by round, found
// players with their club's abbreviation, the market's error texts, a tapped
// envelope's detail.
class CORE_EXPORT MarketsPlaySealedBidMovementsListViewModel : public MarketsPlayMovementsListViewModel {
public:
    MarketsPlaySealedBidMovementsListViewModel(rx::BehaviorRelay<MarketsPlaySealedBidItem> item,
                                               std::shared_ptr<MarketsPlaySealedBidMovementsNetworkRepository> networkRepository,
                                               std::shared_ptr<MarketsLeagueRepository> leagueRepository,
                                               std::shared_ptr<MarketsPlaySealedBidMovementsListUseCases> useCases,
                                               bool isVelandra);

    const rx::BehaviorRelay<MarketsPlaySealedBidItem> item;
    const std::shared_ptr<MarketsPlaySealedBidMovementsNetworkRepository> networkRepository;
    const std::shared_ptr<MarketsPlaySealedBidMovementsListUseCases> useCases;
};

} // namespace drovo
