#pragma once
// Replies of the main back-end, decoded as the services that receive them
// decode them: the envelope with a stored record as payload (league options,
// timer), a list of records with the league added (teams), and plain payloads
// (league and user profiles).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "Core/Network/Services/Account/UserProfileService.hpp"
#include "Core/Network/Services/League/LeagueOptionsService.hpp"
#include "Core/Network/Services/League/LeagueProfileService.hpp"
#include "Core/Network/Services/League/LeagueTeamsService.hpp"
#include "Core/Network/Services/Startup/TimerService.hpp"
#include "fuzz/FuzzCheck.hpp"

namespace drovo::fuzz {

template <class Service>
void fuzzEnvelopeThrough(const Service& service, std::string_view text) {
    auto decoded = service.decodeResponse(text);
    if (decoded.isFailure()) {
        check(!decoded.error().domain().empty(), "a failed reply has an error");
        return;
    }
    (void)decoded.value().error();
}

inline void fuzzEnvelope(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    fuzzEnvelopeThrough(LeagueOptionsService{}, text);
    fuzzEnvelopeThrough(LeagueTeamsService(7, "token"), text);
    fuzzEnvelopeThrough(LeagueProfileService{}, text);
    fuzzEnvelopeThrough(UserProfileService{}, text);
    fuzzEnvelopeThrough(TimerService{}, text);
}

} // namespace drovo::fuzz
