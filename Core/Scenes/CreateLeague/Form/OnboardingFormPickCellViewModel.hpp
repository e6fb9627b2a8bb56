/*
 * Plain data for one chip, its text and selection, compared member by member.
 */
#pragma once
#include <string>

#include "Platform/UI/CollectionReusableView.hpp"

namespace drovo {

struct OnboardingFormPickCellViewModel {
    std::string text;
    bool isSelected = false;
    bool operator==(const OnboardingFormPickCellViewModel&) const = default;
};

} // namespace drovo
