/*
 * Draws one settings row: title, optional subtitle and optional switch. configure() fills the row
 * from its model and keeps the switch's action; a user's change then runs that action with the new
 * position and a way to move the switch again.
 */
#include "Core/Scenes/Settings/SettingsListCell.hpp"

#include "Core/Scenes/Settings/SettingsListCellViewModel.hpp"
#include "Core/Scenes/Settings/SettingsListViewModel.hpp"
#include "Core/Scenes/Settings/SettingsRowLayout.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Switch.hpp"

namespace drovo {

SettingsListCell::SettingsListCell() : BaseXIBTableCell(ui::TableViewCellStyle::defaultStyle, typeName) {
    auto& content = *contentView();
    auto title = std::make_shared<ui::Label>();
    title->accessibilityIdentifier = "SettingsListCell.title";
    auto subtitle = std::make_shared<ui::Label>();
    subtitle->accessibilityIdentifier = "SettingsListCell.subtitle";
    // The 51 by 31 switch at (8, 6) ends at (59, 37), inside the 64 by 44 container whose size is
    // passed to the row layout again below.
    auto container = std::make_shared<ui::View>(ui::Rect{0, 0, 64, 44});
    container->accessibilityIdentifier = "SettingsListCell.switchContainer";
    auto control = std::make_shared<ui::Switch>(ui::Rect{8, 6, 51, 31});
    control->accessibilityIdentifier = "SettingsListCell.switch";
    container->addSubview(control);
    layOutSettingsRow(content, title, subtitle, container, 64, 44);
    // The members are weak: the view hierarchy owns these views.
    titleLabel = title;
    subtitleLabel = subtitle;
    switchContainer = container;
    switchControl = control;
    auto* cell = this;
    // The switch lives inside the cell, which owns it: the raw pointer is safe.
    control->addAction(ui::valueChanged, [cell](ui::Control&) { cell->switchValueChanged(); });
}

SettingsListCell::~SettingsListCell() = default;

// Sets visibility, position and action in both directions, so a reused cell keeps nothing from its
// former row.
void SettingsListCell::configure(const SettingsListCellViewModel& model) {
    if (auto label = titleLabel.lock()) label->setText(model.title);
    if (auto label = subtitleLabel.lock()) {
        label->setText(model.subtitle);
        label->setHidden(model.subtitle.empty());
    }
    if (auto container = switchContainer.lock()) container->setHidden(model.setting.type.kind != SettingType::Kind::hasSwitch);
    if (auto control = switchControl.lock()) control->setOn(model.isSwitchOn);
    if (model.setting.settingAction.kind == SettingAction::Kind::performSwitch)
        switchAction = model.setting.settingAction.performSwitch;
    else switchAction = nullptr;
}

void SettingsListCell::switchValueChanged() {
    auto control = switchControl.lock();
    // A row without a switch action ignores the change.
    if (!control || !switchAction) return;
    // The action may answer after a server reply, when the cell can be gone, so the callback holds
    // the switch weakly.
    std::weak_ptr<ui::Switch> weak = control;
    switchAction(control->isOn(), [weak](bool position) {
        if (auto shown = weak.lock()) shown->setOn(position, true);
    });
}

} // namespace drovo
