#pragma once
#include <string>

#include "Platform/UI/View.hpp"

namespace drovo {

struct MarketsCreateWizardProgressBarItemViewModel {
    std::string stepNumber;
    std::string description;
    bool operator==(const MarketsCreateWizardProgressBarItemViewModel&) const = default;
};

} // namespace drovo
