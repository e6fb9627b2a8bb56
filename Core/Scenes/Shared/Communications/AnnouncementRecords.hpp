#pragma once
// One message of the announcements inbox ("v1_messaggi/lista"): its kind, the
// references it carries and the display text, whose placeholders are filled
// from the stored league, coaches, teams and players while it is decoded.
// Every key is required, none may be null; a "Tipo" outside 1 to 11 fails the
// record (and so the whole list). Included by .cpp files only.
#include <cstdint>
#include <string>
#include <tuple>

#include "CoreExport.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

// Raw values are the case's position plus one. A new kind goes last and moves `announcementTypeLast` to
// itself: AnnouncementRecords.cpp fails the build until it does.
enum class AnnouncementType {
    brindavello = 1,
    league,
    team,
    tradeProposal,
    tradeAccepted,
    tradeDeleted,
    tradeRejected,
    quotationMarket,
    hiddenReleasesMarket,
    smartAuctionMarket,
    sealedBidMarket
};

inline constexpr AnnouncementType announcementTypeLast = AnnouncementType::sealedBidMarket;

inline constexpr std::int64_t toRaw(AnnouncementType type) { return static_cast<std::int64_t>(type); }
inline bool fromRaw(std::int64_t raw, AnnouncementType& out) {
    if (raw < 1 || raw > toRaw(announcementTypeLast)) return false;
    out = static_cast<AnnouncementType>(raw);
    return true;
}

// The asset of the kind's icon.
CORE_EXPORT std::string announcementIconName(AnnouncementType type);

// "Letto" and the other integer flags: on when other than 0.
struct AnnouncementFlagCoder {
    bool decode(const fnd::Value& v, bool& out, fnd::json::Decoder& d) const {
        std::int64_t raw = 0;
        if (!fnd::json::Coder<std::int64_t>::decode(v, raw, d)) return false;
        out = raw != 0;
        return true;
    }
    void encode(bool flag, fnd::json::Encoder& e) const { e.writeInteger(flag ? 1 : 0); }
};

struct AnnouncementMetaData {
    std::int64_t leagueId = 0;
    std::int64_t teamId = 0;
    std::int64_t userId = 0;
    std::string marketId;
    std::int64_t competitionId = 0;
    std::string tradeId;
    std::string roundId;
    std::string auctionId;
    std::string sealedBidId;
    std::string playersId;
    std::int64_t marketType = 0;
    std::string division;

    static constexpr auto fields() {
        using namespace fnd::json;
        using M = AnnouncementMetaData;
        return std::tuple{required("IdLega", &M::leagueId),
                          required("IdSquadra", &M::teamId),
                          required("IdUtente", &M::userId),
                          required("IdMercato", &M::marketId),
                          required("IdCompetizione", &M::competitionId),
                          required("IdScambio", &M::tradeId),
                          required("IdTornata", &M::roundId),
                          required("IdAsta", &M::auctionId),
                          required("IdBusta", &M::sealedBidId),
                          required("IdCalciatori", &M::playersId),
                          required("TipoMercato", &M::marketType),
                          required("Division", &M::division)};
    }
    bool operator==(const AnnouncementMetaData&) const = default;
};

struct CORE_EXPORT Announcement {
    std::int64_t leagueId = 0;
    std::int64_t userId = 0;
    std::string date;
    AnnouncementType type = AnnouncementType::brindavello;
    bool isRead = false;
    std::string key;
    std::string metaMessage;
    std::string metaString;
    AnnouncementMetaData metaData;
    std::string message;
    // The message with its placeholders filled; made while decoding.
    std::string parsedMessage;

    std::string iconName() const { return announcementIconName(type); }

    static constexpr auto fields() {
        using namespace fnd::json;
        using A = Announcement;
        return std::tuple{required("IdLega", &A::leagueId),
                          required("IdUtente", &A::userId),
                          required("Data", &A::date),
                          required("Tipo", &A::type),
                          required("Letto", &A::isRead).with(AnnouncementFlagCoder{}),
                          required("Key", &A::key),
                          required("_messaggio", &A::metaMessage),
                          required("_meta", &A::metaString),
                          required("Meta", &A::metaData),
                          required("Messaggio", &A::message),
                          transient("parsedMessage", &A::parsedMessage)};
    }
    // Fills "{IdLega}", "{IdUtente}", "{IdSquadra}" and "{IdCalciatori}" from
    // the store; a name not found gives "".
    void didDecode();
    bool operator==(const Announcement&) const = default;
};

// A player identifier as the messages write it: an optional sign and digits
// only, within 64 bits; 0 for anything else.
CORE_EXPORT std::int64_t announcementPlayerId(const std::string& text);

// Every occurrence of `placeholder` replaced; the text put in is never
// searched again.
CORE_EXPORT std::string announcementReplacingAll(const std::string& text, const std::string& placeholder,
                                                 const std::string& value);

} // namespace drovo
