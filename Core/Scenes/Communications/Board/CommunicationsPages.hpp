// The chained lists of the notice board and the documents: a reply handed to the
// list's pages.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Core/Helper/CursorPages.hpp"
#include "Core/Scenes/Communications/Board/CommunicationsSupport.hpp"
#include "Core/Scenes/Communications/Notices/CommunicationRecords.hpp"
#include "Platform/Foundation/Result.hpp"

namespace drovo {

// Hands one reply to `pages` (null when the screen is gone). A reply of a load
// that a reload replaced is dropped, its failure too; a failure ends the load and
// shows its toast; the server answers its first-page cursor after the last page.
// True when the reply held a page and the screen should show it and go on.
template <class Pages, class Reply, class Data, class Item>
bool appendCommunicationsPage(Pages* pages, std::uint64_t generation, const fnd::Result<Reply>& result,
                              std::vector<Item> Data::*items) {
    using Page = CursorPage<Item>;
    if (pages != nullptr && pages->generation != generation) return false;
    if (result.isFailure()) {
        if (pages != nullptr) pages->appendPage(generation, fnd::Result<Page>(result.error()));
        communicationsErrorToast(result.error());
        return false;
    }
    if (pages == nullptr) return false;
    const auto& data = result.value().data;
    std::optional<std::string> next;
    if (data && data->lastDate != communicationsFirstCursor) next = data->lastDate;
    pages->appendPage(generation, fnd::Result<Page>(Page{data ? std::optional((*data).*items) : std::nullopt, std::move(next)}));
    return static_cast<bool>(data);
}

} // namespace drovo
