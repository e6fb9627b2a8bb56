// The score sheet of a live match: which events make rows, their side,
// minute and half, their companions of the same minute and the fantasy
// markers, and the headers' flags.
#include <gtest/gtest.h>

#include <vector>

#include "Core/Scenes/LiveSerieA/Detail/LiveSerieADetailViewModel.hpp"
#include "Core/Scenes/LiveSerieA/Detail/ScoreSheet/LiveSerieADetailScoreSheetViewModel.hpp"
#include "Core/Scenes/LiveSerieA/LiveSerieATestSupport.hpp"
#include "Core/Scenes/Shared/Live/LiveSerieAModel.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/Observable.hpp"

namespace drovo::test {
namespace {

using E = LiveSerieAPlayerEventType;

// Each pair is a minute and an event type; no event gets a clip. A substitutionId of 0 means the
// player names no partner, so the sheet has to look for a companion by minute.
LiveSerieAPlayer scoreSheetPlayer(std::int64_t id, std::int64_t club, const std::string& name,
                                  const std::vector<std::pair<std::int64_t, E>>& events, std::int64_t substitutionId = 0) {
    LiveSerieAPlayer p;
    p.id = id;
    p.teamId = club;
    p.name = name;
    p.substitutionId = substitutionId;
    for (const auto& [minute, type] : events) p.events.push_back({minute, type, std::nullopt});
    return p;
}

class LiveScoreSheet : public LiveSerieATest {
protected:
    LiveSerieAModel match() const {
        LiveSerieAModel m;
        m.homeTeamId = 1;
        m.awayTeamId = 2;
        m.status = LiveSerieAStatus::secondTime;
        return m;
    }
    // Calls the static row builder directly, so the mapping from events to rows is tested without
    // relays or a view. match() fixes club 1 as home and club 2 as away, which is why the players
    // below use those ids.
    std::vector<LiveSerieADetailScoreSheetSection> rows(const std::vector<LiveSerieAPlayer>& players,
                                                        const LiveSerieAFantaTeamsPlayers& fantasy = {}) const {
        return LiveSerieADetailScoreSheetViewModel::rows(match(), players, fantasy, 0, 0);
    }
    // Flattens a row to "minute name icon subtitle side". An empty subtitle leaves two spaces
    // before the side, as in "90' Bianchi Espulso  A", so the double spaces in the expected texts
    // matter.
    static std::vector<std::string> summary(const LiveSerieADetailScoreSheetSection& section) {
        std::vector<std::string> out;
        for (const auto& row : section.items)
            out.push_back(row.time + " " + row.playerName + " " + row.eventImage + " " + row.subtitle +
                          (row.isHome ? " H" : " A"));
        return out;
    }
};

// Ten events go in and six rows come out. The clean sheet and the assist make no row of their own,
// the goal of the player without a name is dropped, and so is the goal of club 3, which is neither
// side of the match.
TEST_F(LiveScoreSheet, ShownEventsByHalfLatestFirstOnTheirClubsSide) {
    auto sections = rows({
        scoreSheetPlayer(10, 1, "Rossi", {{-45, E::yellowCard}, {70, E::goalScored}, {70, E::cleanSheet}}),
        scoreSheetPlayer(11, 1, "Verdi", {{70, E::assist}, {-20, E::ownGoal}}),
        scoreSheetPlayer(20, 2, "Bianchi", {{90, E::redCard}, {0, E::penaltyScored}, {46, E::varDisallowedGoal}}),
        scoreSheetPlayer(21, 2, "", {{50, E::goalScored}}),
        scoreSheetPlayer(30, 3, "Neri", {{60, E::goalScored}}),
    });
    ASSERT_EQ(sections.size(), 2u);
    // The sign of the minute picks the half, not its size: -45 and -20 go to the first half, which
    // is the second section, while 0 counts as second half and sorts last there as 0'.
    EXPECT_TRUE(sections[0].secondHalf);
    EXPECT_FALSE(sections[1].secondHalf);
    // Verdi's assist in minute 70 comes back as the subtitle of Rossi's goal in the same minute.
    // The disallowed goal carries a fixed text instead of a companion.
    EXPECT_EQ(summary(sections[0]),
              (std::vector<std::string>{"90' Bianchi Espulso  A", "70' Rossi GolFatto Verdi H",
                                        "46' Bianchi GolAnnullato Annullato dal VAR A", "0' Bianchi RigoreSegnato  A"}));
    // An own goal of a home player stands on the away side; -45 shows 45'.
    EXPECT_EQ(summary(sections[1]), (std::vector<std::string>{"45' Rossi Ammonito  H", "20' Verdi Autogol  A"}));
}

// Every case yields exactly one row, because being substituted, being injured, assisting and
// saving a penalty only supply companions. What varies is which companion the subtitle names and
// which icon the row takes.
TEST_F(LiveScoreSheet, CompanionsOfTheSameMinute) {
    struct Case {
        const char* name;
        std::vector<LiveSerieAPlayer> players;
        std::string row;
    };
    // An injury in the same minute replaces the row's icon as well as its subtitle, for a
    // substitution and for a goal alike, and it may belong to the other club. A card keeps its own
    // icon and stays without a companion.
    const Case cases[] = {
        {"an injury wins over the substituted player",
         {scoreSheetPlayer(10, 1, "In", {{60, E::substitute}}), scoreSheetPlayer(11, 1, "Out", {{60, E::substituted}}),
          scoreSheetPlayer(20, 2, "Hurt", {{60, E::injured}})},
         "60' In Infortunio Hurt H"},
        {"without an injury the first player off, whatever his club",
         {scoreSheetPlayer(10, 1, "In", {{60, E::substitute}}), scoreSheetPlayer(20, 2, "Off", {{60, E::substituted}}),
          scoreSheetPlayer(11, 1, "Out", {{60, E::substituted}})},
         "60' In Sostituzione2 Off H"},
        {"the substitution's own partner",
         {scoreSheetPlayer(10, 1, "In", {{60, E::substitute}}, 11), scoreSheetPlayer(20, 2, "Off", {{60, E::substituted}}),
          scoreSheetPlayer(11, 1, "Out", {{60, E::substituted}})},
         "60' In Sostituzione2 Out H"},
        {"a partner without an event in that minute: none",
         {scoreSheetPlayer(10, 1, "In", {{60, E::substitute}}, 11), scoreSheetPlayer(20, 2, "Off", {{60, E::substituted}}),
          scoreSheetPlayer(11, 1, "Out", {{61, E::substituted}})},
         "60' In Sostituzione2  H"},
        {"a goal in a minute with an injury",
         {scoreSheetPlayer(10, 1, "Scorer", {{30, E::goalScored}}), scoreSheetPlayer(11, 1, "Helper", {{30, E::assist}}),
          scoreSheetPlayer(20, 2, "Hurt", {{30, E::injured}})},
         "30' Scorer Infortunio Hurt H"},
        {"a missed penalty and its goalkeeper",
         {scoreSheetPlayer(10, 1, "Taker", {{30, E::penaltyMissed}}), scoreSheetPlayer(20, 2, "Keeper", {{30, E::penaltySaved}})},
         "30' Taker RigoreSbagliato Keeper H"},
        {"a missed penalty alone",
         {scoreSheetPlayer(10, 1, "Taker", {{30, E::penaltyMissed}})},
         "30' Taker RigoreSbagliato Rigore sbagliato H"},
        {"a card has none",
         {scoreSheetPlayer(10, 1, "Booked", {{30, E::yellowCard}}), scoreSheetPlayer(20, 2, "Hurt", {{30, E::injured}})},
         "30' Booked Ammonito  H"},
    };
    for (const auto& c : cases) {
        auto sections = rows(c.players);
        // The minutes are all positive, so the single row is in the second-half section. The
        // assertion also guards front() below, which is undefined on an empty vector.
        ASSERT_EQ(sections[0].items.size(), 1u) << c.name;
        EXPECT_EQ(summary(sections[0]).front(), c.row) << c.name;
    }
}

// Player 10 is in the home fantasy team and his partner 11 in the away one, so the one
// substitution row has to carry a marker for each of them on opposite sides.
TEST_F(LiveScoreSheet, FantasyMarkersAndTheHeadersFlags) {
    const std::vector<LiveSerieAPlayer> players{scoreSheetPlayer(10, 1, "In", {{60, E::substitute}}, 11),
                                                scoreSheetPlayer(11, 1, "Out", {{60, E::substituted}})};
    rx::BehaviorRelay<std::vector<LiveSerieAPlayer>> live{players};
    rx::BehaviorRelay<LiveSerieAFantaTeamsPlayers> fantasy{LiveSerieAFantaTeamsPlayers{{10}, {11}}};
    rx::BehaviorRelay<LiveSerieAStatus> status{LiveSerieAStatus::secondTime};
    // The flags are read once before anything subscribes to sections(), when both are still false,
    // and again afterwards. Moving the first check below the subscription would change its result.
    LiveSerieADetailScoreSheetViewModel model(match(), live.asObservable(), fantasy, status, 0, 0);
    EXPECT_EQ(model.noEventsLabelsVisible().value(), (std::pair<bool, bool>{false, false}));
    std::vector<std::vector<LiveSerieADetailScoreSheetSection>> seen;
    auto subscription = model.sections().subscribe([&](const auto& sections) { seen.push_back(sections); });
    // The current list arrives during subscribe() itself, so one entry is already there without
    // settling.
    ASSERT_EQ(seen.size(), 1u);
    const auto& row = seen[0][0].items.at(0);
    EXPECT_TRUE(row.isPlayerInFantaHomeTeam);
    EXPECT_FALSE(row.isPlayerInFantaAwayTeam);
    EXPECT_FALSE(row.isSubPlayerInFantaHomeTeam);
    EXPECT_TRUE(row.isSubPlayerInFantaAwayTeam);
    EXPECT_FALSE(row.fantaHomeTeamLogoURL);
    // The flags follow the order of the sections, second half first. The only row is in minute 60,
    // so the first flag stays false and the second, for the empty first half, is true.
    EXPECT_EQ(model.noEventsLabelsVisible().value(), (std::pair<bool, bool>{false, true}));

    // No events: two empty sections; the status follows without a new list.
    live.accept({scoreSheetPlayer(12, 1, "Quiet", {})});
    ASSERT_EQ(seen.size(), 2u);
    // Both sections are present even when empty, so callers can index 0 and 1 without checking the
    // size.
    EXPECT_TRUE(seen[1][0].items.empty() && seen[1][1].items.empty());
    EXPECT_EQ(model.noEventsLabelsVisible().value(), (std::pair<bool, bool>{true, true}));
    // Status has its own path: a change reaches mathcStatus() at once but must not emit the
    // sections again, hence the count that stays at 2.
    status.accept(LiveSerieAStatus::endedGame);
    EXPECT_EQ(model.mathcStatus().value(), LiveSerieAStatus::endedGame);
    EXPECT_EQ(seen.size(), 2u);
    // The callback writes into the local vector by reference, so the subscription ends before that
    // vector goes away.
    subscription.dispose();
}

} // namespace
} // namespace drovo::test
