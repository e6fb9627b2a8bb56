#include "Core/Scenes/Markets/Play/FreeAgents/MarketsPlayFreeAgentsFilter.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Core/Helper/Atomic.hpp"
#include "Core/Manager/LeagueInfo/LeagueInfo.hpp"
#include "Core/Persistence/RLM_Calciatori.hpp"
#include "Core/Persistence/RLM_CalciatoriPrice.hpp"
#include "Core/Persistence/RLM_Campionati.hpp"
#include "Core/Persistence/RLM_Squadre.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Scenes/Markets/List/MarketsSharedRecords.hpp"
#include "Core/Scenes/Shared/Players/Player.hpp"
#include "Platform/Foundation/StringCharacters.hpp"

namespace drovo {

using Criteria = MarketsPlayFreeAgentsFilterCriteria;
using Action = MarketsPlayFreeAgentsFilterAction;
using Sorting = MarketsPlayFreeAgentsSortingCriteria;

struct MarketsPlayFreeAgentsFilter::FilterSet {
    // At most one of each case, in case order.
    drovo::Atomic<std::vector<MarketsPlayFreeAgentsFilterCriteria>> set;
};

namespace {

// Removes the criterion of that case and, when given, puts the new one in its place.
void replaceCase(std::vector<Criteria>& criteria, std::size_t index, std::optional<Criteria> with) {
    std::erase_if(criteria, [index](const Criteria& c) { return c.value.index() == index; });
    if (!with) return;
    auto at = std::find_if(criteria.begin(), criteria.end(), [index](const Criteria& c) { return c.value.index() > index; });
    criteria.insert(at, std::move(*with));
}

template <class Case>
constexpr std::size_t caseIndex() {
    return Criteria{Case{}}.value.index();
}

bool holdsAny(const std::vector<MarketsPlayerRole>& roles, const std::set<MarketsPlayerRole>& chosen) {
    return std::any_of(roles.begin(), roles.end(), [&chosen](MarketsPlayerRole r) { return chosen.contains(r); });
}

bool passes(const Criteria& criterion, const MarketsPlayGenericFreeAgent& p) {
    return std::visit(
        [&p](const auto& c) {
            using C = std::decay_t<decltype(c)>;
            if constexpr (std::is_same_v<C, Criteria::Teams>) return c.ids.contains(p.teamId);
            else if constexpr (std::is_same_v<C, Criteria::Championships>) return c.ids.contains(p.championshipId);
            else if constexpr (std::is_same_v<C, Criteria::ClassicRoles>) return holdsAny(p.classicRolesAsMarketsRoles(), c.roles);
            else if constexpr (std::is_same_v<C, Criteria::VelandraRoles>) return holdsAny(p.velandraRolesAsMarketsRoles(), c.roles);
            else if constexpr (std::is_same_v<C, Criteria::Age>) return c.limit == marketsPlayNeutralAge || p.age <= c.limit;
            else if constexpr (std::is_same_v<C, Criteria::Xevp>) return c.range.min <= p.xevQuotation && p.xevQuotation <= c.range.max;
            else if constexpr (std::is_same_v<C, Criteria::Quotation>)
                return c.range.min <= p.currentQuotation && p.currentQuotation <= c.range.max;
            else return p.isPurchasable;
        },
        criterion.value);
}

double sortValue(const MarketsPlayGenericFreeAgent& p, Sorting sorting) {
    switch (sorting) {
    case Sorting::xevp: return static_cast<double>(p.xevQuotation);
    case Sorting::quotation: return static_cast<double>(p.currentQuotation);
    case Sorting::averageFantasyMark:
        // An unreadable mark sorts after every number, so the order stays strict.
        return std::isnan(p.averageFantasyMark) ? -std::numeric_limits<double>::infinity() : p.averageFantasyMark;
    case Sorting::gamesPlayed: return static_cast<double>(p.playedGames);
    case Sorting::availabilityIndex: return static_cast<double>(p.availabilityIndex.value_or(0));
    }
    return 0;
}

} // namespace

MarketsPlayFreeAgentsFilter::MarketsPlayFreeAgentsFilter(LeagueType leagueType, Sorting defaultSorting)
    : leagueType_(leagueType), defaultSorting_(defaultSorting), currentSorting_(defaultSorting),
      currentFilters_(std::make_unique<FilterSet>()) {}

MarketsPlayFreeAgentsFilter::~MarketsPlayFreeAgentsFilter() = default;

std::vector<MarketsPlayFreeAgentsFilterCriteria> MarketsPlayFreeAgentsFilter::currentFilters() const {
    return currentFilters_->set.get();
}

void MarketsPlayFreeAgentsFilter::update(std::vector<MarketsPlayGenericFreeAgent> players) {
    allPlayers_ = std::move(players);
    composedNames_.clear();
    lowercasedNames_.clear();
    composedNames_.reserve(allPlayers_.size());
    lowercasedNames_.reserve(allPlayers_.size());
    for (const auto& player : allPlayers_) {
        composedNames_.push_back(fnd::normalizedNFC(player.playerName));
        lowercasedNames_.push_back(fnd::lowercased(player.playerName));
    }
    recompute();
}

void MarketsPlayFreeAgentsFilter::apply(const std::vector<MarketsPlayFreeAgentsFilterAction>& actions) {
    for (const auto& action : actions) {
        std::visit(
            [this](const auto& a) {
                using A = std::decay_t<decltype(a)>;
                auto change = [this](auto&& edit) { currentFilters_->set.modify(edit); };
                if constexpr (std::is_same_v<A, Action::Search>) {
                    searchText_ = a.text;
                } else if constexpr (std::is_same_v<A, Action::Sort>) {
                    currentSorting_ = a.criterion;
                } else if constexpr (std::is_same_v<A, Action::Team>) {
                    change([&a](std::vector<MarketsPlayFreeAgentsFilterCriteria>& set) {
                        replaceCase(set, caseIndex<Criteria::Teams>(),
                                    a.ids.empty() ? std::nullopt : std::optional(Criteria{Criteria::Teams{a.ids}}));
                    });
                } else if constexpr (std::is_same_v<A, Action::Championship>) {
                    change([&a](std::vector<MarketsPlayFreeAgentsFilterCriteria>& set) {
                        replaceCase(set, caseIndex<Criteria::Championships>(),
                                    a.ids.empty() ? std::nullopt : std::optional(Criteria{Criteria::Championships{a.ids}}));
                    });
                } else if constexpr (std::is_same_v<A, Action::Role>) {
                    const bool velandra = leagueType_ == LeagueType::velandra;
                    change([&a, velandra](std::vector<MarketsPlayFreeAgentsFilterCriteria>& set) {
                        std::optional<Criteria> with;
                        if (!a.roles.empty())
                            with = velandra ? Criteria{Criteria::VelandraRoles{a.roles}} : Criteria{Criteria::ClassicRoles{a.roles}};
                        replaceCase(set, velandra ? caseIndex<Criteria::VelandraRoles>() : caseIndex<Criteria::ClassicRoles>(),
                                    std::move(with));
                    });
                } else if constexpr (std::is_same_v<A, Action::Age>) {
                    change([&a](std::vector<MarketsPlayFreeAgentsFilterCriteria>& set) {
                        replaceCase(set, caseIndex<Criteria::Age>(), Criteria{Criteria::Age{a.limit}});
                    });
                } else if constexpr (std::is_same_v<A, Action::Range>) {
                    const bool quotation = currentSorting_ == Sorting::quotation;
                    change([&a, quotation](std::vector<MarketsPlayFreeAgentsFilterCriteria>& set) {
                        replaceCase(set, caseIndex<Criteria::Xevp>(), std::nullopt);
                        replaceCase(set, caseIndex<Criteria::Quotation>(), std::nullopt);
                        if (quotation) replaceCase(set, caseIndex<Criteria::Quotation>(), Criteria{Criteria::Quotation{a.range}});
                        else replaceCase(set, caseIndex<Criteria::Xevp>(), Criteria{Criteria::Xevp{a.range}});
                    });
                } else if constexpr (std::is_same_v<A, Action::Purchasable>) {
                    const bool on = a.on;
                    change([on](std::vector<MarketsPlayFreeAgentsFilterCriteria>& set) {
                        replaceCase(set, caseIndex<Criteria::Purchasable>(),
                                    on ? std::optional(Criteria{Criteria::Purchasable{}}) : std::nullopt);
                    });
                } else {
                    change([](std::vector<MarketsPlayFreeAgentsFilterCriteria>& set) { set.clear(); });
                }
            },
            action.value);
    }
    recompute();
}

void MarketsPlayFreeAgentsFilter::recompute() {
    const auto criteria = currentFilters();
    const Sorting sorting = currentSorting_;
    const bool velandra = leagueType_ == LeagueType::velandra;

    struct Key {
        double value;
        std::int64_t role; // 0 without roles, so those come last
        std::size_t index;
    };
    std::vector<Key> keys;
    keys.reserve(allPlayers_.size());
    for (std::size_t i = 0; i < allPlayers_.size(); ++i) {
        const auto& player = allPlayers_[i];
        if (!std::all_of(criteria.begin(), criteria.end(), [&player](const Criteria& c) { return passes(c, player); }))
            continue;
        const auto& roles = player.marketsRoles(velandra);
        keys.push_back({sortValue(player, sorting), roles.empty() ? 0 : toRaw(roles.front()), i});
    }
    const auto& names = composedNames_;
    std::stable_sort(keys.begin(), keys.end(), [&names](const Key& a, const Key& b) {
        if (a.value != b.value) return a.value > b.value;
        if (a.role != b.role) return a.role > b.role;
        return names[a.index] < names[b.index];
    });

    filteredPlayers_.clear();
    filteredIndices_.clear();
    filteredPlayers_.reserve(keys.size());
    filteredIndices_.reserve(keys.size());
    for (const auto& key : keys) {
        filteredPlayers_.push_back(allPlayers_[key.index]);
        filteredIndices_.push_back(key.index);
    }
}

std::vector<MarketsPlayGenericFreeAgent> MarketsPlayFreeAgentsFilter::searchedPlayers() const {
    return filterBySearchText(searchText_);
}

std::vector<MarketsPlayGenericFreeAgent>
MarketsPlayFreeAgentsFilter::filterBySearchText(const std::optional<std::string>& text) const {
    if (!text || text->empty()) return filteredPlayers_;
    const std::string query = fnd::lowercased(*text);
    std::vector<MarketsPlayGenericFreeAgent> found;
    for (std::size_t i = 0; i < filteredPlayers_.size(); ++i)
        if (lowercasedNames_[filteredIndices_[i]].find(query) != std::string::npos) found.push_back(filteredPlayers_[i]);
    return found;
}

namespace {

template <class Value>
PlayersListFilterRange storedPlayersRange(Value value, PlayersListFilterRange whenEmpty) {
    const auto stored = RLM_Calciatori::activePlayers(false);
    if (stored.empty()) return whenEmpty;
    std::optional<PlayersListFilterRange> range;
    const auto leagueType = LeagueInfo::shared().leagueType();
    const auto options = StoredPlayerOptions::current();
    for (const auto& realmPlayer : stored) {
        const auto v = value(Player(*realmPlayer, leagueType, options));
        if (!range) range = PlayersListFilterRange{v, v};
        range->min = std::min(range->min, v);
        range->max = std::max(range->max, v);
    }
    return *range;
}

} // namespace

PlayersListFilterRange RealmMarketsPlayFreeAgentsFilterRepository::xevpBounds() const {
    return storedPlayersRange([](const Player& p) { return p.xevQuotation; }, {1, 1000});
}

PlayersListFilterRange RealmMarketsPlayFreeAgentsFilterRepository::quotationBounds() const {
    return storedPlayersRange([](const Player& p) { return p.currentQuotation; }, {1, 100});
}

std::vector<MarketsChampionshipTeam> RealmMarketsPlayFreeAgentsFilterRepository::championshipTeams() const {
    std::vector<MarketsChampionshipTeam> teams;
    auto realm = RealmManager::shared().realm();
    if (!realm) return teams;
    for (const auto& club : realm->objects<RLM_Squadre>()) teams.push_back({club->id_s(), club->s(), club->img()});
    return teams;
}

std::vector<MarketsChampionship> RealmMarketsPlayFreeAgentsFilterRepository::championships() const {
    std::vector<MarketsChampionship> championships;
    auto realm = RealmManager::shared().realm();
    if (!realm) return championships;
    for (const auto& stored : realm->objects<RLM_Campionati>())
        championships.push_back({stored->id_camp(), stored->sigla(), stored->logo()});
    return championships;
}

} // namespace drovo
