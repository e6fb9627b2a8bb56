#pragma once
// What a circular badge shows: its fill and a short text.
#include <string>

#include "CoreExport.hpp"
#include "Platform/UI/Color.hpp"

namespace drovo {

class CORE_EXPORT CircleViewViewModel {
public:
    CircleViewViewModel(ui::Color backgroundColor, std::string text)
        : backgroundColor(std::move(backgroundColor)), text(std::move(text)) {}
    ui::Color backgroundColor;
    std::string text;
};

} // namespace drovo
