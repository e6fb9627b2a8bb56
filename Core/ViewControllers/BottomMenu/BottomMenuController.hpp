#pragma once
// The newer bottom menu: a bottom sheet whose content is a table of the
// model's entries under its title (no header for an empty title). The table
// grows with its rows up to two thirds of the screen's height and scrolls
// beyond. A tapped row goes to the model, which closes the menu.
#include <memory>

#include "Core/ViewControllers/BottomSheet/BottomSheetController.hpp"

namespace drovo {

class BottomMenuViewModel;

class CORE_EXPORT BottomMenuController : public BottomSheetController {
public:
    // `injectedController`: the menu's table controller (makeBottomMenuTableController).
    explicit BottomMenuController(std::shared_ptr<ui::ViewController> injectedController);

    // The whole menu over the model, ready to be presented (animated).
    static std::shared_ptr<BottomMenuController> make(const std::shared_ptr<BottomMenuViewModel>& viewModel);
};

// The menu's table controller over the model; it becomes the model's
// reference controller.
CORE_EXPORT std::shared_ptr<ui::ViewController> makeBottomMenuTableController(
    const std::shared_ptr<BottomMenuViewModel>& viewModel);

} // namespace drovo
