#pragma once
// The purchase popup over the purchase list: the chosen free agent as his
// row showed him and "Compralo Subito", which sends one purchase for him,
// the user's team and the matchday of the item current at the tap. A press
// while a purchase runs is ignored. The outcome is a toast; after a
// success the popup closes once its toast goes away.
#include <string>
#include <utility>

#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenFreeAgent.hpp"
#include "Core/View/Components/ToastView.hpp"

namespace pictoran {
}
namespace drovo {

using MarketsPlayTokenToast = std::pair<ToastView::ToastType, std::string>;

} // namespace drovo
