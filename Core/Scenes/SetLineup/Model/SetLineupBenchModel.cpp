#include "Core/Scenes/SetLineup/Model/SetLineupBenchModel.hpp"

#include <algorithm>
#include <cctype>
#include <numeric>

#include "Core/Persistence/Schemas/Options/RLM_DrovoOpzioni_OpzioniFormazioni.hpp"

namespace drovo {

namespace {

constexpr PlayerRole benchClassicRoles[] = {PlayerRole::P, PlayerRole::D, PlayerRole::C, PlayerRole::A};

bool isBenchClassicRole(PlayerRole role) {
    return std::find(std::begin(benchClassicRoles), std::end(benchClassicRoles), role) != std::end(benchClassicRoles);
}

bool benchHasRole(const FormationPlayer& player, PlayerRole role) {
    return std::find(player.roles.begin(), player.roles.end(), role) != player.roles.end();
}

// Each character alone, upper-cased; characters that are no role code are dropped.
std::vector<PlayerRole> benchSequence(const std::string& text) {
    std::vector<PlayerRole> roles;
    for (char c : text) {
        const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (auto role = playerRoleFromRaw(std::string_view(&upper, 1))) roles.push_back(*role);
    }
    return roles;
}

} // namespace

std::string SetLineupBenchModel::invalidRoleCountMessage(PlayerRole role) {
    return "Numero non valido di giocatori per il ruolo " + displayName(role).value_or(std::string()) + " in panchina.";
}

SetLineupBenchModel::SetLineupBenchModel(const RLM_DrovoOpzioni_OpzioniFormazioni& options, bool isVelandra)
    : isVelandra_(isVelandra),
      rolesNumber_(options.panchinari()),
      sequenceOrder_(benchSequence(options.sequenzaPanchina())),
      needsAllPlayers_(!options.max_panchinari()),
      isOrdered_(!sequenceOrder_.empty() || isVelandra || options.totalePanchinari() > 0),
      isFixed_(options.fissa()),
      totalBenchPlayer_(sequenceOrder_.empty() ? options.totalePanchinari() : static_cast<std::int64_t>(sequenceOrder_.size())) {
    if (isVelandra_) minPlayers_ = 12;
    else if (!sequenceOrder_.empty()) minPlayers_ = static_cast<int>(sequenceOrder_.size());
    else minPlayers_ = totalBenchPlayer_ > 0 ? static_cast<int>(totalBenchPlayer_) : 0;
}

SetLineupBenchModel::~SetLineupBenchModel() = default;

std::vector<FormationPlayer> SetLineupBenchModel::allPlayers() const { return playersInSlotOrder(); }

void SetLineupBenchModel::visitPlayers(const std::function<void(const FormationPlayer&)>& visit) const {
    if (isOrdered_) {
        orderedPlayers_.read([&](const std::map<int, FormationPlayer>& bench) {
            for (const auto& [slot, player] : bench) visit(player);
        });
        return;
    }
    players_.read([&](const std::vector<FormationPlayer>& list) {
        for (const auto& player : list) visit(player);
    });
}

std::optional<int> SetLineupBenchModel::slotOfPlayer(const FormationPlayer& player) const {
    if (isOrdered_) {
        return orderedPlayers_.read([&](const std::map<int, FormationPlayer>& bench) -> std::optional<int> {
            for (const auto& [slot, p] : bench)
                if (p.id == player.id) return slot;
            return std::nullopt;
        });
    }
    return players_.read([&](const std::vector<FormationPlayer>& list) -> std::optional<int> {
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i].id == player.id) return static_cast<int>(i);
        return std::nullopt;
    });
}

void SetLineupBenchModel::insertPlayer(const FormationPlayer& player, int slot) {
    if (isOrdered_) {
        orderedPlayers_.modify([&](std::map<int, FormationPlayer>& bench) { bench[slot] = player; });
        return;
    }
    players_.modify([&](std::vector<FormationPlayer>& list) {
        const auto at = std::clamp<std::size_t>(slot < 0 ? 0 : static_cast<std::size_t>(slot), 0, list.size());
        list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), player);
    });
}

