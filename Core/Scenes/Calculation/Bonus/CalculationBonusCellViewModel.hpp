/*
 * Holds one row's finished texts, colours and tap settings, worked out once in the constructor so
 * that the cell only has to copy them.
 */
#pragma once
#include <cstdint>
#include <string>

#include "Core/Scenes/Calculation/Model/CalculationModels.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Color.hpp"

namespace drovo {

struct CORE_EXPORT CalculationBonusCellViewModel {
    CalculationBonusCellViewModel(const BonusMalus& bonusMalus, rx::PublishRelay<std::int64_t> buttonRelay, bool isRemovable);

    std::int64_t teamId = 0;
    std::string teamName;
    std::string formation;
    ui::Color bonusColor;
    ui::Color bonusTextColor;
    std::string bonus;
    std::string buttonIconName;
    rx::PublishRelay<std::int64_t> buttonRelay;
    // When false, only the button sends teamId through buttonRelay.
    bool recognizeTapOnEntireCell = true;
};

} // namespace drovo
