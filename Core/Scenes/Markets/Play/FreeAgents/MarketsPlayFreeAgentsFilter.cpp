/*
 * Filters, sorts and searches a list of free agents, and holds the model and view of the bar where
 * those choices are made. A choice enters one of the view model's relays and leaves in a batch of
 * actions on actionsRelay; apply() takes such actions, edits the criteria and rebuilds the
 * filtered list. The search text stays apart and is used only when the list is read. The view
 * model's relays, bounds and drivers live in one State, which its own subscriptions reach by weak
 * pointer. In the view, setThirdButton has to come before configure, which wires the button
 * present at that moment.
 */
#include "Core/Scenes/Markets/Play/FreeAgents/MarketsPlayFreeAgentsFilter.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/Atomic.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Manager/LeagueInfo/LeagueInfo.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Campionati.hpp"
#include "Core/Persistence/Schemas/Players/RLM_Calciatori.hpp"
#include "Core/Persistence/Schemas/Players/RLM_CalciatoriPrice.hpp"
#include "Core/Persistence/Schemas/Players/RLM_Squadre.hpp"
#include "Core/Scenes/Markets/List/Records/MarketsSharedRecords.hpp"
#include "Core/Scenes/Markets/Play/FreeAgents/MarketsPlayFreeAgentsShoppingCartButton.hpp"
#include "Core/Scenes/Shared/Players/Player.hpp"
#include "Core/Scenes/Shared/PlayersFilter/MarketsPlayFreeAgentsFilterAgeView.hpp"
#include "Core/Scenes/Shared/PlayersFilter/PlayersFilterBarBinding.hpp"
#include "Core/Scenes/Shared/PlayersFilter/PlayersListFilterRangeView.hpp"
#include "Core/View/Components/Labels/LabelMedium.hpp"
#include "Platform/Foundation/StringCharacters.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/Buffer.hpp"
#include "Platform/Rx/Combine.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/Rx/MainScheduler.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Reactive.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/Switch.hpp"

