/*
 * Carries one team row's texts, colour and image names from the view model to the cell, with
 * memberwise equality and no logic.
 */
#pragma once
#include <cstdint>
#include <string>

#include "Platform/UI/Color.hpp"

namespace drovo {

struct SetLineupAdminCellViewModel {
    std::int64_t teamId = 0;
    std::string teamName;
    std::string managerName;
    ui::Color statusColor;
    std::string statusIconName;
    std::string logoURL;
    std::string shirtURL;
    bool operator==(const SetLineupAdminCellViewModel&) const = default;
};

} // namespace drovo
