/*
 * Ties the statistics endpoints to the types that go out and come back. Each service holds an
 * optional request and names its path, its method and the type of its answer. Players and top-team
 * players are first decoded into wire records that mirror the JSON keys, and player() then builds
 * the final value from them. The top-team response and the comparison days need no such step, so
 * their field tables map keys straight onto members.
 */
#pragma once
// The league statistics on the wire: the three requests' parameters, the
// answers' field tables and the three endpoints. Every key of an answer is
// required; a missing key, a null or a value of another type fails the whole
// answer. Included by .cpp files only (it brings the JSON and network layers).
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "Core/Network/DrovoService.hpp"
#include "Core/Network/ResponseWrapper.hpp"
#include "Core/Scenes/Players/Statistics/StatisticsRecords.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

// The team whose player statistics are asked for; teamId goes out under the key id_squadra.
struct StatisticsPlayersRequest {
    std::int64_t teamId = 0;
    static constexpr auto fields() { return std::tuple{fnd::json::required("id_squadra", &StatisticsPlayersRequest::teamId)}; }
    bool operator==(const StatisticsPlayersRequest&) const = default;
};

// Has the same single key as StatisticsPlayersRequest but is a type of its own, so a request for
// one endpoint cannot be handed to the other's service by mistake.
struct StatisticsTopTeamRequest {
    std::int64_t teamId = 0;
    static constexpr auto fields() { return std::tuple{fnd::json::required("id_squadra", &StatisticsTopTeamRequest::teamId)}; }
    bool operator==(const StatisticsTopTeamRequest&) const = default;
};

// A team or competition the caller lacks goes as 0.
struct StatisticsComparisonRequest {
    // The two teams differ only by the suffix of their key, a for the first and b for the second.
    std::int64_t firstTeam = 0;
    std::int64_t secondTeam = 0;
    std::int64_t competition = 0;
    static constexpr auto fields() {
        using namespace fnd::json;
        using R = StatisticsComparisonRequest;
        return std::tuple{required("id_squadra_a", &R::firstTeam), required("id_squadra_b", &R::secondTeam),
                          required("id_competizione", &R::competition)};
    }
    bool operator==(const StatisticsComparisonRequest&) const = default;
};

// One player of the statistics answer as the server writes him.
struct StatisticsPlayersWireRecord {
    std::int64_t playerId = 0;
    // roles arrives as one text and is split into a list by playerRoleList in player().
    std::string name, team, roles;
    std::int64_t playedHome = 0, playedAway = 0;
    // grade is the overall figure next to the home and away ones. It is the one total that is
    // sent; the other totals are computed in player().
    double grade = 0, homeGrade = 0, awayGrade = 0;
    std::int64_t yellowCardsHome = 0, yellowCardsAway = 0, redCardsHome = 0, redCardsAway = 0;
    // goalsScored leaves out scored penalties, which have their own pair below; player() adds the
    // two together.
    std::int64_t ownGoalsHome = 0, ownGoalsAway = 0, goalsScoredHome = 0, goalsScoredAway = 0;
    std::int64_t goalsConcededHome = 0, goalsConcedeAway = 0, penaltiesSavedHome = 0, penaltiesSavedAway = 0;
    std::int64_t penaltiesMissedHome = 0, penaltiesMissedAway = 0, penaltiesScoredHome = 0, penaltiesScoredAway = 0;
    // The three kinds of assist stay apart only in this record. player() merges them into one
    // figure per side, so 2, 1 and 1 at home become 4.
    std::int64_t assistHome = 0, assistAway = 0, assistSoftHome = 0, assistSoftAway = 0, assistGoldHome = 0, assistGoldAway = 0;
    std::int64_t starterHome = 0, starterAway = 0, benchedHome = 0, benchedAway = 0, unavailableHome = 0, unavailableAway = 0;
    // Sums of points over the games of a side, not averages per game; player() divides them by the
    // games played.
    double bonusHome = 0, bonusAway = 0, malusHome = 0, malusAway = 0;
    std::int64_t winningGoalsHome = 0, winningGoalsAway = 0, equalizingGoalsHome = 0, equalizingGoalAway = 0;

