/*
 * Carries the day text and square colour that one attendance cell shows; two values compare field
 * by field.
 */
#pragma once
#include <string>

#include "CoreExport.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/IndexPath.hpp"

namespace drovo {

struct CORE_EXPORT PlayerDetailAttendanceCellViewModel {
    std::string day;
    ui::Color attendanceColor;
    bool operator==(const PlayerDetailAttendanceCellViewModel&) const = default;
};

} // namespace drovo
