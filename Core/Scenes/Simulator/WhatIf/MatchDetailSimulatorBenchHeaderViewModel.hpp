#pragma once
#include "Core/Scenes/Simulator/WhatIf/MatchDetailSimulatorActions.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/Color.hpp"

namespace drovo {

struct CORE_EXPORT MatchDetailSimulatorBenchHeaderViewModel {
    ui::Color containerColor;
    ui::Color textColor;
    // "surface3" on "onSurface" text: the results screen's.
    static const MatchDetailSimulatorBenchHeaderViewModel& results();
    // "primary" on "onPrimary" text: the edit screen's.
    static const MatchDetailSimulatorBenchHeaderViewModel& edit();
    bool operator==(const MatchDetailSimulatorBenchHeaderViewModel&) const = default;
};

} // namespace drovo
