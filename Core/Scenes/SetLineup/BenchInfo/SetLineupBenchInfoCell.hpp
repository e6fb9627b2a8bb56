/*
 * Declares a collection cell that refers weakly to a box and a label owned by its view tree, and
 * that takes its text and colours from a cell view model through configure.
 */
#pragma once
#include <memory>
#include <string>

#include "Core/ViewControllers/Base/BaseXIBCollectionCell.hpp"

namespace ui {
class Label;
} // namespace ui

namespace drovo {

class RoundedView;
struct SetLineupBenchInfoCellViewModel;

// One role chip of the bench-rules sheet.
class CORE_EXPORT SetLineupBenchInfoCell : public BaseXIBCollectionCell {
public:
    static constexpr const char* typeName = "SetLineupBenchInfoCell";
    explicit SetLineupBenchInfoCell(ui::Rect frame = {});
    std::string className() const override { return typeName; }
    std::weak_ptr<RoundedView> containerView;
    std::weak_ptr<ui::Label> label;
    void configure(const SetLineupBenchInfoCellViewModel& model);
};

} // namespace drovo
