#pragma once
// The under-age badge the bid markets' rows, headers and popups show: a
// player of `age` within the league's limit wears it, unselected; none
// without a limit or past it. Its view shows it, or hides without one.
#include <cstdint>
#include <optional>

#include "Core/Scenes/Shared/Markets/MarketsPlayBadgeViews.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayUnderViewModel.hpp"

namespace drovo {

inline std::optional<MarketsPlayUnderViewModel> marketsPlayKindBidUnderBadge(std::optional<std::int64_t> limit, std::int64_t age) {
    if (limit && age <= *limit) return MarketsPlayUnderViewModel(*limit, false);
    return std::nullopt;
}

inline void marketsPlayKindBidShowUnder(MarketsPlayUnderView& view, const std::optional<MarketsPlayUnderViewModel>& model) {
    view.setHidden(!model);
    if (model) view.configure(*model);
}

} // namespace drovo
