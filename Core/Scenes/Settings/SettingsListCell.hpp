#pragma once
// A row of a settings list: title, subtitle (hidden when empty) and, for a
// switch row, the switch, whose changes call the row's switch action.
#include <functional>
#include <memory>

#include "Core/ViewControllers/Base/BaseXIBTableCell.hpp"
#include "CoreExport.hpp"

namespace ui {
class Label;
class Switch;
} // namespace ui

namespace drovo {

struct SettingsListCellViewModel;

class CORE_EXPORT SettingsListCell : public BaseXIBTableCell {
public:
    static constexpr const char* typeName = "SettingsListCell";

    SettingsListCell();
    ~SettingsListCell() override;
    std::string className() const override { return typeName; }

    void configure(const SettingsListCellViewModel& model);
    void switchValueChanged();

    std::weak_ptr<ui::Label> titleLabel;
    std::weak_ptr<ui::Label> subtitleLabel;
    std::weak_ptr<ui::View> switchContainer;
    std::weak_ptr<ui::Switch> switchControl;
    std::function<void(bool isOn, std::function<void(bool)> setPosition)> switchAction;
};

} // namespace drovo
