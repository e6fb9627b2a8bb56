#include "Core/Scenes/SetLineup/SetLineupChooserBar.hpp"

#include <memory>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/LocalizedString.hpp"
#include "Core/View/Components/NavigationBarHelpers.hpp"
#include "Core/ViewControllers/MainNavigationController.hpp"
#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/NavigationItem.hpp"
#include "Platform/UI/ViewController.hpp"

namespace drovo {

std::shared_ptr<ui::ViewController> setLineupChooserNavigation(const std::shared_ptr<ui::ViewController>& chooser) {
    auto navigation = std::make_shared<MainNavigationController>(chooser);
    navigation->modalPresentationStyle = ui::ModalPresentationStyle::fullScreen;
    return navigation;
}

void setLineupChooserBar(ui::ViewController& chooser, const std::string& typeName, const std::string& title) {
    auto& item = chooser.navigationItem();
    item.title = title;
    const auto appearance = makeStandardNavigationBarAppearance();
    item.standardAppearance = appearance;
    item.compactAppearance = appearance;
    item.scrollEdgeAppearance = appearance;
    item.compactScrollEdgeAppearance = appearance;
    std::weak_ptr<ui::ViewController> weak = chooser.weak_from_this();
    auto close = std::make_shared<ui::BarButtonItem>(localizedString("general.close"), ui::BarButtonItem::Style::plain,
                                                     [weak](ui::BarButtonItem&) {
                                                         if (auto self = weak.lock()) self->dismiss(true);
                                                     });
    close->accessibilityIdentifier = typeName + ".closeButton";
    close->tintColor = assetColor("primary");
    item.rightBarButtonItems = {close};
}

} // namespace drovo
