#pragma once
// One match of the probable line-ups file and the records inside it. Keys are
// the file's short ones; every key is required (lists may be empty) except a
// match's news, which is absent or null when there is none. Times count
// milliseconds since 1970-01-01 00:00 UTC.
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

// A starter or substitute: the stored player's identifier and his chance to play, in percent.
struct ProbableLineupsPlayer {
    std::int64_t id = 0;
    std::int64_t percentage = 0;
    static constexpr auto fields() {
        using namespace fnd::json;
        using P = ProbableLineupsPlayer;
        return std::tuple{required("id", &P::id), required("p", &P::percentage)};
    }
    bool operator==(const ProbableLineupsPlayer&) const = default;
};

// One candidate of a duel for a place and his share of it, in percent.
struct ProbableLineupsDoubtPlayers {
    std::int64_t id = 0;
    std::int64_t percentage = 0;
    static constexpr auto fields() {
        using namespace fnd::json;
        using P = ProbableLineupsDoubtPlayers;
        return std::tuple{required("id", &P::id), required("p", &P::percentage)};
    }
    bool operator==(const ProbableLineupsDoubtPlayers&) const = default;
};

struct ProbableLineupsDoubt {
    std::vector<ProbableLineupsDoubtPlayers> players;
    std::string comment;
    static constexpr auto fields() {
        using namespace fnd::json;
        using D = ProbableLineupsDoubt;
        return std::tuple{required("p", &D::players), required("d", &D::comment)};
    }
    bool operator==(const ProbableLineupsDoubt&) const = default;
};

// A banned, warned, doubtful or unavailable player and the note beside him.
struct ProbableLineupsPlayerDetails {
    std::int64_t id = 0;
    std::string description;
    static constexpr auto fields() {
        using namespace fnd::json;
        using P = ProbableLineupsPlayerDetails;
        return std::tuple{required("id", &P::id), required("m", &P::description)};
    }
    bool operator==(const ProbableLineupsPlayerDetails&) const = default;
};

struct ProbableLineupsNews {
    std::int64_t date = 0;
    std::string description; // HTML
    static constexpr auto fields() {
        using namespace fnd::json;
        using N = ProbableLineupsNews;
        return std::tuple{required("d", &N::date), required("t", &N::description)};
    }
    bool operator==(const ProbableLineupsNews&) const = default;
};

struct ProbableLineupsTeam {
    std::int64_t id = 0;   // the stored club's key
    std::string comment;   // HTML
    std::string formation; // such as "343"
    std::vector<ProbableLineupsPlayer> starters;
    std::vector<ProbableLineupsPlayer> benchPlayers;
    std::vector<ProbableLineupsDoubt> doubts;
    std::vector<ProbableLineupsPlayerDetails> banned;
    std::vector<ProbableLineupsPlayerDetails> warned;
    std::vector<ProbableLineupsPlayerDetails> inDoubt;
    std::vector<ProbableLineupsPlayerDetails> unavailable;
    static constexpr auto fields() {
        using namespace fnd::json;
        using T = ProbableLineupsTeam;
        return std::tuple{required("id", &T::id),        required("c", &T::comment),      required("m", &T::formation),
                          required("t", &T::starters),   required("p", &T::benchPlayers), required("b", &T::doubts),
                          required("s", &T::banned),     required("d", &T::warned),       required("n", &T::inDoubt),
                          required("i", &T::unavailable)};
    }
    bool operator==(const ProbableLineupsTeam&) const = default;
};

struct ProbableLineups {
    std::int64_t id = 0;
    std::int64_t matchDay = 0;
    std::int64_t matchDate = 0;
    std::int64_t lastUpdated = 0;
    std::string referee;
    ProbableLineupsTeam homeTeam;
    ProbableLineupsTeam awayTeam;
    std::optional<ProbableLineupsNews> news;
    static constexpr auto fields() {
        using namespace fnd::json;
        using M = ProbableLineups;
        return std::tuple{required("id", &M::id),         required("g", &M::matchDay), required("s", &M::matchDate),
                          required("l", &M::lastUpdated), required("r", &M::referee),  required("h", &M::homeTeam),
                          required("a", &M::awayTeam),    optional("u", &M::news)};
    }
    bool operator==(const ProbableLineups&) const = default;
};

} // namespace drovo
