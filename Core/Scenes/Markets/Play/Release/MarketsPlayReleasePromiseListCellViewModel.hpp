/*
 * Carries one list row as a plain value, its player and its tick, where two rows are equal only if
 * both match.
 */
#pragma once
#include "Core/Scenes/Markets/Play/Release/MarketsPlayReleasePromise.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace drovo {

struct CORE_EXPORT MarketsPlayReleasePromiseListCellViewModel {
    MarketsPlayReleasablePlayerViewModel releaseablePlayerViewModel;
    bool isSelected = false;
    bool operator==(const MarketsPlayReleasePromiseListCellViewModel&) const = default;
};

} // namespace drovo
