// Velandra mode: which bench players may replace a starter, and with which
// formations. With a formation change allowed, a bench player is offered with
// formation F when the other outfield starters, each playing one of his roles,
// can occupy nine of F's ten positions and leave free one that the bench player
// may fill.
//
// Done literally that means every combination of the other starters' roles
// against every role combination of every formation (millions of checks for
// starters with three roles each). The answer only depends on, for each
// formation and free role, the first starting combination (in enumeration
// order) that leaves that role free, so the usual path finds those first
// indices with one pass over the starting combinations and a table of the
// multisets that can fit. The trace mode runs the literal method, since it has
// to write out the intermediate lists anyway.
#include <algorithm>
#include <array>
#include <limits>

#include "Tresk/AvailableCombination.hpp"
#include "Tresk/ErrorCodes.hpp"
#include "Tresk/Failure.hpp"
#include "Tresk/Log.hpp"
#include "Tresk/RoleTresk.hpp"
#include "Tresk/Switch.hpp"
#include "Tresk/SwitchSupport.hpp"
#include "Tresk/TacticVelandra.hpp"
#include "Tresk/TextForm.hpp"

namespace tresk {

namespace {

constexpr std::string_view kMissingRoleFailureKind = "InvalidCombinationFailure";

using Benchwarmers = std::vector<SwitchBenchwarmersOutput::AvailableBenchwarmer>;
using CodeLists = std::vector<std::vector<std::string>>;

std::vector<std::string> roleCodes(const SoccerPlayerTresk& player) {
    std::vector<std::string> codes;
    for (std::int32_t id : player.roles()) {
        if (auto code = RoleTresk::toCode(id)) codes.push_back(std::move(*code));
    }
    return codes;
}

std::string nestedText(const CodeLists& lists) {
    return detail::listText(lists, [](const std::vector<std::string>& l) { return detail::stringListText(l); });
}

void logMissingRoleFailure(const std::vector<std::string>& combination) {
    Log::shared().e(kTag, Failure{std::string(kMissingRoleFailureKind),
                                  "getMissingRole input string: " + detail::stringListText(combination)});
}

// ---- Role codes as small indices -------------------------------------------------------------

// The codes that occur in formation positions, in a fixed order.
constexpr std::array<std::string_view, 11> kFormationCodes{"Dc", "B", "Ds", "Dd", "C", "M", "E", "A", "Pc", "W", "T"};
constexpr int kNoFormationCode = -1;

int formationCodeIndex(std::string_view code) {
    for (std::size_t k = 0; k < kFormationCodes.size(); ++k) {
        if (kFormationCodes[k] == code) return static_cast<int>(k);
    }
    return kNoFormationCode;
}

// A multiset of formation codes packed as 4-bit counts (at most ten of a code);
// a code that fits no position adds a weight far above every packed count, so a
// combination holding it never matches a formation.
using Key = std::uint64_t;
constexpr Key kForeignWeight = Key{1} << 48;

Key weightOf(int codeIndex) { return codeIndex == kNoFormationCode ? kForeignWeight : Key{1} << (4 * codeIndex); }

int countIn(Key key, int codeIndex) { return static_cast<int>((key >> (4 * codeIndex)) & 0xF); }

// ---- Constant tables built once ----------------------------------------------------------------

struct Target {
    int tactic;  // ordinal of the formation
    int missing; // formation code index of the free position
    int slot;    // slot of the starting multiset in the lookup table
};

class FitTable {
public:
    static const FitTable& shared() {
        static const FitTable table;
        return table;
    }

    static constexpr int kSlots = 8192;

    int find(Key key) const {
        std::size_t at = hashOf(key);
        while (keys_[at] != 0) {
            if (keys_[at] == key) return static_cast<int>(at);
            at = (at + 1) & (kSlots - 1);
        }
        return -1;
    }

    const std::vector<Target>& targets() const { return targets_; }

private:
    FitTable() : keys_(kSlots, 0) {
        for (TacticVelandra tactic : TacticVelandra::entries()) {
            // Distinct multisets of the formation's role combinations.
            std::vector<Key> multisets{0};
            for (const auto& position : tactic.slots()) {
                std::vector<Key> next;
                for (Key partial : multisets) {
                    for (RoleTresk role : position) {
                        next.push_back(partial + weightOf(formationCodeIndex(role.code())));
                    }
                }
                std::sort(next.begin(), next.end());
                next.erase(std::unique(next.begin(), next.end()), next.end());
                multisets = std::move(next);
            }
            for (Key full : multisets) {
                for (int m = 0; m < static_cast<int>(kFormationCodes.size()); ++m) {
                    if (countIn(full, m) == 0) continue;
                    targets_.push_back({tactic.ordinal(), m, insert(full - weightOf(m))});
                }
            }
        }
    }

