#pragma once
#include "Core/Scenes/Shared/Live/LiveInfo.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/View.hpp"

namespace drovo {

struct CORE_EXPORT LiveIndicatorViewModel {
    ui::Color innerColor;
    ui::Color outerColor;
    bool isHidden = true;

    // Shown only when enabled and live, unless ended where `hidesWhenEnded`;
    // the lighter green while waiting for live and not ended, else the darker.
    LiveIndicatorViewModel(const LiveInfo& liveInfo, bool isEnabled, bool hidesWhenEnded);
};

} // namespace drovo
