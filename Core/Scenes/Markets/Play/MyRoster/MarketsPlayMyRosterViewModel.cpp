/*
 * Turns the team's roster into the rows of the my-roster screen. The constructor looks up the
 * roster's players in the repository and hands them, with a sort function, to a
 * MarketsPlayMyRosterFilter that the view model owns. Selection, chips and empty state are passed
 * through from that filter, and dataSource adds only the step from player to row. The sort runs
 * inside the filter, after the roles are applied, so each emission arrives in order.
 */
#include "Core/Scenes/Markets/Play/MyRoster/MarketsPlayMyRosterViewModel.hpp"

#include <algorithm>
#include <limits>

#include "Core/Scenes/Markets/Play/MarketsPlayPurchaseCells.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"
#include "Core/Scenes/Markets/Play/MyRoster/MarketsPlayMyRosterFilter.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterInfo.hpp"
#include "Platform/Rx/Rx.hpp"

namespace drovo {

namespace {

// A kind not listed here gets no name, and the screen then reports none; a new market kind needs
// its own case.
std::optional<std::string> myRosterAnalyticsName(MarketsType type) {
    switch (type) {
    case MarketsType::standard: return "mkt_sta_roster";
    case MarketsType::playerQuotation: return "mkt_quo_roster";
    case MarketsType::trades: return "mkt_tra_roster";
    case MarketsType::smartAuction: return "mkt_auc_roster";
    case MarketsType::sealedBid: return "mkt_bid_roster";
    case MarketsType::hiddenReleases: return "mkt_hfa_roster";
    default: return std::nullopt;
    }
}

// The code a classic role is written with; a player without role sorts with the goalkeepers.
std::string classicCode(const MarketsPlayGenericFreeAgent& player) {
    if (player.classicRoles.empty()) return "P";
    using R = MarketsPlayerRole;
    // Only the first role counts, so a player with several classic roles is sorted by the first
    // one listed.
    switch (player.classicRoles.front()) {
    case R::Portiere: return "P";
    case R::Difensore: return "D";
    case R::Centrocampista: return "C";
    case R::Attaccante: return "A";
    case R::Por: return "Por";
    case R::Dd: return "Dd";
    case R::Ds: return "Ds";
    case R::Dc: return "Dc";
    case R::E: return "E";
    case R::M: return "M";
    case R::C: return "C";
    case R::T: return "T";
    case R::W: return "W";
    case R::A: return "A";
    case R::Pc: return "Pc";
    case R::B: return "B";
    default: return "";
    }
}

} // namespace

std::vector<MarketsPlayGenericFreeAgent> marketsPlayMyRosterSorted(std::vector<MarketsPlayGenericFreeAgent> players,
                                                                   LeagueType leagueType) {
    // Both orders compare precomputed keys, so the sort gets a consistent strict order.
    if (leagueType == LeagueType::velandra) {
        // The function returns a temporary; binding it to a const reference keeps it alive to the
        // end of this block, so the lambda below can refer to it.
        const auto& chips = MarketsPlayMyRosterFilter::offeredRoles(LeagueType::velandra);
        // Larger than any index into the chips, so these players sort behind all the others.
        constexpr auto outside = std::numeric_limits<std::size_t>::max();
        auto position = [&chips](const MarketsPlayGenericFreeAgent& p) {
            if (p.velandraRoles.empty()) return outside;
            // The index of the first role among the chips is the key: Por gives 0, Dc 1 and Ds 4,
            // so a player with Ds and E sorts at 4 whatever the second role is.
            auto found = std::find(chips.begin(), chips.end(), p.velandraRoles.front());
            return found == chips.end() ? outside : static_cast<std::size_t>(found - chips.begin());
        };
        // Stability is needed for the players outside the chips: they compare as equal and must
        // keep their roster order.
        std::stable_sort(players.begin(), players.end(), [&](const auto& a, const auto& b) {
            const auto pa = position(a), pb = position(b);
            if (pa != pb) return pa < pb;
            // Names decide only between players with the same chip position. For two players
            // outside the chips this is false both ways, which makes them equal.
            return pa != outside && b.playerName < a.playerName;
        });
        return players;
    }
    std::stable_sort(players.begin(), players.end(), [](const auto& a, const auto& b) {
        const auto ca = classicCode(a), cb = classicCode(b);
        // The comparison is reversed on purpose: as text P > D > C > A, so descending codes put
        // goalkeepers first and forwards last. Comparing ca < cb would turn the list upside down.
        if (ca != cb) return cb < ca;
        return a.playerName < b.playerName;
    });
    return players;
}

MarketsPlayMyRosterViewModel::MarketsPlayMyRosterViewModel(MarketsType marketType, const MarketsPlayRosterInfo& rosterInfo,
                                                           const std::shared_ptr<const MarketsPlayRepository>& repository,
                                                           bool isVelandra,
                                                           std::optional<MarketsPlayRosterUnderOptions> underOptions)
    : analyticsIdentifier_(myRosterAnalyticsName(marketType)), isVelandra_(isVelandra) {
    // Only the age is kept from the options; without options the rows get no age.
    if (underOptions) underAge_ = underOptions->age;
    std::vector<MarketsPlayGenericFreeAgent> roster;
    // Without a repository the roster stays empty, which hides the chips and brings up the empty
    // state. Each entry is looked up by itself, so an id listed twice gives two rows.
    if (repository)
        for (const auto& entry : rosterInfo.playersInRoster)
            if (auto player = repository->freeAgent(entry.id, isVelandra)) roster.push_back(*player);
    const LeagueType leagueType = isVelandra ? LeagueType::velandra : LeagueType::classic;
    // Created last because it takes over the finished roster. The sort closure captures the league
    // type by value, since it is called long after the constructor has returned.
    filter_ = std::make_unique<MarketsPlayMyRosterFilter>(
        std::move(roster), leagueType, MarketsPlayRoleStyle::fromRoleTable(),
        [leagueType](std::vector<MarketsPlayGenericFreeAgent> players) {
            return marketsPlayMyRosterSorted(std::move(players), leagueType);
        });
}

// Defined here, where MarketsPlayMyRosterFilter is a complete type; the header only declares that
// class, and the unique_ptr needs the full definition to delete it.
MarketsPlayMyRosterViewModel::~MarketsPlayMyRosterViewModel() = default;

// The method is const yet hands out a relay that can be written to, because constness stops at the
// unique_ptr. The reference is valid as long as the view model lives.
rx::PublishRelay<MarketsPlayerRole>& MarketsPlayMyRosterViewModel::selectedRole() const { return filter_->selectedRole; }

rx::BehaviorRelay<std::vector<MarketsPlayerRole>>& MarketsPlayMyRosterViewModel::selectedRoles() const {
    return filter_->selectedRoles;
}

rx::Observable<MarketsPlayMyRosterViewModel::Rows> MarketsPlayMyRosterViewModel::dataSource() const {
    // Both settings are captured by value, so the stream does not depend on the view model's
    // address. Rows use the xevp criterion, while the column title is a separate string in the
    // class, so the two have to be changed together.
    return filter_->dataSource().map([isVelandra = isVelandra_, underAge = underAge_](const auto& players) {
        Rows rows;
        rows.reserve(players.size());
        for (const auto& player : players)
            rows.emplace_back(player, isVelandra, MarketsPlayFreeAgentsSortingCriteria::xevp,
                              MarketsPlayFreeAgentsSortingCriteria::xevp, underAge);
        return rows;
    });
}

rx::Observable<MarketsPlayEmptyViewModel> MarketsPlayMyRosterViewModel::emptyViewModel() const {
    // The filter's answer fits the rows as well, because dataSource makes exactly one row per
    // filtered player and so is empty just when the filter's list is.
    return filter_->emptyViewModel();
}

bool MarketsPlayMyRosterViewModel::areRolesHidden() const { return filter_->areRolesHidden(); }

rx::Observable<std::vector<MarketsPlayFreeAgentsFilterRoleCellViewModel>>
MarketsPlayMyRosterViewModel::rolesDataSource() const {
    return filter_->rolesDataSource();
}

} // namespace drovo
