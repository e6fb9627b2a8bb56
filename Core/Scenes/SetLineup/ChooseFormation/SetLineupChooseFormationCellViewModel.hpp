/*
 * Carries one formation cell's data: the raw code, its display text and the current mark.
 */
#pragma once
#include <string>

namespace drovo {

struct SetLineupChooseFormationCellViewModel {
    std::string formation;
    std::string formattedFormation;
    bool isCurrentFormation = false;
    bool operator==(const SetLineupChooseFormationCellViewModel&) const = default;
};

} // namespace drovo
