/*
 * Builds the sheet's match rows from two sources, listed matches and stored favourites. A
 * favourite is first copied out of its persistent object, with each team's state derived from its
 * id. Both row factories then follow the same path: identity, selection and star first, then
 * either a single team for a battle royale entry or two sides resolved by team state.
 */
#include "Core/Scenes/MatchDetail/New/Screens/Selection/MatchDetailSelectionModels.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/Persistence/Objects/MatchDetailFavouriteObject.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Selection/MatchDetailSelectionFavourite.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Selection/MatchDetailSelectionMatchCellViewModel.hpp"
#include "Core/Scenes/Shared/Views/ShirtLogoBadge.hpp"

namespace drovo {

namespace {

// An empty string stands for no picture and is not parsed.
std::optional<fnd::URL> selectionModelsURL(const std::string& text) {
    if (text.empty()) return std::nullopt;
    return fnd::URL::fromString(text);
}

// The name and images of one side, returned together so that both follow from the same state.
struct SelectionModelsSide {
    std::string name;
    ShirtLogoViewModel images;
};

// One side of a two-team row by its calendar state; a normal side without a
// stored team reads "-".
SelectionModelsSide selectionModelsSide(MatchTeamState state, const std::optional<std::string>& name, const std::string& logoURL,
                                        const std::string& shirtURL) {
    switch (state) {
    case MatchTeamState::normal:
        // The dash replaces only a missing name; an empty one stays empty. The shirt comes before
        // the logo in the view model, the reverse of this function's parameters.
        return {name.value_or("-"), ShirtLogoViewModel{selectionModelsURL(shirtURL), selectionModelsURL(logoURL), false}};
    // A ghost's name and images are fixed, so any stored ones are ignored.
    case MatchTeamState::ghost: return {"Ghost", makeShirtLogoViewModel(true)};
    case MatchTeamState::resting:
    case MatchTeamState::absent: break;
    }
    // Resting and absent sides are blank. For an away side the row also hides the container.
    return {"", ShirtLogoViewModel{}};
}

// Only the away side is asked: a ghost opponent stays visible, while a resting or absent one
// leaves the home team alone in the row.
bool selectionModelsHidesAway(MatchTeamState away) { return away == MatchTeamState::resting || away == MatchTeamState::absent; }

} // namespace

// Ids 0, -1 and -2 are markers and not teams. Any other value counts as a normal team, including
// other negative numbers such as -3.
MatchTeamState matchDetailSelectionTeamState(std::int64_t teamId) {
    switch (teamId) {
    case -2: return MatchTeamState::ghost;
    case -1: return MatchTeamState::resting;
    case 0: return MatchTeamState::absent;
    default: return MatchTeamState::normal;
    }
}

// Copies each value out, so the result can be used without the stored object. Each state is
// derived from the id copied just before it, so that order matters.
MatchDetailSelectionFavourite MatchDetailSelectionFavourite::make(const MatchDetailFavouriteObject& object) {
    MatchDetailSelectionFavourite f;
    f.userId = object.userId();
    f.championshipDay = object.championshipDay();
    f.primaryKey = object.matchPk();
    f.matchId = object.matchId();
    f.homeTeamId = object.homeTeamId();
    f.homeTeamName = object.homeTeamName();
    f.homeTeamState = matchDetailSelectionTeamState(f.homeTeamId);
    f.homeTeamLogoURL = object.homeTeamLogoURL();
    f.awayTeamId = object.awayTeamId();
    f.awayTeamName = object.awayTeamName();
    f.awayTeamState = matchDetailSelectionTeamState(f.awayTeamId);
    f.awayTeamLogoURL = object.awayTeamLogoURL();
    f.leagueId = object.leagueId();
    f.leagueName = object.leagueName();
    f.competitionId = object.competitionId();
    f.competitionName = object.competitionName();
    f.battleRoyaleTeamId = object.battleRoyaleTeamId();
    return f;
}

// Fills the fields common to all rows first, because the battle royale branch returns early and
// must not miss any of them.
MatchDetailSelectionMatchCellViewModel MatchDetailSelectionMatchCellViewModel::make(
    const MatchDetailSelectionMatchModel& match, bool showFavouriteButton, const std::optional<std::string>& leagueInfo,
    rx::PublishRelay<MatchDetailSelectionActions> actionsRelay) {
    MatchDetailSelectionMatchCellViewModel row;
    // The team id is part of the identity, so two battle royale entries on the same match remain
    // distinct.
    row.matchIdentifier = {match.primaryIdentifier, match.battleRoyaleTeamId};
    row.isSelected = match.isSelected;
    row.isFavourite = match.isFavourite;
    row.isFavouriteButtonHidden = !showFavouriteButton;
    row.favouriteIconName = match.isFavourite ? favouriteIcon : notFavouriteIcon;
    row.matchContainerBorderColor = match.isSelected ? assetColor("primary") : ui::Color::clear();
    // Only a missing text hides the container; an empty one still shows it.
    row.isLeagueInfoContainerHidden = !leagueInfo;
    row.leaugeInfo = leagueInfo.value_or("");
    row.leadingSpace = 24;
    row.actionsRelay = std::move(actionsRelay);
    if (match.battleRoyaleTeamId) {
        // The entry's own team alone, on the left.
        const auto& side = match.awayTeam && match.awayTeam->id == *match.battleRoyaleTeamId ? match.awayTeam : match.homeTeam;
        // The away team is used only if its id equals the entry's; otherwise the home team is
        // taken, whatever its id. If that team is missing, the row reads "-" without images.
        row.homeTeamName = side ? side->name : "-";
        if (side) row.homeShirtLogoViewModel = {selectionModelsURL(side->shirtURL), selectionModelsURL(side->logoURL), false};
        row.isVSContainerHidden = true;
        row.isAwayTeamContainerHidden = true;
        return row;
    }
    // A missing team is passed as no name and empty addresses, which a normal side shows as "-"
    // without pictures.
    auto home =
        selectionModelsSide(match.homeTeamState, match.homeTeam ? std::optional<std::string>(match.homeTeam->name) : std::nullopt,
                            match.homeTeam ? match.homeTeam->logoURL : "", match.homeTeam ? match.homeTeam->shirtURL : "");
    auto away =
        selectionModelsSide(match.awayTeamState, match.awayTeam ? std::optional<std::string>(match.awayTeam->name) : std::nullopt,
                            match.awayTeam ? match.awayTeam->logoURL : "", match.awayTeam ? match.awayTeam->shirtURL : "");
    row.homeTeamName = std::move(home.name);
    row.homeShirtLogoViewModel = home.images;
    row.awayTeamName = std::move(away.name);
    row.awayShirtLogoViewModel = away.images;
    // The state decides and not the presence of a team: a normal away side without a stored team
    // is still shown, as "-".
    row.isVSContainerHidden = row.isAwayTeamContainerHidden = selectionModelsHidesAway(match.awayTeamState);
    return row;
}

// Follows the match factory, but the star is always visible and filled, and the league line is
// always shown because it comes from the favourite itself.
MatchDetailSelectionMatchCellViewModel MatchDetailSelectionMatchCellViewModel::make(
    const MatchDetailSelectionFavourite& favourite, bool isSelected, rx::PublishRelay<MatchDetailSelectionActions> actionsRelay) {
    MatchDetailSelectionMatchCellViewModel row;
    row.matchIdentifier = {favourite.primaryKey, favourite.battleRoyaleTeamId};
    row.isSelected = isSelected;
    row.isFavourite = true;
    row.isFavouriteButtonHidden = false;
    row.favouriteIconName = favouriteIcon;
    row.matchContainerBorderColor = isSelected ? assetColor("primary") : ui::Color::clear();
    row.leadingSpace = 32;
    // League "A" and competition "B" read "A - B".
    row.leaugeInfo = favourite.leagueName + " - " + favourite.competitionName;
    row.isLeagueInfoContainerHidden = false;
    row.actionsRelay = std::move(actionsRelay);
    if (favourite.battleRoyaleTeamId) {
        // As in a match row, an id that is not the away team's selects the home side.
        const bool away = *favourite.battleRoyaleTeamId == favourite.awayTeamId;
        row.homeTeamName = away ? favourite.awayTeamName : favourite.homeTeamName;
        // A favourite supplies only logo addresses here, so the shirt is left out.
        row.homeShirtLogoViewModel = {std::nullopt,
                                      selectionModelsURL(away ? favourite.awayTeamLogoURL : favourite.homeTeamLogoURL), false};
        row.isVSContainerHidden = true;
        row.isAwayTeamContainerHidden = true;
        return row;
    }
    // The name is always passed, so a normal side never falls back to "-"; the empty shirt address
    // leaves the logo as the only picture.
    auto home = selectionModelsSide(favourite.homeTeamState, favourite.homeTeamName, favourite.homeTeamLogoURL, "");
    auto away = selectionModelsSide(favourite.awayTeamState, favourite.awayTeamName, favourite.awayTeamLogoURL, "");
    row.homeTeamName = std::move(home.name);
    row.homeShirtLogoViewModel = home.images;
    row.awayTeamName = std::move(away.name);
    row.awayShirtLogoViewModel = away.images;
    // An awayTeamId of 0 was mapped to absent in make(), so such a favourite shows its home team
    // alone.
    row.isVSContainerHidden = row.isAwayTeamContainerHidden = selectionModelsHidesAway(favourite.awayTeamState);
    return row;
}

} // namespace drovo
