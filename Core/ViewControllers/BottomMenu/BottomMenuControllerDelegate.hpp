#pragma once
// Who hears the chosen entry of a bottom menu while the menu still shows; it
// closes the menu through the presenter it is given.
#include <memory>

#include "Core/ViewControllers/BottomMenu/BottomMenuItemProtocol.hpp"

namespace ui {
class ViewController;
}

namespace drovo {

class BottomMenuControllerDelegate {
public:
    virtual ~BottomMenuControllerDelegate() = default;
    virtual void handleMenuItem(const BottomMenuItemPtr& item, const std::shared_ptr<ui::ViewController>& presenter) = 0;
};

} // namespace drovo
