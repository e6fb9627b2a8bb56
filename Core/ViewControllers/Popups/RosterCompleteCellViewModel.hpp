/*
 * Carries one dot's colour and compares equal when the colours match.
 */
#pragma once
#include "Platform/UI/Color.hpp"

namespace drovo {

struct RosterCompleteCellViewModel {
    ui::Color cellColor;
    bool operator==(const RosterCompleteCellViewModel&) const = default;
};

} // namespace drovo
