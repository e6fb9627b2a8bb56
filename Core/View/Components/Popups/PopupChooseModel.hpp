#pragma once
// One option of the choose popup: its title, the title's colour and what
// choosing it does.
#include <functional>
#include <string>

#include "Platform/UI/Color.hpp"

namespace drovo {

struct PopupChooseModel {
    std::string name;
    ui::Color color;
    std::function<void()> block;
};

} // namespace drovo
