/*
 * Holds the text of one preset chip as a plain value; the defaulted equality compares only that
 * text, so chips with the same description count as equal.
 */
#pragma once
#include <string>

#include "Core/Scenes/Markets/Play/MarketsPlaySummaryViewModel.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterRoute.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayEmptyViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/CollectionReusableView.hpp"

namespace drovo {

struct CORE_EXPORT MarketsPlayRosterReleaseCartSetValueCellViewModel {
    std::string description;
    bool operator==(const MarketsPlayRosterReleaseCartSetValueCellViewModel&) const = default;
};

} // namespace drovo
