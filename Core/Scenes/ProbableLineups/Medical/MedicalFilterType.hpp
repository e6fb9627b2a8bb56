/*
 * Names the three filters between which the medical list switches.
 */
#pragma once

namespace drovo {

enum class MedicalFilterType { unavailable, indoubt, banned };

} // namespace drovo
