/*
 * Describes one section header: what it shows, whether a tap counts, and the relay that receives
 * the section's type when it does.
 */
#pragma once
#include <string>

#include "Core/Scenes/Calculation/Detail/CalculationDetailSectionType.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

struct CORE_EXPORT CalculationDetailSectionHeaderViewModel {
    CalculationDetailSectionType type = CalculationDetailSectionType::bonus;
    std::string title;
    std::string subtitle;
    bool isButtonEnabled = true;
    double alpha = 1;
    rx::PublishRelay<CalculationDetailSectionType> buttonRelay;
};

} // namespace drovo
