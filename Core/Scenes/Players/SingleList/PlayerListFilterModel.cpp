/*
 * Builds the filter rows of the player list, counts the active ones, and filters and sorts players
 * by them. The constructor fixes the league type, which decides the roles and quotations that
 * filter() and the sort rules read. filter() turns the rows into plain local settings, runs the
 * players through the tests, then picks one comparison for the merge sort. The players themselves
 * are not changed; the result is a new vector of the same shared pointers.
 */
#include "Core/Scenes/Players/SingleList/PlayerListFilterModel.hpp"

#include <algorithm>
#include <functional>
#include <optional>

#include "Core/Manager/LeagueInfo/LeagueInfo.hpp"
#include "Core/Persistence/Schemas/Players/RLM_Calciatori.hpp"
#include "Platform/Foundation/StringCharacters.hpp"

namespace drovo {

namespace {

using StoredPlayer = std::shared_ptr<RLM_Calciatori>;
using Before = std::function<bool(const RLM_Calciatori&, const RLM_Calciatori&)>;

// The sort rules tie players whose first role has no rank with everyone, so
// they are no strict weak order: a merge sort that takes from the right run
// only when its element comes strictly before stays defined and stable.
void playerListMergeSort(std::vector<StoredPlayer>& items, const Before& before) {
    std::vector<StoredPlayer> buffer(items.size());
    // Runs of sorted items double in width on each pass: five items take three passes, with widths
    // 1, 2 and 4. An empty or one-item list never enters the loop.
    for (std::size_t width = 1; width < items.size(); width *= 2) {
        for (std::size_t lo = 0; lo < items.size(); lo += 2 * width) {
            // Both bounds are clamped to the end. With five items and width 2, the last round has
            // lo 4, mid 5 and hi 5, so the right run is empty and the lone item is just moved
            // across.
            const std::size_t mid = std::min(lo + width, items.size());
            const std::size_t hi = std::min(lo + 2 * width, items.size());
            std::size_t left = lo, right = mid, out = lo;
            while (left < mid && right < hi)
                buffer[out++] = before(*items[right], *items[left]) ? std::move(items[right++]) : std::move(items[left++]);
            while (left < mid) buffer[out++] = std::move(items[left++]);
            while (right < hi) buffer[out++] = std::move(items[right++]);
        }
        // The pass has moved the pointers into the buffer and left null ones behind, so the swap
        // must come after each pass. The next pass then reads the merged runs and overwrites the
        // emptied slots.
        items.swap(buffer);
    }
}

// The value filter and the rate sort both read the quotation here, so they agree on which one
// counts for the game mode.
std::int64_t playerListQuotation(const RLM_Calciatori& player, bool velandra) {
    return velandra ? player.ca_ma() : player.ca_f();
}

// The first role's place: its code as text (classic) or its Velandra rank;
// none without a role or with an unranked one.
struct PlayerListRoleKey {
    std::string code;
    // Stays -1 for classic keys, while Velandra keys leave the code empty, so comparing both
    // members compares only the one in use.
    int rank = -1;
    bool operator==(const PlayerListRoleKey&) const = default;
};

std::optional<PlayerListRoleKey> playerListRoleKey(const RLM_Calciatori& player, bool velandra) {
    const auto roles = player.roles(velandra);
    if (roles.empty()) return std::nullopt;
    if (!velandra) return PlayerListRoleKey{toRaw(roles.front()), -1};
    const auto& order = velandraOrder();
    auto found = order.find(roles.front());
    if (found == order.end()) return std::nullopt;
    return PlayerListRoleKey{{}, found->second};
}

// Role order in the direction asked, players of the same first role by name.
bool playerListRoleBefore(const RLM_Calciatori& a, const RLM_Calciatori& b, bool velandra, bool descending) {
    const auto ka = playerListRoleKey(a, velandra), kb = playerListRoleKey(b, velandra);
    // False in both directions makes the pair a tie, and the merge sort then leaves the two in the
    // order they had.
    if (!ka || !kb) return false;
    if (*ka == *kb) return a.n() < b.n();
    const bool aAbove = velandra ? ka->rank > kb->rank : ka->code > kb->code;
    // Equal keys have returned above, so not above means strictly below here. With ranks 3 and 1,
    // descending puts 3 first and the other direction puts 1 first.
    return descending ? aAbove : !aAbove;
}

// Equal values fall back to n() in ascending order, whichever direction is asked. The callers pass
// their descending flag as lowestFirst, so descending puts 5 before 7.
template <class Key>
bool playerListValueBefore(const Key& a, const Key& b, const RLM_Calciatori& pa, const RLM_Calciatori& pb, bool lowestFirst) {
    if (a == b) return pa.n() < pb.n();
    return lowestFirst ? a < b : b < a;
}

} // namespace

PlayerListFilterModel::PlayerListFilterModel() : PlayerListFilterModel(LeagueInfo::shared().leagueType()) {}

// filter() looks rows up by type and casts their models to the classes made here, so a row's type
// and model class must change together.
PlayerListFilterModel::PlayerListFilterModel(LeagueType leagueType) : leagueType_(leagueType) {
    using ModelType = PlayerListFilterCellModel::ModelType;
    using Type = PlayerListFilterCellType;
    dataModel = {
        std::make_shared<PlayerListFilterCellModel>(Type::teams,
                                                    std::make_shared<PlayerListFilterTeamModel>(ChampionshipType::italian)),
        std::make_shared<PlayerListFilterCellModel>(Type::playerValue, std::make_shared<PlayerListFilterPlayerValueModel>(1, 60),
                                                    ModelType::range),
        std::make_shared<PlayerListFilterCellModel>(Type::roles, std::make_shared<PlayerListFilterRolesModel>(leagueType)),
        std::make_shared<PlayerListFilterCellModel>(Type::availability, std::make_shared<PlayerListFilterAvailabilityModel>()),
        std::make_shared<PlayerListFilterCellModel>(Type::age, std::make_shared<PlayerListFilterAgeModel>(31, 31),
                                                    ModelType::singleValueRange),
    };
    notAvailablePlayers = RLM_Calciatori::notAvailablePlayerIds(true);
}

// The copy constructor duplicates only the pointers to the cells, so each cell is then replaced by
// its own copy. Without the loop, edits on the copy would show in the original.
std::shared_ptr<PlayerListFilterModel> PlayerListFilterModel::copy() const {
    auto out = std::make_shared<PlayerListFilterModel>(*this);
    for (auto& cell : out->dataModel)
        if (cell) cell = cell->copy();
    return out;
}

// Counts rows, not choices: a teams row with three clubs switched off adds one. Rows of either
// range kind go by their range model's isActive().
int PlayerListFilterModel::activeFiltersCount() const {
    int count = 0;
    for (const auto& cell : dataModel) {
        if (!cell) continue;
        if (cell->modelType == PlayerListFilterCellModel::ModelType::collection) {
            if (cell->collectionModel && !cell->collectionModel->isAllSelected()) ++count;
        } else if (cell->rangeModel && cell->rangeModel->isActive()) {
            ++count;
        }
    }
    return count;
}

std::vector<std::shared_ptr<RLM_Calciatori>> PlayerListFilterModel::filter(
    const std::vector<std::shared_ptr<RLM_Calciatori>>& players) const {
    const bool velandra = leagueType_ == LeagueType::velandra;
    // Gives the first row of the type, or null, in which case the setting read from it keeps its
    // initial value.
    auto first = [this](PlayerListFilterCellType type) -> std::shared_ptr<PlayerListFilterCellModel> {
        for (const auto& cell : dataModel)
            if (cell && cell->type == type) return cell;
        return nullptr;
    };

    std::set<std::string> clubs;
    bool clubTest = false;
    if (auto cell = first(PlayerListFilterCellType::teams))
        if (auto teams = std::dynamic_pointer_cast<PlayerListFilterTeamModel>(cell->collectionModel)) {
            clubs = teams->selectedTeams;
            // With all clubs selected the test is skipped, so a player whose sigla() is not among
            // the listed clubs still passes.
            clubTest = !teams->isAllSelected();
        }
    std::set<bool> availabilities;
    if (auto cell = first(PlayerListFilterCellType::availability))
        if (auto model = std::dynamic_pointer_cast<PlayerListFilterAvailabilityModel>(cell->collectionModel))
            availabilities = model->selectedAvailabilities;
    // Two selected values cover both cases, so the test is needed only below that.
    const bool availabilityTest = availabilities.size() < 2;
    std::vector<PlayerRole> roles;
    if (auto cell = first(PlayerListFilterCellType::roles))
        if (auto model = std::dynamic_pointer_cast<PlayerListFilterRolesModel>(cell->collectionModel))
            roles.assign(model->selectedRoles.begin(), model->selectedRoles.end());
    std::shared_ptr<PlayerListFilterPlayerValueModel> value;
    if (auto cell = first(PlayerListFilterCellType::playerValue))
        value = std::dynamic_pointer_cast<PlayerListFilterPlayerValueModel>(cell->rangeModel);
    std::shared_ptr<PlayerListFilterAgeModel> age;
    if (auto cell = first(PlayerListFilterCellType::age))
        age = std::dynamic_pointer_cast<PlayerListFilterAgeModel>(cell->rangeModel);
    // 31 is the value the age row starts with and means no limit. Any other value is an inclusive
    // upper bound: at 25, a player whose e() is 26 is dropped.
    const bool ageTest = age && age->currentMinValue != 31;
    // Both sides are lowercased, and the text may match anywhere in n(). An empty search skips the
    // test.
    const std::string search = fnd::lowercased(searchedText);

    std::vector<StoredPlayer> passed;
    for (const auto& player : players) {
        // Null entries must go here, because the comparisons below dereference the pointers
        // without a check.
        if (!player) continue;
        if (!search.empty() && fnd::lowercased(player->n()).find(search) == std::string::npos) continue;
        if (clubTest && !clubs.count(player->sigla())) continue;
        if (!sharesRole(player->roles(velandra), roles)) continue;
        if (value) {
            const auto quotation = playerListQuotation(*player, velandra);
            // Both ends are inclusive: a range of 10 to 20 keeps 10 and 20 and drops 9 and 21.
            if (quotation < value->currentMinValue || quotation > value->currentMaxValue) continue;
        }
        if (availabilityTest && (availabilities.count(true) > 0) != (notAvailablePlayers.count(player->id()) > 0)) continue;
        if (ageTest && player->e() > age->currentMinValue) continue;
        passed.push_back(player);
    }

    const bool descending = sortOrder == SortOrder::descending;
    // Starts empty, and calling an empty std::function throws, so a new SortType needs its own
    // case below.
    Before before;
    switch (sortType) {
    case SortType::role:
        before = [=](const RLM_Calciatori& a, const RLM_Calciatori& b) {
            return playerListRoleBefore(a, b, velandra, descending);
        };
        break;
    case SortType::player:
        before = [=](const RLM_Calciatori& a, const RLM_Calciatori& b) { return descending ? a.n() < b.n() : b.n() < a.n(); };
        break;
    case SortType::team:
        before = [=](const RLM_Calciatori& a, const RLM_Calciatori& b) {
            // Within one club the roles go in descending order whatever the direction asked; only
            // the order of the clubs turns round.
            if (a.sigla() == b.sigla()) return playerListRoleBefore(a, b, velandra, true);
            return descending ? a.sigla() < b.sigla() : b.sigla() < a.sigla();
        };
        break;
    case SortType::fantavote:
        before = [=](const RLM_Calciatori& a, const RLM_Calciatori& b) {
            return playerListValueBefore(a.mfv(), b.mfv(), a, b, descending);
        };
        break;
    case SortType::rate:
        before = [=](const RLM_Calciatori& a, const RLM_Calciatori& b) {
            return playerListValueBefore(playerListQuotation(a, velandra), playerListQuotation(b, velandra), a, b, descending);
        };
        break;
    }
    playerListMergeSort(passed, before);
    return passed;
}

} // namespace drovo
