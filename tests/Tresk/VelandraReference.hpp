/*
 * Recomputes the listing and the line-up build by plain enumeration and returns them in the
 * library's output types, so results can be compared directly. Both read formations parsed once
 * from a text table. With a formation change, the listing pairs the remaining starters' role codes
 * with each formation, records the one role left over and offers the bench players who hold it.
 * The build fixes places with a single candidate, then searches the open ones recursively. That
 * listing matches by code, while the build matches by role entry.
 */
#pragma once
// Brute-force references for the Velandra listing and build, written straight
// from the rules (every combination materialised, every attempt on copies), to
// check the engine's faster methods against. They read the formations from
// their own table, written cell by cell from the rules, not from the engine's.
#include <algorithm>
#include <array>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Tresk/RoleTresk.hpp"
#include "Tresk/SoccerPlayerTresk.hpp"
#include "Tresk/SwitchBenchwarmersOutput.hpp"
#include "Tresk/SwitchLineupOutput.hpp"

namespace tresk {
// Roles by name in test failure messages.
inline void PrintTo(const RoleTresk& role, std::ostream* os) { *os << role.name(); }
} // namespace tresk

namespace treskref {

using namespace tresk;

// The eleven Velandra formations in table order: entry name, code and the
// roles allowed in each of the ten outfield positions ("C" and "A" are the
// Velandra entries of those codes).
struct FormationRow {
    const char* name;
    const char* code;
    // The goalkeeper has no cell. Roles are separated by exactly a comma and a space, and their
    // order sets the order of the combinations.
    std::array<const char*, 10> cells;
};

// The order of the rows matters: a row's number becomes Formation::index and decides the order in
// which the listing meets the formations.
inline const std::array<FormationRow, 11>& formationRows() {
    static const std::array<FormationRow, 11> rows{{
        {"_343", "343", {"Dc, B", "Dc", "Dc", "E", "C", "M, C", "E", "W, A", "A, Pc", "W, A"}},
        {"_3412", "3412", {"Dc, B", "Dc", "Dc", "E", "C", "M, C", "E", "T", "A, Pc", "A, Pc"}},
        {"_3421", "3421", {"Dc, B", "Dc", "Dc", "E", "M, C", "M", "E, W", "T, A", "T", "A, Pc"}},
        {"_352", "352", {"Dc, B", "Dc", "Dc", "E", "C", "M", "M, C", "E, W", "A, Pc", "A, Pc"}},
        {"_3511", "3511", {"Dc, B", "Dc", "Dc", "E, W", "M", "C", "M", "E, W", "T, A", "A, Pc"}},
        {"_433", "433", {"Ds", "Dc", "Dc", "Dd", "C", "M", "M, C", "W, A", "A, Pc", "W, A"}},
        {"_4312", "4312", {"Ds", "Dc", "Dc", "Dd", "C", "M", "M, C", "T", "A, Pc", "T, A, Pc"}},
        {"_442", "442", {"Ds", "Dc", "Dc", "Dd", "E", "C", "M, C", "E, W", "A, Pc", "A, Pc"}},
        {"_4141", "4141", {"Ds", "Dc", "Dc", "Dd", "M", "W", "T", "C, T", "E, W", "A, Pc"}},
        {"_4411", "4411", {"Ds", "Dc", "Dc", "Dd", "E, W", "C", "M", "E, W", "T, A", "A, Pc"}},
        {"_4231", "4231", {"Ds", "Dc", "Dc", "Dd", "M, C", "M", "W, A", "T", "W, T", "A, Pc"}},
    }};
    return rows;
}

// The Velandra entry of a role code.
inline RoleTresk velandraRole(std::string_view code) {
    static const std::pair<std::string_view, RoleTresk::Entry> roles[] = {
        {"Dc", RoleTresk::VELANDRA_DC}, {"B", RoleTresk::VELANDRA_B}, {"Ds", RoleTresk::VELANDRA_DS},
        {"Dd", RoleTresk::VELANDRA_DD}, {"C", RoleTresk::VELANDRA_C}, {"M", RoleTresk::VELANDRA_M},
        {"E", RoleTresk::VELANDRA_E},   {"A", RoleTresk::VELANDRA_A}, {"Pc", RoleTresk::VELANDRA_PC},
        {"W", RoleTresk::VELANDRA_W},   {"T", RoleTresk::VELANDRA_T},
    };
    for (const auto& [c, entry] : roles)
        if (c == code) return entry;
    // A misspelt cell fails loudly here instead of giving a position with fewer roles.
    throw std::invalid_argument("no Velandra role " + std::string(code));
}

// One cell ("M, C") as its roles, in order.
inline std::vector<RoleTresk> cellRoles(std::string_view cell) {
    std::vector<RoleTresk> out;
    while (!cell.empty()) {
        // For "T, A, Pc" the first pass takes T and keeps "A, Pc". At the last role find gives
        // npos, so substr takes all that is left and the emptied cell ends the loop.
        const auto comma = cell.find(", ");
        out.push_back(velandraRole(cell.substr(0, comma)));
        cell = comma == std::string_view::npos ? std::string_view() : cell.substr(comma + 2);
    }
    return out;
}

struct Formation {
    // Row number in the table, which the listing's records store in place of the code.
    int index;
    std::string code;
    // Entry k belongs to the starter at index k + 1, since the goalkeeper is not included.
    std::vector<std::vector<RoleTresk>> positions;
};

inline const std::vector<Formation>& formations() {
    // Built on first use and never changed, so the pointers from formation() stay valid. Two
    // lookups of one code give the same pointer, and build() relies on that to compare formations.
    static const std::vector<Formation> all = [] {
        std::vector<Formation> out;
        for (std::size_t t = 0; t < formationRows().size(); ++t) {
            const auto& row = formationRows()[t];
            Formation f{static_cast<int>(t), row.code, {}};
            for (const char* cell : row.cells) f.positions.push_back(cellRoles(cell));
            out.push_back(std::move(f));
        }
        return out;
    }();
    return all;
}

// Exact code match, as the rules look formations up.
inline const Formation* formation(std::string_view code) {
    for (const auto& f : formations())
        if (f.code == code) return &f;
    // A code with separators, such as 4-4-2, ends here, and the callers turn the null into
    // invalid_tactic.
    return nullptr;
}

// Compares raw identifiers, so the classic 3 does not count as C = 12 here, unlike in codesOf().
inline bool holds(const SoccerPlayerTresk& p, std::int32_t id) {
    return std::find(p.roles().begin(), p.roles().end(), id) != p.roles().end();
}

// Codes as small numbers: the reference compares codes, so equal text = equal number.
inline int codeNumber(std::string_view code) {
    static const char* codes[] = {"P", "D", "C", "A", "Por", "Dc", "B", "Ds", "Dd", "M", "E", "Pc", "W", "T"};
    for (int k = 0; k < 14; ++k)
        if (code == codes[k]) return k;
    return -1;
}

inline std::vector<int> codesOf(const SoccerPlayerTresk& p) {
    // Identifiers without a code are dropped. Repeated codes are kept, because each copy adds
    // combinations and so can raise the failure count.
    std::vector<int> out;
    for (auto id : p.roles())
        if (auto c = RoleTresk::toCode(id)) out.push_back(codeNumber(*c));
    return out;
}

inline std::vector<std::vector<int>> product(const std::vector<std::vector<int>>& lists) {
    // Starts from one empty combination, which each list extends: {1, 2} and {3, 4} give 1 3, 1 4,
    // 2 3, 2 4. An empty list has nothing to add, so the result becomes empty.
    std::vector<std::vector<int>> result{{}};
    for (const auto& inner : lists) {
        std::vector<std::vector<int>> next;
        for (const auto& c : result)
            for (int e : inner) {
                auto x = c;
                x.push_back(e);
                next.push_back(x);
            }
        result = next;
    }
    return result;
}

struct ListingResult {
    SwitchBenchwarmersOutput output;
    // Number of pairs in which every starter found a position but the positions left over were not
    // exactly one. The tests compare it with the lines the engine logs.
    std::size_t missingRoleFailures = 0;
};

inline ListingResult listing(std::int32_t switchFromId, const std::string& tacticCode,
                             const std::vector<SoccerPlayerTresk>& starters, const std::vector<SoccerPlayerTresk>& bench,
                             bool change) {
    using B = SwitchBenchwarmersOutput::AvailableBenchwarmer;
    auto err = [](const char* c) { return ListingResult{SwitchBenchwarmersOutput(std::nullopt, c)}; };
    if (bench.empty()) return err("empty_benchwarmer_soccer_players");
    const Formation* tactic = formation(tacticCode);
    if (!tactic) return err("invalid_tactic");
    std::size_t i = 0;
    while (i < starters.size() && starters[i].id() != switchFromId) ++i;
    if (i == starters.size()) return err("switch_from_not_found");
    std::vector<B> data;
    if (!change) {
        // Indices 1 to 10 map to the ten positions, so a later starter has none. The number of
        // starters is not checked in this branch.
        if (i > 10) return err("invalid_starting_soccer_players");
        // Matching is by identifier here: a bench player with only the classic 3 is not offered
        // for a C place, though he can be when the formation may change.
        std::vector<std::int32_t> allowed;
        if (i == 0) allowed = {6};
        else
            for (auto r : tactic->positions[i - 1]) allowed.push_back(r.id());
        for (const auto& p : bench) {
            bool ok = false;
            for (auto a : allowed) ok = ok || holds(p, a);
            if (ok) data.emplace_back(p.id(), TacticSet{tacticCode});
        }
        return {SwitchBenchwarmersOutput(data)};
    }
    if (starters.size() != 11) return err("invalid_starting_soccer_players");
    // Has to come before the check for index 0, because a goalkeeper in his usual place is valid
    // and only an index 0 without role 6 is an error.
    if (holds(starters[i], 6)) {
        for (const auto& p : bench)
            if (holds(p, 6)) data.emplace_back(p.id(), TacticSet{tacticCode});
        return {SwitchBenchwarmersOutput(data)};
    }
    // Also keeps the later read of positions[i - 1] within range.
    if (i == 0) return err("invalid_starting_soccer_players");
    // Normally nine starters remain. Every holder of role 6 is left out, so a line-up without one
    // keeps ten and a line-up with two keeps eight.
    std::vector<std::vector<int>> others;
    for (const auto& p : starters)
        if (p.id() != starters[i].id() && !holds(p, 6)) others.push_back(codesOf(p));
    const auto starting = product(others);
    struct Record {
        int missing;
        int tactic;
    };
    // Filled by starting combination, then formation, then formation combination. The order of the
    // offered formations comes from this sequence.
    std::vector<Record> records;
    std::size_t failures = 0;
    std::vector<std::vector<std::vector<int>>> formationCombos;
    for (const auto& t : formations()) {
        std::vector<std::vector<int>> positions;
        for (const auto& pos : t.positions) {
            std::vector<int> codes;
            for (auto r : pos) codes.push_back(codeNumber(r.code()));
            positions.push_back(codes);
        }
        formationCombos.push_back(product(positions));
    }
    for (const auto& sc : starting)
        for (int t = 0; t < static_cast<int>(formations().size()); ++t)
            for (const auto& fc : formationCombos[static_cast<std::size_t>(t)]) {
                // Remove, for each code in order, its first occurrence still left (no copies needed).
                unsigned used = 0;
                bool all = true;
                for (int c : sc) {
                    std::size_t k = 0;
                    while (k < fc.size() && ((used >> k & 1u) || fc[k] != c)) ++k;
                    if (k == fc.size()) {
                        all = false;
                        break;
                    }
                    // Bit k marks position k as taken. With fc = M, C, C and sc = C, C, bits 1 and
                    // 2 are set and M is left over.
                    used |= 1u << k;
                }
                if (!all) continue;
                // Has to precede the search for the free bit: with ten starters all ten bits are
                // set, and that search would stop at 10, past the end of fc.
                if (fc.size() - sc.size() != 1) {
                    ++failures;
                    continue;
                }
                std::size_t left = 0;
                while (used >> left & 1u) ++left;
                const std::vector<int> rest{fc[left]};
                records.push_back({rest[0], t});
            }
    std::vector<int> freed;
    for (auto r : tactic->positions[i - 1]) freed.push_back(codeNumber(r.code()));
    // Moves the records of the current formation whose missing role suits the freed place to the
    // front. The partition is stable, so both groups keep their order.
    std::stable_partition(records.begin(), records.end(), [&](const Record& r) {
        return r.tactic == tactic->index && std::find(freed.begin(), freed.end(), r.missing) != freed.end();
    });
    for (const auto& p : bench) {
        const auto codes = codesOf(p);
        TacticSet set;
        for (const auto& r : records) {
            const std::string& code = formations()[static_cast<std::size_t>(r.tactic)].code;
            // The first matching record fixes the formation's place in the set, and later ones for
            // the same formation add nothing.
            if (set.contains(code)) continue;
            if (std::find(codes.begin(), codes.end(), r.missing) != codes.end()) set.insert(code);
        }
        if (!set.empty()) data.emplace_back(p.id(), set);
    }
    return {SwitchBenchwarmersOutput(data), failures};
}

struct Player {
    std::int32_t id;
    // Entries in the player's own order, without the identifiers that RoleTresk::from does not
    // know.
    std::vector<RoleTresk> roles;
};

inline std::vector<std::pair<Player, std::size_t>> availableForRoles(const std::vector<Player>& players,
                                                                     const std::vector<RoleTresk>& roles) {
    // A fitting player appears once, however many roles match, together with his index so that the
    // caller can erase him. The order of players is kept.
    std::vector<std::pair<Player, std::size_t>> out;
    for (std::size_t k = 0; k < players.size(); ++k) {
        bool ok = false;
        for (auto r : players[k].roles) ok = ok || std::find(roles.begin(), roles.end(), r) != roles.end();
        if (ok) out.emplace_back(players[k], k);
    }
    return out;
}

// 0 marks an open place, so the build depends on no player having identifier 0.
inline bool holdsZero(const std::vector<std::int32_t>& v) { return std::find(v.begin(), v.end(), 0) != v.end(); }

// Fills the open places from index on and returns as soon as a candidate leads to a complete
// line-up. With players sorted by identifier, this favours the lowest identifiers at the earliest
// open places. A result that still contains 0 tells the caller that this branch failed.
inline std::vector<std::int32_t> recurse(const std::vector<std::vector<RoleTresk>>& positions, int index,
                                         const std::vector<Player>& players, const std::vector<std::int32_t>& output) {
    if (index < 0 || index >= static_cast<int>(positions.size()) || index >= static_cast<int>(output.size())) return output;
    if (output[static_cast<std::size_t>(index)] != 0) return recurse(positions, index + 1, players, output);
    for (const auto& [p, at] : availableForRoles(players, positions[static_cast<std::size_t>(index)])) {
        // Working on copies leaves players and output unchanged for the next candidate when this
        // attempt fails.
        auto rest = players;
        rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(at));
        auto out = output;
        out[static_cast<std::size_t>(index)] = p.id;
        auto r = recurse(positions, index + 1, rest, out);
        if (r.empty() || !holdsZero(r)) return r;
    }
    return output;
}

