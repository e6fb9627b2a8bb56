/*
 * Builds a two-item toolbar and hands it to the field as its input accessory view, which replaces
 * whatever accessory the field had.
 */
#include "Core/View/Components/KeyboardToolbar.hpp"

#include "Platform/UI/Screen.hpp"
#include "Platform/UI/TextField.hpp"
#include "Platform/UI/Toolbar.hpp"

namespace drovo {

void addDoneToolbar(ui::TextField& field, const std::string& title, std::function<void()> action) {
    // Sized to fit: the screen's width, a toolbar's height.
    auto toolbar = std::make_shared<ui::Toolbar>(ui::Rect{0, 0, ui::Screen::main().bounds().width(), 44});
    // The flexible space takes up the spare width and so pushes the button to the far end.
    toolbar->items = {std::make_shared<ui::BarButtonItem>(ui::BarButtonItem::SystemItem::flexibleSpace, nullptr),
                      std::make_shared<ui::BarButtonItem>(title, ui::BarButtonItem::Style::plain,
                                                          [action = std::move(action)](ui::BarButtonItem&) {
                                                              // An empty action is allowed: the button then does
                                                              // nothing.
                                                              if (action) action();
                                                          })};
    field.inputAccessoryView = toolbar;
}

} // namespace drovo
