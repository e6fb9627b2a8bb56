#include "Core/Scenes/Markets/Create/MarketsCreateItem.hpp"

#include "Core/Scenes/Markets/Create/MarketsCreateItemDTO.hpp"
#include "Core/Scenes/Markets/List/MarketsSharedRecords.hpp"
#include "Platform/Foundation/DateFormatter.hpp"

namespace drovo {

namespace {

std::optional<fnd::Date> marketsCreateItemDate(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    fnd::DateFormatter formatter("yyyyMMddHHmm", fnd::TimeZone::utc(), fnd::Locale("en_US_POSIX"));
    return formatter.date(*text);
}

} // namespace

void MarketsCreateItem::readShared(const std::optional<std::string>& id_, const std::optional<std::string>& lid,
                                   const std::optional<std::string>& divis, const std::optional<std::string>& msDat,
                                   const std::optional<std::string>& meDat,
                                   const std::optional<MarketsItemLabelDTO>& label_,
                                   const std::optional<MarketsPauseDTO>& pause_) {
    id = id_.value_or("");
    leagueId = lid.value_or("");
    division = divis.value_or("A");
    startDate = marketsCreateItemDate(msDat);
    endDate = marketsCreateItemDate(meDat);
    label = {label_ && label_->title ? *label_->title : "", label_ && label_->color ? *label_->color : ""};
    pause = pause_;
}

MarketsCreateStandardItem::MarketsCreateStandardItem(const DTO& dto) { read(dto); }
MarketsCreateSmartAuctionItem::MarketsCreateSmartAuctionItem(const DTO& dto) { read(dto); }
MarketsCreateSealedBidItem::MarketsCreateSealedBidItem(const DTO& dto) { read(dto); }
MarketsCreateTokenItem::MarketsCreateTokenItem(const DTO& dto) { read(dto); }
MarketsCreateHiddenReleasesItem::MarketsCreateHiddenReleasesItem(const DTO& dto) { read(dto); }

MarketsCreateLiveAuctionItem::MarketsCreateLiveAuctionItem(const DTO& dto) { read(dto); }

MarketsCreateQuotationItem::MarketsCreateQuotationItem(const DTO& dto) {
    read(dto);
    if (auto kind = marketsTypeFromRaw(dto.mType.value_or(0));
        kind == MarketsType::draft || kind == MarketsType::admin)
        kind_ = *kind;
    pauseDuringMatchDay = dto.brks && dto.brks->abrkDp;
}

MarketsCreateTradesItem::MarketsCreateTradesItem(const DTO& dto) {
    read(dto);
    pauseDuringGameTurn = dto.brks && dto.brks->abrkDp;
}

MarketsCreateItemType createItemType(MarketsType type) {
    switch (type) {
    case MarketsType::standard: return MarketsCreateItemType::standard;
    case MarketsType::trades: return MarketsCreateItemType::trades;
    case MarketsType::smartAuction: return MarketsCreateItemType::smartAuction;
    case MarketsType::liveAuction: return MarketsCreateItemType::liveAuction;
    case MarketsType::sealedBid: return MarketsCreateItemType::sealedBid;
    case MarketsType::token: return MarketsCreateItemType::token;
    case MarketsType::hiddenReleases: return MarketsCreateItemType::hiddenReleases;
    case MarketsType::playerQuotation:
    case MarketsType::draft:
    case MarketsType::admin: break;
    }
    return MarketsCreateItemType::quotation;
}

} // namespace drovo
