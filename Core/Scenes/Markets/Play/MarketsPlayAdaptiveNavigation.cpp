/*
 * Chooses how a controller opens from the current idiom: a push on a phone, a modal presentation
 * elsewhere. On the modal path the controller gets a close button if its left slot is free, then
 * becomes the root of a new ModalNavigationController.
 */
#include "Core/Scenes/Markets/Play/MarketsPlayAdaptiveNavigation.hpp"

#include "Core/Scenes/Markets/List/MarketsListCellViewModel.hpp"
#include "Core/View/Components/ModalNavigationController.hpp"
#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/NavigationItem.hpp"
#include "Platform/UI/ViewController.hpp"

namespace drovo {

ui::Transition adaptiveNavigationTransition(std::shared_ptr<ui::ViewController> controller) {
    if (MarketsListCellViewModel::currentIdiom() == ui::UserInterfaceIdiom::phone)
        return ui::Transition::push(std::move(controller));
    // A sheet of its own has no back button: a close leads back to the market, unless the screen brings one.
    auto& item = controller->navigationItem();
    if (!item.leftBarButtonItem()) {
        // The button sits on this controller's own navigation item, so a strong capture in its
        // handler could keep the screen alive through its own button.
        std::weak_ptr<ui::ViewController> weak = controller;
        auto close = std::make_shared<ui::BarButtonItem>(std::optional<std::string>("Chiudi"), ui::BarButtonItem::Style::plain,
                                                         [weak](ui::BarButtonItem&) {
                                                             if (auto screen = weak.lock()) screen->dismiss(true);
                                                         });
        close->accessibilityIdentifier = "MarketsPlayModal.closeButton";
        item.setLeftBarButtonItem(close);
    }
    // The move has to come last: `item` refers to the controller's navigation item, and
    // `controller` is empty afterwards.
    return ui::Transition::present(std::make_shared<ModalNavigationController>(std::move(controller)));
}

} // namespace drovo
