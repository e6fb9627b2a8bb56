/*
 * Turns one side's selected players into titled sections and into flags that hide the collection
 * or the select button. The selection itself lives in a relay handed in by the creator, and taps
 * travel through two further relays. The side and the editing options are fixed at construction.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "Core/Scenes/Markets/Play/Trades/MarketPlayTradesProposalDetailPlayersSelectionSection.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayer.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

class CORE_EXPORT MarketPlayTradesProposalDetailPlayersSelectionViewModel {
public:
    using Section = MarketPlayTradesProposalDetailPlayersSelectionSection;
    // The selection and the select tap relays come from the caller; the removal relay is not a
    // parameter and belongs to this model.
    MarketPlayTradesProposalDetailPlayersSelectionViewModel(rx::BehaviorRelay<std::vector<MarketsPlayer>> selectedPlayers,
                                                           rx::PublishRelay<bool> selectPlayersTapped, bool isVelandra,
                                                           std::optional<std::int64_t> underAge, bool isEditable,
                                                           bool isSender);

    const bool isSender;
    const rx::PublishRelay<MarketsPlayer> removePlayerTapped;
    const rx::PublishRelay<bool> selectPlayersTapped;
    // A behavior relay holds a current value, so a new subscriber receives the present selection
    // at once.
    const rx::BehaviorRelay<std::vector<MarketsPlayer>> selectedPlayers;
    // Delivered on the main queue.
    rx::Observable<bool> isCollectionViewHidden() const;
    rx::Observable<bool> isSelectButtonHidden() const;
    rx::Observable<std::vector<Section>> dataSource() const;

private:
    const bool isVelandra_;
    const std::optional<std::int64_t> underAge_;
    const bool isEditable_;
    // Declared last and so destroyed first, before the relays and options above it.
    rx::DisposeBag disposeBag_;
};

} // namespace drovo
