#include "Core/Scenes/Calculation/CalculationTableScreen.hpp"

#include "Core/Helper/LocalizedString.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo {

CalculationTableScreen makeCalculationTableScreen(const std::string& name, double headerHeight) {
    CalculationTableScreen screen;
    screen.root = std::make_shared<ui::View>(ui::Rect{0, 0, 390, 844});
    screen.root->setBackgroundColor(ui::Color::white());
    screen.table = std::make_shared<ui::TableView>(ui::Rect{0, 100, 390, 644}, ui::TableViewStyle::plain);
    screen.table->accessibilityIdentifier = name + ".tableView";
    screen.table->rowHeight = 56;
    screen.header = std::make_shared<ui::View>(ui::Rect{0, 0, 390, headerHeight});
    screen.root->addSubview(screen.table);
    return screen;
}

void addCalculationHeaderText(ui::View& header, const std::string& key) {
    auto text = std::make_shared<ui::Label>(ui::Rect{16, 12, 358, 24});
    text->setText(localizedString(key));
    header.addSubview(text);
}

CalculationAssignButtons addCalculationAssignButtons(ui::View& root, const std::string& name) {
    CalculationAssignButtons buttons;
    buttons.bar = std::make_shared<ui::View>(ui::Rect{0, 744, 390, 100});
    buttons.bar->accessibilityIdentifier = name + ".buttonsView";
    buttons.cancel = std::make_shared<ui::Button>(ui::Rect{16, 24, 170, 48});
    buttons.cancel->accessibilityIdentifier = name + ".cancel";
    buttons.cancel->setTitle(localizedString("calculation_bonus.cancel"));
    buttons.assign = std::make_shared<ui::Button>(ui::Rect{204, 24, 170, 48});
    buttons.assign->accessibilityIdentifier = name + ".assign";
    buttons.assign->setTitle(localizedString("calculation_bonus.assign"));
    buttons.bar->addSubview(buttons.cancel);
    buttons.bar->addSubview(buttons.assign);
    root.addSubview(buttons.bar);
    return buttons;
}

} // namespace drovo