    static std::size_t hashOf(Key key) { return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> (64 - 13)); }

    int insert(Key key) {
        std::size_t at = hashOf(key);
        while (keys_[at] != 0 && keys_[at] != key) at = (at + 1) & (kSlots - 1);
        keys_[at] = key;
        return static_cast<int>(at);
    }

    std::vector<Key> keys_;
    std::vector<Target> targets_;
};

constexpr std::uint32_t kNever = std::numeric_limits<std::uint32_t>::max();

// firstIndex[tactic][code]: the first starting combination leaving that code free
// in that formation, kNever when none does.
using FirstIndex = std::array<std::array<std::uint32_t, kFormationCodes.size()>, TacticVelandra::count>;

FirstIndex firstFittingCombinations(const std::vector<std::vector<int>>& others) {
    const FitTable& table = FitTable::shared();
    std::vector<std::uint32_t> firstAt(FitTable::kSlots, kNever);
    std::uint32_t index = 0;
    const std::size_t depth = others.size();

    // Depth-first over the starters keeps the enumeration order of the
    // cartesian product (first starter slowest).
    auto walk = [&](auto&& self, std::size_t level, Key sum) -> void {
        if (level + 1 == depth) {
            for (int code : others[level]) {
                const int slot = table.find(sum + weightOf(code));
                if (slot >= 0 && firstAt[static_cast<std::size_t>(slot)] == kNever)
                    firstAt[static_cast<std::size_t>(slot)] = index;
                ++index;
            }
            return;
        }
        for (int code : others[level]) self(self, level + 1, sum + weightOf(code));
    };
    walk(walk, 0, 0);

    FirstIndex first;
    for (auto& row : first) row.fill(kNever);
    for (const Target& target : table.targets()) {
        auto& cell = first[static_cast<std::size_t>(target.tactic)][static_cast<std::size_t>(target.missing)];
        cell = std::min(cell, firstAt[static_cast<std::size_t>(target.slot)]);
    }
    return first;
}

// ---- The literal method ------------------------------------------------------------------------

// Removes, for each code of the starting combination, its first occurrence from
// a copy of the formation combination; none when some code is missing.
std::optional<std::vector<std::string>> leftOver(const std::vector<std::string>& starting,
                                                 const std::vector<std::string>& formation) {
    std::vector<std::string> rest = formation;
    for (const auto& code : starting) {
        auto at = std::find(rest.begin(), rest.end(), code);
        if (at == rest.end()) return std::nullopt;
        rest.erase(at);
    }
    return rest;
}

std::vector<AvailableCombination> literalRecords(const CodeLists& otherCodes, TacticVelandra selected,
                                                 const std::vector<std::string>& freedCodes, bool debugMode) {
    Log& log = Log::shared();
    const CodeLists starting = Switch::getCombinations(otherCodes);
    if (debugMode) {
        log.print(kTag, "list of roles: " + nestedText(otherCodes));
        log.print(kTag, "size: " + std::to_string(starting.size()) + ", starting combinations: " + nestedText(starting));
    }
    std::vector<CodeLists> byTactic;
    for (TacticVelandra tactic : TacticVelandra::entries()) {
        CodeLists positions;
        for (const auto& position : tactic.slots()) {
            std::vector<std::string> codes;
            for (RoleTresk role : position) codes.emplace_back(role.code());
            positions.push_back(std::move(codes));
        }
        byTactic.push_back(Switch::getCombinations(positions));
        if (debugMode) {
            log.print(kTag, "tactic: " + std::string(tactic.code()) + ", size: " + std::to_string(byTactic.back().size()) +
                                ", combinations: " + nestedText(byTactic.back()));
        }
    }

    std::vector<AvailableCombination> records;
    for (const auto& combination : starting) {
        for (TacticVelandra tactic : TacticVelandra::entries()) {
            for (const auto& formation : byTactic[static_cast<std::size_t>(tactic.ordinal())]) {
                auto rest = leftOver(combination, formation);
                if (!rest) continue;
                if (rest->size() != 1) {
                    logMissingRoleFailure(combination);
                    continue;
                }
                records.push_back({combination, rest->front(), std::string(tactic.code())});
            }
        }
    }

    const std::string selectedCode(selected.code());
    std::stable_partition(records.begin(), records.end(), [&](const AvailableCombination& r) {
        return r.tactic == selectedCode && std::find(freedCodes.begin(), freedCodes.end(), r.missingRole) != freedCodes.end();
    });

    if (debugMode) {
        std::vector<std::string> groups;
        for (const auto& r : records) {
            if (std::find(groups.begin(), groups.end(), r.tactic) == groups.end()) groups.push_back(r.tactic);
        }
        for (const auto& group : groups) {
            for (const auto& r : records) {
                if (r.tactic != group) continue;
                log.print(kTag, "tactic: " + r.tactic + ", role: " + r.missingRole +
                                    ", combination: " + detail::stringListText(r.combination));
            }
        }
    }
    return records;
}

Benchwarmers benchFromRecords(const std::vector<AvailableCombination>& records, const std::vector<SoccerPlayerTresk>& bench) {
    Benchwarmers data;
    for (const auto& player : bench) {
        const auto codes = roleCodes(player);
        TacticSet tactics;
        for (const auto& r : records) {
            if (tactics.contains(r.tactic)) continue;
            if (std::find(codes.begin(), codes.end(), r.missingRole) != codes.end()) tactics.insert(r.tactic);
        }
        if (!tactics.empty()) data.emplace_back(player.id(), std::move(tactics));
    }
    return data;
}

// The literal matching when the others are not nine: no pair can leave exactly
// one position free, so there are no records, only a log line per fitting pair.
void logUnfittablePairs(const std::vector<std::vector<int>>& others) {
    std::vector<std::vector<Key>> formationKeys;
    for (TacticVelandra tactic : TacticVelandra::entries()) {
        std::vector<Key> keys{0};
        for (const auto& position : tactic.slots()) {
            std::vector<Key> next;
            for (Key partial : keys) {
                for (RoleTresk role : position) next.push_back(partial + weightOf(formationCodeIndex(role.code())));
            }
            keys = std::move(next);
        }
        formationKeys.push_back(std::move(keys));
    }
    auto isSubset = [](Key part, Key whole) {
        if (part >= kForeignWeight) return false;
        for (int c = 0; c < static_cast<int>(kFormationCodes.size()); ++c) {
            if (countIn(part, c) > countIn(whole, c)) return false;
        }
        return true;
    };
    std::vector<int> chosen(others.size(), 0);
    auto walk = [&](auto&& self, std::size_t level, Key sum) -> void {
        if (level == others.size()) {
            std::vector<std::string> combination;
            bool textReady = false;
            for (const auto& keys : formationKeys) {
                for (Key whole : keys) {
                    if (!isSubset(sum, whole)) continue;
                    if (!textReady) {
                        for (std::size_t k = 0; k < others.size(); ++k) {
                            const int code = others[k][static_cast<std::size_t>(chosen[k])];
                            combination.emplace_back(kFormationCodes[static_cast<std::size_t>(code)]);
                        }
                        textReady = true;
                    }
                    logMissingRoleFailure(combination);
                }
            }
            return;
        }
        for (std::size_t k = 0; k < others[level].size(); ++k) {
            chosen[level] = static_cast<int>(k);
            self(self, level + 1, sum + weightOf(others[level][k]));
        }
    };
    walk(walk, 0, 0);
}

} // namespace

