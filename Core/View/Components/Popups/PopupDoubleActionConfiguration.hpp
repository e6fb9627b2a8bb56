#pragma once
// A popup with two buttons: which one is primary (highlighted) depends on the
// view model's initialiser (PopupType's leftPrimary or rightPrimary).
#include <functional>
#include <optional>
#include <string>

#include "Core/View/Components/Popups/PopupStyle.hpp"
#include "Platform/UI/AttributedString.hpp"

namespace drovo {

struct PopupDoubleActionConfiguration {
    PopupStyle style;
    ui::AttributedString title;
    ui::AttributedString description;
    std::string primaryButtonTitle;
    std::optional<std::string> secondaryButtonTitle;
    std::function<void()> primaryCompletionBlock;
    std::function<void()> secondaryCompletionBlock;
};

} // namespace drovo
