#pragma once
#include <memory>
#include <string>

#include "Core/ViewControllers/Base/BaseXIBCollectionCell.hpp"

namespace ui {
class Label;
} // namespace ui

namespace drovo {

// A formation of the suggestion strip: its dashed code in a rounded frame,
// navy when selected, grey on white otherwise.
class CORE_EXPORT DFSuggestFormationModuleCell : public BaseXIBCollectionCell {
public:
    static constexpr const char* typeName = "DFSuggestFormationModuleCell";
    explicit DFSuggestFormationModuleCell(ui::Rect frame = {});
    std::string className() const override { return typeName; }
    std::weak_ptr<ui::Label> moduleLabel;
    void configure(const std::string& module);
    void setSelected(bool selected) override;
    ui::Size sizeThatFits(ui::Size size) const override;

private:
    void applyAppearance();
};

} // namespace drovo
