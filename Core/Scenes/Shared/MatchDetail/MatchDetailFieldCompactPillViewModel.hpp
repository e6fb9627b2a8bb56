/*
 * Holds what the compact pill shows, taken from a horizontal pill's state and a live flag. A
 * default one is not hidden, yet has nothing to draw: clear colours, no text and its image hidden.
 */
#pragma once
// The pitch's pill while the pitch is compressed.
#include <string>

#include "Core/Scenes/Shared/MatchDetail/MatchDetailPillViewStates.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/Color.hpp"

namespace drovo {

struct CORE_EXPORT MatchDetailFieldCompactPillViewModel {
    bool isHidden = false;
    bool isDataContainerHidden = false;
    ui::Color dataContainerBorderColor = ui::Color::clear();
    ui::Color dataContainerBackgroundColor = ui::Color::clear();
    std::string text{};
    ui::Color textColor = ui::Color::clear();
    bool isImageHidden = true;
    std::string imageName{};

    MatchDetailFieldCompactPillViewModel() = default;
    MatchDetailFieldCompactPillViewModel(const MatchDetailHorizontalPillViewState& state, bool isLive);
};

} // namespace drovo
