#pragma once
// The row of one team's extra: name, module with dashes and a badge with the
// net value. The bonus screen's rows are tapped whole to edit; the detail's
// rows have a button that removes the extra.
#include <memory>
#include <string>

#include "Core/Scenes/Calculation/Bonus/CalculationBonusCellViewModel.hpp"
#include "Core/ViewControllers/Base/BaseXIBTableCell.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace ui {
class Button;
class Label;
class TapGestureRecognizer;
} // namespace ui

namespace drovo {

// "+1.5", "-3", "0" ("%g" of bonus − malus).
CORE_EXPORT std::string calculationBonusText(double net);

class CORE_EXPORT CalculationBonusCell : public BaseXIBTableCell {
public:
    static constexpr const char* typeName = "CalculationBonusCell";
    explicit CalculationBonusCell(ui::FromNib nib, ui::Rect frame = {});
    std::string className() const override { return typeName; }

    std::weak_ptr<ui::Label> teamNameLabel;
    std::weak_ptr<ui::Label> formationLabel;
    std::weak_ptr<ui::View> bonusView;
    std::weak_ptr<ui::Label> bonusLabel;
    std::weak_ptr<ui::Button> button;
    std::shared_ptr<ui::TapGestureRecognizer> tapGestureRecognizer;
    rx::DisposeBag disposeBag;

    void awakeFromNib() override;
    void prepareForReuse() override;
    void configure(const CalculationBonusCellViewModel& model);
    // Moves the names in from the start, and the badge and button in from
    // the end, by this much more than the row's own 16 points, so that the
    // row lines up with a section drawn further in.
    void setSideInsets(double start, double end);
    double startInset() const { return startInset_; }
    double endInset() const { return endInset_; }
    static void registerLayout();

private:
    rx::PublishRelay<rx::Void> rowTapped_;
    double startInset_ = 0, endInset_ = 0;
};

} // namespace drovo
