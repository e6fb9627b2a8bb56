/*
 * Copies a stored player into a plain value, converting his role codes to markets roles once, and
 * hashes such values. The hash feeds in the same fields that the defaulted equality compares, so a
 * field added to the struct belongs in both the constructor and the hash.
 */
#include "Core/Scenes/Shared/Markets/MarketsPlayGenericFreeAgent.hpp"

#include "Core/Manager/LeagueInfo/LeagueInfo.hpp"
#include "Core/Persistence/Schemas/Players/RLM_Calciatori.hpp"

namespace drovo {

// The league type read here affects `classicRoles` alone. `isVelandra` picks the two quotations,
// and `velandraRoles` depends on neither.
MarketsPlayGenericFreeAgent::MarketsPlayGenericFreeAgent(const RLM_Calciatori& p, bool isVelandra)
    : id(p.id()),
      playerName(p.n()),
      imageURL(p.imageURL()),
      age(p.e()),
      teamId(p.id_s()),
      teamName(p.s()),
      teamAbbreviation(p.sigla()),
      championshipId(p.id_camp()),
      classicRoles(classicMarketsRoles(p.roles(LeagueInfo::shared().leagueType() == LeagueType::velandra))),
      velandraRoles(velandraMarketsRoles(p.roles(true))),
      currentQuotation(isVelandra ? p.ca_ma() : p.ca_f()),
      xevQuotation(p.price(isVelandra)),
      playedGames(p.playedGames()),
      averageMark(p.averageVote()),
      averageFantasyMark(p.averageFantasyVote()) {}

} // namespace drovo

std::size_t std::hash<drovo::MarketsPlayGenericFreeAgent>::operator()(
    const drovo::MarketsPlayGenericFreeAgent& a) const noexcept {
    std::size_t h = std::hash<std::int64_t>{}(a.id);
    auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
    mix(std::hash<std::string>{}(a.playerName));
    mix(std::hash<std::string>{}(a.imageURL));
    mix(std::hash<std::int64_t>{}(a.age));
    mix(std::hash<std::int64_t>{}(a.teamId));
    mix(std::hash<std::string>{}(a.teamName));
    mix(std::hash<std::string>{}(a.teamAbbreviation));
    mix(std::hash<std::int64_t>{}(a.championshipId));
    for (auto role : a.classicRoles) mix(static_cast<std::size_t>(role));
    // The offset keeps the two lists apart: a role numbered 3 is mixed as 3 from the classic list
    // and as 104 from this one.
    for (auto role : a.velandraRoles) mix(static_cast<std::size_t>(role) + 101);
    mix(std::hash<std::int64_t>{}(a.currentQuotation));
    mix(std::hash<std::int64_t>{}(a.xevQuotation));
    mix(std::hash<std::int64_t>{}(a.playedGames));
    mix(std::hash<double>{}(a.averageMark));
    mix(std::hash<double>{}(a.averageFantasyMark));
    // A missing index still mixes a value. An index that hashes to the same number merely
    // collides, as equality tells them apart.
    mix(a.availabilityIndex ? std::hash<std::int64_t>{}(*a.availabilityIndex) : 0x51ULL);
    mix(std::hash<bool>{}(a.isPurchasable));
    return h;
}
