#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardCellAction.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"

namespace drovo {

class CORE_EXPORT MarketsCreateWizardSliderPopupViewModel {
public:
    // The time shift shows its value as seconds in minutes and seconds, the
    // other sliders the plain number; the words under it are the structure's.
    MarketsCreateWizardSliderPopupViewModel(MarketsCreateWizardSliderItem item,
                                            const MarketsCreateWizardSliderStructure& structure,
                                            MarketsCreateWizardActionRelay actionRelay,
                                            MarketsCreateWizardPageItemPtr pageItem, std::string title);

    std::string title;
    double minValue = 0;
    double maxValue = 0;
    std::int64_t value = 0;
    std::function<std::string(std::int64_t)> valueFormatter;
    std::function<std::string(std::int64_t)> valueDescriptionFormatter;
    MarketsCreateWizardActionRelay actionRelay;

    // The number in decimal ("-3").
    static std::string plainValueText(std::int64_t value);
    // Seconds as minutes and seconds, minutes never turned into hours (3600 is "60:00").
    static std::string durationValueText(std::int64_t seconds);
    MarketsCreateWizardPageItemPtr pageItem;
    rx::BehaviorRelay<std::int64_t> valueRelay{0};
    rx::PublishRelay<rx::Void> confirmRelay;
    MarketsCreateWizardSliderItem item;
};

} // namespace drovo