void SetLineupBenchModel::movePlayer(int from, int to) {
    if (isOrdered_) {
        const bool exchanges = !sequenceOrder_.empty();
        orderedPlayers_.modify([&](std::map<int, FormationPlayer>& bench) {
            const auto moving = bench.find(from);
            if (moving == bench.end()) return;
            const FormationPlayer moved = moving->second;
            if (exchanges) {
                auto occupant = bench.find(to);
                if (occupant != bench.end()) bench[from] = occupant->second;
                else bench.erase(from);
                bench[to] = moved;
                return;
            }
            const std::map<int, FormationPlayer> before = bench;
            const int step = to >= from ? 1 : -1;
            for (int slot = std::min(from, to); slot <= std::max(from, to); ++slot) {
                auto source = before.find(slot + step);
                if (source != before.end()) bench[slot] = source->second;
                else bench.erase(slot);
            }
            bench[to] = moved;
        });
        return;
    }
    players_.modify([&](std::vector<FormationPlayer>& list) {
        if (from < 0 || static_cast<std::size_t>(from) >= list.size()) return;
        FormationPlayer moved = list[static_cast<std::size_t>(from)];
        list.erase(list.begin() + from);
        const auto at = std::clamp<std::size_t>(to < 0 ? 0 : static_cast<std::size_t>(to), 0, list.size());
        list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), std::move(moved));
    });
}

bool SetLineupBenchModel::hasPlayer(int slot) const {
    if (isOrdered_)
        return orderedPlayers_.read([&](const std::map<int, FormationPlayer>& bench) { return bench.count(slot) > 0; });
    return players_.read(
        [&](const std::vector<FormationPlayer>& list) { return slot >= 0 && static_cast<std::size_t>(slot) < list.size(); });
}

std::optional<FormationPlayer> SetLineupBenchModel::removePlayerAt(int slot) {
    if (isOrdered_) {
        return orderedPlayers_.modify([&](std::map<int, FormationPlayer>& bench) -> std::optional<FormationPlayer> {
            auto found = bench.find(slot);
            if (found == bench.end()) return std::nullopt;
            FormationPlayer removed = std::move(found->second);
            bench.erase(found);
            return removed;
        });
    }
    return players_.modify([&](std::vector<FormationPlayer>& list) -> std::optional<FormationPlayer> {
        if (slot < 0 || static_cast<std::size_t>(slot) >= list.size()) return std::nullopt;
        FormationPlayer removed = std::move(list[static_cast<std::size_t>(slot)]);
        list.erase(list.begin() + slot);
        return removed;
    });
}

void SetLineupBenchModel::removePlayer(const FormationPlayer& player) {
    if (isOrdered_) {
        orderedPlayers_.modify([&](std::map<int, FormationPlayer>& bench) {
            std::erase_if(bench, [&](const auto& entry) { return entry.second.id == player.id; });
        });
        return;
    }
    players_.modify([&](std::vector<FormationPlayer>& list) {
        std::erase_if(list, [&](const FormationPlayer& p) { return p.id == player.id; });
    });
}

void SetLineupBenchModel::removeAll() {
    orderedPlayers_.store({});
    players_.store({});
}

int SetLineupBenchModel::numberOfSlots() const {
    if (isOrdered_) return minPlayers();
    return static_cast<int>(players_.read([](const std::vector<FormationPlayer>& list) { return list.size(); })) + 1;
}

std::map<PlayerRole, std::int64_t> SetLineupBenchModel::roleLimits() const {
    std::map<PlayerRole, std::int64_t> limits;
    for (std::size_t i = 0; i < std::size(benchClassicRoles); ++i)
        limits[benchClassicRoles[i]] = i < rolesNumber_.size() ? rolesNumber_[i] : 0;
    return limits;
}

std::map<PlayerRole, std::int64_t> SetLineupBenchModel::roleCounts() const {
    std::map<PlayerRole, std::int64_t> counts;
    for (PlayerRole role : benchClassicRoles) counts[role] = 0;
    for (const auto& player : playersInSlotOrder())
        if (!player.roles.empty() && isBenchClassicRole(player.roles.front())) ++counts[player.roles.front()];
    return counts;
}

