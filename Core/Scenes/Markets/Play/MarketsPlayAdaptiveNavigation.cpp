#include "Core/Scenes/Markets/Play/MarketsPlayAdaptiveNavigation.hpp"

#include "Core/Scenes/Markets/List/MarketsListCellViewModel.hpp"
#include "Core/View/Components/ModalNavigationController.hpp"

namespace drovo {

ui::Transition adaptiveNavigationTransition(std::shared_ptr<ui::ViewController> controller) {
    if (MarketsListCellViewModel::currentIdiom() == ui::UserInterfaceIdiom::phone)
        return ui::Transition::push(std::move(controller));
    return ui::Transition::present(std::make_shared<ModalNavigationController>(std::move(controller)));
}

} // namespace drovo
