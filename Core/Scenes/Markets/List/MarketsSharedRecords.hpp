#pragma once
// Records every market kind and the creation flow share: the recovery rule of
// released players, the starting bid of auctions, the promise-of-release
// setting, the live-auction market record and the plain team and
// championship values of the market screens.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Core/Network/NetworkResponseProtocol.hpp"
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
    static constexpr auto fields() {
        using namespace fnd::json;
        using P = MarketsPauseDTO;
        return std::tuple{required("brk", &P::brk), required("abrkDp", &P::abrkDp), required("brkDp", &P::brkDp),
                          required("lbrk", &P::lbrk)};
    }
};

// One market of a markets list page (`MarketsListItemDTO` and its parts), as
// the markets back-end sends it. Every field may be missing; a present value
// of another JSON type fails the page.
struct MarketsListItemPauseDTO {
    bool abrkDp = false;
    bool brkDp = false;
    bool brk = false;
    bool lbrk = false;
    static constexpr auto fields() {
        using namespace fnd::json;
        using P = MarketsListItemPauseDTO;
        return std::tuple{required("abrkDp", &P::abrkDp), required("brkDp", &P::brkDp), required("brk", &P::brk),
                          required("lbrk", &P::lbrk)};
    }
};

struct MarketsItemLabelDTO {
    std::optional<std::string> title;
    std::optional<std::string> color;
    static constexpr auto fields() {
        using namespace fnd::json;
        return std::tuple{optional("title", &MarketsItemLabelDTO::title), optional("color", &MarketsItemLabelDTO::color)};
    }
};

struct MarketsListItemDTO : MarketsNetworkResponse {
    std::optional<std::string> msDat;
    std::optional<std::string> meDat;
    std::optional<std::string> id;
    std::optional<std::string> lid;
    std::optional<std::string> divis;
    std::optional<MarketsListItemPauseDTO> brks;
    std::optional<std::int64_t> mType;
    std::optional<MarketsItemLabelDTO> mLabl;
    static constexpr auto fields() {
        using namespace fnd::json;
        using D = MarketsListItemDTO;
        return std::tuple{optional("msDat", &D::msDat), optional("meDat", &D::meDat), optional("id", &D::id),
                          optional("lid", &D::lid),     optional("divis", &D::divis), optional("brks", &D::brks),
                          optional("mType", &D::mType), optional("mLabl", &D::mLabl)};
    }
};

// "frees" / "frews": what a released player gives back.
struct MarketsItemRecoveryDTO {
    // 1 purchase price, 2 quotation, 3 XEV value (percentages), 4 one, else zero.
    std::int64_t fType = 0;
    std::optional<std::int64_t> value;
    bool operator==(const MarketsItemRecoveryDTO&) const = default;
    static constexpr auto fields() {
        using namespace fnd::json;
        return std::tuple{required("fType", &MarketsItemRecoveryDTO::fType),
                          optional("value", &MarketsItemRecoveryDTO::value)};
    }
};

// "iauvs": where an auction's bidding starts.
struct MarketsItemStartingBidDTO {
    // 2 quotation, 3 XEV value (percentages), else free.
    std::int64_t iaTyp = 0;
    std::optional<std::int64_t> value;
    bool operator==(const MarketsItemStartingBidDTO&) const = default;
    static constexpr auto fields() {
        using namespace fnd::json;
        return std::tuple{required("iaTyp", &MarketsItemStartingBidDTO::iaTyp),
                          optional("value", &MarketsItemStartingBidDTO::value)};
    }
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
struct MarketsLiveAuctionDTO : MarketsNetworkResponse {
    std::optional<std::vector<std::string>> tmsis;
    std::optional<std::string> aid;
    std::optional<std::int64_t> tmky;
    std::optional<std::string> msDat;
    std::optional<std::string> meDat;
    std::optional<MarketsPauseDTO> brks;
    std::optional<std::string> divis;
    std::optional<MarketsItemLabelDTO> mLabl;
    std::optional<std::string> id;
    std::optional<std::string> lid;
    std::optional<std::int64_t> mType;
    std::optional<std::string> tmstp;
    std::optional<std::string> vers;
    static constexpr auto fields() {
        using namespace fnd::json;
        using D = MarketsLiveAuctionDTO;
        return std::tuple{optional("tmsis", &D::tmsis), optional("aid", &D::aid),     optional("tmky", &D::tmky),
                          optional("msDat", &D::msDat), optional("meDat", &D::meDat), optional("brks", &D::brks),
                          optional("divis", &D::divis), optional("mLabl", &D::mLabl), optional("id", &D::id),
                          optional("lid", &D::lid),     optional("mType", &D::mType), optional("tmstp", &D::tmstp),
                          optional("vers", &D::vers)};
    }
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

template <>
struct std::hash<drovo::MarketsTeam> {
    std::size_t operator()(const drovo::MarketsTeam& team) const noexcept {
        std::size_t h = std::hash<std::int64_t>{}(team.id);
        auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
        mix(std::hash<std::string>{}(team.name));
        mix(std::hash<std::string>{}(team.managerName));
        mix(std::hash<std::string>{}(team.logoURL));
        mix(std::hash<bool>{}(team.isRosterComplete));
        return h;
    }
};
