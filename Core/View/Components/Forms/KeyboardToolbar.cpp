/*
 * Builds the bar shown above a keyboard, with the space pushing the button to the far end, and can
 * attach it to a field.
 */
#include "Core/View/Components/Forms/KeyboardToolbar.hpp"

#include "Platform/UI/TextField.hpp"
#include "Platform/UI/Toolbar.hpp"

namespace drovo {

void keyboardPanel(ui::View& panel) { panel.autoresizingMask = ui::flexibleWidth; }

std::shared_ptr<ui::Toolbar> keyboardBar(const std::string& title, ui::BarButtonItem::Style style, std::function<void()> action,
                                         double height) {
    // The zero width is a placeholder that the flexible mask lets the keyboard stretch.
    auto toolbar = std::make_shared<ui::Toolbar>(ui::Rect{0, 0, 0, height});
    keyboardPanel(*toolbar);
    toolbar->items = {std::make_shared<ui::BarButtonItem>(ui::BarButtonItem::SystemItem::flexibleSpace, nullptr),
                      std::make_shared<ui::BarButtonItem>(title, style, [action = std::move(action)](ui::BarButtonItem&) {
                          // Calling an empty std::function would throw, so a button without an
                          // action does nothing.
                          if (action) action();
                      })};
    return toolbar;
}

void addDoneToolbar(ui::TextField& field, const std::string& title, std::function<void()> action) {
    // Replaces whatever accessory view the field had.
    field.inputAccessoryView = keyboardBar(title, ui::BarButtonItem::Style::plain, std::move(action));
}

} // namespace drovo