namespace drovo {

using Criteria = MarketsPlayFreeAgentsFilterCriteria;
using Action = MarketsPlayFreeAgentsFilterAction;
using Sorting = MarketsPlayFreeAgentsSortingCriteria;

// The criteria sit behind an atomic wrapper: edits go through modify and reads take a copy, so a
// recompute works on one consistent set.
struct MarketsPlayFreeAgentsFilter::FilterSet {
    // At most one of each case, in case order.
    drovo::Atomic<std::vector<MarketsPlayFreeAgentsFilterCriteria>> set;
};

namespace {

// Removes the criterion of that case and, when given, puts the new one in its place.
void replaceCase(std::vector<Criteria>& criteria, std::size_t index, std::optional<Criteria> with) {
    // Erasing first is what keeps one criterion per case. With cases 0, 2 and 3 stored, replacing
    // case 2 leaves 0 and 3, and the search below then stops at 3, so the new one lands between
    // them. When no later case is stored it goes at the end.
    std::erase_if(criteria, [index](const Criteria& c) { return c.value.index() == index; });
    if (!with) return;
    auto at = std::find_if(criteria.begin(), criteria.end(), [index](const Criteria& c) { return c.value.index() > index; });
    criteria.insert(at, std::move(*with));
}

// Asks the variant itself for the position of a case, by building an empty one. The order of the
// stored criteria therefore follows the variant's declaration, and a case must be default
// constructible to be used here.
template <class Case>
constexpr std::size_t caseIndex() {
    // The value inside the case is irrelevant, only the active alternative counts.
    return Criteria{Case{}}.value.index();
}

// The case in force with its payload, or taken out.
template <class Case, class... Payload>
void putCase(std::vector<Criteria>& criteria, bool inForce, const Payload&... payload) {
    // The payload is copied into the new criterion. When the case is not in force nullopt is
    // passed, and replaceCase only erases.
    replaceCase(criteria, caseIndex<Case>(), inForce ? std::optional(Criteria{Case{payload...}}) : std::nullopt);
}

// False when either side is empty: a player without roles fails a role criterion, and an empty
// choice would reject everyone. That is why apply() takes a role criterion out when its set is
// empty instead of storing it.
bool holdsAny(const std::vector<MarketsPlayerRole>& roles, const std::set<MarketsPlayerRole>& chosen) {
    return std::any_of(roles.begin(), roles.end(), [&chosen](MarketsPlayerRole r) { return chosen.contains(r); });
}

// Tests one player against one criterion; recompute() asks for all of them to hold. The branches
// are picked at compile time by the type of the case, and the final else takes whatever is not
// named above it, so a new case needs its own branch or it is tested as purchasable.
bool passes(const Criteria& criterion, const MarketsPlayGenericFreeAgent& p) {
    return std::visit(
        [&p](const auto& c) {
            using C = std::decay_t<decltype(c)>;
            // Ranges include both ends, so 10 to 20 keeps a player at 10 and one at 20. The
            // neutral age lets every player through, while any other limit keeps those of that age
            // or younger.
            if constexpr (std::is_same_v<C, Criteria::Teams>) return c.ids.contains(p.teamId);
            else if constexpr (std::is_same_v<C, Criteria::Championships>) return c.ids.contains(p.championshipId);
            else if constexpr (std::is_same_v<C, Criteria::ClassicRoles>)
                return holdsAny(p.classicRolesAsMarketsRoles(), c.roles);
            else if constexpr (std::is_same_v<C, Criteria::VelandraRoles>)
                return holdsAny(p.velandraRolesAsMarketsRoles(), c.roles);
            else if constexpr (std::is_same_v<C, Criteria::Age>) return c.limit == marketsPlayNeutralAge || p.age <= c.limit;
            else if constexpr (std::is_same_v<C, Criteria::Xevp>)
                return c.range.min <= p.xevQuotation && p.xevQuotation <= c.range.max;
            else if constexpr (std::is_same_v<C, Criteria::Quotation>)
                return c.range.min <= p.currentQuotation && p.currentQuotation <= c.range.max;
            else return p.isPurchasable;
        },
        criterion.value);
}

// Reduces each sorting to one double where larger means earlier, so the comparison in recompute()
// needs no case for the criterion. A missing availability index counts as 0.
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

// Starts without criteria and on the default sorting. The lists get their players from update().
MarketsPlayFreeAgentsFilter::MarketsPlayFreeAgentsFilter(LeagueType leagueType, Sorting defaultSorting)
    : leagueType_(leagueType),
      defaultSorting_(defaultSorting),
      currentSorting_(defaultSorting),
      currentFilters_(std::make_unique<FilterSet>()) {}

// Defined here because FilterSet is only complete in this file, and destroying the pointer that
// owns it needs the full type.
MarketsPlayFreeAgentsFilter::~MarketsPlayFreeAgentsFilter() = default;

// Gives a snapshot: later edits to the criteria do not show in the returned vector.
std::vector<MarketsPlayFreeAgentsFilterCriteria> MarketsPlayFreeAgentsFilter::currentFilters() const {
    return currentFilters_->set.get();
}

// Replaces the whole list while the criteria, the sorting and the search text stay in force. The
// two name vectors are rebuilt in step with it, so index i means the same player in all three.
void MarketsPlayFreeAgentsFilter::update(std::vector<MarketsPlayGenericFreeAgent> players) {
    allPlayers_ = std::move(players);
    // Old names must go before new ones are added, or every index would be shifted by the length
    // of the previous list.
    composedNames_.clear();
    lowercasedNames_.clear();
    composedNames_.reserve(allPlayers_.size());
    lowercasedNames_.reserve(allPlayers_.size());
    for (const auto& player : allPlayers_) {
        // Normalised names serve the sort: an accented letter written as one code point or as a
        // letter plus a combining mark compares the same.
        composedNames_.push_back(fnd::normalizedNFC(player.playerName));
        // Lowercased names serve the search, so a query does not convert every name again.
        lowercasedNames_.push_back(fnd::lowercased(player.playerName));
    }
    recompute();
}

// Runs the actions in the given order and rebuilds the list once at the end, however many there
// are. Order matters between a sort and a range, since the range goes to the criterion of the
// sorting in force when it is reached. An empty batch still recomputes.
void MarketsPlayFreeAgentsFilter::apply(const std::vector<MarketsPlayFreeAgentsFilterAction>& actions) {
    for (const auto& action : actions) {
        std::visit(
            [this](const auto& a) {
                using A = std::decay_t<decltype(a)>;
                using Set = std::vector<MarketsPlayFreeAgentsFilterCriteria>;
                // Hands the edit to the atomic's modify, which gives it the stored vector by
                // reference, so the criteria are changed in place instead of being read and
                // written back.
                auto change = [this](auto&& edit) { currentFilters_->set.modify(edit); };
                if constexpr (std::is_same_v<A, Action::Search>) {
                    // Changes no criterion: the text is used when searchedPlayers() is called.
                    searchText_ = a.text;
                } else if constexpr (std::is_same_v<A, Action::Sort>) {
                    // Set at once, so a range later in the same batch already sees the new
                    // sorting. Changing the sorting leaves a stored range criterion as it is.
                    currentSorting_ = a.criterion;
                } else if constexpr (std::is_same_v<A, Action::Team>) {
                    // An empty set of ids means no restriction, so the criterion is taken out.
                    // Left in place, it would match no team and empty the list.
                    change([&a](Set& set) { putCase<Criteria::Teams>(set, !a.ids.empty(), a.ids); });
                } else if constexpr (std::is_same_v<A, Action::Championship>) {
                    change([&a](Set& set) { putCase<Criteria::Championships>(set, !a.ids.empty(), a.ids); });
                } else if constexpr (std::is_same_v<A, Action::Role>) {
                    // The action carries only the roles; the league type decides which of the two
                    // role criteria they become, and with it which roles of the player are
                    // compared in passes().
                    const bool velandra = leagueType_ == LeagueType::velandra;
                    change([&a, velandra](Set& set) {
                        if (velandra) putCase<Criteria::VelandraRoles>(set, !a.roles.empty(), a.roles);
                        else putCase<Criteria::ClassicRoles>(set, !a.roles.empty(), a.roles);
                    });
                } else if constexpr (std::is_same_v<A, Action::Age>) {
                    // Stays in the set even at the neutral age, where passes() accepts everyone.
                    // The other way out is clearing the set.
                    change([&a](Set& set) { putCase<Criteria::Age>(set, true, a.limit); });
                } else if constexpr (std::is_same_v<A, Action::Range>) {
                    // One range in force: the current sorting's.
                    const bool quotation = currentSorting_ == Sorting::quotation;
                    // Both range cases are written in one edit, so storing one removes the other.
                    // With the sorting on quotation, a range of 10 to 20 stores Quotation 10 to 20
                    // and drops Xevp; with any other sorting it is the reverse.
                    change([&a, quotation](Set& set) {
                        putCase<Criteria::Xevp>(set, !quotation, a.range);
                        putCase<Criteria::Quotation>(set, quotation, a.range);
                    });
                } else if constexpr (std::is_same_v<A, Action::Purchasable>) {
                    change([on = a.on](Set& set) { putCase<Criteria::Purchasable>(set, on); });
                } else {
                    // Drops every criterion but keeps the sorting and the search text.
                    change([](Set& set) { set.clear(); });
                }
            },
            action.value);
    }
    recompute();
}

// Rebuilds the filtered list from allPlayers_ in three steps: keep the players that pass, sort
// small keys for them, then copy the players in key order. Sorting the keys avoids moving whole
// player records around. It starts from the full list each time, so loosening a criterion brings
// players back.
void MarketsPlayFreeAgentsFilter::recompute() {
    const auto criteria = currentFilters();
    const Sorting sorting = currentSorting_;
    const bool velandra = leagueType_ == LeagueType::velandra;

    struct Key {
        double value;
        std::int64_t role; // 0 without roles, so those come last
        // Position in allPlayers_ and in the name vectors, which is how a key finds its player and
        // name after sorting.
        std::size_t index;
    };
    std::vector<Key> keys;
    keys.reserve(allPlayers_.size());
    for (std::size_t i = 0; i < allPlayers_.size(); ++i) {
        const auto& player = allPlayers_[i];
        // Without criteria all_of is true, so everybody stays.
        if (!std::all_of(criteria.begin(), criteria.end(), [&player](const Criteria& c) { return passes(c, player); })) continue;
        const auto& roles = player.marketsRoles(velandra);
        // Only the first role counts for the order, whatever other roles the player has.
        keys.push_back({sortValue(player, sorting), roles.empty() ? 0 : toRaw(roles.front()), i});
    }
    const auto& names = composedNames_;
    // Value descending, then role descending, then name ascending. Three players with values 30,
    // 20 and 20 and roles 1, 1 and 4 come out as the 30 first, then the 20 with role 4, then the
    // 20 with role 1. Being stable, the sort keeps the incoming order for players equal in all
    // three.
    std::stable_sort(keys.begin(), keys.end(), [&names](const Key& a, const Key& b) {
        // Comparing for inequality needs values without NaN, which sortValue() has already
        // replaced; otherwise the comparator would not be a valid strict order.
        if (a.value != b.value) return a.value > b.value;
        if (a.role != b.role) return a.role > b.role;
        return names[a.index] < names[b.index];
    });

    // The two vectors run in parallel: filteredPlayers_[i] is a copy of
    // allPlayers_[filteredIndices_[i]]. The search relies on this to reach the lowercased name of
    // a filtered player.
    filteredPlayers_.clear();
    filteredIndices_.clear();
    filteredPlayers_.reserve(keys.size());
    filteredIndices_.reserve(keys.size());
    for (const auto& key : keys) {
        filteredPlayers_.push_back(allPlayers_[key.index]);
        filteredIndices_.push_back(key.index);
    }
}

// Applies the stored search text at reading time, so a change of text alone would not require new
// filtering or sorting.
std::vector<MarketsPlayGenericFreeAgent> MarketsPlayFreeAgentsFilter::searchedPlayers() const {
    return filterBySearchText(searchText_);
}

std::vector<MarketsPlayGenericFreeAgent> MarketsPlayFreeAgentsFilter::filterBySearchText(
    const std::optional<std::string>& text) const {
    // No text and an empty text both mean no search, and the whole filtered list is returned.
    if (!text || text->empty()) return filteredPlayers_;
    // The query is lowercased with the same function as the names, which is what makes the match
    // ignore case.
    const std::string query = fnd::lowercased(*text);
    std::vector<MarketsPlayGenericFreeAgent> found;
    // Matches anywhere in the name, so "ros" finds "De Rossi". The result keeps the sorted order
    // because the filtered list is walked from front to back.
    for (std::size_t i = 0; i < filteredPlayers_.size(); ++i)
        if (lowercasedNames_[filteredIndices_[i]].find(query) != std::string::npos) found.push_back(filteredPlayers_[i]);
    return found;
}

namespace {

// Finds the smallest and largest value over the active stored players, with the value picked by
// the given function. The fallback range is used only when no such player is stored.
template <class Value>
PlayersListFilterRange storedPlayersRange(Value value, PlayersListFilterRange whenEmpty) {
    const auto stored = RLM_Calciatori::activePlayers(false);
    if (stored.empty()) return whenEmpty;
    // Starts empty so that the first player sets both ends. Values 12, 3 and 40 give 12 to 12,
    // then 3 to 12, then 3 to 40; starting from zeros would have pinned the minimum at 0.
    std::optional<PlayersListFilterRange> range;
    // The league type and the options are read once, so every player in the loop is built under
    // the same settings.
    const auto leagueType = LeagueInfo::shared().leagueType();
    const auto options = StoredPlayerOptions::current();
    for (const auto& realmPlayer : stored) {
        const auto v = value(Player(*realmPlayer, leagueType, options));
        if (!range) range = PlayersListFilterRange{v, v};
        range->min = std::min(range->min, v);
        range->max = std::max(range->max, v);
    }
    // Holds a value here, because an empty list has already returned and the loop has run at least
    // once.
    return *range;
}

} // namespace

// With no active players stored the bar still gets a usable range, 1 to 1000.
PlayersListFilterRange RealmMarketsPlayFreeAgentsFilterRepository::xevpBounds() const {
    return storedPlayersRange([](const Player& p) { return p.xevQuotation; }, {1, 1000});
}

// Same scan over the current quotation, falling back to 1 to 100.
PlayersListFilterRange RealmMarketsPlayFreeAgentsFilterRepository::quotationBounds() const {
    return storedPlayersRange([](const Player& p) { return p.currentQuotation; }, {1, 100});
}

// Lists the stored clubs in the order the store gives them. Without a realm the list is empty, and
// the bar then shows no badges.
std::vector<MarketsChampionshipTeam> RealmMarketsPlayFreeAgentsFilterRepository::championshipTeams() const {
    std::vector<MarketsChampionshipTeam> teams;
    auto realm = RealmManager::shared().realm();
    if (!realm) return teams;
    for (const auto& club : realm->objects<RLM_Squadre>()) teams.push_back({club->id_s(), club->s(), club->img()});
    return teams;
}

// As with the clubs, a realm that cannot be had gives an empty list instead of an error.
std::vector<MarketsChampionship> RealmMarketsPlayFreeAgentsFilterRepository::championships() const {
    std::vector<MarketsChampionship> championships;
    auto realm = RealmManager::shared().realm();
    if (!realm) return championships;
    for (const auto& stored : realm->objects<RLM_Campionati>())
        championships.push_back({stored->id_camp(), stored->sigla(), stored->logo()});
    return championships;
}

using FilterButtonState = DefaultMarketsPlayFreeAgentsFilterButtonState;
using FilterType = MarketsPlayFreeAgentsFilterType;
using TeamChips = std::vector<MarketsPlayFreeAgentsFilterTeamCellViewModel>;
using RoleChips = std::vector<MarketsPlayFreeAgentsFilterRoleCellViewModel>;
using SortingRows = std::vector<MarketsPlayFreeAgentsFilterSortingCellViewModel>;

// Texts of the rows in the sorting panel. They are fixed Italian strings and do not go through
// localizedString.
std::string marketsPlaySortingDescription(Sorting criterion) {
    switch (criterion) {
    case Sorting::xevp: return "XEV parametrizzato";
    case Sorting::quotation: return "Quotazione attuale";
    case Sorting::averageFantasyMark: return "Media Fantavoto";
    case Sorting::gamesPlayed: return "Partite giocate a voto";
    case Sorting::availabilityIndex: return "Indice titolarità";
    }
    return {};
}

// Short headings for the third statistics column. The view model asks for the default sorting's
// heading and for those of xevp and quotation.
std::string marketsPlaySortingHeader(Sorting criterion) {
    switch (criterion) {
    case Sorting::xevp: return "XEVp";
    case Sorting::quotation: return "Q. Att.";
    case Sorting::averageFantasyMark: return "FM";
    case Sorting::gamesPlayed: return "PGv";
    case Sorting::availabilityIndex: return "";
    }
    return {};
}

// Everything the view model owns, held by shared pointer. The subscriptions in disposeBag refer
// back to it weakly; a strong reference there would make the state keep itself alive through its
// own bag.
struct MarketsPlayFreeAgentsFilterViewModel::State {
    State(Sorting initial, bool third) : thirdButtonHasAssociatedView(third), selectedSorting(initial) {}

