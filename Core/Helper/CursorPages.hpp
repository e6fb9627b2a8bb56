#pragma once
// The one paging helper: a list paged behind a cursor (a record's key, a
// date, a page number), of any record and cursor, holding the list, the
// cursor, the loading flag and the number of the latest first page. Shared by
// every paged list; include it from .cpp files only (it pulls in the stream
// operators).
//
// Every first page is numbered: an answer to an older one, or to a page asked
// before the latest first page, changes nothing. The requests in flight hold
// the pages weakly: a list gone meanwhile is left alone. A list whose request
// also carries the cursor hears of every new one through `onCursor`. A load
// whose subscriber leaves before its page arrives is over: the list is no
// longer loading (unless a later load runs), so the next trigger asks again.
#include <cstdint>
#include <functional>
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
template <class Record, class Cursor = std::string>
struct CursorPage {
    std::optional<std::vector<Record>> items;
    std::optional<Cursor> lastId;
};

template <class Record, class Cursor = std::string>
struct CursorPages {
    using Records = std::vector<Record>;
    using Page = CursorPage<Record, Cursor>;

    Records items;
    std::optional<Cursor> lastId;
    bool isLoading = false;
    std::uint64_t generation = 0;
    // The number of the latest load (a first or a next page).
    std::uint64_t latestLoad = 0;
    std::function<void(const std::optional<Cursor>&)> onCursor;

    void setCursor(std::optional<Cursor> cursor) {
        lastId = std::move(cursor);
        if (onCursor) onCursor(lastId);
    }

    // Forgets the list and its cursor; the number of the first page to come.
    std::uint64_t restart() {
        items.clear();
        setCursor(std::nullopt);
        isLoading = true;
        return ++generation;
    }

    // Forgets the list and asks for the first page with `fetch(std::nullopt)`, when subscribed:
    // its records, or the failure (the list then empty).
    template <class Fetch>
    static rx::Observable<fnd::Result<Records>> loadFirstPage(const std::shared_ptr<CursorPages>& pages, Fetch fetch) {
        using Answer = fnd::Result<Records>;
        std::weak_ptr<CursorPages> weak = pages;
        return rx::Observable<Answer>::deferred([weak, fetch]() -> rx::Observable<Answer> {
            auto self = weak.lock();
            if (!self) return rx::Observable<Answer>::just(Records{});
            const auto generation = self->restart();
            return endsLoad(weak, firstPageAnswer(weak, generation, fetch(std::optional<Cursor>())));
        });
    }

    // The same, but the list is forgotten at the call; the request still waits for a subscriber.
    template <class Fetch>
    static rx::Observable<fnd::Result<Records>> restartAndLoadFirstPage(const std::shared_ptr<CursorPages>& pages, Fetch fetch) {
        using Answer = fnd::Result<Records>;
        std::weak_ptr<CursorPages> weak = pages;
        const auto generation = pages->restart();
        return rx::Observable<Answer>::deferred([weak, generation, fetch]() -> rx::Observable<Answer> {
            if (!weak.lock()) return rx::Observable<Answer>::just(Records{});
            return endsLoad(weak, firstPageAnswer(weak, generation, fetch(std::optional<Cursor>())));
        });
    }

    // Asks for the page after the cursor with `fetch(lastId)`, when subscribed: the whole list,
    // the page appended, or unchanged (cursor kept) after a failure.
    template <class Fetch>
    static rx::Observable<Records> loadNextPage(const std::shared_ptr<CursorPages>& pages, Fetch fetch) {
        std::weak_ptr<CursorPages> weak = pages;
        return rx::Observable<Records>::deferred([weak, fetch]() -> rx::Observable<Records> {
            auto self = weak.lock();
            if (!self) return rx::Observable<Records>::just(Records{});
            self->isLoading = true;
            const auto generation = self->generation;
            return endsLoad(weak, fetch(self->lastId).map([weak, generation](const auto& page) -> Records {
                auto pages = weak.lock();
                return pages ? pages->appendPage(generation, page) : Records{};
            }));
        });
    }

    // A next page's answer, for a list that asks for it itself (from `generation`, the one
    // current when it asked): the page appended, or nothing changed (cursor kept) after a
    // failure; the whole list. An answer asked before the latest first page changes nothing.
    template <class PageAnswer>
    Records appendPage(std::uint64_t askedIn, const PageAnswer& page) {
        if (generation != askedIn) return items;
        if (page.isSuccess()) {
            if (page.value().items) items.insert(items.end(), page.value().items->begin(), page.value().items->end());
            setCursor(page.value().lastId);
        }
        isLoading = false;
        return items;
    }

private:
    // The load is over once its subscription ends, answered or not.
    template <class T>
    static rx::Observable<T> endsLoad(const std::weak_ptr<CursorPages>& weak, const rx::Observable<T>& load) {
        auto self = weak.lock();
        const auto number = ++self->latestLoad;
        const auto generation = self->generation;
        return load.doOnDispose([weak, number, generation] {
            auto pages = weak.lock();
            if (pages && pages->latestLoad == number && pages->generation == generation) pages->isLoading = false;
        });
    }

    template <class PageAnswer>
    static rx::Observable<fnd::Result<Records>> firstPageAnswer(std::weak_ptr<CursorPages> weak, std::uint64_t generation,
                                                                const rx::Observable<PageAnswer>& request) {
        using Answer = fnd::Result<Records>;
        return request.map([weak, generation](const PageAnswer& page) -> Answer {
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
                pages->setCursor(page.value().lastId);
                pages->isLoading = false;
            }
            return records;
        });
    }
};

} // namespace drovo
