#pragma once
// The toolbar forms attach above a text input's keyboard: a flexible space,
// then a plain button with the given title and action.
#include <functional>
#include <string>

#include "CoreExport.hpp"

namespace ui {
class TextField;
}

namespace drovo {

CORE_EXPORT void addDoneToolbar(ui::TextField& field, const std::string& title, std::function<void()> action);

} // namespace drovo