    bool thirdButtonHasAssociatedView;
    // Both bounds are filled in once by the constructor and stay fixed, so later comparisons use
    // what was stored when the bar was built.
    PlayersListFilterRange xevpBounds;
    PlayersListFilterRange quotationBounds;

    rx::PublishRelay<rx::Void> filterButtonTapped;
    rx::PublishRelay<rx::Void> resetFilters;
    // Relays of this kind hold a current value and replay it to a new subscriber, while a
    // PublishRelay passes on only what arrives after the subscription.
    rx::BehaviorRelay<std::optional<std::string>> searchedText{std::nullopt};
    // For ids and roles an empty set means nothing chosen, hence no restriction.
    rx::BehaviorRelay<std::set<std::int64_t>> selectedChampionshipsId{{}};
    rx::BehaviorRelay<std::set<MarketsPlayerRole>> selectedRoles{{}};
    rx::BehaviorRelay<Sorting> selectedSorting;
    rx::BehaviorRelay<std::set<std::int64_t>> selectedTeamsId{{}};
    rx::BehaviorRelay<std::int64_t> selectedAge{marketsPlayNeutralAge};
    // Has no starting value: streams built on it wait for the first range unless they supply one,
    // as lastRange does in the constructor.
    rx::PublishRelay<PlayersListFilterRange> selectedRange;
    rx::BehaviorRelay<bool> showPurchasable{false};
    rx::PublishRelay<rx::Void> sortButtonTapped;
    rx::PublishRelay<rx::Void> thirdButtonTapped;
    rx::PublishRelay<Batch> actionsRelay;
    rx::BehaviorRelay<bool> areFiltersHidden{true};
    rx::BehaviorRelay<FilterButtonState> filterButtonState{FilterButtonState::inactive};
    rx::BehaviorRelay<bool> isSortingHidden{true};
    rx::BehaviorRelay<bool> isThirdViewHidden{true};
    rx::BehaviorRelay<FilterButtonState> sortButtonState{FilterButtonState::inactive};

