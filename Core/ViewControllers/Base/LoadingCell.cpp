/*
 * Lays out a row with a box and a running spinner, and styles it on one of two paths. A cell made
 * in code loads the layout into itself and is styled by its constructor, while a cell made from
 * the layout is styled when it wakes. Both rely on containerView, which the layout builder
 * connects.
 */
#include "Core/ViewControllers/Base/LoadingCell.hpp"

#include "Core/View/Components/Helpers/ViewHelpers.hpp"
#include "Platform/UI/ActivityIndicatorView.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"

namespace drovo {

LoadingCell::LoadingCell() {
    // The layout loads first, because applyLook() reaches the box through containerView, which is
    // empty until then.
    loadXIBContent(*this);
    applyLook(); // a cell made in code never wakes
}

void LoadingCell::awakeFromNib() {
    BaseXIBTableCell::awakeFromNib();
    applyLook();
}

void LoadingCell::applyLook() {
    selectionStyle = ui::TableViewCellSelectionStyle::none;
    if (auto container = containerView.lock()) {
        container->layer().borderWidth = 1;
        container->layer().borderColor = ui::Color::grey(245.0 / 255.0, 1);
    }
}

void LoadingCell::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNib(typeName, [](ui::NibOwner owner) -> std::shared_ptr<ui::View> {
        // Loaded into a cell made in code, the layout's outlets are that cell's.
        auto* loadingInto = dynamic_cast<LoadingCell*>(owner.view);
        std::shared_ptr<ui::View> root;
        std::shared_ptr<LoadingCell> cell;
        // A plain view serves as root here; another LoadingCell would put a cell inside the cell.
        if (loadingInto) root = std::make_shared<ui::View>(ui::fromNib, ui::Rect{0, 0, 320, 64});
        else root = cell = std::make_shared<LoadingCell>(ui::fromNib, ui::Rect{0, 0, 320, 64});
        // The box spans the row whatever its width, the spinner in its middle.
        auto container = std::make_shared<ui::View>(ui::fromNib, ui::Rect{16, 8, 288, 48});
        container->autoresizingMask = ui::flexibleWidth;
        container->accessibilityIdentifier = "LoadingCell.container";
        container->layer().cornerRadius = 8;
        auto spinner = std::make_shared<ui::ActivityIndicatorView>(ui::ActivityIndicatorView::Style::medium);
        // Centred in the 288 by 48 box: (288 - 20) / 2 = 134 and (48 - 20) / 2 = 14. The two
        // flexible margins share added width, so in a 343-point box the spinner starts at 161.5.
        spinner->setFrame({134, 14, 20, 20});
        spinner->autoresizingMask = ui::flexibleLeftMargin | ui::flexibleRightMargin;
        spinner->accessibilityIdentifier = "LoadingCell.indicator";
        spinner->startAnimating();
        container->addSubview(spinner);
        if (cell) cell->contentView()->addSubview(container);
        else root->addSubview(container);
        (loadingInto ? loadingInto : cell.get())->containerView = container;
        return root;
    });
}

} // namespace drovo
