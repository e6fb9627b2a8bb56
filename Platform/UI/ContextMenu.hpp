#pragma once
// A menu drawn over a window beside the view it belongs to (a list item held
// down, a button's menu): a panel of entries, one a row, over a backdrop that
// ends the menu when a touch lands outside the panel. Picking an entry ends
// the menu, then runs the entry's handler. Main thread.
#include <functional>
#include <memory>
#include <string>

#include "Platform/UI/Menu.hpp"
#include "UIExport.hpp"

namespace ui {

class View;

class UI_EXPORT ContextMenuPresentation : public std::enable_shared_from_this<ContextMenuPresentation> {
public:
    // Shows `menu` beside `anchor` in its window; `ended` runs once when it
    // ends (picked or dismissed). Null when the menu has no entries or the
    // anchor is in no window. With `listedUnderAnchor` the panel is left out
    // of the view dump (a button's menu is listed under its button).
    static std::shared_ptr<ContextMenuPresentation> present(const std::shared_ptr<View>& anchor, Menu menu,
                                                            std::function<void()> ended = {}, bool listedUnderAnchor = false);
    ~ContextMenuPresentation();

    const Menu& menu() const { return menu_; }
    bool isVisible() const { return panel_ != nullptr; }
    // Ends the menu and runs the entry of that title; false when no entry has it.
    bool choose(const std::string& title);
    void dismiss();

    // The menu presented last that is still on screen, if any.
    static std::shared_ptr<ContextMenuPresentation> current();

private:
    ContextMenuPresentation() = default;
    Menu menu_;
    std::function<void()> ended_;
    std::shared_ptr<View> panel_, backdrop_;
};

} // namespace ui
