#pragma once
// What the markets' empty-state view shows: a text and a picture, or nothing;
// and the two shared builders of carts and purchase lists.
#include <string>

#include "Core/Scenes/Shared/Markets/MarketsPlayItem.hpp"
#include "CoreExport.hpp"

namespace drovo {

struct CORE_EXPORT MarketsPlayEmptyViewModel {
    std::string text;
    std::string imageName;
    bool isHidden = true;
    bool operator==(const MarketsPlayEmptyViewModel&) const = default;

    // Hidden while running (whatever the division); the other division's
    // text wins over the paused and closed ones.
    static MarketsPlayEmptyViewModel cart(MarketsPlayGenericState state, bool otherDivision, const std::string& closedText);
    // A stopped market: the cart's state; else the no-results state while
    // searching; else hidden.
    static MarketsPlayEmptyViewModel list(MarketsPlayGenericState state, bool searching, bool otherDivision);
};

} // namespace drovo