    // Sections are hidden unless the constructor finds their kind in the list of filters.
    bool isChampionshipsFilterHidden = true;
    bool isPurchasableFilterHidden = true;
    bool isRolesFilterHidden = true;
    bool isTeamsFilterHidden = true;
    bool isAgeFilterHidden = true;
    bool isRangeFilterHidden = true;
    double sortingTableViewHeight = 0;

    // A section that is not listed keeps this driver, so its subscribers get one empty list
    // instead of needing a check.
    rx::Driver<TeamChips> championships = rx::Driver<TeamChips>::just({});
    rx::Driver<TeamChips> teams = rx::Driver<TeamChips>::just({});
    rx::Driver<RoleChips> roles = rx::Driver<RoleChips>::just({});
    rx::Driver<SortingRows> sortingCriteria = rx::Driver<SortingRows>::just({});
    rx::Driver<PlayersListFilterRangeViewModel> rangeFilterViewModel = rx::Driver<PlayersListFilterRangeViewModel>::just({});
    rx::Driver<std::string> thirdColumnHeader = rx::Driver<std::string>::just("-");
    // Declared last, so it is destroyed first and the subscriptions end before the relays they
    // write to.
    rx::DisposeBag disposeBag;

    // Only the quotation sorting uses the quotation bounds; the four others share those of xevp,
    // the same split as in apply().
    PlayersListFilterRange fullRange(Sorting sorting) const {
        return sorting == Sorting::quotation ? quotationBounds : xevpBounds;
    }
};

// A chosen chip takes the role's colour for border and text and a 20% tint of it as background.
// The others use the neutral colours and are shown at half opacity.
MarketsPlayFreeAgentsFilterRoleCellViewModel marketsPlayRoleChip(MarketsPlayerRole role, std::string text, bool selected,
                                                                 ui::Color roleColor, ui::Color surface, ui::Color ink) {
    MarketsPlayFreeAgentsFilterRoleCellViewModel chip;
    chip.role = role;
    chip.text = std::move(text);
    chip.isSelected = selected;
    if (selected) {
        chip.backgroundColor = roleColor.withAlpha(0.2);
        chip.borderColor = roleColor;
        chip.textColor = roleColor;
        chip.containerAlpha = 1;
    } else {
        chip.backgroundColor = surface;
        chip.borderColor = ink;
        chip.textColor = ink;
        chip.containerAlpha = 0.5;
    }
    return chip;
}

namespace {

bool filterBarLists(const std::vector<FilterType>& filters, FilterType kind) {
    return std::find(filters.begin(), filters.end(), kind) != filters.end();
}

// The badges of the items (clubs or championships), those chosen bright.
template <class Item>
rx::Driver<TeamChips> filterBarBadges(std::vector<Item> items, const rx::BehaviorRelay<std::set<std::int64_t>>& selected) {
    // The relay replays its current set, so the badges appear on subscription and the whole list
    // is built again at each change of the choice. The items are copied into the closure and do
    // not depend on the repository afterwards.
    return selected.asObservable()
        .map([items](const std::set<std::int64_t>& chosenIds) {
            TeamChips chips;
            chips.reserve(items.size());
            for (const auto& item : items) {
                const bool chosen = chosenIds.contains(item.id);
                // Works for clubs and championships alike, as both have an id and a logoURL.
                chips.push_back(
                    {item.id, item.logoURL, playersListLightColor(chosen ? "primary" : "onSurface"), chosen ? 1.0 : 0.5});
            }
            return chips;
        })
        .asDriver(TeamChips{});
}

rx::Driver<RoleChips> filterBarRoleChips(std::vector<MarketsPlayerRole> list,
                                         const rx::BehaviorRelay<std::set<MarketsPlayerRole>>& selected) {
    return selected.asObservable()
        .map([list](const std::set<MarketsPlayerRole>& chosen) {
            // Chips follow the order of the given list, not that of the chosen set, so choosing a
            // role does not move it.
            RoleChips chips;
            for (auto role : list)
                chips.push_back(marketsPlayRoleChip(role, abbreviation(role), chosen.contains(role), color(role),
                                                    playersListLightColor("surface"), playersListLightColor("onSurface")));
            return chips;
        })
        .asDriver(RoleChips{});
}

// Converts the integer ranges to the floats of the range view model: first the limits, then the
// selected part within them.
PlayersListFilterRangeViewModel filterBarRangeModel(std::string title, PlayersListFilterRange bounds,
                                                    PlayersListFilterRange selected) {
    return {std::move(title), static_cast<float>(bounds.min), static_cast<float>(bounds.max), static_cast<float>(selected.min),
            static_cast<float>(selected.max)};
}

} // namespace

// Reads the bounds and lists from the repository once, then connects the relays to one another.
// The repository is not kept, so data stored later does not reach this model.
MarketsPlayFreeAgentsFilterViewModel::MarketsPlayFreeAgentsFilterViewModel(
    std::vector<Sorting> sortingCriteria, Sorting defaultSorting, const std::vector<FilterType>& filters,
    std::shared_ptr<MarketsPlayFreeAgentsFilterRepository> repository, bool isVelandra, bool thirdButtonHasAssociatedView)
    : state_(std::make_shared<State>(defaultSorting, thirdButtonHasAssociatedView)) {
    using A = MarketsPlayFreeAgentsFilterAction;
    // The reference is for use during construction only; closures that outlive it go through a
    // weak pointer or their own copies.
    auto& s = *state_;
    s.isTeamsFilterHidden = !filterBarLists(filters, FilterType::teams);
    s.isChampionshipsFilterHidden = !filterBarLists(filters, FilterType::championships);
    // Classic and velandra roles share one section, so either kind shows it. Which roles it lists
    // depends on isVelandra alone.
    s.isRolesFilterHidden =
        !filterBarLists(filters, FilterType::classicRoles) && !filterBarLists(filters, FilterType::velandraRoles);
    s.isAgeFilterHidden = !filterBarLists(filters, FilterType::age);
    s.isRangeFilterHidden = !filterBarLists(filters, FilterType::range);
    s.isPurchasableFilterHidden = !filterBarLists(filters, FilterType::purchasable);
    s.xevpBounds = repository->xevpBounds();
    s.quotationBounds = repository->quotationBounds();
    // Copies for the closures below, which can then compare ranges without reaching the state.
    const auto xevp = s.xevpBounds;
    const auto quotation = s.quotationBounds;

    // The last range of each kind, each starting at its full bounds.
    auto pairs = s.selectedRange.asObservable().withLatestFrom(s.selectedSorting.asObservable(),
                                                               [](PlayersListFilterRange range, Sorting sorting) {
                                                                   return std::pair{range, sorting};
                                                               });
    // Splits the ranges by the sorting in force when each arrived. With xevp active, a range of 5
    // to 300 changes the xevp selection and leaves the quotation one alone, so going to quotation
    // and back finds 5 to 300 again. The starting value is needed because combineLatest waits for
    // both.
    auto lastRange = [pairs](bool ofQuotation, PlayersListFilterRange bounds) {
        return pairs.filter([ofQuotation](const auto& p) { return (p.second == Sorting::quotation) == ofQuotation; })
            .map([](const auto& p) { return p.first; })
            .startWith(bounds)
            .distinctUntilChanged();
    };
    auto xevpSelection = lastRange(false, xevp);
    auto quotationSelection = lastRange(true, quotation);
    // Gives a new model only when the sorting crosses between quotation and the rest. The
    // selections are merely sampled at that moment, so moving the range does not rebuild the
    // control being moved. Going from xevp to games played gives nothing new, going on to
    // quotation does.
    s.rangeFilterViewModel =
        s.selectedSorting.asObservable()
            .distinctUntilChanged([](Sorting sorting) { return sorting == Sorting::quotation; })
            .withLatestFrom(rx::combineLatest(xevpSelection, quotationSelection),
                            [xevp, quotation](Sorting sorting, const auto& selected) {
                                if (sorting == Sorting::quotation)
                                    return filterBarRangeModel(localizedString("players_list.quotation_range_filter.title"),
                                                               quotation, std::get<1>(selected));
                                return filterBarRangeModel(localizedString("players_list.xevp_range_filter.title"), xevp,
                                                           std::get<0>(selected));
                            })
            .asDriver(filterBarRangeModel("", xevp, xevp));

    // Each row is 40 points high, so five criteria give 200. The size has to be read here, before
    // the vector is moved into the closure below.
    s.sortingTableViewHeight = 40.0 * static_cast<double>(sortingCriteria.size());
    {
        const auto defaultHeader = marketsPlaySortingHeader(defaultSorting);
        s.thirdColumnHeader = s.selectedSorting.asObservable()
                                  .map([defaultHeader](Sorting sorting) {
                                      // Only these two sortings take over the column. With xevp as
                                      // default, sorting by games played shows "XEVp", since
                                      // played games and average mark already have fixed columns
                                      // of their own.
                                      if (sorting == Sorting::xevp || sorting == Sorting::quotation)
                                          return marketsPlaySortingHeader(sorting);
                                      return defaultHeader;
                                  })
                                  .asDriver(std::string("-"));
        // Made once and shared by all the rows, whatever the number of times they are rebuilt.
        auto relay = std::make_shared<rx::BehaviorRelay<Sorting>>(s.selectedSorting);
        s.sortingCriteria =
            s.selectedSorting.asObservable()
                .map([criteria = std::move(sortingCriteria), relay](Sorting current) {
                    SortingRows rows;
                    // Each change of sorting rebuilds the rows, with the current criterion marked
                    // as selected.
                    for (auto criterion : criteria)
                        rows.push_back({marketsPlaySortingDescription(criterion), criterion == current, criterion, relay});
                    return rows;
                })
                .asDriver(SortingRows{});
    }

    // The repository is asked for clubs and championships only when their section is shown.
    if (!s.isTeamsFilterHidden) s.teams = filterBarBadges(repository->championshipTeams(), s.selectedTeamsId);
    if (!s.isChampionshipsFilterHidden) s.championships = filterBarBadges(repository->championships(), s.selectedChampionshipsId);
    if (!s.isRolesFilterHidden)
        s.roles = filterBarRoleChips(isVelandra ? velandraRoleOrder() : classicRoleOrder(), s.selectedRoles);

    // Batches: each choice as its action, repeats of one choice dropped, merged
    // in this order, closed every 300 ms or at 10 actions; equal batches in a row once.
    std::weak_ptr<State> weak = state_;
    // Each value into the state's relay, while the state lives.
    auto into = [weak](auto relay) {
        // The relay is given as a pointer to a member and the value is generic, so one helper
        // serves relays of different types.
        return [weak, relay](const auto& value) {
            if (auto st = weak.lock()) ((*st).*relay).accept(value);
        };
    };
    // Repeats are dropped on the raw value, before it becomes an action, and separately for each
    // kind of choice.
    auto choice = [](const auto& relay, auto action) { return relay.asObservable().distinctUntilChanged().map(action); };
    // Seven of the eight sources hold a value and replay it on subscription, so the first batch
    // starts with the sort, the three empty choices, the neutral age, the purchasable flag and the
    // search. Seven is below ten, so that batch closes on the timer.
    auto actions = rx::merge(choice(s.selectedSorting, &A::sort), choice(s.selectedTeamsId, &A::team),
                             choice(s.selectedChampionshipsId, &A::championship), choice(s.selectedRoles, &A::role),
                             choice(s.selectedAge, &A::age),
                             choice(s.selectedRange,
                                    [weak](PlayersListFilterRange v) {
                                        // An end left at the stored bounds limits nothing: a reloaded
                                        // player's value may lie beyond what was stored when the bar opened.
                                        if (auto st = weak.lock()) {
                                            // The bounds are those of the sorting at the moment
                                            // the range passes, the same rule that apply() uses to
                                            // choose the criterion.
                                            const auto full = st->fullRange(st->selectedSorting.value());
                                            // With bounds 1 to 500, a range of 1 to 200 leaves
                                            // with an open lower end and 200 on top, and 50 to 500
                                            // keeps 50 and opens the upper end. The full range
                                            // opens both and so rejects nobody.
                                            if (v.min <= full.min) v.min = std::numeric_limits<std::int64_t>::min();
                                            if (v.max >= full.max) v.max = std::numeric_limits<std::int64_t>::max();
                                        }
                                        return A::range(v);
                                    }),
                             choice(s.showPurchasable, &A::purchasable), choice(s.searchedText, &A::search));
    // actionsRelay does not keep its last batch, so a listener has to be subscribed before a batch
    // goes out to receive it.
    rx::buffer(actions, rx::Duration(0.3), 10, rx::MainScheduler::asyncInstance())
        .distinctUntilChanged()
        .subscribe(into(&State::actionsRelay))
        .disposed(s.disposeBag);

    // Panels: at most one open; the third one only when the host has one. A
    // button's tap closes the other panels, then opens or closes its own.
    using Panel = rx::BehaviorRelay<bool> State::*;
    // Called only while the constructor runs, which is why it may hold a reference to the state.
    // The subscription it makes holds the weak pointer and the member pointer of its panel.
    auto togglesPanel = [&s, weak](rx::PublishRelay<rx::Void>& taps, Panel own) {
        taps.asObservable()
            .subscribe([weak, own](rx::Void) {
                auto st = weak.lock();
                auto exists = [&st](Panel panel) {
                    return panel != &State::isThirdViewHidden || st->thirdButtonHasAssociatedView;
                };
                // The state must be checked first, because exists() reads it. A tap on a third
                // button without a panel stops here and leaves the other panels as they are.
                if (!st || !exists(own)) return;
                // The others are hidden before the own panel changes, so two are not open even for
                // a moment. With the filters open, a tap on sort hides them and then shows the
                // sorting; a second tap on sort hides it again.
                for (Panel panel : {&State::isSortingHidden, &State::areFiltersHidden, &State::isThirdViewHidden})
                    if (panel != own && exists(panel)) ((*st).*panel).accept(true);
                ((*st).*own).accept(!((*st).*own).value());
            })
            .disposed(s.disposeBag);
    };
    togglesPanel(s.filterButtonTapped, &State::areFiltersHidden);
    togglesPanel(s.sortButtonTapped, &State::isSortingHidden);
    togglesPanel(s.thirdButtonTapped, &State::isThirdViewHidden);

    // The sort button is marked while the sorting differs from the default, and choosing the
    // default again clears it.
    s.selectedSorting.asObservable()
        .map(
            [defaultSorting](Sorting c) { return c == defaultSorting ? FilterButtonState::inactive : FilterButtonState::active; })
        .subscribe(into(&State::sortButtonState))
        .disposed(s.disposeBag);

    // A range counts as no filter only when both ends equal the bounds for the current sorting.
    auto rangeIsFull = rx::combineLatest(
        [xevp, quotation](PlayersListFilterRange range, Sorting sorting) {
            return range == (sorting == Sorting::quotation ? quotation : xevp);
        },
        s.selectedRange.asObservable(), s.selectedSorting.asObservable());
    // Each input is true when its filter limits nothing, so one false is enough to mark the
    // button. combineLatest waits for every input, so the state keeps its initial value until a
    // first range has been published. Sorting and search are not inputs.
    rx::combineLatest(
        [](bool teams, bool championships, bool roles, bool age, bool purchasable, bool range) {
            return teams && championships && roles && age && purchasable && range ? FilterButtonState::inactive
                                                                                  : FilterButtonState::active;
        },
        s.selectedTeamsId.asObservable().map([](const std::set<std::int64_t>& v) { return v.empty(); }),
        s.selectedChampionshipsId.asObservable().map([](const std::set<std::int64_t>& v) { return v.empty(); }),
        s.selectedRoles.asObservable().map([](const std::set<MarketsPlayerRole>& v) { return v.empty(); }),
        s.selectedAge.asObservable().map([](std::int64_t v) { return v == marketsPlayNeutralAge; }),
        s.showPurchasable.asObservable().map([](bool v) { return !v; }), rangeIsFull)
        .subscribe(into(&State::filterButtonState))
        .disposed(s.disposeBag);

    // Reset: only while the dot shows; the sorting and the search stay.
    s.resetFilters.asObservable()
        .subscribe([weak](rx::Void) {
            auto st = weak.lock();
            // Checked once, before any change: the values accepted below are themselves what turns
            // the button inactive.
            if (!st || st->filterButtonState.value() == FilterButtonState::inactive) return;
            // The neutral values go through the same relays as the user's choices, so they leave
            // as ordinary actions in a batch. A choice already neutral produces no action, since
            // repeats are dropped.
            st->selectedTeamsId.accept({});
            st->selectedChampionshipsId.accept({});
            st->selectedRoles.accept({});
            st->selectedAge.accept(marketsPlayNeutralAge);
            st->showPurchasable.accept(false);
            // Sends the full bounds for the current sorting. On the way out both ends are opened,
            // so the range criterion stays stored but accepts every value.
            st->selectedRange.accept(st->fullRange(st->selectedSorting.value()));
        })
        .disposed(s.disposeBag);
}

MarketsPlayFreeAgentsFilterViewModel::~MarketsPlayFreeAgentsFilterViewModel() = default;

using FilterBarVM = MarketsPlayFreeAgentsFilterViewModel;
// These accessors are const yet return relays that can be written, because constness stops at the
// pointer to the state. The references are good only as long as the state lives.
rx::PublishRelay<rx::Void>& FilterBarVM::filterButtonTapped() const { return state_->filterButtonTapped; }
rx::PublishRelay<rx::Void>& FilterBarVM::resetFilters() const { return state_->resetFilters; }
rx::BehaviorRelay<std::optional<std::string>>& FilterBarVM::searchedText() const { return state_->searchedText; }
rx::BehaviorRelay<std::set<std::int64_t>>& FilterBarVM::selectedChampionshipsId() const {
    return state_->selectedChampionshipsId;
}
rx::BehaviorRelay<std::set<MarketsPlayerRole>>& FilterBarVM::selectedRoles() const { return state_->selectedRoles; }
rx::BehaviorRelay<Sorting>& FilterBarVM::selectedSorting() const { return state_->selectedSorting; }
rx::BehaviorRelay<std::set<std::int64_t>>& FilterBarVM::selectedTeamsId() const { return state_->selectedTeamsId; }
rx::BehaviorRelay<std::int64_t>& FilterBarVM::selectedAge() const { return state_->selectedAge; }
rx::PublishRelay<PlayersListFilterRange>& FilterBarVM::selectedRange() const { return state_->selectedRange; }
rx::BehaviorRelay<bool>& FilterBarVM::showPurchasable() const { return state_->showPurchasable; }
rx::PublishRelay<rx::Void>& FilterBarVM::sortButtonTapped() const { return state_->sortButtonTapped; }
rx::PublishRelay<rx::Void>& FilterBarVM::thirdButtonTapped() const { return state_->thirdButtonTapped; }
rx::PublishRelay<FilterBarVM::Batch>& FilterBarVM::actionsRelay() const { return state_->actionsRelay; }
rx::BehaviorRelay<bool>& FilterBarVM::areFiltersHidden() const { return state_->areFiltersHidden; }
rx::BehaviorRelay<FilterButtonState>& FilterBarVM::filterButtonState() const { return state_->filterButtonState; }
rx::BehaviorRelay<bool>& FilterBarVM::isSortingHidden() const { return state_->isSortingHidden; }
rx::BehaviorRelay<bool>& FilterBarVM::isThirdViewHidden() const { return state_->isThirdViewHidden; }
rx::BehaviorRelay<FilterButtonState>& FilterBarVM::sortButtonState() const { return state_->sortButtonState; }
// The hidden flags and the table height do not change after construction, so configure() reads
// them once instead of subscribing.
bool FilterBarVM::isChampionshipsFilterHidden() const { return state_->isChampionshipsFilterHidden; }
bool FilterBarVM::isPurchasableFilterHidden() const { return state_->isPurchasableFilterHidden; }
bool FilterBarVM::isRolesFilterHidden() const { return state_->isRolesFilterHidden; }
bool FilterBarVM::isTeamsFilterHidden() const { return state_->isTeamsFilterHidden; }
bool FilterBarVM::isAgeFilterHidden() const { return state_->isAgeFilterHidden; }
bool FilterBarVM::isRangeFilterHidden() const { return state_->isRangeFilterHidden; }
bool FilterBarVM::thirdButtonHasAssociatedView() const { return state_->thirdButtonHasAssociatedView; }
double FilterBarVM::sortingTableViewHeight() const { return state_->sortingTableViewHeight; }
rx::Driver<TeamChips> FilterBarVM::championships() const { return state_->championships; }
rx::Driver<TeamChips> FilterBarVM::teams() const { return state_->teams; }
rx::Driver<RoleChips> FilterBarVM::roles() const { return state_->roles; }
rx::Driver<SortingRows> FilterBarVM::sortingCriteria() const { return state_->sortingCriteria; }
rx::Driver<PlayersListFilterRangeViewModel> FilterBarVM::rangeFilterViewModel() const { return state_->rangeFilterViewModel; }
rx::Driver<std::string> FilterBarVM::thirdColumnHeader() const { return state_->thirdColumnHeader; }

namespace markets_free_agents_filter_view {

// Describes this screen's version of the shared bar.
PlayersFilterBarLayout layout() {
    using Section = PlayersFilterBarSection;
    PlayersFilterBarLayout layout;
    layout.name = "MarketsPlayFreeAgentsFilterView";
    layout.searchPlaceholder = "Cerca calciatore";
    layout.sections = {Section::teams, Section::championships, Section::roles,
                       Section::age,   Section::range,         Section::purchasable};
    // Only two headings are fixed here; the third column's text comes from the view model's
    // thirdColumnHeader.
    layout.statisticsHeadings = {"PGv", "FM"};
    layout.hostPanel = true;
    layout.ageTitle = "Età";
    return layout;
}

} // namespace markets_free_agents_filter_view

MarketsPlayFreeAgentsFilterView::MarketsPlayFreeAgentsFilterView(ui::Rect frame)
    : PlayersFilterBar(frame, markets_free_agents_filter_view::layout()) {
    // Opaque, as the screen behind it.
    setBackgroundColor(assetColor("background"));
}

MarketsPlayFreeAgentsFilterView::~MarketsPlayFreeAgentsFilterView() = default;

// Swaps the button in the row, and null just takes the present one away. Call it before
// configure(), which attaches the tap handler and the panel behaviour to the button it finds.
void MarketsPlayFreeAgentsFilterView::setThirdButton(std::shared_ptr<MarketsPlayFreeAgentsFilterButton> button) {
    // The old button has to leave the stack before the pointer is overwritten, or it would stay
    // there with nothing left to remove it by.
    if (thirdButton) buttonsContainer->removeArrangedSubview(thirdButton);
    thirdButton = std::move(button);
    if (thirdButton) buttonsContainer->addArrangedSubview(thirdButton);
    placeSearchRow();
}

// Connects the bar to a model: first the fixed flags and height, then the shared part through
// bindModel, then what only this bar has, namely the third panel, the third heading, the third
// button and the purchasable switch. A null model leaves the view untouched.
void MarketsPlayFreeAgentsFilterView::configure(const std::shared_ptr<MarketsPlayFreeAgentsFilterViewModel>& viewModel) {
    if (!viewModel) return;
    teamsFilterContainer->setHidden(viewModel->isTeamsFilterHidden());
    championshipsFilterContainer->setHidden(viewModel->isChampionshipsFilterHidden());
    rolesFilterContainer->setHidden(viewModel->isRolesFilterHidden());
    ageFilter->setHidden(viewModel->isAgeFilterHidden());
    rangeFilter->setHidden(viewModel->isRangeFilterHidden());
    purchasableFilterContainer->setHidden(viewModel->isPurchasableFilterHidden());
    setSortingTableHeight(viewModel->sortingTableViewHeight());
    // A third button with a panel of its own and the sort and filter buttons deselect each other.
    const bool thirdHasView = viewModel->thirdButtonHasAssociatedView();
    if (thirdHasView) addPanelButton(thirdButton);
    bindModel(*viewModel);

    auto& bag = disposeBag();
    bindPanel(viewModel->isThirdViewHidden().asObservable(), thirdViewContainer);
    // Held weakly so that the subscription does not keep the label alive.
    std::weak_ptr<LabelMedium> header = thirdStatisticsColumnHeader;
    viewModel->thirdColumnHeader()
        .drive([header](const std::string& text) {
            if (auto l = header.lock()) l->setText(text);
        })
        .disposed(bag);
    if (thirdButton) {
        // A copy of the relay goes into the handler, which therefore does not hold the view model.
        auto thirdTapped = viewModel->thirdButtonTapped();
        // shared_from_this needs the view to be owned by a shared pointer already, so configure()
        // cannot be called from a constructor.
        std::weak_ptr<MarketsPlayFreeAgentsFilterView> weakSelf =
            std::static_pointer_cast<MarketsPlayFreeAgentsFilterView>(shared_from_this());
        // The panel buttons are deselected before the tap is published, and only when the third
        // button has a panel. Without one the tap is still sent, so a host can react to it, while
        // the model's panels do not move.
        thirdButton->addAction(ui::ControlEvent::touchUpInside, [weakSelf, thirdHasView, thirdTapped](ui::Control&) {
            if (auto self = weakSelf.lock(); self && thirdHasView) self->deselectPanelButtons();
            thirdTapped.accept(rx::Void{});
        });
    }
    // The switch writes straight into the relay, and from there its value follows the same path as
    // the other choices.
    ui::reactive::isOn(purchasableFilterSwitch).bind(viewModel->showPurchasable()).disposed(bag);
    followScrollView();
}

} // namespace drovo