std::vector<FormationPlayer> SetLineupBenchModel::playersInSlotOrder() const {
    if (!isOrdered_) return players_.load();
    return orderedPlayers_.read([](const std::map<int, FormationPlayer>& bench) {
        std::vector<FormationPlayer> inOrder;
        inOrder.reserve(bench.size());
        for (const auto& [slot, player] : bench) inOrder.push_back(player);
        return inOrder;
    });
}

int SetLineupBenchModel::minPlayers() const { return minPlayers_; }

std::vector<PlayerRole> SetLineupBenchModel::allowedRoles(int slot) const {
    if (isVelandra_) return {};
    if (slot >= 0 && static_cast<std::size_t>(slot) < sequenceOrder_.size())
        return {sequenceOrder_[static_cast<std::size_t>(slot)]};
    const bool hasNumbers = std::any_of(rolesNumber_.begin(), rolesNumber_.end(), [](std::int64_t n) { return n >= 1; });
    if (!hasNumbers || !isFixed_) return {};
    const auto limits = roleLimits();
    const auto counts = roleCounts();
    std::vector<PlayerRole> allowed;
    for (PlayerRole role : benchClassicRoles) {
        const auto limit = limits.at(role);
        if (limit == 0 || counts.at(role) < limit) allowed.push_back(role);
    }
    return allowed;
}

void SetLineupBenchModel::fillPlayers(const std::vector<std::optional<FormationPlayer>>& saved) {
    const std::int64_t numberSum = std::accumulate(rolesNumber_.begin(), rolesNumber_.end(), std::int64_t{0});
    const bool byRoleNumbers = !(isVelandra_ || minPlayers() == 0 || numberSum < 1);
    const auto limits = roleLimits();
    std::map<PlayerRole, std::int64_t> placed;
    for (std::size_t index = 0; index < saved.size(); ++index) {
        const auto& entry = saved[index];
        if (!entry) continue;
        const int slot = static_cast<int>(index);
        if (isOrdered_ && static_cast<std::int64_t>(index) >= totalBenchPlayer_) continue;
        if (!sequenceOrder_.empty()) {
            if (index >= sequenceOrder_.size() || !benchHasRole(*entry, sequenceOrder_[index])) continue;
            insertPlayer(*entry, slot);
        }
        if (!byRoleNumbers) {
            insertPlayer(*entry, slot);
            continue;
        }
        const std::optional<PlayerRole> role =
            entry->roles.empty() ? std::nullopt : std::optional<PlayerRole>(entry->roles.front());
        if (role && isBenchClassicRole(*role) && (limits.at(*role) == 0 || placed[*role] < limits.at(*role))) {
            insertPlayer(*entry, slot);
            ++placed[*role];
        } else if (slot < minPlayers()) {
            const bool isFree = isOrdered_ ? !hasPlayer(slot) : static_cast<std::size_t>(slot) >= players_.load().size();
            if (isFree) insertPlayer(*entry, slot);
        }
    }
}

fnd::VoidResult SetLineupBenchModel::validate() const {
    const auto inOrder = playersInSlotOrder();
    if (isOrdered_ && isFixed_ && static_cast<int>(inOrder.size()) != minPlayers()) return fnd::Error(missingPlayersMessage, 3);
    if (!isVelandra_) {
        if (!isFixed_) return fnd::Unit{};
        const auto limits = roleLimits();
        const auto counts = roleCounts();
        for (PlayerRole role : benchClassicRoles) {
            if (limits.at(role) > 0 && counts.at(role) != limits.at(role)) return fnd::Error(invalidRoleCountMessage(role), 4);
        }
        return fnd::Unit{};
    }
    const bool hasGoalkeeper =
        std::any_of(inOrder.begin(), inOrder.end(), [](const FormationPlayer& p) { return benchHasRole(p, PlayerRole::Por); });
    if (!hasGoalkeeper) return fnd::Error(goalkeeperMissingMessage, 5);
    return fnd::Unit{};
}

} // namespace drovo
