/*
 * Defines two tagged unions and the small value types they hold. An action is a request sent by
 * the filter bar, a criterion is a restriction in force, and the two do not map one to one. A role
 * action carries one set where the criteria tell classic from velandra roles, and a range action
 * carries one range where the criteria tell xevp from quotation. Search, sort and reset exist only
 * as actions.
 */
#pragma once
// The choices the free-agents filter bar sends in batches and the engine
// applies in order, the panels a host may ask the bar for, and the
// restrictions the engine keeps. Plain values, equal case by case and payload
// by payload.
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <variant>

#include "Core/Scenes/Markets/Play/FreeAgents/MarketsPlayFreeAgentsSortingCriteria.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayerRole.hpp"
#include "Core/Scenes/Shared/PlayersFilter/PlayersFilterValues.hpp"

namespace drovo {

enum class MarketsPlayFreeAgentsFilterType { teams, championships, classicRoles, velandraRoles, age, purchasable, range };

// The age that restricts nobody (the age panel reads "Tutti").
inline constexpr std::int64_t marketsPlayNeutralAge = 24;

// A default-constructed action is a Search without text, because the variant starts on its first
// alternative; reordering the alternatives would change that.
struct MarketsPlayFreeAgentsFilterAction {
    // No text and an empty text are different values: search(std::nullopt) does not equal
    // search("").
    struct Search { std::optional<std::string> text; bool operator==(const Search&) const = default; };
    struct Sort { MarketsPlayFreeAgentsSortingCriteria criterion; bool operator==(const Sort&) const = default; };
    // Team and Championship hold the same kind of set but stay separate types, so team({1, 2}) and
    // championship({1, 2}) compare unequal although their ids match.
    struct Team { std::set<std::int64_t> ids; bool operator==(const Team&) const = default; };
    struct Championship { std::set<std::int64_t> ids; bool operator==(const Championship&) const = default; };
    struct Role { std::set<MarketsPlayerRole> roles; bool operator==(const Role&) const = default; };
    struct Age { std::int64_t limit; bool operator==(const Age&) const = default; };
    struct Range { PlayersListFilterRange range; bool operator==(const Range&) const = default; };
    // Carries a flag, so switching off is an action too; the criterion of the same name has no
    // payload and can only say that the restriction is present.
    struct Purchasable { bool on; bool operator==(const Purchasable&) const = default; };
    struct Reset { bool operator==(const Reset&) const = default; };

    std::variant<Search, Sort, Team, Championship, Role, Age, Range, Purchasable, Reset> value;
    // Compares the active alternative before its payload, which also lets whole vectors of actions
    // be compared with ==.
    bool operator==(const MarketsPlayFreeAgentsFilterAction&) const = default;

    static MarketsPlayFreeAgentsFilterAction search(std::optional<std::string> text) { return {Search{std::move(text)}}; }
    static MarketsPlayFreeAgentsFilterAction sort(MarketsPlayFreeAgentsSortingCriteria c) { return {Sort{c}}; }
    static MarketsPlayFreeAgentsFilterAction team(std::set<std::int64_t> ids) { return {Team{std::move(ids)}}; }
    static MarketsPlayFreeAgentsFilterAction championship(std::set<std::int64_t> ids) {
        return {Championship{std::move(ids)}};
    }
    static MarketsPlayFreeAgentsFilterAction role(std::set<MarketsPlayerRole> roles) { return {Role{std::move(roles)}}; }
    static MarketsPlayFreeAgentsFilterAction age(std::int64_t limit) { return {Age{limit}}; }
    static MarketsPlayFreeAgentsFilterAction range(PlayersListFilterRange r) { return {Range{r}}; }
    static MarketsPlayFreeAgentsFilterAction purchasable(bool on) { return {Purchasable{on}}; }
    static MarketsPlayFreeAgentsFilterAction reset() { return {Reset{}}; }
};

// One restriction of the engine; at most one of each case is active.
struct MarketsPlayFreeAgentsFilterCriteria {
    struct Teams { std::set<std::int64_t> ids; bool operator==(const Teams&) const = default; };
    struct Championships { std::set<std::int64_t> ids; bool operator==(const Championships&) const = default; };
    // Has the same payload as VelandraRoles; only the type tells them apart, so both can be held
    // without breaking the rule of one per case.
    struct ClassicRoles { std::set<MarketsPlayerRole> roles; bool operator==(const ClassicRoles&) const = default; };
    struct VelandraRoles { std::set<MarketsPlayerRole> roles; bool operator==(const VelandraRoles&) const = default; };
    struct Age { std::int64_t limit; bool operator==(const Age&) const = default; };
    struct Xevp { PlayersListFilterRange range; bool operator==(const Xevp&) const = default; };
    struct Quotation { PlayersListFilterRange range; bool operator==(const Quotation&) const = default; };
    struct Purchasable { bool operator==(const Purchasable&) const = default; };

    std::variant<Teams, Championships, ClassicRoles, VelandraRoles, Age, Xevp, Quotation, Purchasable> value;
    bool operator==(const MarketsPlayFreeAgentsFilterCriteria&) const = default;
};

} // namespace drovo
