#pragma once
// The layout both tracking screens share: a centred title and text in a
// readable column under `above` (the screen's top when absent), the main
// button near the bottom edge, all styled alike.
#include <memory>

namespace ui {
class Button;
class Label;
class View;
} // namespace ui

namespace drovo {

void placeTrackingScreen(ui::View& root, const std::shared_ptr<ui::View>& above, double gapAbove, ui::Label& title,
                         ui::Label& body, const std::shared_ptr<ui::Button>& button);

} // namespace drovo
