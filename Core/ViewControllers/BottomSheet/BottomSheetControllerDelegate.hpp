#pragma once
// What a bottom sheet's content may tell the sheet: the colour of the dragger
// strip and its own scroll view, whose bouncing the sheet turns off and whose
// drag cooperates with the sheet's (the list scrolls while it is scrolled
// down; at its top the same drag moves the sheet).
#include <memory>

#include "Platform/UI/Color.hpp"

namespace ui {
class ScrollView;
}

namespace drovo {

class BottomSheetControllerDelegate {
public:
    virtual ~BottomSheetControllerDelegate() = default;
    virtual ui::Color topSheetColor() const = 0;
    virtual std::shared_ptr<ui::ScrollView> innerScrollView() const = 0;
};

} // namespace drovo
