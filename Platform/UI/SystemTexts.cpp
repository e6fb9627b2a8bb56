/*
 * Maps a system bar button item to its built-in title; an item outside the four cases gets an
 * empty string.
 */
#include "Platform/UI/SystemTexts.hpp"

namespace ui {

std::string systemItemTitle(BarButtonItem::SystemItem item) {
    switch (item) {
    case BarButtonItem::SystemItem::done: return systemText::done;
    case BarButtonItem::SystemItem::cancel: return systemText::cancel;
    case BarButtonItem::SystemItem::edit: return systemText::edit;
    case BarButtonItem::SystemItem::save: return systemText::save;
    default: return {};
    }
}

} // namespace ui
