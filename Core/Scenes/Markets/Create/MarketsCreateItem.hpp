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

#include "Core/Scenes/Markets/Create/MarketsCreateRounds.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateWizardOptions.hpp"
#include "Core/Scenes/Markets/List/MarketsSharedRecords.hpp"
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

class CORE_EXPORT MarketsCreateStandardItem final
    : public MarketsCreateKindItem<MarketsStandardDTO, MarketsNewStandardRequest, MarketsModifyStandardRequest,
                                   MarketsType::standard> {
public:
    explicit MarketsCreateStandardItem(const DTO& dto);

    MarketsStandardReleasedPlayersRecoveryValue releasedPlayersRecoveryValue;
    MarketsStandardReleasedPlayersRecoveryValue unavailablePlayersRecoveryValue;
};

class CORE_EXPORT MarketsCreateQuotationItem final
    : public MarketsCreateKindItem<MarketsQuotationDTO, MarketsNewQuotationRequest, MarketsModifyQuotationRequest,
                                   MarketsType::playerQuotation> {
public:
    explicit MarketsCreateQuotationItem(const DTO& dto);
    MarketsType marketsType() const override;

    MarketsCreateQuotationPurchasesType purchasesType;
    MarketsCreateQuotationPlayersAvailabilityType playersAvailability;
    MarketsQuotationReleasedPlayersRecoveryValue releasedPlayersRecoveryValue;
    MarketsQuotationReleasedPlayersRecoveryValue unavailablePlayersRecoveryValue;
    bool allowRepurchaseAfterRelease = false;
    bool pauseDuringMatchDay = false;
    bool isInitialMarket = false;
};

class CORE_EXPORT MarketsCreateTradesItem final : public MarketsCreateKindItem<MarketsTradesDTO, MarketsCreateTradesNewRequest,
                                                                               MarketsModifyTradesRequest, MarketsType::trades> {
public:
    explicit MarketsCreateTradesItem(const DTO& dto);

    MarketsCreateMaxTradesNumberType maxTradesNumber;
    std::int64_t maxTradesValue = 0;
    MarketsTradesPromiseFreeAgency promiseOfReleaseBasic = MarketsTradesPromiseFreeAgency::none;
    MarketsCreateTradesReleaseRecovery::Case releasedPlayersRecoveryValue = MarketsCreateTradesReleaseRecovery::Case::zero;
    bool pauseDuringGameTurn = false;
};

class CORE_EXPORT MarketsCreateSmartAuctionItem final
    : public MarketsCreateKindItem<MarketsSmartAuctionDTO, MarketsNewSmartAuctionRequest, MarketsModifySmartAuctionRequest,
                                   MarketsType::smartAuction> {
public:
    explicit MarketsCreateSmartAuctionItem(const DTO& dto);

    bool allowRepurchaseAfterRelease = false;
    std::int64_t timeout = 20;
    std::int64_t roundSize = 30;
    std::int64_t auctionsPerRound = 30;
    std::int64_t timeshift = 60;
    bool autobid = false;
    bool showHighestBidder = false;
    MarketsPromiseFreeAgency promiseFreeAgency = MarketsPromiseFreeAgency::none;
    MarketsReleasedPlayersRecoveryValue releasedPlayersRecoveryValue;
    MarketsReleasedPlayersRecoveryValue unavailablePlayersRecoveryValue;
    MarketsStartingBid startingBid;
    std::vector<MarketsCreateSmartAuctionRound> rounds;
};

class CORE_EXPORT MarketsCreateLiveAuctionItem final
    : public MarketsCreateKindItem<MarketsLiveAuctionDTO, MarketsNewLiveAuctionRequest, MarketsModifyLiveAuctionRequest,
                                   MarketsType::liveAuction> {
public:
    explicit MarketsCreateLiveAuctionItem(const DTO& dto);

    MarketsCreateParticipantsType participants;
    MarketsCreateAuctionManagerType auctionManager;
    MarketsCreateAuctionModeType auctionMode = MarketsCreateAuctionModeType::quotation;
};

