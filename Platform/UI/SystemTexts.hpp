#pragma once
// The texts the platform writes itself (not the application), in the
// device's language, Italian: default bar button titles, the back button's
// title when the screen below has none, the stock controllers' titles.
#include <string>

#include "Platform/UI/BarButtonItem.hpp"

namespace ui {

namespace systemText {
inline constexpr const char* back = "Indietro";
inline constexpr const char* done = "Fine";
inline constexpr const char* cancel = "Annulla";
inline constexpr const char* edit = "Modifica";
inline constexpr const char* save = "Salva";
inline constexpr const char* photos = "Foto";
inline constexpr const char* choose = "Scegli";
// The crop screen's heading: what a person does with the picture there.
inline constexpr const char* moveAndScale = "Sposta e ridimensiona";
} // namespace systemText

// The title a system item shows when it has none of its own; empty for an
// item drawn as a symbol or as space.
UI_EXPORT std::string systemItemTitle(BarButtonItem::SystemItem item);

} // namespace ui