inline SwitchLineupOutput build(std::int32_t switchFromId, const SoccerPlayerTresk& switchTo,
                                const std::vector<SoccerPlayerTresk>& starters, const std::string& in, const std::string& out,
                                bool change) {
    auto err = [](const char* c) { return SwitchLineupOutput(std::nullopt, c); };
    if (starters.size() != 11) return err("invalid_starting_soccer_players");
    std::size_t j = 0;
    while (j < starters.size() && starters[j].id() != switchFromId) ++j;
    if (j == starters.size()) return err("switch_from_not_found");
    // The incoming player takes the outgoing one's index. The three answers that need no rebuild
    // return the identifiers in this order.
    auto replaced = starters;
    replaced[j] = switchTo;
    std::vector<std::int32_t> ids;
    for (const auto& p : replaced) ids.push_back(p.id());
    // Comes before the lookups, so formation codes are not examined when no change is asked for.
    if (!change) return SwitchLineupOutput(ids);
    const Formation* ti = formation(in);
    const Formation* to = formation(out);
    if (!ti || !to) return err("invalid_tactic");
    // The incoming player's roles are not read: he takes the outgoing goalkeeper's place and
    // nobody else moves, whatever the output formation.
    if (holds(starters[j], 6)) return SwitchLineupOutput(ids);
    auto entries = [](const SoccerPlayerTresk& p) {
        std::vector<RoleTresk> r;
        for (auto id : p.roles())
            if (auto e = RoleTresk::from(id)) r.push_back(*e);
        return r;
    };
    if (ti == to) {
        if (j == 0) return err("invalid_starting_soccer_players");
        const auto& pos = to->positions[j - 1];
        // If none of his roles fits the freed place, control falls through to the full rebuild,
        // which may place him elsewhere.
        for (auto r : entries(switchTo))
            if (std::find(pos.begin(), pos.end(), r) != pos.end()) return SwitchLineupOutput(ids);
    }
    std::vector<std::vector<RoleTresk>> positions{{RoleTresk::VELANDRA_GOALKEEPER}};
    for (const auto& pos : to->positions) positions.push_back(pos);
    std::vector<Player> players;
    for (const auto& p : replaced) players.push_back({p.id(), entries(p)});
    // Candidates are taken from this list front to back, so this sort is what makes lower
    // identifiers win.
    std::stable_sort(players.begin(), players.end(), [](const Player& a, const Player& b) { return a.id < b.id; });
    std::vector<std::int32_t> output(11, 0);
    // One sweep from the goalkeeper on. A single candidate is fixed and disappears from later
    // places, while a place with several stays 0 and is not revisited, even if later picks leave
    // it only one. A place with no candidate ends the build, since the free players only become
    // fewer.
    for (std::size_t k = 0; k < positions.size(); ++k) {
        auto c = availableForRoles(players, positions[k]);
        if (c.empty()) return err("unable_to_build");
        if (c.size() == 1) {
            output[k] = c[0].first.id;
            players.erase(players.begin() + static_cast<std::ptrdiff_t>(c[0].second));
        }
    }
    if (!holdsZero(output)) return SwitchLineupOutput(output);
    // recurse() passes over filled places, so starting at the first 0 covers all open ones.
    const auto first = std::find(output.begin(), output.end(), 0) - output.begin();
    auto result = recurse(positions, static_cast<int>(first), players, output);
    if (result.empty() || holdsZero(result)) return err("unable_to_build");
    return SwitchLineupOutput(result);
}

} // namespace treskref
