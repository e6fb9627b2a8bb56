/*
 * Tells the screen's two sections apart in headers and taps.
 */
#pragma once

namespace drovo {

enum class CalculationDetailSectionType { bonus, defaultGrade };

} // namespace drovo