    // The suffix _c marks a home figure and _f an away one. A member added to the record but not
    // to this table would silently keep its default of 0 or empty text.
    static constexpr auto fields() {
        using namespace fnd::json;
        using R = StatisticsPlayersWireRecord;
        // This pairing is the only link between a key and its member. Neighbouring members share a
        // type, so swapping two of them would still compile and only show as wrong figures.
        return std::tuple{required("id_c", &R::playerId),
                          required("n", &R::name),
                          required("s", &R::team),
                          required("r", &R::roles),
                          required("g_c", &R::playedHome),
                          required("g_f", &R::playedAway),
                          required("vt", &R::grade),
                          required("vt_c", &R::homeGrade),
                          required("vt_f", &R::awayGrade),
                          required("amm_c", &R::yellowCardsHome),
                          required("amm_f", &R::yellowCardsAway),
                          required("esp_c", &R::redCardsHome),
                          required("esp_f", &R::redCardsAway),
                          required("au_c", &R::ownGoalsHome),
                          required("au_f", &R::ownGoalsAway),
                          required("gf_c", &R::goalsScoredHome),
                          required("gf_f", &R::goalsScoredAway),
                          required("gs_c", &R::goalsConcededHome),
                          required("gs_f", &R::goalsConcedeAway),
                          required("rp_c", &R::penaltiesSavedHome),
                          required("rp_f", &R::penaltiesSavedAway),
                          required("rs_c", &R::penaltiesMissedHome),
                          required("rs_f", &R::penaltiesMissedAway),
                          required("rf_c", &R::penaltiesScoredHome),
                          required("rf_f", &R::penaltiesScoredAway),
                          required("ass_c", &R::assistHome),
                          required("ass_f", &R::assistAway),
                          required("asss_c", &R::assistSoftHome),
                          required("asss_f", &R::assistSoftAway),
                          required("assg_c", &R::assistGoldHome),
                          required("assg_f", &R::assistGoldAway),
                          required("tit_c", &R::starterHome),
                          required("tit_f", &R::starterAway),
                          required("pan_c", &R::benchedHome),
                          required("pan_f", &R::benchedAway),
                          required("tri_c", &R::unavailableHome),
                          required("tri_f", &R::unavailableAway),
                          required("b_c", &R::bonusHome),
                          required("b_f", &R::bonusAway),
                          required("m_c", &R::malusHome),
                          required("m_f", &R::malusAway),
                          required("gdv_c", &R::winningGoalsHome),
                          required("gdv_f", &R::winningGoalsAway),
                          required("gdp_c", &R::equalizingGoalsHome),
                          required("gdp_f", &R::equalizingGoalAway)};
    }

    // With the derived figures.
    CORE_EXPORT StatisticsPlayers player() const;
};

// One player of the top team as sent. Apart from the counts, player() passes the values on
// unchanged, so the fantasy grade here is the received one and is not computed as it is for
// StatisticsPlayers.
struct StatisticsTopTeamPlayerWireRecord {
    PlayerRole role = PlayerRole::P;
    std::string name;
    double grade = 0, fantasyGrade = 0, bonus = 0, malus = 0;
    std::string team;
    std::int64_t playerId = 0;
    // The position carries the meaning: entry k is the number of events of kind
    // allPlayerEvents[k], so the list must not be sorted or compacted.
    std::vector<std::int64_t> counts;

    static constexpr auto fields() {
        using namespace fnd::json;
        using R = StatisticsTopTeamPlayerWireRecord;
        // The key r holds a single role here, whereas in the player statistics the same key holds
        // a text with the whole role list.
        return std::tuple{required("r", &R::role),          required("nome", &R::name),     required("voto", &R::grade),
                          required("fv", &R::fantasyGrade), required("tot_B", &R::bonus),   required("tot_M", &R::malus),
                          required("sq", &R::team),         required("id_c", &R::playerId), required("seq", &R::counts)};
    }

    // "seq" expanded: count k copies of event k (k ≤ 14; later positions ignored).
    CORE_EXPORT StatisticsTopTeamPlayer player() const;
};

// "seq" to events: a negative count counts as 0, a count above 99 as 99
// (the first such clamp of the process is logged).
CORE_EXPORT std::vector<PlayerEvent> statisticsTopTeamEvents(const std::vector<std::int64_t>& counts);

// The letters are V for a win, P for a loss, N for a draw and - for no result. The two functions
// are inverses over these four, and fromRaw returns false for any other text.
CORE_EXPORT std::string toRaw(StatisticsComparisonDayTeamSign sign);
CORE_EXPORT bool fromRaw(const std::string& raw, StatisticsComparisonDayTeamSign& out);

// Passes itself to DrovoService as a template argument. path(), method() and queryRequest() are
// plain members without override, so the compiler does not check their names or signatures against
// a virtual declaration; keep them alike across the three services.
class StatisticsPlayersService : public DrovoService<StatisticsPlayersService, ResponseWrapper<std::vector<StatisticsPlayers>>> {
public:
    // A service made without a query holds no request at all, which is not the same as a request
    // whose teamId is 0.
    explicit StatisticsPlayersService(std::optional<StatisticsPlayersRequest> query = std::nullopt) : query_(std::move(query)) {}
    std::string path() const { return "v1_Statistiche/Statistiche"; }
    http::HTTPMethod method() const { return http::HTTPMethod::get; }
    // Returns a copy, so the stored query survives and can be read again.
    std::optional<StatisticsPlayersRequest> queryRequest() const { return query_; }

private:
    std::optional<StatisticsPlayersRequest> query_;
};

