#pragma once
#include <optional>
#include <string>

#include "Core/Scenes/Markets/Play/Hub/MarketsPlayHubCells.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenItem.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayPlayerViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

struct CORE_EXPORT MarketsPlayTokenHubStateCellViewModel {
    ui::Color iconContainerColor;
    std::string iconImageName;
    std::string marketName;
    std::string marketTypeText;
    // Nothing sends into it or reads it.
    rx::PublishRelay<rx::Void> infoButtonRelay;
    bool isUserInfoContainerHidden = false;
    ui::Color remainingPurchasesContainerColor;
    std::string remainingPurchasesText;
    ui::Color remainingPurchasesTextColor;
    ui::Color userCreditsContainerColor;
    std::string userCreditsText;
    ui::Color userCreditsTextColor;
    ui::Color userCreditsIconColor;
    bool isMarketInfoContainerHidden = false;
    std::string matchDayText;
    // The formatter's text from zero seconds up, "-" below.
    rx::Driver<std::optional<std::string>> countDown;
    // "error" under a minute (zero and below included), else "secondary".
    rx::Driver<ui::Color> timerContainerColor;
    std::string costText;

    // `remainingSeconds`: the seconds to the matchday's start at each tick.
    MarketsPlayTokenHubStateCellViewModel(const MarketsPlayTokenItem& item, const rx::Observable<double>& remainingSeconds);
};

} // namespace drovo
