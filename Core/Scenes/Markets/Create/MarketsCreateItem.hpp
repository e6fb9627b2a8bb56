#pragma once
// A market as the creation wizard holds it: one type per kind, each built
// from its kind's record (`DTO`). The list's administrator actions answer
// items; the modification flow takes them unchanged.
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "Core/Scenes/Markets/List/MarketsListItem.hpp"
#include "Core/Scenes/Markets/List/MarketsPauseDTO.hpp"
#include "Core/Scenes/Markets/List/MarketsType.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Date.hpp"

namespace drovo {

template <MarketsType Kind>
struct MarketsKindRecord;
using MarketsStandardDTO = MarketsKindRecord<MarketsType::standard>;
using MarketsQuotationDTO = MarketsKindRecord<MarketsType::playerQuotation>;
using MarketsTradesDTO = MarketsKindRecord<MarketsType::trades>;
using MarketsSmartAuctionDTO = MarketsKindRecord<MarketsType::smartAuction>;
using MarketsSealedBidDTO = MarketsKindRecord<MarketsType::sealedBid>;
using MarketsTokenDTO = MarketsKindRecord<MarketsType::token>;
using MarketsHiddenReleasesDTO = MarketsKindRecord<MarketsType::hiddenReleases>;
struct MarketsLiveAuctionDTO;
struct MarketsItemLabelDTO;

class CORE_EXPORT MarketsCreateItem {
public:
    virtual ~MarketsCreateItem() = default;
    virtual MarketsType marketsType() const = 0;

    std::string id;
    std::string leagueId;
    std::string division = "A";
    MarketsItemLabel label{"", ""};
    // "yyyyMMddHHmm" in UTC; none when absent or unreadable.
    std::optional<fnd::Date> startDate;
    std::optional<fnd::Date> endDate;
    std::optional<MarketsPauseDTO> pause;

protected:
    MarketsCreateItem() = default;
    void readShared(const std::optional<std::string>& id, const std::optional<std::string>& lid,
                    const std::optional<std::string>& divis, const std::optional<std::string>& msDat,
                    const std::optional<std::string>& meDat, const std::optional<MarketsItemLabelDTO>& label,
                    const std::optional<MarketsPauseDTO>& pause);
    template <class Record>
    void read(const Record& r) {
        readShared(r.id, r.lid, r.divis, r.msDat, r.meDat, r.mLabl, r.brks);
    }
};

#define DROVO_MARKETS_CREATE_ITEM(Name, Record, Kind)                                                              \
    class CORE_EXPORT Name : public MarketsCreateItem {                                                           \
    public:                                                                                                       \
        using DTO = Record;                                                                                       \
        explicit Name(const DTO& dto);                                                                            \
        MarketsType marketsType() const override { return kind_; }                                                \
        MarketsType kind_ = Kind;                                                                                 \
        DROVO_MARKETS_CREATE_ITEM_EXTRA                                                                           \
    }

#define DROVO_MARKETS_CREATE_ITEM_EXTRA
DROVO_MARKETS_CREATE_ITEM(MarketsCreateStandardItem, MarketsStandardDTO, MarketsType::standard);
DROVO_MARKETS_CREATE_ITEM(MarketsCreateSmartAuctionItem, MarketsSmartAuctionDTO, MarketsType::smartAuction);
DROVO_MARKETS_CREATE_ITEM(MarketsCreateLiveAuctionItem, MarketsLiveAuctionDTO, MarketsType::liveAuction);
DROVO_MARKETS_CREATE_ITEM(MarketsCreateSealedBidItem, MarketsSealedBidDTO, MarketsType::sealedBid);
DROVO_MARKETS_CREATE_ITEM(MarketsCreateTokenItem, MarketsTokenDTO, MarketsType::token);
DROVO_MARKETS_CREATE_ITEM(MarketsCreateHiddenReleasesItem, MarketsHiddenReleasesDTO, MarketsType::hiddenReleases);
#undef DROVO_MARKETS_CREATE_ITEM_EXTRA
// The quotation item serves the quotation, draft and admin kinds: its kind
// is the record's "mType" when that is one of the three.
#define DROVO_MARKETS_CREATE_ITEM_EXTRA bool pauseDuringMatchDay = false;
DROVO_MARKETS_CREATE_ITEM(MarketsCreateQuotationItem, MarketsQuotationDTO, MarketsType::playerQuotation);
#undef DROVO_MARKETS_CREATE_ITEM_EXTRA
#define DROVO_MARKETS_CREATE_ITEM_EXTRA bool pauseDuringGameTurn = false;
DROVO_MARKETS_CREATE_ITEM(MarketsCreateTradesItem, MarketsTradesDTO, MarketsType::trades);
#undef DROVO_MARKETS_CREATE_ITEM_EXTRA
#undef DROVO_MARKETS_CREATE_ITEM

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
