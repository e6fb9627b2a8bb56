/*
 * Converts between a player as the file writes him and the `LiveSerieAPlayer` the rest of the code
 * uses, and finds a role for records that lack one. Decoding ends in `player()`, encoding starts
 * with `from()`. While a `LiveSerieAStoredRoles` object is alive on the thread, role lookups read
 * a map that is filled once; without one, each lookup asks the database on its own.
 */
#include "Core/Scenes/Shared/Live/LiveSerieACoding.hpp"

#include <algorithm>
#include <unordered_map>

#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/Players/RLM_Calciatori.hpp"

namespace drovo {

namespace {

// The innermost scope alive on this thread, null outside of one. Being per thread, it needs no
// lock, and a scope has no effect on decoding done by another thread.
thread_local LiveSerieAStoredRoles* liveSerieACodingScope = nullptr;

PlayerRole liveSerieACodingRole(const std::optional<odb::Database>& realm, std::int64_t playerId) {
    if (!realm) return PlayerRole::P;
    auto player = realm->object<RLM_Calciatori>(playerId);
    if (!player) return PlayerRole::P;
    auto roles = player->roles(false);
    return roles.empty() ? PlayerRole::P : roles.front();
}

} // namespace

// The codes have gaps, so a range check is not enough: 4 and 7 are found, 5 is not. An unknown
// code leaves `out` as it was.
bool fromRaw(std::int64_t raw, LiveSerieAPlayerEventType& out) {
    const auto& all = allLiveSerieAPlayerEventTypes();
    auto found = std::find_if(all.begin(), all.end(), [raw](auto t) { return static_cast<std::int64_t>(t) == raw; });
    if (found == all.end()) return false;
    out = *found;
    return true;
}

// The handle is opened at the first lookup, so a file whose players all
// carry "r" never opens the database; that lookup reads every stored
// player's first classic role at once, as one query costs far less than one
// per player of a file.
struct LiveSerieAStoredRoles::Handle {
    bool opened = false;
    std::unordered_map<std::int64_t, PlayerRole> roles;
};

// Scopes can nest: the previous one is remembered here before being replaced, and the destructor
// puts it back. They must therefore end in reverse order on the thread that created them, as local
// variables do.
LiveSerieAStoredRoles::LiveSerieAStoredRoles() : handle_(new Handle), outer_(liveSerieACodingScope) {
    liveSerieACodingScope = this;
}

LiveSerieAStoredRoles::~LiveSerieAStoredRoles() {
    liveSerieACodingScope = outer_;
    delete handle_;
}

PlayerRole liveSerieAStoredRole(std::int64_t playerId) {
    if (auto* scope = liveSerieACodingScope) {
        auto& handle = *scope->handle_;
        if (!handle.opened) {
            // Set before the database is opened, so a failed opening is not tried again within
            // this scope; its lookups then give P.
            handle.opened = true;
            if (auto realm = RealmManager::shared().realm()) {
                const auto stored = realm->objects<RLM_Calciatori>();
                for (std::size_t i = 0; i < stored.size(); ++i) {
                    auto player = stored[i];
                    if (!player) continue;
                    auto roles = player->roles(false);
                    handle.roles.emplace(player->id(), roles.empty() ? PlayerRole::P : roles.front());
                }
            }
        }
        auto found = handle.roles.find(playerId);
        return found == handle.roles.end() ? PlayerRole::P : found->second;
    }
    return liveSerieACodingRole(RealmManager::shared().realm(), playerId);
}

LiveSerieAPlayer LiveSerieAPlayerFileRecord::player() const {
    LiveSerieAPlayer out;
    out.id = id;
    out.name = name;
    // The stored role is looked up only when the record has none, which keeps the database closed
    // for complete files.
    out.role = role ? *role : liveSerieAStoredRole(id);
    out.percentage = percentage;
    // The qualifier is needed because the member `probableState` hides the function of that name.
    out.probableState = drovo::probableState(probableState);
    out.teamId = teamId;
    out.grade = grade;
    out.timeStamp = timeStamp;
    out.status = status;
    out.order = order;
    out.eventsMinutes = minutes;
    out.eventsArray = eventsArray;
    out.substitutionId = substitutionId;
    // An event needs both its code and its minute: a shorter "min" ends the list.
    const auto count = std::min(eventsArray.size(), minutes.size());
    out.events.reserve(count);
    // Three codes, two minutes and one clip give two events, the second without a video. A clip
    // without a provider entry is kept, with provider `unknown`.
    for (std::size_t i = 0; i < count; ++i) {
        LiveSerieAPlayerEvent event;
        event.eventType = eventsArray[i];
        event.minute = minutes[i];
        const std::string clip = i < videoIdentifiers.size() ? videoIdentifiers[i] : "0";
        if (!clip.empty() && clip != "0") {
            const std::string provider = i < videoProviders.size() ? videoProviders[i] : "";
            event.video = LiveSerieAVideo{clip, liveSerieAVideoProvider(provider)};
        }
        out.events.push_back(std::move(event));
    }
    return out;
}

LiveSerieAPlayerFileRecord LiveSerieAPlayerFileRecord::from(const LiveSerieAPlayer& player) {
    LiveSerieAPlayerFileRecord out;
    out.id = player.id;
    out.name = player.name;
    out.role = player.role;
    out.percentage = player.percentage;
    // Not a full round trip: a code outside -1 to 4, such as 9, was read as `dataNotAvailable` and
    // is written as -1.
    out.probableState = static_cast<std::int64_t>(player.probableState);
    out.teamId = player.teamId;
    out.grade = player.grade;
    out.timeStamp = player.timeStamp;
    out.status = player.status;
    out.order = player.order;
    out.minutes = player.eventsMinutes;
    out.eventsArray = player.eventsArray;
    // Events without a video still add an entry, "0", because clips are matched to events by
    // position when read back.
    for (const auto& event : player.events) {
        out.videoIdentifiers.push_back(event.video ? event.video->id : "0");
        out.videoProviders.push_back(event.video ? toRaw(event.video->provider) : "");
    }
    out.substitutionId = player.substitutionId;
    return out;
}

} // namespace drovo
