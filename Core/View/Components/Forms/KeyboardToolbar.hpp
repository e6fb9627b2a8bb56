#pragma once
// The toolbar forms attach above a text input's keyboard: a flexible space,
// then a plain button with the given title and action.
#include <functional>
#include <memory>
#include <string>

#include "CoreExport.hpp"
#include "Platform/UI/BarButtonItem.hpp"

namespace ui {
class TextField;
class Toolbar;
class View;
} // namespace ui

namespace drovo {

// The bar itself, `height` points high; the keyboard lays it (as any view
// standing for the keyboard, `keyboardPanel`) across its own width.
CORE_EXPORT std::shared_ptr<ui::Toolbar> keyboardBar(const std::string& title, ui::BarButtonItem::Style style,
                                                     std::function<void()> action, double height = 44);
CORE_EXPORT void keyboardPanel(ui::View& panel);

CORE_EXPORT void addDoneToolbar(ui::TextField& field, const std::string& title, std::function<void()> action);

} // namespace drovo
