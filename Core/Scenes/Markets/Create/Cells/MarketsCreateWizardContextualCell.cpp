/*
 * Shows a title, the chosen item's description and a button whose menu lists the items.
 * `configure` writes the whole display from the view model and builds the menu through
 * `makeAction`; picking an entry sends the item's value through the relay. The label does not
 * follow the pick by itself: it changes with the next `configure`.
 */
#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardCells.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/Scenes/Markets/Create/Pages/MarketsCreateWizardPages.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindNamedView.hpp"
#include "Core/View/Components/Labels/LabelLarge.hpp"
#include "Core/View/Components/Labels/TitleMedium.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/MenuButton.hpp"

namespace drovo {

ui::MenuAction MarketsCreateWizardContextualCellViewModel::makeAction(const MarketsCreateWizardContextualItem& item) const {
    ui::MenuAction action;
    action.title = item.description;
    action.image = ui::Image::named(item.imageName.value_or(""));
    // The handler captures the model and the item by value, so an entry still works after the cell
    // has been configured for something else, and it sends for the page item it was made for.
    action.handler = [model = *this, item] {
        model.actionRelay.accept({MarketWizardCreateDataAction::setString(item.value), model.pageItem});
    };
    return action;
}

MarketsCreateWizardContextualCell::MarketsCreateWizardContextualCell(ui::Rect frame) : ui::CollectionViewCell(frame) {
    accessibilityIdentifier = "MarketsCreateWizardContextualCell";
    auto title = marketsPlayNamed<TitleMedium>("MarketsCreateWizardContextualCell.titleLabel", ui::Rect{});
    title->numberOfLines = 0;
    auto selection = marketsPlayNamed<LabelLarge>("MarketsCreateWizardContextualCell.selectionLabel", ui::Rect{});
    // Long descriptions wrap. The label's height is held to at least 28 points, so a cell without
    // a choice keeps its row: 8 + 28 + 8 = 44 points under the title.
    selection->numberOfLines = 0;
    auto button = marketsPlayNamed<ui::MenuButton>("MarketsCreateWizardContextualCell.contextMenuButton", ui::Rect{});
    // A plain tap opens the menu; otherwise it would take a long press.
    button->showsMenuAsPrimaryAction = true;
    button->setImage(ui::Image::systemNamed("chevron.down"), ui::controlStateNormal);
    button->setTintColor(assetColor("onSurface"));
    auto& content = *contentView();
    for (ui::ViewPtr v : {ui::ViewPtr(title), ui::ViewPtr(selection), ui::ViewPtr(button)}) layout::adopt(v, content);
    // The title over the choice, the menu's button at the choice's trailing side.
    layout::activate({
        layout::edgesTo(*title, content, {0, 16, 0, 16}, layout::edges::top | layout::edges::sides),
        layout::below(*selection, *title, 8),
        layout::edgesTo(*selection, content, {0, 16, 8, 0}, layout::edges::leading | layout::edges::bottom),
        layout::after(*button, *selection, 8),
        layout::atLeast(selection->heightAnchor(), 28),
        layout::edgesTo(*button, *selection, {}, layout::edges::centerY),
        layout::edgesTo(*button, content, {0, 0, 0, 16}, layout::edges::trailing),
        layout::sizeOf(*button, 44, 36),
    });
    titleLabel = title;
    selectionLabel = selection;
    contextMenuButton = button;
}

// Each part is written on every call, the empty choice and the enabled state included, so nothing
// of a reused cell's last model stays visible.
void MarketsCreateWizardContextualCell::configure(const MarketsCreateWizardContextualCellViewModel& model) {
    if (auto title = titleLabel.lock()) title->setText(model.title);
    if (auto selection = selectionLabel.lock())
        selection->setText(model.selectedItem ? std::optional<std::string>(model.selectedItem->description) : std::nullopt);
    if (auto button = contextMenuButton.lock()) {
        // A fresh menu replaces the old one, whose entries still hold the previous relay and page
        // item.
        ui::Menu menu;
        for (const auto& item : model.items) menu.children.push_back(model.makeAction(item));
        button->menu = std::move(menu);
    }
    // Stops the menu button through its parent view; dimming to 0.4 alone would leave it open to
    // taps.
    contentView()->setUserInteractionEnabled(model.isEnabled);
    contentView()->setAlpha(model.isEnabled ? 1 : 0.4);
}

} // namespace drovo
