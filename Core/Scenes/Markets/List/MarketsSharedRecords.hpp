#pragma once
// Records every market kind and the creation flow share: the market record
// and its pause flags and label, the recovery rule of released players, the
// starting bid of auctions, the bid kinds' rounds, the promise-of-release
// setting, the live-auction market record and the plain team and
// championship values of the market screens.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Core/Network/NetworkResponseProtocol.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateWizardOptions.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindWireFields.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

// Which markets a list shows: the tabs of the markets list, 0 to 2 on the wire.
enum class MarketsListType { current = 0, scheduled = 1, expired = 2 };

inline std::int64_t toRaw(MarketsListType type) { return static_cast<std::int64_t>(type); }
inline std::optional<MarketsListType> marketsListTypeFromRaw(std::int64_t raw) {
    if (raw < 0 || raw > 2) return std::nullopt;
    return static_cast<MarketsListType>(raw);
}

// The pause flags a market record of any kind carries under "brks": all four
// keys required, written in this order.
struct MarketsPauseDTO {
    // Paused by the administrator.
    bool brk = false;
    // The market's option to pause while matchdays are played.
    bool abrkDp = false;
    // Paused because a matchday is being played.
    bool brkDp = false;
    // Paused because of a live auction.
    bool lbrk = false;
    bool operator==(const MarketsPauseDTO&) const = default;
    DROVO_MARKETS_FIELDS(MarketsPauseDTO, required("brk", &Self::brk), required("abrkDp", &Self::abrkDp),
                         required("brkDp", &Self::brkDp), required("lbrk", &Self::lbrk))
};

struct MarketsItemLabelDTO {
    std::optional<std::string> title;
    std::optional<std::string> color;
    DROVO_MARKETS_FIELDS(MarketsItemLabelDTO, optional("title", &Self::title), optional("color", &Self::color))
};

// The keys of a market record of any kind, as the markets back-end sends it;
// every key may be missing, and a present value of another JSON type fails
// the whole reply. A kind's record derives from it and appends its own keys.
struct MarketsCreateRecordDTO : MarketsNetworkResponse {
    std::optional<std::string> id;
    std::optional<std::string> lid;
    std::optional<std::string> divis;
    std::optional<std::int64_t> mType;
    std::optional<std::string> msDat;
    std::optional<std::string> meDat;
    std::optional<MarketsItemLabelDTO> mLabl;
    std::optional<MarketsPauseDTO> brks;
    std::optional<std::string> tmstp;
    std::optional<std::string> vers;
    DROVO_MARKETS_FIELDS(MarketsCreateRecordDTO, optional("id", &Self::id), optional("lid", &Self::lid),
                         optional("divis", &Self::divis), optional("mType", &Self::mType), optional("msDat", &Self::msDat),
                         optional("meDat", &Self::meDat), optional("mLabl", &Self::mLabl), optional("brks", &Self::brks),
                         optional("tmstp", &Self::tmstp), optional("vers", &Self::vers))
};

// One market of a markets list page, and its pause flags.
using MarketsListItemDTO = MarketsCreateRecordDTO;
using MarketsListItemPauseDTO = MarketsPauseDTO;

// An option's code, always written under `Key`, with the number entered with
// it ("value"), written only when there is one.
template <MarketsCreateKeyText Key>
struct MarketsCreateCodedOption {
    std::int64_t code = 0;
    std::optional<std::int64_t> value;
    bool operator==(const MarketsCreateCodedOption&) const = default;
    DROVO_MARKETS_FIELDS(MarketsCreateCodedOption, required(Key.view(), &Self::code), optional("value", &Self::value))
};

// "frees" / "frews": what a released player gives back: 1 purchase price, 2
// quotation, 3 XEV value (percentages), 4 one, else zero.
using MarketsItemRecoveryDTO = MarketsCreateCodedOption<"fType">;

// "iauvs": where an auction's bidding starts: 2 quotation, 3 XEV value (percentages), else free.
using MarketsItemStartingBidDTO = MarketsCreateCodedOption<"iaTyp">;

// A market record with what released ("frees") and unavailable ("frews") players give back.
struct MarketsCreateRecoveryRecordDTO : MarketsCreateRecordDTO {
    std::optional<MarketsItemRecoveryDTO> frees;
    std::optional<MarketsItemRecoveryDTO> frews;
    DROVO_MARKETS_FIELDS_AFTER(MarketsCreateRecoveryRecordDTO, MarketsCreateRecordDTO, optional("frees", &Self::frees),
                               optional("frews", &Self::frews))
};

