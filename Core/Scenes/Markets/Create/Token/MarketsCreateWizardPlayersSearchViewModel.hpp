/*
 * Holds the state of the player search: the latest text, the candidates and the relay of chosen
 * players it shares with the list. Text enters through updateSearchResults, rows leave through
 * data, and taps travel as player identifiers over selectedPlayer.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Core/Model/LeagueType.hpp"
#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardCellAction.hpp"
#include "Core/Scenes/Markets/Create/Token/MarketsCreateWizardPlayerSearchListCellViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayer.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

class CORE_EXPORT MarketsCreateWizardPlayersSearchViewModel {
public:
    // `selectedPlayers` is the list's relay itself.
    MarketsCreateWizardPlayersSearchViewModel(LeagueType leagueType, rx::BehaviorRelay<std::vector<MarketsPlayer>> selectedPlayers,
                                              std::vector<MarketsPlayer> players);

    // The matches of the latest text, by name in code-point order.
    rx::Observable<std::vector<MarketsCreateWizardPlayerSearchListCellViewModel>> data() const;
    rx::Observable<bool> placeHolderIsHidden() const;
    // The search bar's text (none without one).
    void updateSearchResults(const std::optional<std::string>& text);

    rx::BehaviorRelay<std::vector<MarketsPlayer>> selectedPlayers;
    rx::PublishRelay<std::int64_t> selectedPlayer;
    // Starts without a text, for which the matching yields no players.
    rx::BehaviorRelay<std::optional<std::string>> searchedText{std::nullopt};
    rx::DisposeBag disposeBag;

private:
    // Picks which of a player's quotations a row shows, as players carry them by league type.
    LeagueType leagueType_;
    std::vector<MarketsPlayer> players_;
};

} // namespace drovo
