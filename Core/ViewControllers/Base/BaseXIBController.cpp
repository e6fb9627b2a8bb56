/*
 * Finds a screen's layout by name when its view loads, falling back to the base class's view, and
 * carries the button actions for closing, going back and ending editing.
 */
#include "Core/ViewControllers/Base/BaseXIBController.hpp"

#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/View.hpp"

namespace drovo {

BaseXIBController::BaseXIBController() = default;
BaseXIBController::BaseXIBController(ClassName name) : BaseViewController(name) {}
BaseXIBController::BaseXIBController(std::string nibName) : BaseViewController(std::move(nibName)) {}
BaseXIBController::BaseXIBController(ClassName name, std::string nibName) : BaseViewController(name, std::move(nibName)) {}

void BaseXIBController::loadView() {
    // A name given at construction wins. className() is asked here because a base constructor
    // cannot yet see the subclass's dynamic type.
    const std::string name = nibName().empty() ? className() : nibName();
    if (auto content = ui::LayoutBuilderRegistry::shared().instantiateNib(name, ui::NibOwner{this, nullptr})) {
        setView(std::move(content));
        return;
    }
    BaseViewController::loadView();
}

void BaseXIBController::dismissController() { dismiss(true); }

void BaseXIBController::popController() {
    if (auto navigation = navigationController()) navigation->popViewController(true);
}

void BaseXIBController::endEditing() {
    // Going through viewIfLoaded() avoids loading a view just to end editing in it.
    if (auto v = viewIfLoaded()) v->endEditing(true);
}

} // namespace drovo
