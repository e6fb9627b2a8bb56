#pragma once
// A list paged behind a cursor, of any record: the list, the cursor, the
// loading flag and the number of the latest first page. Shared by the paged
// movements repositories (typed records or the shared JSON ones); included by
// their .cpp files only.
//
// Every first page is numbered: an answer to an older one, or to a page asked
// before the latest first page, changes nothing. The requests in flight hold
// the pages weakly: a list gone meanwhile is left alone.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Foundation/Result.hpp"
#include "Platform/Rx/Observable.hpp"

namespace drovo {

// One page as a list reads it: its records (none: an empty page) and the next page's cursor.
// `fetch` may answer any page record with these two fields.
template <class Record>
struct MarketsPlayCursorPage {
    std::optional<std::vector<Record>> items;
    std::optional<std::string> lastId;
};

template <class Record>
struct MarketsPlayCursorPages {
    using Records = std::vector<Record>;

    Records items;
    std::optional<std::string> lastId;
    bool isLoading = false;
    std::uint64_t generation = 0;

    // Forgets the list and asks for the first page with `fetch(std::nullopt)`, when subscribed:
    // its records, or the failure (the list then empty).
    template <class Fetch>
    static rx::Observable<fnd::Result<Records>> loadFirstPage(const std::shared_ptr<MarketsPlayCursorPages>& pages, Fetch fetch) {
        using Answer = fnd::Result<Records>;
        std::weak_ptr<MarketsPlayCursorPages> weak = pages;
        return rx::Observable<Answer>::deferred([weak, fetch]() -> rx::Observable<Answer> {
            auto self = weak.lock();
            if (!self) return rx::Observable<Answer>::just(Records{});
            self->items.clear();
            self->lastId.reset();
            self->isLoading = true;
            const auto generation = ++self->generation;
            return fetch(std::optional<std::string>()).map([weak, generation](const auto& page) -> Answer {
                auto pages = weak.lock();
                const bool current = pages && pages->generation == generation;
                if (page.isFailure()) {
                    if (current) {
                        pages->items.clear();
                        pages->isLoading = false;
                    }
                    return page.error();
                }
                auto records = page.value().items.value_or(Records{});
                if (current) {
                    pages->items = records;
                    pages->lastId = page.value().lastId;
                    pages->isLoading = false;
                }
                return records;
            });
        });
    }

    // Asks for the page after the cursor with `fetch(lastId)`, when subscribed: the whole list,
    // the page appended, or unchanged (cursor kept) after a failure.
    template <class Fetch>
    static rx::Observable<Records> loadNextPage(const std::shared_ptr<MarketsPlayCursorPages>& pages, Fetch fetch) {
        std::weak_ptr<MarketsPlayCursorPages> weak = pages;
        return rx::Observable<Records>::deferred([weak, fetch]() -> rx::Observable<Records> {
            auto self = weak.lock();
            if (!self) return rx::Observable<Records>::just(Records{});
            self->isLoading = true;
            const auto generation = self->generation;
            return fetch(self->lastId).map([weak, generation](const auto& page) -> Records {
                auto pages = weak.lock();
                if (!pages) return Records{};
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
};

} // namespace drovo
