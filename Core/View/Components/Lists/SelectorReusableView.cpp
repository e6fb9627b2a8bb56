#include "Core/View/Components/Lists/SelectorReusableView.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"

namespace drovo {

void SelectorReusableView::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNib("SelectorReusableView", [](ui::NibOwner) {
        auto bar = std::make_shared<SelectorReusableView>(ui::fromNib, ui::Rect{0, 0, 40, 4});
        bar->setBackgroundColor(assetColor("azul"));
        bar->layer().cornerRadius = 2;
        return bar;
    });
}

} // namespace drovo
