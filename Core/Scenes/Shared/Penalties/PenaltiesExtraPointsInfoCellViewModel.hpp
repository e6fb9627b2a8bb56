/*
 * Formats one register entry into row text and colour at construction, so showing it computes
 * nothing more.
 */
#pragma once
#include <cstdint>
#include <string>

#include "Core/Scenes/Shared/Penalties/PenaltiesListModel.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/Color.hpp"

namespace drovo {

struct CORE_EXPORT PenaltiesExtraPointsInfoCellViewModel {
    explicit PenaltiesExtraPointsInfoCellViewModel(const PenaltiesListModel& entry);
    std::int64_t id = 0;
    std::int64_t teamId = 0;
    std::string dateValue;
    std::string description;
    std::string bonusMalus;
    ui::Color bonusMalusColor;
    // Rows with the same id are equal even when their date, text or colour differs.
    bool operator==(const PenaltiesExtraPointsInfoCellViewModel& other) const { return id == other.id; }
    std::int64_t identity() const { return id; }
};

} // namespace drovo
