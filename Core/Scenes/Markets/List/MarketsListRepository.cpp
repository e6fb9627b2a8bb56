/*
 * Loads a division's markets page by page and publishes them to the list screens. load sends the
 * service's request, handle takes the answer on the main queue and the base class's relays publish
 * items, error and loading flag. Type, division and cursor are mirrored in the service, so they
 * must be set there before a load starts. The rest builds the request path and turns wire records
 * into list items.
 */
#include "Core/Scenes/Markets/List/MarketsListRepository.hpp"

#include "Core/Helper/CursorPages.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateItem.hpp"
#include "Core/Scenes/Markets/List/Records/MarketsServiceEndpoints.hpp"

namespace drovo {

// Completed only here: the header holds it through a shared_ptr, which allows an incomplete type,
// so including the header does not pull in CursorPages.
struct DefaultNetworkMarketsListRepository::Pages : CursorPages<MarketsListItem> {};

// The service must not be null. The base class is initialised before the members, so service->type
// is read before service is moved from.
DefaultNetworkMarketsListRepository::DefaultNetworkMarketsListRepository(std::shared_ptr<MarketsListService> service)
    : DefaultMarketsListRepository(service->type), service_(std::move(service)), pages_(std::make_shared<Pages>()) {
    service_->division = currentDivision_;
    // The request carries the cursor: the service hears of every new one.
    std::weak_ptr<MarketsListService> weakService = service_;
    pages_->onCursor = [weakService](const std::optional<std::string>& cursor) {
        if (auto service = weakService.lock()) service->lastMarketId = cursor;
    };
}

const std::vector<MarketsListItem>& DefaultNetworkMarketsListRepository::items() const { return pages_->items; }

const std::optional<std::string>& DefaultNetworkMarketsListRepository::lastMarketId() const { return pages_->lastId; }

bool DefaultNetworkMarketsListRepository::isLoading() const { return pages_->isLoading; }

void DefaultNetworkMarketsListRepository::load(bool append, std::function<void()> completion) {
    if (pages_->isLoading) {
        if (completion) completion();
        return;
    }
    pages_->isLoading = true;
    // A first page starts a new generation; its markets replace the loaded ones only once it arrives.
    if (!append) ++pages_->generation;
    const auto asked = pages_->generation;
    loadingRelay.accept(true);
    std::weak_ptr<DefaultNetworkMarketsListRepository> weak = weak_from_this();
    service_->request(dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main(),
                      [weak, append, asked, key = currentKey(),
                       completion = std::move(completion)](fnd::Result<MarketsListResponse> result) mutable {
                          // The completion runs even when the repository has gone, so a caller
                          // waiting for the end of a refresh is not left waiting.
                          if (auto self = weak.lock()) self->handle(result, append, asked, key, std::move(completion));
                          else if (completion) completion();
                      });
}

void DefaultNetworkMarketsListRepository::handle(const fnd::Result<MarketsListResponse>& result, bool append, std::uint64_t asked,
                                                 const LoadKey& key, std::function<void()> completion) {
    using Page = CursorPage<MarketsListItem>;
    if (!(key == currentKey())) {
        // The list moved on meanwhile: this page belongs to no list shown. The
        // loading goes on for the list now shown (a pause here would show it
        // empty, as if it had no market, until its page arrives).
        pages_->isLoading = false;
        service_->type = listType_;
        // The flag had to be cleared first, as load returns at once while it is set. No false goes
        // to loadingRelay on this path, so observers see no end until the new load has ended.
        refresh(std::move(completion));
        return;
    }
    if (result.isFailure()) {
        // The markets and the cursor stay: the same page is asked again next time.
        pages_->appendPage(asked, fnd::Result<Page>(result.error()));
        errorRelay.accept(result.error());
    } else {
        const auto& answer = result.value();
        std::vector<MarketsListItem> markets;
        markets.reserve(answer.markets.size());
        for (const auto& dto : answer.markets) markets.emplace_back(dto);
        if (!append) pages_->items.clear();
        itemsRelay.accept(pages_->appendPage(asked, fnd::Result<Page>(Page{std::move(markets), answer.lastMarketId})));
        errorRelay.accept(std::nullopt);
    }
    // Comes after items and error: the view model rebuilds on each of the three, and looks at
    // error and emptiness only when not loading. Sent earlier, it could show a placeholder or an
    // old error for a moment.
    loadingRelay.accept(false);
    if (completion) completion();
}

void DefaultNetworkMarketsListRepository::setCurrentDivision(std::string division) {
    currentDivision_ = std::move(division);
    service_->division = currentDivision_;
}

// Also works during a load. With the current list of "A" on its way and a switch to expired,
// refresh clears the cursor and load returns at once; the answer's key {current, "A"} then differs
// from {expired, "A"}, so handle drops it and asks for the expired list.
void DefaultNetworkMarketsListRepository::changeListType(MarketsListType type) {
    listType_ = type;
    service_->type = type;
    refresh(nullptr);
}

void DefaultNetworkMarketsListRepository::refresh(std::function<void()> completion) {
    // Before load, since the request takes the cursor from the service: the old one would ask for
    // a later page.
    pages_->setCursor(std::nullopt);
    load(false, std::move(completion));
}

void DefaultNetworkMarketsListRepository::loadNextPage() {
    if (!pages_->lastId || pages_->isLoading) return;
    load(true);
}

std::string MarketsListService::path() const {
    const std::string encodedDivision = marketsPathSegment(division);
    switch (type) {
    case MarketsListType::current: return "v1/currents/" + encodedDivision;
    case MarketsListType::scheduled: return "v1/scheduled/" + encodedDivision + marketsCursorQuery(lastMarketId);
    case MarketsListType::expired: return "v1/expired/" + encodedDivision + marketsCursorQuery(lastMarketId);
    }
    return {};
}

namespace {

// The order decides when several flags are set: brkDp and brk together give pausedByMatchDay, and
// lbrk counts only without the other two. A pause record with none set means running.
MarketsListItemStatus status(const std::optional<MarketsListItemPauseDTO>& pause) {
    if (!pause) return MarketsListItemStatus::running;
    if (pause->brkDp) return MarketsListItemStatus::pausedByMatchDay;
    if (pause->brk) return MarketsListItemStatus::pausedByAdmin;
    if (pause->lbrk) return MarketsListItemStatus::pausedByAstaLive;
    return MarketsListItemStatus::running;
}

} // namespace

// Title and colour fall back separately, so a label without a colour keeps its title. An absent
// kind number is read as 1 before the conversion.
MarketsListItem::MarketsListItem(const MarketsListItemDTO& dto)
    : startingDate(marketsCreateItemDate(dto.msDat)),
      endingDate(marketsCreateItemDate(dto.meDat)),
      id(dto.id.value_or("")),
      leagueId(dto.lid.value_or("")),
      division(dto.divis.value_or("A")),
      label{dto.mLabl && dto.mLabl->title ? *dto.mLabl->title : "null", dto.mLabl && dto.mLabl->color ? *dto.mLabl->color : ""},
      status(drovo::status(dto.brks)),
      marketsType(marketsTypeFromRaw(dto.mType.value_or(1)).value_or(MarketsType::standard)) {}

MarketsListItem::MarketsListItem(fnd::Date startingDate, fnd::Date endingDate, std::string id, std::string leagueId,
                                 std::string division, MarketsItemLabel label, MarketsListItemStatus status,
                                 MarketsType marketsType)
    : startingDate(startingDate),
      endingDate(endingDate),
      id(std::move(id)),
      leagueId(std::move(leagueId)),
      division(std::move(division)),
      label(std::move(label)),
      status(status),
      marketsType(marketsType) {}

const MarketsListItem& MarketsListItem::mock() {
    static const MarketsListItem sample = [] {
        const fnd::Date now = fnd::Date::now();
        return MarketsListItem(now, now.addingTimeInterval(3600), "1234", "-", "A",
                               {"Sessione invernaledwefwfvefefwfdsfefgerrfe", "#ff0000"}, MarketsListItemStatus::running,
                               MarketsType::standard);
    }();
    return sample;
}

} // namespace drovo