class CORE_EXPORT MarketsCreateSealedBidItem final
    : public MarketsCreateKindItem<MarketsSealedBidDTO, MarketsCreateSealedBidNewRequest, MarketsCreateSealedBidModifyRequest,
                                   MarketsType::sealedBid> {
public:
    explicit MarketsCreateSealedBidItem(const DTO& dto);

    std::vector<MarketsCreateSealedBidRound> rounds;
    MarketsStartingBid startingBid;
    MarketsReleasedPlayersRecoveryValue playerReleaseValue;
    MarketsReleasedPlayersRecoveryValue unavailablePlayerReleaseValue;
    // "paftw" as received.
    bool isPurchasePlayerDisabled = false;
    MarketsPromiseFreeAgency promiseFreeAgency = MarketsPromiseFreeAgency::none;
    bool showSealedBid = false;
};

class CORE_EXPORT MarketsCreateTokenItem final
    : public MarketsCreateKindItem<MarketsTokenDTO, MarketsNewTokenRequest, MarketsModifyTokenRequest, MarketsType::token> {
public:
    explicit MarketsCreateTokenItem(const DTO& dto);

    std::int64_t numberOfPossiblePurchases = 0;
    bool arePurchasesRepeatable = false;
    std::int64_t tokenPrice = 0;
    MarketsCreateTokenExcludedType excludedType;
};

class CORE_EXPORT MarketsCreateHiddenReleasesItem final
    : public MarketsCreateKindItem<MarketsHiddenReleasesDTO, MarketsCreateHiddenReleasesNewRequest,
                                   MarketsModifyHiddenReleasesRequest, MarketsType::hiddenReleases> {
public:
    explicit MarketsCreateHiddenReleasesItem(const DTO& dto);

    MarketsReleasedPlayersRecoveryValue releasedPlayersRecoveryValue;
    MarketsReleasedPlayersRecoveryValue unavailablePlayersRecoveryValue;
    MarketsCreateHiddenReleasesLimitType numberOfReleases = MarketsCreateHiddenReleasesLimitType::free();
};

// The quotation purchases rule of a record: "pType" 1 is fixed with "value"
// and one team per "cprtm" entry whose "tid" is a whole number; else free.
CORE_EXPORT MarketsCreateQuotationPurchasesType marketsCreateQuotationPurchasesType(
    const std::optional<std::int64_t>& pType, const std::optional<std::int64_t>& value,
    const std::vector<std::pair<std::optional<std::string>, std::optional<std::int64_t>>>& customTeams);
// A market date "yyyyMMddHHmm" in UTC; now when missing or unreadable.
CORE_EXPORT fnd::Date marketsCreateItemDate(const std::optional<std::string>& text);

// The wizard item type of a kind, as a value.
enum class MarketsCreateItemType { standard, quotation, trades, smartAuction, liveAuction, sealedBid, token, hiddenReleases };

// Quotation for playerQuotation, draft and admin.
CORE_EXPORT MarketsCreateItemType createItemType(MarketsType type);

// Calls `f(std::type_identity<Item>{})` with the item class of the type.
template <class F>
decltype(auto) visitCreateItemType(MarketsCreateItemType type, F&& f) {
    switch (type) {
    case MarketsCreateItemType::standard: return f(std::type_identity<MarketsCreateStandardItem>{});
    case MarketsCreateItemType::quotation: return f(std::type_identity<MarketsCreateQuotationItem>{});
    case MarketsCreateItemType::trades: return f(std::type_identity<MarketsCreateTradesItem>{});
    case MarketsCreateItemType::smartAuction: return f(std::type_identity<MarketsCreateSmartAuctionItem>{});
    case MarketsCreateItemType::liveAuction: return f(std::type_identity<MarketsCreateLiveAuctionItem>{});
    case MarketsCreateItemType::sealedBid: return f(std::type_identity<MarketsCreateSealedBidItem>{});
    case MarketsCreateItemType::token: return f(std::type_identity<MarketsCreateTokenItem>{});
    case MarketsCreateItemType::hiddenReleases: break;
    }
    return f(std::type_identity<MarketsCreateHiddenReleasesItem>{});
}

} // namespace drovo
