#pragma once
// How the live file's records read from JSON. Every key of a match is
// required; a player needs "id", "id_s", "v", "t", "sto", "i", "min" and
// "bm", the rest have defaults. A player without "r" takes the first classic
// role of the stored player with his identifier (P when there is none).
// Included by .cpp files only.
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Core/Scenes/Shared/Live/LiveSerieAModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

inline std::int64_t toRaw(LiveSerieAStatus s) { return static_cast<std::int64_t>(s); }
inline bool fromRaw(std::int64_t raw, LiveSerieAStatus& out) {
    if (raw < 0 || raw > 6) return false;
    out = static_cast<LiveSerieAStatus>(raw);
    return true;
}

inline std::int64_t toRaw(LivePLayerStatus s) { return static_cast<std::int64_t>(s); }
inline bool fromRaw(std::int64_t raw, LivePLayerStatus& out) {
    if ((raw < 0 || raw > 6) && raw != 666) return false;
    out = static_cast<LivePLayerStatus>(raw);
    return true;
}

inline std::int64_t toRaw(LiveSerieAPlayerEventType t) { return static_cast<std::int64_t>(t); }
CORE_EXPORT bool fromRaw(std::int64_t raw, LiveSerieAPlayerEventType& out);

// The role of a stored player for a record without "r": the first of his
// classic roles, P when the database cannot be opened, he is not stored or
// has none. Inside a `LiveSerieAStoredRoles` scope every lookup of the
// thread shares the scope's one database handle.
CORE_EXPORT PlayerRole liveSerieAStoredRole(std::int64_t playerId);

class CORE_EXPORT LiveSerieAStoredRoles {
public:
    LiveSerieAStoredRoles();
    ~LiveSerieAStoredRoles();
    LiveSerieAStoredRoles(const LiveSerieAStoredRoles&) = delete;
    LiveSerieAStoredRoles& operator=(const LiveSerieAStoredRoles&) = delete;

private:
    friend PlayerRole liveSerieAStoredRole(std::int64_t playerId);
    struct Handle;
    Handle* handle_;
    LiveSerieAStoredRoles* outer_;
};

// A player as the file writes him.
struct LiveSerieAPlayerFileRecord {
    std::int64_t id = 0;
    std::string name;
    std::optional<PlayerRole> role;
    std::int64_t percentage = 0;
    std::int64_t probableState = -1;
    std::int64_t teamId = 0;
    double grade = 0;
    double timeStamp = 0;
    LivePLayerStatus status = LivePLayerStatus::notStarted;
    std::int64_t order = 0;
    std::vector<std::int64_t> minutes;
    std::vector<LiveSerieAPlayerEventType> eventsArray;
    std::vector<std::string> videoIdentifiers;
    std::vector<std::string> videoProviders;
    std::int64_t substitutionId = 0;

    static auto fields() {
        using namespace fnd::json;
        using R = LiveSerieAPlayerFileRecord;
        return std::tuple{required("id", &R::id),
                          defaulted("n", &R::name),
                          optional("r", &R::role),
                          defaulted("pp", &R::percentage),
                          defaulted("sp", &R::probableState),
                          required("id_s", &R::teamId),
                          required("v", &R::grade),
                          required("t", &R::timeStamp),
                          required("sto", &R::status),
                          required("i", &R::order),
                          required("min", &R::minutes),
                          required("bm", &R::eventsArray),
                          defaulted("cl", &R::videoIdentifiers),
                          defaulted("cl_t", &R::videoProviders),
                          defaulted("id_sos", &R::substitutionId)};
    }

    CORE_EXPORT LiveSerieAPlayer player() const;
    CORE_EXPORT static LiveSerieAPlayerFileRecord from(const LiveSerieAPlayer& player);
};

} // namespace drovo

namespace fnd::json {

template <>
struct Fields<drovo::LiveSerieAModel> {
    static auto get() {
        using R = drovo::LiveSerieAModel;
        return std::tuple{required("id_a", &R::homeTeamId),
                          required("id_b", &R::awayTeamId),
                          required("n_a", &R::homeTeamName),
                          required("n_b", &R::awayTeamName),
                          required("g_a", &R::homeTeamGoals),
                          required("g_b", &R::awayTeamGoals),
                          required("m_a", &R::homeFormation),
                          required("m_b", &R::awayFormation),
                          required("t", &R::timestamp),
                          required("sto", &R::status),
                          required("p_t", &R::firstHalfStartingTime),
                          required("s_t", &R::secondHalfStartingTime),
                          required("d", &R::formalStartingDate)};
    }
};

template <>
struct Fields<drovo::LiveResponse> {
    static auto get() {
        using R = drovo::LiveResponse;
        return std::tuple{required("pl", &R::players), required("inc", &R::serieAMatches)};
    }
};

template <>
struct Coder<drovo::LiveSerieAPlayer> {
    static bool decode(Node v, drovo::LiveSerieAPlayer& out, Decoder& d) {
        drovo::LiveSerieAPlayerFileRecord record;
        if (!decodeNode(v, record, d)) return false;
        out = record.player();
        return true;
    }
    static void encode(const drovo::LiveSerieAPlayer& x, Encoder& e) {
        Coder<drovo::LiveSerieAPlayerFileRecord>::encode(drovo::LiveSerieAPlayerFileRecord::from(x), e);
    }
};

} // namespace fnd::json
