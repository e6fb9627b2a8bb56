/*
 * Keeps the live players as a list plus a map from identifier to list position, so one player can
 * be read without a search. `update` fills both from the first payload and merges later ones in
 * place; entries are not removed or reordered, so stored positions stay valid.
 */
#include "Core/Scenes/MatchDetail/New/Repositories/LiveRepository.hpp"

namespace drovo {

// The two locks are taken one after the other, not nested. `update` takes the index lock while
// holding the list lock, so nesting them here in the opposite order could deadlock.
std::optional<LiveSerieAPlayer> LiveNetworkRepository::livePlayer(std::int64_t id) const {
    const auto position = playersIndex_.read([&](const auto& index) -> std::optional<std::size_t> {
        auto found = index.find(id);
        if (found == index.end()) return std::nullopt;
        return found->second;
    });
    if (!position) return std::nullopt;
    return players_.read([&](const auto& list) -> std::optional<LiveSerieAPlayer> {
        // The list is read after the index lock is released, so the position is checked again.
        if (*position >= list.size()) return std::nullopt;
        return list[*position];
    });
}

bool LiveNetworkRepository::update(const std::optional<LiveResponse>& response) {
    if (!response) return false;
    // Done before the players are compared, so the club sets can change even when this returns
    // false.
    teamSets_.update(response->serieAMatches);
    const auto& incoming = response->players;
    const bool empty = players_.read([](const auto& list) { return list.empty(); });
    if (empty) {
        std::map<std::int64_t, std::size_t> index;
        for (std::size_t i = 0; i < incoming.size(); ++i) index[incoming[i].id] = i;
        // The list is set before its index: a reader in between finds no entry, not a position
        // without a player.
        players_.set(incoming);
        playersIndex_.set(std::move(index));
        livePlayersAvailable_.store(true);
        return true;
    }
    bool changed = false;
    Teams updated;
    // The list and its index are edited together, in place.
    players_.modify([&](std::vector<LiveSerieAPlayer>& list) {
        playersIndex_.modify([&](std::map<std::int64_t, std::size_t>& index) {
            for (const auto& player : incoming) {
                auto known = index.find(player.id);
                if (known != index.end() && known->second < list.size()) {
                    auto& stored = list[known->second];
                    // Only these four fields decide whether a record is unchanged; a difference
                    // elsewhere alone is not stored.
                    if (stored.timeStamp == player.timeStamp && stored.status == player.status &&
                        stored.probableState == player.probableState && stored.percentage == player.percentage)
                        continue;
                    // With a stored time stamp of 10, a started player at 12 is replaced and
                    // marked as updated; one still at 10 with another percentage is replaced but
                    // not marked.
                    if (stored.timeStamp < player.timeStamp && player.status != LivePLayerStatus::notStarted)
                        updated.insert(player.id);
                    stored = player;
                } else {
                    // The size before `push_back` is the new player's position: with three stored,
                    // it gets 3.
                    index[player.id] = list.size();
                    list.push_back(player);
                    if (player.status != LivePLayerStatus::notStarted) updated.insert(player.id);
                }
                changed = true;
            }
        });
    });
    // Marks accumulate over the payloads; the first payload adds none.
    if (!updated.empty()) updatedPlayersIds_.modify([&](Teams& ids) { ids.insert(updated.begin(), updated.end()); });
    return changed;
}

} // namespace drovo
