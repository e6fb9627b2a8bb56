#pragma once
// The players one side of a proposal gives. Editable while composing: an add
// item leads the players, each with a remove button that takes the player out
// at once, and "Seleziona" shows while there are none. Read-only for a stored
// proposal: the players only.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/Play/MarketsPlayPlayerViewModel.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayer.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

struct CORE_EXPORT MarketPlayTradesProposalDetailPlayersSelectionCellViewModel {
    MarketsPlayer player;
    MarketsPlayPlayerViewModel playerViewModel;
    std::string playerName;
    std::string teamAbbreviation;
    bool isRemoveButtonHidden = true;
    // Absent when read-only.
    std::optional<rx::PublishRelay<MarketsPlayer>> removeRelay;
    std::optional<MarketsPlayUnderViewModel> underViewModel;
};

struct MarketPlayTradesProposalDetailPlayersSelectionCellType {
    enum class Kind { player, add };
    Kind kind = Kind::add;
    std::optional<MarketPlayTradesProposalDetailPlayersSelectionCellViewModel> player;
};

struct MarketPlayTradesProposalDetailPlayersSelectionSection {
    std::string title;
    std::vector<MarketPlayTradesProposalDetailPlayersSelectionCellType> items;
};

class CORE_EXPORT MarketPlayTradesProposalDetailPlayersSelectionViewModel {
public:
    using Section = MarketPlayTradesProposalDetailPlayersSelectionSection;
    MarketPlayTradesProposalDetailPlayersSelectionViewModel(rx::BehaviorRelay<std::vector<MarketsPlayer>> selectedPlayers,
                                                           rx::PublishRelay<bool> selectPlayersTapped, bool isVelandra,
                                                           std::optional<std::int64_t> underAge, bool isEditable,
                                                           bool isSender);

    const bool isSender;
    const rx::PublishRelay<MarketsPlayer> removePlayerTapped;
    const rx::PublishRelay<bool> selectPlayersTapped;
    const rx::BehaviorRelay<std::vector<MarketsPlayer>> selectedPlayers;
    // Delivered on the main queue.
    rx::Observable<bool> isCollectionViewHidden() const;
    rx::Observable<bool> isSelectButtonHidden() const;
    rx::Observable<std::vector<Section>> dataSource() const;

private:
    const bool isVelandra_;
    const std::optional<std::int64_t> underAge_;
    const bool isEditable_;
    rx::DisposeBag disposeBag_;
};

} // namespace drovo
