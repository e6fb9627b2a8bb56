#include "Core/View/Components/Lists/ReusableSeparatorView.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"

namespace drovo {

void ReusableSeparatorView::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNib("ReusableSeparatorView", [](ui::NibOwner) {
        auto separator = std::make_shared<ReusableSeparatorView>(ui::fromNib, ui::Rect{0, 0, 320, 1});
        separator->setBackgroundColor(assetColor("iceBlueTwo"));
        return separator;
    });
}

} // namespace drovo
