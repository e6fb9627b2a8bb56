/*
 * Gives match-detail players their first display values from the line-up record and the local
 * player store, and supplies the fixed ghost line-ups. Live players start without a playing state,
 * while the others get theirs from the record's grades.
 */
#include "Core/Scenes/Shared/Live/MatchDetailTeamState.hpp"

#include <algorithm>

#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/Players/RLM_Calciatori.hpp"
#include "Core/Scenes/Shared/Live/MatchDetailRecords.hpp"

namespace drovo {

MatchDetailPlayerData::MatchDetailPlayerData(const MatchDetailPlayer& player, bool isBenchPlayer, bool isLive,
                                             MatchDetailPlayerSwitchState switchState)
    : id(player.id),
      name(player.name),
      teamId(player.championshipTeamId),
      roles(player.roles),
      isBenchPlayer(isBenchPlayer),
      grade(player.vote),
      fantaGrade(player.fantaVote),
      switchState(switchState) {
    // Without a realm or a stored player the image address stays empty and the rest is still
    // filled.
    if (auto realm = RealmManager::shared().realm())
        if (auto stored = realm->object<RLM_Calciatori>(odb::PropertyValue(player.id))) imageURL = stored->imageURL();
    // Any text other than "C" or empty makes a vice-captain.
    if (player.specialRole == "C") captainState = MatchDetailPlayerCaptainState::captain;
    else if (player.specialRole.empty()) captainState = MatchDetailPlayerCaptainState::none;
    else captainState = MatchDetailPlayerCaptainState::viceCaptain;
    using Kind = MatchDetailPlayerState::Kind;
    if (isLive) {
        std::copy_if(player.events.begin(), player.events.end(), std::back_inserter(events),
                     [](LiveSerieAPlayerEventType e) { return e == LiveSerieAPlayerEventType::malus; });
        state = MatchDetailPlayerState::hasNotPlayedYet({});
        isPartOfFinalResult = true;
        // Leaving here keeps the grade codes and `status` below from deciding anything for a live
        // match.
        return;
    }
    events = player.events;
    if (player.vote == 56) state = MatchDetailPlayerState::of(Kind::didNotPlay);
    else if (player.vote == 55 && player.fantaVote == 100) state = MatchDetailPlayerState::of(Kind::didNotGetVote);
    else state = MatchDetailPlayerState::of(Kind::hasPlayed);
    // `status` works in opposite ways: a bench player counts only when it is set, a starter only
    // when it is not.
    isPartOfFinalResult = isBenchPlayer ? player.status.has_value() : !player.status.has_value();
}

namespace {

std::vector<MatchDetailGhostPlayer> matchDetailGhostList(const std::vector<PlayerRole>& roles) {
    static const char* const names[] = {"Fantasma Uno",    "Fantasma Due",   "Fantasma Tre",   "Fantasma Quattro",
                                        "Fantasma Cinque", "Fantasma Sei",   "Fantasma Sette", "Fantasma Otto",
                                        "Fantasma Nove",   "Fantasma Dieci", "Fantasma Undici"};
    std::vector<MatchDetailGhostPlayer> out;
    // Names go by position, so `roles` may hold at most eleven; identifiers start at 1.
    for (std::size_t i = 0; i < roles.size(); ++i) out.push_back({static_cast<std::int64_t>(i + 1), names[i], {roles[i]}});
    return out;
}

} // namespace

const std::vector<MatchDetailGhostPlayer>& MatchDetailGhostPlayer::classicPlayers() {
    using R = PlayerRole;
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid.
    static const auto list = matchDetailGhostList({R::P, R::D, R::D, R::D, R::C, R::C, R::C, R::C, R::A, R::A, R::A});
    return list;
}

const std::vector<MatchDetailGhostPlayer>& MatchDetailGhostPlayer::velandraPlayers() {
    using R = PlayerRole;
    static const auto list = matchDetailGhostList({R::Por, R::Dc, R::Dc, R::Dc, R::E, R::C, R::C, R::E, R::W, R::A, R::W});
    return list;
}

} // namespace drovo
