/*
 * Builds the values that describe the user in an ad request: a key with a random suffix and the
 * favourite club's name. Random draws are reduced to alphabet positions to make the suffix, which
 * follows the session's identifier when there is one. The club name comes from matching the stored
 * profile against the stored clubs. The request always carries the key, while the club entry
 * depends on a profile being there.
 */
#include "Core/Manager/UserTargeting.hpp"

#include <cctype>
#include <limits>
#include <random>

#include "Core/Manager/Session/UserSessionManager.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/App/RLM_Utenti.hpp"
#include "Core/Persistence/Schemas/Players/RLM_Squadre.hpp"

namespace drovo {

namespace {

std::uint64_t userTargetingDraw() {
    // Each thread seeds its own engine once, on its first draw, so draws need no lock. Two device
    // words fill the high and low halves of the seed.
    thread_local std::mt19937_64 generator{[] {
        std::random_device device;
        return (static_cast<std::uint64_t>(device()) << 32) ^ device();
    }()};
    return generator();
}

// A number below `bound`, unbiased: the high half of draw × bound, drawn again
// when the low half falls below the threshold that would favour small results.
std::uint64_t userTargetingIndex(std::uint64_t bound) {
    // Unsigned wrap makes this 2^64 mod `bound`: 16 for the 62-character alphabet, so low halves 0
    // to 15 are redrawn. `bound` must not be zero.
    const std::uint64_t threshold = (0 - bound) % bound;
    while (true) {
        const unsigned __int128 product = static_cast<unsigned __int128>(userTargetingDraw()) * bound;
        if (static_cast<std::uint64_t>(product) >= threshold) return static_cast<std::uint64_t>(product >> 64);
    }
}

} // namespace

std::vector<char> randomCharacters(std::size_t count, std::string_view alphabet) {
    std::vector<char> out;
    // Keeps a zero bound away from the modulo in userTargetingIndex.
    if (alphabet.empty()) return out;
    out.reserve(count);
    for (std::size_t i = 0; i < count; ++i) out.push_back(alphabet[userTargetingIndex(alphabet.size())]);
    return out;
}

std::string userTargetingKey() {
    std::string suffix;
    // Folding the case makes a letter twice as likely as a digit, 2 in 62 against 1 in 62.
    for (char c : randomCharacters(10, targetingAlphabet))
        suffix += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const auto& session = UserSessionManager::shared();
    if (!session.isLoggedIn()) return suffix;
    return std::to_string(session.identifier()) + suffix;
}

std::shared_ptr<RLM_Squadre> favouriteClub(const std::vector<std::shared_ptr<RLM_Squadre>>& clubs, const RLM_Utenti& profile) {
    const auto name = profile.squadra();
    for (const auto& club : clubs)
        if (club && club->s() == name) return club;
    return nullptr;
}

std::optional<std::string> favouriteClubName() {
    auto realm = RealmManager::shared().realm();
    auto profile = RLM_Utenti::current(realm);
    if (!profile) return std::nullopt;
    std::vector<std::shared_ptr<RLM_Squadre>> clubs;
    if (realm) clubs = realm->objects<RLM_Squadre>().toVector();
    auto club = favouriteClub(clubs, *profile);
    return club ? club->s() : std::string();
}

services::AdRequest makeTargetedAdRequest() {
    services::AdRequest request;
    request.customTargeting["user_id"] = userTargetingKey();
    // Tests the optional, not the text: a profile without a matching club still sends an empty
    // "favourite_team".
    if (auto club = favouriteClubName()) request.customTargeting["favourite_team"] = *club;
    return request;
}

} // namespace drovo
