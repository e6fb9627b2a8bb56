/*
 * Builds the alert row from one registered layout that serves two ways of making the cell. Without
 * an owner of this type, the builder makes the cell itself and puts the card in its content view;
 * loaded by a cell made in code, it fills a plain root view and points the outlets at that cell.
 */
#include "Core/Scenes/Shared/Views/DashboardAlertCell.hpp"

#include "Core/View/Components/Helpers/ViewHelpers.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"

namespace drovo {

DashboardAlertCell::DashboardAlertCell(ui::TableViewCellStyle style, std::string reuseIdentifier)
    : DashboardBaseCell(style, std::move(reuseIdentifier)) {
    loadXIBContent(*this);
    // Has to follow the load: the border and shadow go to `containerView`, which is empty until
    // the layout builder sets it.
    applyCardLook();
}

void DashboardAlertCell::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNib(typeName, [](ui::NibOwner owner) -> std::shared_ptr<ui::View> {
        // Loaded into a cell made in code, the layout's outlets are that cell's.
        auto* loadingInto = dynamic_cast<DashboardAlertCell*>(owner.view);
        std::shared_ptr<ui::View> root;
        // Stays null when an existing cell loads the layout, and the steps below tell the two
        // cases apart by that.
        std::shared_ptr<DashboardAlertCell> cell;
        if (loadingInto) root = std::make_shared<ui::View>(ui::fromNib, ui::Rect{0, 0, 320, 64});
        else root = cell = std::make_shared<DashboardAlertCell>(ui::fromNib, ui::Rect{0, 0, 320, 64});
        // Drawn at 320 wide; the card and its text follow the row's size.
        auto container = std::make_shared<ui::View>(ui::fromNib, ui::Rect{16, 8, 288, 48});
        // The margins of 16 and 8 points stay while the card stretches: a row of 400 by 100 gives
        // a card of 368 by 84.
        container->autoresizingMask = ui::flexibleSize;
        container->accessibilityIdentifier = "DashboardAlertCell.container";
        container->setBackgroundColor(ui::Color::white());
        container->layer().cornerRadius = 8;
        auto label = std::make_shared<ui::Label>(ui::fromNib, ui::Rect{12, 4, 264, 40});
        label->autoresizingMask = ui::flexibleSize;
        label->accessibilityIdentifier = "DashboardAlertCell.description";
        // Zero means no limit on lines, so a long warning wraps inside the card.
        label->numberOfLines = 0;
        label->font = latoFont(LatoFace::medium, 14);
        label->textAlignment = ui::TextAlignment::center;
        container->addSubview(label);
        if (cell) cell->contentView()->addSubview(container);
        else root->addSubview(container);
        // A cell is made above just when there is no owner to load into, so one of the two is set
        // and the target is not null.
        auto* target = loadingInto ? loadingInto : cell.get();
        target->containerView = container;
        target->descriptionLabel = label;
        return root;
    });
}

} // namespace drovo
