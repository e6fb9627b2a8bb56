/*
 * One footer sheet row: its icon name and title for display, its entry for what a tap reports.
 */
#pragma once
#include <string>

#include "Core/Scenes/Dashboard/Footer/DashboardFooterModel.hpp"

namespace drovo {

struct DashboardFooterCellViewModel {
    std::string imageName;
    std::string title;
    DashboardFooterModel model = DashboardFooterModel::grades;
    bool operator==(const DashboardFooterCellViewModel&) const = default;
};

} // namespace drovo