// The answer is a single response object holding the team, not a list as for the other two
// services.
class StatisticsTopTeamService : public DrovoService<StatisticsTopTeamService, ResponseWrapper<StatisticsTopTeamResponse>> {
public:
    explicit StatisticsTopTeamService(std::optional<StatisticsTopTeamRequest> query = std::nullopt) : query_(std::move(query)) {}
    std::string path() const { return "v1_Statistiche/TopTeam"; }
    http::HTTPMethod method() const { return http::HTTPMethod::get; }
    std::optional<StatisticsTopTeamRequest> queryRequest() const { return query_; }

private:
    std::optional<StatisticsTopTeamRequest> query_;
};

// The answer is a list with one entry per day, each holding both teams' results.
class StatisticsComparisonService
    : public DrovoService<StatisticsComparisonService, ResponseWrapper<std::vector<StatisticsComparisonDay>>> {
public:
    explicit StatisticsComparisonService(std::optional<StatisticsComparisonRequest> query = std::nullopt)
        : query_(std::move(query)) {}
    // Spelled in lower case, unlike the two paths above, so building all three from a shared
    // prefix would change what is sent.
    std::string path() const { return "v1_statistiche/confronto"; }
    http::HTTPMethod method() const { return http::HTTPMethod::get; }
    std::optional<StatisticsComparisonRequest> queryRequest() const { return query_; }

private:
    std::optional<StatisticsComparisonRequest> query_;
};

} // namespace drovo

namespace fnd::json {

// Decodes through the wire record, because the final type holds merged and derived figures that
// match no single key. A source that decodes StatisticsPlayers must include this header, so that
// the specialisation is declared before its first use.
template <>
struct Coder<drovo::StatisticsPlayers> {
    static bool decode(Node v, drovo::StatisticsPlayers& out, Decoder& d) {
        drovo::StatisticsPlayersWireRecord record;
        // On failure it returns before out is assigned, so the caller's value is never half
        // filled.
        if (!decodeNode(v, record, d)) return false;
        out = record.player();
        return true;
    }
    // There is no way back to the wire form: the merged goals and assists cannot be split into
    // their kinds again. Encoding therefore reports an invalid value.
    static void encode(const drovo::StatisticsPlayers&, Encoder& e) { e.invalidValue(""); }
};

// Takes the same route as the player statistics, here so that the counts are expanded into events
// before the value is handed on.
template <>
struct Coder<drovo::StatisticsTopTeamPlayer> {
    static bool decode(Node v, drovo::StatisticsTopTeamPlayer& out, Decoder& d) {
        drovo::StatisticsTopTeamPlayerWireRecord record;
        if (!decodeNode(v, record, d)) return false;
        out = record.player();
        return true;
    }
    // Encoding is refused here too; the event list no longer shows which counts were clamped or
    // ignored.
    static void encode(const drovo::StatisticsTopTeamPlayer&, Encoder& e) { e.invalidValue(""); }
};

// The members match the keys one to one, so a field table is enough and no wire record is needed.
// Keeping the table here leaves the type itself without JSON code.
template <>
struct Fields<drovo::StatisticsTopTeamResponse> {
    static constexpr auto get() {
        using R = drovo::StatisticsTopTeamResponse;
        return std::tuple{required("m", &R::formation), required("tot", &R::topPoints), required("team", &R::team)};
    }
};

template <>
struct Fields<drovo::StatisticsComparisonDayTeam> {
    static constexpr auto get() {
        using R = drovo::StatisticsComparisonDayTeam;
        // segno carries the sign as one of the letters of toRaw, while the other three are stored
        // as received.
        return std::tuple{required("id", &R::id), required("punti", &R::matchPoints), required("somma_punti", &R::fantaPointsSum),
                          required("segno", &R::sign)};
    }
};

template <>
struct Fields<drovo::StatisticsComparisonDay> {
    static constexpr auto get() {
        using R = drovo::StatisticsComparisonDay;
        // sq_a and sq_b are the two sides of the same day; exchanging them would attribute each
        // result to the other team.
        return std::tuple{required("giornata", &R::day), required("calcolata", &R::calculated), required("sq_a", &R::firstTeam),
                          required("sq_b", &R::secondTeam)};
    }
};

} // namespace fnd::json
