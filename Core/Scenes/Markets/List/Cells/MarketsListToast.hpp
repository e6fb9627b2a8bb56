#pragma once
#include <optional>
#include <string>
#include <utility>

#include "Core/Scenes/Markets/List/Records/MarketsServiceEndpoints.hpp"
#include "Core/Scenes/Markets/List/Records/MarketsSharedRecords.hpp"
#include "Core/View/Components/Feedback/ToastView.hpp"

namespace drovo {

using MarketsListToast = std::optional<std::pair<std::string, ToastView::ToastType>>;

} // namespace drovo
