/*
 * Packs one user action into a single value type: `kind` tells which of the other fields carry its
 * data, and the rest keep their defaults. The static functions set `kind` and its fields together,
 * so build actions through them, and have a receiver look at `kind` before it reads anything else.
 */
#pragma once
// What the match-selection sheet's rows, menus and stars post on the sheet's
// own action channel; the sheet's view model handles every kind.
#include <cstdint>
#include <memory>

#include "Core/Scenes/MatchDetail/New/MatchDetailSharedActions.hpp"

namespace ui {
class View;
}

namespace drovo {

struct MatchDetailSelectionActions {
    enum class Kind {
        selectMatch,
        openLeaguesMenu,
        selectLeague,
        openCompetitionsMenu,
        selectCompetition,
        addToFavourites,
        removeFavourite,
    };

    // A default-constructed action is a `selectMatch` with a default identifier, so it does not
    // stand for "no action".
    Kind kind = Kind::selectMatch;
    // selectMatch, addToFavourites, removeFavourite.
    MatchDetailMatchIdentifier matchIdentifier{};
    // selectMatch: a row of the favourites section.
    bool isFavourite = false;
    // openLeaguesMenu, openCompetitionsMenu: the tapped row, where the menu points.
    std::shared_ptr<ui::View> source{};
    // selectLeague.
    std::int64_t leagueId = 0;
    // selectCompetition.
    std::int64_t competitionId = 0;

    static MatchDetailSelectionActions selectMatch(MatchDetailMatchIdentifier identifier, bool isFavourite) {
        MatchDetailSelectionActions a;
        a.kind = Kind::selectMatch;
        a.matchIdentifier = std::move(identifier);
        a.isFavourite = isFavourite;
        return a;
    }
    // The action shares ownership of the tapped view, so the view stays alive as long as the
    // action is kept.
    static MatchDetailSelectionActions openLeaguesMenu(std::shared_ptr<ui::View> source) {
        MatchDetailSelectionActions a;
        a.kind = Kind::openLeaguesMenu;
        a.source = std::move(source);
        return a;
    }
    // Sets `leagueId` alone: `selectLeague(7)` leaves `competitionId` at 0, and there 0 means "not
    // set" rather than a choice.
    static MatchDetailSelectionActions selectLeague(std::int64_t leagueId) {
        MatchDetailSelectionActions a;
        a.kind = Kind::selectLeague;
        a.leagueId = leagueId;
        return a;
    }
    static MatchDetailSelectionActions openCompetitionsMenu(std::shared_ptr<ui::View> source) {
        MatchDetailSelectionActions a;
        a.kind = Kind::openCompetitionsMenu;
        a.source = std::move(source);
        return a;
    }
    static MatchDetailSelectionActions selectCompetition(std::int64_t competitionId) {
        MatchDetailSelectionActions a;
        a.kind = Kind::selectCompetition;
        a.competitionId = competitionId;
        return a;
    }
    static MatchDetailSelectionActions addToFavourites(MatchDetailMatchIdentifier identifier) {
        MatchDetailSelectionActions a;
        a.kind = Kind::addToFavourites;
        a.matchIdentifier = std::move(identifier);
        return a;
    }
    // `isFavourite` stays false here as well; the kind alone says that a favourite is meant.
    static MatchDetailSelectionActions removeFavourite(MatchDetailMatchIdentifier identifier) {
        MatchDetailSelectionActions a;
        a.kind = Kind::removeFavourite;
        a.matchIdentifier = std::move(identifier);
        return a;
    }
};

} // namespace drovo
