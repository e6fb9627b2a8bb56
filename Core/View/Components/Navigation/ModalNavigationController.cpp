#include "Core/View/Components/Navigation/ModalNavigationController.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/NavigationItem.hpp"
#include "Platform/UI/View.hpp"

namespace drovo {

void ModalNavigationController::viewDidLoad() {
    ui::NavigationController::viewDidLoad();
    view()->setBackgroundColor(ui::Color::white());
    auto& bar = navigationBar();
    bar->isTranslucent = false;

    ui::TextAttributes title;
    title.font = latoFont(LatoFace::bold, 16);
    title.foregroundColor = ui::Color::black();
    ui::TextAttributes largeTitle;
    largeTitle.foregroundColor = ui::Color::black();

    bar->barTintColor = assetColor("azul");
    bar->titleTextAttributes = title;

    ui::BarAppearance appearance;
    appearance.background = ui::BarAppearance::Background::opaque;
    appearance.titleTextAttributes = title;
    appearance.largeTitleTextAttributes = largeTitle;
    appearance.backgroundColor = assetColor("iceBlueTwo");
    bar->standardAppearance = appearance;
    bar->compactAppearance = appearance;
    bar->scrollEdgeAppearance = appearance;

    bar->prefersLargeTitles = false;
    navigationItem().largeTitleDisplayMode = ui::NavigationItem::LargeTitleDisplayMode::never;
    bar->largeTitleTextAttributes = largeTitle;

    ui::TextAttributes buttons;
    buttons.font = latoFont(LatoFace::bold, 16);
    ui::BarButtonItemAppearance::setTitleTextAttributesWhenContainedIn<ModalNavigationController>(buttons);
}

} // namespace drovo