// A member read strictly (required, a plain value) or leniently (optional),
// as the creation flow reads the markets it modifies.
template <bool Lenient, class T>
using MarketsRecordField = std::conditional_t<Lenient, std::optional<T>, T>;
template <bool Lenient, class D, class Member>
constexpr auto marketsRecordField(std::string_view key, Member D::*member) {
    if constexpr (Lenient) return fnd::json::optional(key, member);
    else return fnd::json::required(key, member);
}

// A smart auction's round: its roles and its end, both required (or both optional).
template <bool Lenient>
struct MarketsSmartAuctionRoundOf {
    MarketsRecordField<Lenient, std::vector<std::int64_t>> roles;
    MarketsRecordField<Lenient, std::string> eDate;
    DROVO_MARKETS_FIELDS(MarketsSmartAuctionRoundOf, marketsRecordField<Lenient>("roles", &Self::roles),
                         marketsRecordField<Lenient>("eDate", &Self::eDate))
};
using MarketsSmartAuctionRoundRecord = MarketsSmartAuctionRoundOf<false>;

// A sealed-bid round: all five keys required (or all optional).
template <bool Lenient>
struct MarketsSealedBidRoundOf {
    MarketsRecordField<Lenient, std::string> sDate;
    MarketsRecordField<Lenient, std::string> id;
    MarketsRecordField<Lenient, std::string> lid;
    MarketsRecordField<Lenient, std::vector<std::int64_t>> roles;
    MarketsRecordField<Lenient, std::string> eDate;
    DROVO_MARKETS_FIELDS(MarketsSealedBidRoundOf, marketsRecordField<Lenient>("sDate", &Self::sDate),
                         marketsRecordField<Lenient>("id", &Self::id), marketsRecordField<Lenient>("lid", &Self::lid),
                         marketsRecordField<Lenient>("roles", &Self::roles), marketsRecordField<Lenient>("eDate", &Self::eDate))
};

struct CORE_EXPORT MarketsReleasedPlayersRecoveryValue {
    enum class Kind { purchasePercentage, quotationPercentage, xevPercentage, zero, one };
    Kind kind = Kind::zero;
    // The percentage of the three percentage kinds; 0 otherwise.
    std::int64_t percentage = 0;

    // No record: zero; a missing percentage is 50.
    static MarketsReleasedPlayersRecoveryValue make(const std::optional<MarketsItemRecoveryDTO>& record);
    bool operator==(const MarketsReleasedPlayersRecoveryValue&) const = default;
};

struct CORE_EXPORT MarketsStartingBid {
    enum class Kind { quotationPercentage, xevPercentage, free };
    Kind kind = Kind::free;
    std::int64_t percentage = 0;

    // No record: free; a missing percentage is 50.
    static MarketsStartingBid make(const std::optional<MarketsItemStartingBidDTO>& record);
    bool operator==(const MarketsStartingBid&) const = default;
};

enum class MarketsPromiseFreeAgency { none = 1, basic = 2, plus = 3 };
inline std::int64_t toRaw(MarketsPromiseFreeAgency value) { return static_cast<std::int64_t>(value); }

// A live-auction market as the markets back-end sends it; every key optional.
struct MarketsLiveAuctionDTO : MarketsCreateRecordDTO {
    std::optional<std::vector<std::string>> tmsis;
    std::optional<std::string> aid;
    std::optional<std::int64_t> tmky;
    DROVO_MARKETS_FIELDS_THEN(MarketsLiveAuctionDTO, MarketsCreateRecordDTO, optional("tmsis", &Self::tmsis),
                              optional("aid", &Self::aid), optional("tmky", &Self::tmky))
};

// A fantasy team as the market screens show it.
struct MarketsTeam {
    std::int64_t id = 0;
    std::string name;
    std::string managerName;
    std::string logoURL;
    bool isRosterComplete = false;
    bool operator==(const MarketsTeam&) const = default;
    auto operator<=>(const MarketsTeam&) const = default;
};

struct MarketsChampionship {
    std::int64_t id = 0;
    std::string name;
    std::string logoURL;
};

struct MarketsChampionshipTeam {
    std::int64_t id = 0;
    std::string name;
    std::string logoURL;
};

} // namespace drovo
