/*
 * Tells the JSON layer how to read the line-up answer, from the answer down through its matches
 * and teams to the players. Matches, penalty takers and the answer itself need only a table of
 * keys. Players and teams have a Coder of their own because work follows the reading: a player is
 * read into a wire record and converted, and a team marks its captains once its players are in
 * place.
 */
#pragma once
// How the line-up records read from JSON. Every key of a match, of the
// answer and of a player is required; a team may lack "m", "cap" (absent),
// "pl", "rg" (empty) and "sm" ("-"). Nothing writes these records: writing a
// player fails at once, and so does any team or answer holding one.
// Included by .cpp files only.
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Core/Scenes/Shared/Live/MatchDetailRecords.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

inline std::int64_t toRaw(MatchDetailSwitchState s) { return static_cast<std::int64_t>(s); }
// The bounds follow the enumerators' values, so a new state needs a wider check here. A rejected
// number leaves out unchanged.
inline bool fromRaw(std::int64_t raw, MatchDetailSwitchState& out) {
    if (raw < 0 || raw > 3) return false;
    out = static_cast<MatchDetailSwitchState>(raw);
    return true;
}

// A player as the answer writes him.
struct MatchDetailPlayerWireRecord {
    std::int64_t id = 0;
    std::string name;
    std::int64_t championshipTeamId = 0;
    std::string roles;
    double vote = 0;
    double fantaVote = 0;
    // Kept as text so that an unknown status still reads; player() then leaves the status absent.
    std::string status;
    std::optional<double> malus;
    // Index 0 here is event position 1 in eventsOfCounts.
    std::vector<std::int64_t> counts;

    static constexpr auto fields() {
        using namespace fnd::json;
        using R = MatchDetailPlayerWireRecord;
        // "m" is the one key a player may lack; the malus is then absent and adds no event.
        return std::tuple{required("id", &R::id),    required("n", &R::name),  required("id_s", &R::championshipTeamId),
                          required("r", &R::roles),  required("vt", &R::vote), required("fv", &R::fantaVote),
                          required("s", &R::status), optional("m", &R::malus), required("b", &R::counts)};
    }

    CORE_EXPORT MatchDetailPlayer player() const;
};

} // namespace drovo

namespace fnd::json {

template <>
struct Coder<drovo::MatchDetailPlayer> {
    static bool decode(Node v, drovo::MatchDetailPlayer& out, Decoder& d) {
        drovo::MatchDetailPlayerWireRecord record;
        // Reading into a separate record leaves out as it was when a key is missing or has the
        // wrong type.
        if (!decodeNode(v, record, d)) return false;
        out = record.player();
        return true;
    }
    static void encode(const drovo::MatchDetailPlayer&, Encoder& e) { e.invalidValue(""); }
};

template <>
struct Fields<drovo::MatchDetailPenaltyTaker> {
    static constexpr auto get() {
        using R = drovo::MatchDetailPenaltyTaker;
        return std::tuple{required("id", &R::id), required("seg", &R::hasScored)};
    }
};

template <>
struct Coder<drovo::MatchDetailTeam> {
    static constexpr auto fields() {
        using R = drovo::MatchDetailTeam;
        return std::tuple{required("id", &R::id),
                          optional("m", &R::modules),
                          required("t", &R::totalPoints),
                          optional("cap", &R::captainInfo),
                          required("az", &R::actionType),
                          required("ap", &R::otherPoints),
                          defaulted("pl", &R::players),
                          required("dt", &R::lastModifyDate),
                          required("v", &R::visible),
                          required("sw", &R::switchState),
                          required("sa", &R::switchFieldPlayerId),
                          required("sb", &R::switchBenchPlayerId),
                          defaulted("sm", &R::switchFormation, "-"),
                          defaulted("rg", &R::penaltyTakers)};
    }
    static bool decode(Node v, drovo::MatchDetailTeam& out, Decoder& d) {
        if (!v.isObject()) return d.typeMismatch("an object", v);
        // Constant because it is passed to decodeAll as a template argument.
        static constexpr auto table = detail::makeFieldSet(fields());
        std::size_t seen = 0;
        if (!std::decay_t<decltype(table)>::template decodeAll<table>(v, out, d, seen)) return false;
        // Must come after all fields are read: the marks need both "cap" and "pl", and each mark
        // is written into a player already in the list.
        out.applyCaptainInfo();
        return true;
    }
    static void encode(const drovo::MatchDetailTeam&, Encoder& e) { e.invalidValue(""); }
};

template <>
struct Fields<drovo::MatchDetail> {
    static constexpr auto get() {
        using R = drovo::MatchDetail;
        // The teams under "sq" are read by the Coder above, so their captains are already marked
        // when the match is complete.
        return std::tuple{required("id", &R::id),          required("op", &R::option), required("r", &R::result),
                          required("rsr", &R::postResult), required("sq", &R::teams),  required("c", &R::calculated)};
    }
};

template <>
struct Fields<drovo::FormationResponse> {
    static constexpr auto get() {
        using R = drovo::FormationResponse;
        // "formazioni" is required, so an answer without that key fails instead of reading as a
        // day with no matches.
        return std::tuple{required("giornataLega", &R::leagueDay), required("id_competizione", &R::competitionIdentifier),
                          required("timestamp", &R::timestamp), required("formazioni", &R::formations)};
    }
};

} // namespace fnd::json
