#pragma once
// The four layouts of the styleable popup, each with its configuration: two
// buttons with the primary one left or right, one button, none.
#include <variant>

#include "Core/View/Components/Popups/PopupDoubleActionConfiguration.hpp"
#include "Core/View/Components/Popups/PopupNoActionConfiguration.hpp"
#include "Core/View/Components/Popups/PopupSingleActionConfiguration.hpp"

namespace drovo {

struct PopupType {
    struct LeftPrimary {
        PopupDoubleActionConfiguration configuration;
    };
    struct RightPrimary {
        PopupDoubleActionConfiguration configuration;
    };
    struct SingleButton {
        PopupSingleActionConfiguration configuration;
    };
    struct NoButton {
        PopupNoActionConfiguration configuration;
    };
    std::variant<LeftPrimary, RightPrimary, SingleButton, NoButton> value;

    static PopupType leftPrimary(PopupDoubleActionConfiguration c) { return {LeftPrimary{std::move(c)}}; }
    static PopupType rightPrimary(PopupDoubleActionConfiguration c) { return {RightPrimary{std::move(c)}}; }
    static PopupType singleButton(PopupSingleActionConfiguration c) { return {SingleButton{std::move(c)}}; }
    static PopupType noButton(PopupNoActionConfiguration c) { return {NoButton{std::move(c)}}; }
};

} // namespace drovo
