#pragma once
// What a label shows, in one value: text colour, text, visibility and style.
#include <string>

#include "Core/View/Components/Style/TextStyle.hpp"
#include "Platform/UI/Color.hpp"

namespace drovo {

struct LabelViewModel {
    ui::Color color;
    std::string text;
    bool isHidden = false;
    TextStyle style = TextStyle::standard();
};

} // namespace drovo
