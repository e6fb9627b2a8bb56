#pragma once
// What a circular badge shows: its fill and a short text (a role's code).
#include <string>

#include "Core/Model/Lineup/PlayerRole.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/Color.hpp"

namespace drovo {

class CORE_EXPORT CircleViewViewModel {
public:
    CircleViewViewModel(ui::Color backgroundColor, std::string text)
        : backgroundColor(std::move(backgroundColor)), text(std::move(text)) {}
    // The role's badge colour and its code.
    explicit CircleViewViewModel(PlayerRole role) : backgroundColor(color(role)), text(toRaw(role)) {}
    ui::Color backgroundColor;
    std::string text;
};

} // namespace drovo
