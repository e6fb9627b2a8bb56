/*
 * Carries the number and the description of one step as plain text, comparable field by field with
 * ==.
 */
#pragma once
#include <string>

#include "Platform/Foundation/Date.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/View.hpp"

namespace drovo {

struct MarketsCreateWizardProgressBarItemViewModel {
    std::string stepNumber;
    std::string description;
    bool operator==(const MarketsCreateWizardProgressBarItemViewModel&) const = default;
};

} // namespace drovo