std::vector<std::vector<std::string>> Switch::getCombinations(const std::vector<std::vector<std::string>>& lists) {
    std::vector<std::vector<std::string>> result{{}};
    for (const auto& inner : lists) {
        std::vector<std::vector<std::string>> next;
        next.reserve(result.size() * inner.size());
        for (const auto& combination : result) {
            for (const auto& element : inner) {
                auto extended = combination;
                extended.push_back(element);
                next.push_back(std::move(extended));
            }
        }
        result = std::move(next);
    }
    return result;
}

SwitchBenchwarmersOutput Switch::getAvailableSoccerPlayersInVelandraMode(
    std::int32_t switchFromId, const std::string& selectedTacticCode, const std::vector<SoccerPlayerTresk>& startingSoccerPlayers,
    const std::vector<SoccerPlayerTresk>& benchwarmerSoccerPlayers, bool isChangeTacticEnabled, bool debugMode) const {
    if (benchwarmerSoccerPlayers.empty()) return SwitchBenchwarmersOutput::error(ERROR_CODE_EMPTY_BENCHWARMER_SOCCER_PLAYERS);
    const auto selected = TacticVelandra::from(selectedTacticCode);
    if (!selected) return SwitchBenchwarmersOutput::error(ERROR_CODE_INVALID_TACTIC);
    const auto outgoing = std::find_if(startingSoccerPlayers.begin(), startingSoccerPlayers.end(),
                                       [&](const SoccerPlayerTresk& p) { return p.id() == switchFromId; });
    if (outgoing == startingSoccerPlayers.end()) return SwitchBenchwarmersOutput::error(ERROR_CODE_SWITCH_FROM_NOT_FOUND);
    const auto i = static_cast<std::size_t>(outgoing - startingSoccerPlayers.begin());
    const auto& slots = selected->slots();

    if (!isChangeTacticEnabled) {
        std::vector<std::int32_t> allowed;
        if (i == 0) {
            allowed.push_back(kGoalkeeperId);
        } else if (i - 1 < slots.size()) {
            for (RoleTresk role : slots[i - 1]) allowed.push_back(role.id());
        } else {
            // A starter past the last position of the formation has no place to free.
            return SwitchBenchwarmersOutput::error(ERROR_CODE_INVALID_STARTING_SOCCER_PLAYERS);
        }
        Benchwarmers data;
        for (const auto& player : benchwarmerSoccerPlayers) {
            const bool fits =
                std::any_of(allowed.begin(), allowed.end(), [&](std::int32_t id) { return holdsRoleId(player, id); });
            if (fits) data.emplace_back(player.id(), TacticSet{selectedTacticCode});
        }
        return SwitchBenchwarmersOutput(std::move(data));
    }

    if (startingSoccerPlayers.size() != 11) return SwitchBenchwarmersOutput::error(ERROR_CODE_INVALID_STARTING_SOCCER_PLAYERS);

    if (isGoalkeeper(*outgoing)) {
        Benchwarmers data;
        for (const auto& player : benchwarmerSoccerPlayers) {
            if (isGoalkeeper(player)) data.emplace_back(player.id(), TacticSet{selectedTacticCode});
        }
        return SwitchBenchwarmersOutput(std::move(data));
    }
    // An outfield starter in the goalkeeper's place frees no outfield position.
    if (i == 0) return SwitchBenchwarmersOutput::error(ERROR_CODE_INVALID_STARTING_SOCCER_PLAYERS);

    const auto& freed = slots[i - 1];
    CodeLists otherCodes;
    for (const auto& player : startingSoccerPlayers) {
        if (player.id() == outgoing->id() || isGoalkeeper(player)) continue;
        otherCodes.push_back(roleCodes(player));
    }

    if (debugMode) {
        std::vector<std::string> freedCodes;
        for (RoleTresk role : freed) freedCodes.emplace_back(role.code());
        const auto records = literalRecords(otherCodes, *selected, freedCodes, true);
        return SwitchBenchwarmersOutput(benchFromRecords(records, benchwarmerSoccerPlayers));
    }

    std::vector<std::vector<int>> others;
    bool anyEmpty = false;
    for (const auto& codes : otherCodes) {
        std::vector<int> indices;
        for (const auto& code : codes) indices.push_back(formationCodeIndex(code));
        anyEmpty = anyEmpty || indices.empty();
        others.push_back(std::move(indices));
    }
    // No starting combination at all: nothing to match, nothing to log.
    if (anyEmpty) return SwitchBenchwarmersOutput(Benchwarmers{});
    if (others.size() != TacticVelandra::positionCount - 1) {
        logUnfittablePairs(others);
        return SwitchBenchwarmersOutput(Benchwarmers{});
    }

    const FirstIndex first = firstFittingCombinations(others);
    std::uint32_t freedMask = 0;
    for (RoleTresk role : freed) freedMask |= 1u << formationCodeIndex(role.code());

    Benchwarmers data;
    for (const auto& player : benchwarmerSoccerPlayers) {
        std::uint32_t codeMask = 0;
        for (std::int32_t id : player.roles()) {
            if (auto role = RoleTresk::from(id)) {
                const int code = formationCodeIndex(role->code());
                if (code != kNoFormationCode) codeMask |= 1u << code;
            }
        }
        if (codeMask == 0) continue;
        struct Fit {
            std::uint32_t order; // 0 for the freed position without a change, else first index + 1
            int tactic;
        };
        std::vector<Fit> fits;
        for (int t = 0; t < TacticVelandra::count; ++t) {
            std::uint32_t best = kNever;
            bool inPlace = false;
            for (int c = 0; c < static_cast<int>(kFormationCodes.size()); ++c) {
                if (!(codeMask & (1u << c))) continue;
                const std::uint32_t at = first[static_cast<std::size_t>(t)][static_cast<std::size_t>(c)];
                if (at == kNever) continue;
                best = std::min(best, at);
                if (t == selected->ordinal() && (freedMask & (1u << c))) inPlace = true;
            }
            if (best == kNever) continue;
            fits.push_back({inPlace ? 0u : best + 1u, t});
        }
        if (fits.empty()) continue;
        std::sort(fits.begin(), fits.end(),
                  [](const Fit& a, const Fit& b) { return a.order != b.order ? a.order < b.order : a.tactic < b.tactic; });
        TacticSet tactics;
        for (const Fit& fit : fits)
            tactics.insert(std::string(TacticVelandra::entries()[static_cast<std::size_t>(fit.tactic)].code()));
        data.emplace_back(player.id(), std::move(tactics));
    }
    return SwitchBenchwarmersOutput(std::move(data));
}

} // namespace tresk
