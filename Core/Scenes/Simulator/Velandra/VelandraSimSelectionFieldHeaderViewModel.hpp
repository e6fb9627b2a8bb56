/*
 * Carries both formation texts to the field header, with the away one hidden unless stated
 * otherwise.
 */
#pragma once
#include <string>

namespace drovo {

struct VelandraSimSelectionFieldHeaderViewModel {
    std::string homeTeamModuleText;
    std::string awayTeamModuleText;
    bool awayTeamModuleHidden = true;
    bool operator==(const VelandraSimSelectionFieldHeaderViewModel&) const = default;
};

} // namespace drovo
