/*
 * Turns a decoded announcement into what the inbox shows: an icon name for its kind, and its
 * message with the placeholders replaced by stored names. The decoding hook runs one replacement
 * pass per placeholder, each working on the text the previous pass returned, and stores the result
 * beside the untouched message. The player reference arrives as text, so it is parsed into a
 * number before it can serve as a key. The kind list at the top exists only at compile time, to
 * keep the numbering dense.
 */
#include "Core/Scenes/Shared/Communications/AnnouncementRecords.hpp"

#include <charconv>
#include <optional>

#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Drovo.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre_All.hpp"
#include "Core/Persistence/Schemas/Players/RLM_Calciatori.hpp"

namespace drovo {

namespace {

// Every kind is named here, with no default: a kind added to the enumeration fails the build until it is
// listed, and the check below fails until `announcementTypeLast` has moved to it.
#pragma GCC diagnostic push
#pragma GCC diagnostic error "-Wswitch"
constexpr bool isAnnouncementType(AnnouncementType type) {
    switch (type) {
    case AnnouncementType::brindavello:
    case AnnouncementType::league:
    case AnnouncementType::team:
    case AnnouncementType::tradeProposal:
    case AnnouncementType::tradeAccepted:
    case AnnouncementType::tradeDeleted:
    case AnnouncementType::tradeRejected:
    case AnnouncementType::quotationMarket:
    case AnnouncementType::hiddenReleasesMarket:
    case AnnouncementType::smartAuctionMarket:
    case AnnouncementType::sealedBidMarket: return true;
    }
    // Reached by a number that names no kind, such as the 12 that the check below casts.
    return false;
}
#pragma GCC diagnostic pop

// Walks 1 to 11, each of which must be a listed kind, then probes 12, which must not be one. A gap
// or a kind just past the marked last one therefore gives false.
constexpr bool announcementKindsCountedByLast() {
    for (std::int64_t raw = 1; raw <= toRaw(announcementTypeLast); ++raw)
        if (!isAnnouncementType(static_cast<AnnouncementType>(raw))) return false;
    return !isAnnouncementType(static_cast<AnnouncementType>(toRaw(announcementTypeLast) + 1));
}
// `fromRaw` only compares a number with 1 and the last kind before casting it, so its results are
// real kinds only while this holds.
static_assert(announcementKindsCountedByLast(),
              "the kinds are numbered from 1 without a gap, and `announcementTypeLast` is the highest");

} // namespace

#pragma GCC diagnostic push
#pragma GCC diagnostic error "-Wswitch"
std::string announcementIconName(AnnouncementType type) {
    switch (type) {
    case AnnouncementType::brindavello: return "icon_brindavello";
    case AnnouncementType::league: return "icon_league";
    case AnnouncementType::team: return "icon_team";
    case AnnouncementType::tradeProposal: return "icon_exchange_market";
    case AnnouncementType::tradeAccepted: return "icon_succesful_exchange";
    case AnnouncementType::tradeDeleted: return "icon_deleted_exchange";
    case AnnouncementType::tradeRejected: return "icon_refused_exchange";
    case AnnouncementType::quotationMarket: return "icon_ordinary_market";
    case AnnouncementType::hiddenReleasesMarket: return "icon_released_player";
    case AnnouncementType::smartAuctionMarket: return "icon_auction_market";
    case AnnouncementType::sealedBidMarket: return "icon_envelope_market";
    }
    // Not reached by a kind that came through `fromRaw`, since each number it accepts has a case
    // above.
    return "";
}
#pragma GCC diagnostic pop

// The sign is taken off by hand because `std::from_chars` accepts a leading minus but no plus.
// "+42" gives 42 and "-7" gives -7, while "", "-" and "12,34" give 0.
std::int64_t announcementPlayerId(const std::string& text) {
    std::string_view digits = text;
    bool negative = false;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    if (digits.empty()) return 0;
    // Also stops a second sign: "+-5" would otherwise reach the parser as "-5" and be accepted.
    for (char c : digits)
        if (c < '0' || c > '9') return 0;
    // Read with the sign so that the lowest 64-bit value still fits.
    const std::string signedText = (negative ? "-" : "") + std::string(digits);
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(signedText.data(), signedText.data() + signedText.size(), value);
    // Too many digits end here: "9223372036854775808" is out of range and gives 0, yet the same
    // digits after a minus are read in full.
    if (error != std::errc() || end != signedText.data() + signedText.size()) return 0;
    return value;
}

std::string announcementReplacingAll(const std::string& text, const std::string& placeholder, const std::string& value) {
    // An empty placeholder is found at every position without moving `from` forward, so the loop
    // below would never end.
    if (placeholder.empty()) return text;
    std::string out;
    std::size_t from = 0;
    // With "a{X}b{X}" and the value "Z", the first hit at 1 writes "aZ" and moves `from` to 4, the
    // second at 5 writes "bZ" and moves it to 8: "aZbZ".
    for (auto at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, from)) {
        out.append(text, from, at - from);
        out += value;
        from = at + placeholder.size();
    }
    // Copies what follows the last hit, or the whole text when there was none; `from` may equal
    // the length, which appends nothing.
    out.append(text, from, std::string::npos);
    return out;
}

void Announcement::didDecode() {
    std::string text = message;
    // One handle for the league, coach and team; each look-up opens its own
    // when none could be opened here.
    std::optional<odb::Database> handle = RealmManager::shared().realm();
    auto league = RLM_Drovo::find(metaData.leagueId, handle);
    text = announcementReplacingAll(text, "{IdLega}", league ? league->nome() : "");
    auto coach = RLM_Fantasquadre_All::find(metaData.userId, handle);
    text = announcementReplacingAll(text, "{IdUtente}", coach ? coach->nome() : "");
    auto team = RLM_Fantasquadre::find(metaData.teamId, handle);
    text = announcementReplacingAll(text, "{IdSquadra}", team ? team->nome() : "");
    std::string playerName;
    // Without a database or a matching record the name stays empty, and the placeholder disappears
    // from the text. A reference that is no number is looked up as 0.
    if (auto players = RealmManager::shared().realm())
        if (auto player = players->object<RLM_Calciatori>(odb::PropertyValue(announcementPlayerId(metaData.playersId))))
            playerName = player->n();
    parsedMessage = announcementReplacingAll(text, "{IdCalciatori}", playerName);
}

} // namespace drovo
