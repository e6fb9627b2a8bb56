/*
 * Holds what one match row shows, ready to draw: names, images, icon name, border colour and
 * hidden flags are worked out when the row is made. The two factories fill the same fields from a
 * listed match or from a stored favourite. Each row also carries its match identifier and the
 * relay for the sheet's actions.
 */
#pragma once
#include <optional>
#include <string>

#include "Core/Model/League/ShirtLogoViewModel.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Selection/MatchDetailSelectionActions.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Selection/MatchDetailSelectionFavourite.hpp"
#include "Core/Scenes/Shared/Live/MatchDetailSelectionMatchModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/SectionModel.hpp"

namespace drovo {

struct CORE_EXPORT MatchDetailSelectionMatchCellViewModel {
    static constexpr const char* favouriteIcon = "match_detail_selection_favourite_icon";
    static constexpr const char* notFavouriteIcon = "match_detail_selection_not_favourite_icon";

    bool isFavouriteButtonHidden = true;
    std::string favouriteIconName{};
    ui::Color matchContainerBorderColor = ui::Color::clear();
    ShirtLogoViewModel homeShirtLogoViewModel{};
    // In a battle royale row the home fields hold the entry's own team, even when it plays away.
    std::string homeTeamName{};
    // Both factories set this together with the away container's flag, so the separator never
    // stands without an opponent.
    bool isVSContainerHidden = false;
    bool isAwayTeamContainerHidden = false;
    ShirtLogoViewModel awayShirtLogoViewModel{};
    std::string awayTeamName{};
    bool isLeagueInfoContainerHidden = true;
    std::string leaugeInfo{};
    bool isSelected = false;
    bool isFavourite = false;
    // The factories use 24 for a match row and 32 for a favourite.
    double leadingSpace = 24;
    MatchDetailMatchIdentifier matchIdentifier{};
    rx::PublishRelay<MatchDetailSelectionActions> actionsRelay{};

    // A row of the matches section.
    static MatchDetailSelectionMatchCellViewModel make(const MatchDetailSelectionMatchModel& match, bool showFavouriteButton,
                                                       const std::optional<std::string>& leagueInfo,
                                                       rx::PublishRelay<MatchDetailSelectionActions> actionsRelay);
    // A row of the favourites section (its star always removes).
    static MatchDetailSelectionMatchCellViewModel make(const MatchDetailSelectionFavourite& favourite, bool isSelected,
                                                       rx::PublishRelay<MatchDetailSelectionActions> actionsRelay);
};

} // namespace drovo
