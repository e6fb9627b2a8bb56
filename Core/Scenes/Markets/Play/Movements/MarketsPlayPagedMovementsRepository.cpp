#include "Core/Scenes/Markets/Play/Movements/MarketsPlayPagedMovementsRepository.hpp"

#include <cstdint>

#include "Core/Helper/LocalizedString.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionRecords.hpp"
#include "Platform/Rx/Observable.hpp"

namespace drovo {

struct MarketsPlayPagedMovementsRepository::Pages {
    Fetch fetch;
    Movements items;
    std::optional<std::string> lastId;
    bool isLoading = false;
    std::uint64_t generation = 0;
};

MarketsPlayPagedMovementsRepository::MarketsPlayPagedMovementsRepository(Fetch fetch)
    : pages_(std::make_shared<Pages>()) {
    pages_->fetch = std::move(fetch);
}

MarketsPlayPagedMovementsRepository::~MarketsPlayPagedMovementsRepository() = default;

const MarketsPlayPagedMovementsRepository::Movements& MarketsPlayPagedMovementsRepository::items() const {
    return pages_->items;
}

bool MarketsPlayPagedMovementsRepository::hasMore() const { return pages_->lastId.has_value(); }

bool MarketsPlayPagedMovementsRepository::isLoading() const { return pages_->isLoading; }

const std::optional<std::string>& MarketsPlayPagedMovementsRepository::lastId() const { return pages_->lastId; }

rx::Observable<fnd::Result<MarketsPlayPagedMovementsRepository::Movements>>
MarketsPlayPagedMovementsRepository::loadFirstPage() {
    using Answer = fnd::Result<Movements>;
    std::weak_ptr<Pages> weak = pages_;
    return rx::Observable<Answer>::deferred([weak]() -> rx::Observable<Answer> {
        auto self = weak.lock();
        if (!self) return rx::Observable<Answer>::just(Movements{});
        self->items.clear();
        self->lastId.reset();
        self->isLoading = true;
        const auto generation = ++self->generation;
        return self->fetch(std::nullopt).map([weak, generation](const fnd::Result<MarketsPlayMovementsResponse>& page) -> Answer {
            auto pages = weak.lock();
            const bool current = pages && pages->generation == generation;
            if (page.isFailure()) {
                if (current) {
                    pages->items.clear();
                    pages->isLoading = false;
                }
                return page.error();
            }
            auto records = page.value().items.value_or(Movements{});
            if (current) {
                pages->items = records;
                pages->lastId = page.value().lastId;
                pages->isLoading = false;
            }
            return records;
        });
    });
}

rx::Observable<MarketsPlayPagedMovementsRepository::Movements> MarketsPlayPagedMovementsRepository::loadNextPage() {
    std::weak_ptr<Pages> weak = pages_;
    return rx::Observable<Movements>::deferred([weak]() -> rx::Observable<Movements> {
        auto self = weak.lock();
        if (!self) return rx::Observable<Movements>::just(Movements{});
        self->isLoading = true;
        const auto generation = self->generation;
        return self->fetch(self->lastId).map([weak, generation](const fnd::Result<MarketsPlayMovementsResponse>& page) {
            auto pages = weak.lock();
            if (!pages) return Movements{};
            // Asked before the latest first page: the restarted list is not touched.
            if (pages->generation != generation) return pages->items;
            if (page.isSuccess()) {
                if (page.value().items)
                    pages->items.insert(pages->items.end(), page.value().items->begin(), page.value().items->end());
                pages->lastId = page.value().lastId;
            }
            pages->isLoading = false;
            return pages->items;
        });
    });
}

rx::Observable<fnd::Result<MarketsPlaySmartAuctionClosedDetail>>
MarketsPlayPagedMovementsRepository::auctionDetail(const std::string&, const std::string&, const std::string&) {
    return rx::Observable<fnd::Result<MarketsPlaySmartAuctionClosedDetail>>::just(fnd::Error("Errore Generico", 1001));
}

rx::Observable<fnd::VoidResult>
MarketsPlayPagedMovementsRepository::confirmedDeletion(const rx::Observable<fnd::Result<bool>>& answer) {
    return answer.map([](const fnd::Result<bool>& result) -> fnd::VoidResult {
        if (result.isFailure()) return result.error();
        if (!result.value()) return fnd::Error(localizedString("general.error"), 0);
        return fnd::Unit{};
    });
}

} // namespace drovo
