#pragma once
#include <string>

#include "Core/Scenes/Markets/List/Cells/MarketsListCell.hpp"
#include "Core/Scenes/Markets/List/Records/MarketsServiceEndpoints.hpp"
#include "Core/View/Components/Feedback/ToastView.hpp"
#include "Platform/UI/Coordinator.hpp"
#include "Platform/UI/SectionModel.hpp"

namespace drovo {

using MarketsListSection = ui::SectionModel<std::string, MarketsListCellType>;

} // namespace drovo
