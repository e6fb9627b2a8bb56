#pragma once
// The route into a running market: one case per playable kind, carrying the
// kind's play item.
#include <memory>

#include "Core/Scenes/Shared/Markets/MarketsPlayItem.hpp"

namespace drovo {

struct MarketsPlayRoute {
    enum class Kind { smartAuction, token, quotation, standard, sealedBid, trades, hiddenReleases };
    Kind kind = Kind::standard;
    // The case's item (a MarketsPlay<Kind>Item of the case's kind).
    std::shared_ptr<const MarketsPlayItem> item;

    template <class Item>
    static MarketsPlayRoute make(Kind kind, Item item) {
        return {kind, std::make_shared<const Item>(std::move(item))};
    }
    // The item as its case's type; none for another type.
    template <class Item>
    const Item* itemAs() const {
        return dynamic_cast<const Item*>(item.get());
    }
};

} // namespace drovo
