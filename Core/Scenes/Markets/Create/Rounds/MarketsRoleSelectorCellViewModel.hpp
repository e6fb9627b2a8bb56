#pragma once
#include <string>

#include "Core/Scenes/Markets/Create/Items/MarketsCreateRounds.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayerRole.hpp"
#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "Platform/Foundation/UUID.hpp"
#include "Platform/UI/CollectionReusableView.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace drovo {

// ---- the role selector

// The role selector of a new round: a popover, without arrow, of the
// league's role system (the four classic roles, or the Velandra goalkeepers
// and outfield players), each a badge and a title. A tap toggles the role in
// the form's own relay, so the form redraws at once and closing the popover
// commits nothing.
struct MarketsRoleSelectorCellViewModel {
    fnd::UUID id;
    bool isSelected = false;
    // "#" and six lower-case hexadecimal digits.
    std::string hexColorString;
    std::string abbreviation;
    std::string title;
    MarketsPlayerRole role = MarketsPlayerRole::Portiere;
    bool operator==(const MarketsRoleSelectorCellViewModel& other) const { return title == other.title; }
};

} // namespace drovo
