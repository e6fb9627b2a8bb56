/*
 * Builds the empty-state model of carts and purchase lists from the market's state. `list` hands a
 * paused or closed market to `cart`, so both give the same texts for a stopped one, and decides by
 * itself just what a running market shows.
 */
#include "Core/Scenes/Shared/Markets/MarketsPlayEmptyViewModel.hpp"

#include "Core/Helper/Text/LocalizedString.hpp"

namespace drovo {

MarketsPlayEmptyViewModel MarketsPlayEmptyViewModel::cart(MarketsPlayGenericState state, bool otherDivision,
                                                          const std::string& closedText) {
    MarketsPlayEmptyViewModel model;
    if (otherDivision) model.text = "Non puoi partecipare al mercato di un'altra divisione";
    else if (state == MarketsPlayGenericState::paused) model.text = localizedString("markets_play.empty.paused_generic");
    else if (state == MarketsPlayGenericState::closed) model.text = closedText;
    // Set for a running market too, so the hidden model made here differs under == from the hidden
    // one of `list`, whose name is empty.
    model.imageName = "markets_placeholder_cart";
    model.isHidden = state == MarketsPlayGenericState::running;
    return model;
}

MarketsPlayEmptyViewModel MarketsPlayEmptyViewModel::list(MarketsPlayGenericState state, bool searching, bool otherDivision) {
    if (state != MarketsPlayGenericState::running)
        return cart(state, otherDivision, localizedString("markets_play.empty.closed_purchase"));
    if (searching) return {localizedString("markets.search.no_results"), "markets_placeholder_search", false};
    return {"", "", true};
}

} // namespace drovo
