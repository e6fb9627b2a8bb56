#pragma once
// A market as the creation wizard holds it: one type per kind, built from its
// kind's record (`DTO`) and naming the bodies that create (`NewRequest`) and
// modify (`ModifyRequest`) a market of the kind. Building never fails: what
// the record lacks or cannot be read takes the kind's default (texts "-",
// dates now). The list's administrator actions answer items; the modify flow
// takes them unchanged.
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "Core/Scenes/Markets/Create/Options/MarketsCreateWizardOptions.hpp"
#include "Core/Scenes/Markets/List/Records/MarketsSharedRecords.hpp"
#include "Core/Scenes/Shared/Markets/MarketsType.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Date.hpp"

namespace drovo {

struct MarketsStandardDTO;
struct MarketsQuotationDTO;
struct MarketsTradesDTO;
template <bool Lenient>
struct MarketsPlaySmartAuctionMarketOf;
using MarketsSmartAuctionDTO = MarketsPlaySmartAuctionMarketOf<true>;
template <bool Lenient>
struct MarketsPlaySealedBidMarketOf;
using MarketsSealedBidDTO = MarketsPlaySealedBidMarketOf<true>;
struct MarketsTokenDTO;
struct MarketsHiddenReleasesDTO;

struct MarketsNewStandardRequest;
struct MarketsModifyStandardRequest;
struct MarketsNewQuotationRequest;
struct MarketsModifyQuotationRequest;
struct MarketsCreateTradesNewRequest;
struct MarketsModifyTradesRequest;
struct MarketsNewSmartAuctionRequest;
struct MarketsModifySmartAuctionRequest;
struct MarketsNewLiveAuctionRequest;
struct MarketsModifyLiveAuctionRequest;
struct MarketsCreateSealedBidNewRequest;
struct MarketsCreateSealedBidModifyRequest;
struct MarketsNewTokenRequest;
struct MarketsModifyTokenRequest;
struct MarketsCreateHiddenReleasesNewRequest;
struct MarketsModifyHiddenReleasesRequest;

// The ten fields every market item has; `timestamp` and `version` are sent
// back unchanged when the market is modified.
class CORE_EXPORT MarketsItem {
public:
    virtual ~MarketsItem() = default;

    std::string id;
    std::string leagueId;
    std::string name;
    std::string color;
    fnd::Date startDate;
    fnd::Date endDate;
    std::string division;
    MarketsType type = MarketsType::standard;
    std::string timestamp;
    std::string version;
};

class CORE_EXPORT MarketsCreateItem : public MarketsItem {
public:
    // The kind whose wizard the item opens (the quotation item keeps a draft's
    // or an administrator's market its own kind).
    virtual MarketsType marketsType() const = 0;

protected:
    MarketsCreateItem() = default;
};

// What every kind's item names: its record, its two bodies and its kind.
template <class Record, class New, class Modify, MarketsType kind>
class MarketsCreateKindItem : public MarketsCreateItem {
public:
    using DTO = Record;
    using NewRequest = New;
    using ModifyRequest = Modify;
    static constexpr MarketsType marketType = kind;
    MarketsType marketsType() const override { return marketType; }
};

// purchasePercentage, quotationPercentage or fixedValue, with a number.
struct CORE_EXPORT MarketsStandardReleasedPlayersRecoveryValue {
    enum class Kind { purchasePercentage, quotationPercentage, fixedValue };
    Kind kind = Kind::quotationPercentage;
    std::int64_t value = 100;

    // No record: quotationPercentage 100; "fType" 1 purchase, 3 fixed (0 when
    // no value), anything else quotation (100 when no value).
    static MarketsStandardReleasedPlayersRecoveryValue make(const std::optional<MarketsItemRecoveryDTO>& record);
    bool operator==(const MarketsStandardReleasedPlayersRecoveryValue&) const = default;
};
using MarketsQuotationReleasedPlayersRecoveryValue = MarketsStandardReleasedPlayersRecoveryValue;

enum class MarketsTradesPromiseFreeAgency { none = 1, basic = 2 };

// The quotation purchases rule of a record: "pType" 1 is fixed with "value"
// and one team per "cprtm" entry whose "tid" is a whole number; else free.
CORE_EXPORT MarketsCreateQuotationPurchasesType marketsCreateQuotationPurchasesType(
    const std::optional<std::int64_t>& pType, const std::optional<std::int64_t>& value,
    const std::vector<std::pair<std::optional<std::string>, std::optional<std::int64_t>>>& customTeams);
// A market date "yyyyMMddHHmm" in UTC; now when missing or unreadable.
CORE_EXPORT fnd::Date marketsCreateItemDate(const std::optional<std::string>& text);

} // namespace drovo
