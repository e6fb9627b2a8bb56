/*
 * Tells the JSON library which key fills which member of each hall of fame record, by specialising
 * its Fields template. Each get() returns a constant tuple of keys paired with member pointers,
 * and a nested record is described by its own specialisation. As with any C++ template, a
 * specialisation has to be declared before code that would instantiate it for that type.
 */
#pragma once
// The JSON descriptions of the hall of fame's records: the server's short
// keys, every key required but "inc" (absent or null: no matches) and "r_sr"
// (absent or null: none). Included only by .cpp files.
#include <tuple>

#include "Core/Model/Competition/CompetitionTypeJson.hpp"
#include "Core/Scenes/Ranking/HonoursList/HonoursListRecords.hpp"
#include "Core/Scenes/Ranking/HonoursListPalmares.hpp"
#include "Platform/Foundation/JsonCoding.hpp"
#include "Platform/Foundation/JsonFields.hpp"

// A season's entry for a competition. It has the same six keys as the full record further down,
// but no teams and no matches.
template <>
struct fnd::json::Fields<drovo::HonoursListSeasonCompetition> {
    static constexpr auto get() {
        using namespace fnd::json;
        using C = drovo::HonoursListSeasonCompetition;
        return std::tuple{required("id", &C::id),
                          required("n", &C::name),
                          required("t", &C::competitionType),
                          required("desc", &C::description),
                          required("v", &C::visible),
                          required("state", &C::state)};
    }
};

// "comp" holds the entries described above, and "st" is the season's text as the bar and the
// picker show it.
template <>
struct fnd::json::Fields<drovo::HonoursListSeason> {
    static constexpr auto get() {
        using namespace fnd::json;
        using S = drovo::HonoursListSeason;
        return std::tuple{required("v", &S::visible), required("id", &S::id), required("comp", &S::competitions),
                          required("st", &S::season)};
    }
};

// The keys say little by themselves: "f_a" is the manager, "pt" the points, "m_pt" their average,
// and "pos" the place by which didDecode sorts the teams.
template <>
struct fnd::json::Fields<drovo::HonoursListCompetitionTeam> {
    static constexpr auto get() {
        using namespace fnd::json;
        using T = drovo::HonoursListCompetitionTeam;
        return std::tuple{
            required("id_s_a", &T::id),          required("n", &T::name),      required("pl", &T::playersIdentifiers),
            required("f_a", &T::managerName),    required("l", &T::logo),      required("pt", &T::points),
            required("m_pt", &T::averagePoints), required("pos", &T::position)};
    }
};

// "id_a" and "id_b" are team ids, looked up among the teams' "id_s_a" values to find the left and
// the right team. The "tot" keys are points and the "g" keys goals, so the two pairs must not be
// swapped.
template <>
struct fnd::json::Fields<drovo::HonoursListCompetitionMatch> {
    static constexpr auto get() {
        using namespace fnd::json;
        using M = drovo::HonoursListCompetitionMatch;
        return std::tuple{required("id", &M::matchId),
                          required("id_a_c", &M::competitionId),
                          required("id_a", &M::leftTeamIdentifier),
                          required("id_b", &M::rightTeamIdentifier),
                          required("tot_a", &M::pointsTeamA),
                          required("tot_b", &M::pointsTeamB),
                          required("g_a", &M::goalsTeamA),
                          required("g_b", &M::goalsTeamB),
                          required("descr", &M::description),
                          optional("r_sr", &M::extraTimePenaltiesResult)};
    }
};

// "sq" holds the teams. An absent "inc" leaves the match list empty, and the seasons tab then
// shows a ranking instead of a final.
template <>
struct fnd::json::Fields<drovo::HonoursListCompetition> {
    static constexpr auto get() {
        using namespace fnd::json;
        using C = drovo::HonoursListCompetition;
        return std::tuple{required("id", &C::id),
                          required("n", &C::name),
                          required("t", &C::competitionType),
                          required("desc", &C::description),
                          required("v", &C::visible),
                          required("state", &C::state),
                          required("sq", &C::teams),
                          defaulted("inc", &C::matches)};
    }
};

// Here "id" is the manager and "id_l" the league. "tit" is the count printed in the badge.
template <>
struct fnd::json::Fields<drovo::HonoursListPalmares> {
    static constexpr auto get() {
        using namespace fnd::json;
        using P = drovo::HonoursListPalmares;
        return std::tuple{required("id", &P::managerId),          required("id_l", &P::leagueId),
                          required("f_a", &P::managerName),       required("tit", &P::numberOfTrophies),
                          required("st_i", &P::firstSeason),      required("st_f", &P::lastSeason),
                          required("num_st", &P::numberOfSeasons)};
    }
};

// Describes a value used as a request's query. "id_a_s" is the season and "id_a_c" the
// competition, the same key that a match uses for its competition.
template <>
struct fnd::json::Fields<drovo::HonoursListCompetitionRequest> {
    static constexpr auto get() {
        using namespace fnd::json;
        using R = drovo::HonoursListCompetitionRequest;
        return std::tuple{required("id_a_s", &R::seasonId), required("id_a_c", &R::competitionId)};
    }
};
