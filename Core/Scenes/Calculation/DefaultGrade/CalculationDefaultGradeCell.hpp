#pragma once
// The row of one postponed match: both clubs' logos and the short label. On
// the default-grade screen it is ticked by a tap on the whole row; on the
// detail screen its button removes the match from the day's choice.
#include <memory>
#include <string>

#include "Core/Scenes/Calculation/DefaultGrade/CalculationDefaultGradeCellViewModel.hpp"
#include "Core/ViewControllers/Base/BaseXIBTableCell.hpp"
#include "CoreExport.hpp"
#include "Pictoran/DownloadableImageViewModel.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace ui {
class Button;
class Label;
class TapGestureRecognizer;
} // namespace ui
namespace pictoran {
class DownloadableImageView;
}

namespace drovo {

class FormRoundCheckBox;

class CORE_EXPORT CalculationDefaultGradeCell : public BaseXIBTableCell {
public:
    static constexpr const char* typeName = "CalculationDefaultGradeCell";
    explicit CalculationDefaultGradeCell(ui::FromNib nib, ui::Rect frame = {});
    std::string className() const override { return typeName; }

    std::weak_ptr<pictoran::DownloadableImageView> homeTeamLogo;
    std::weak_ptr<pictoran::DownloadableImageView> awayTeamLogo;
    std::weak_ptr<ui::Label> matchLabel;
    std::weak_ptr<ui::Button> removeButton;
    std::weak_ptr<FormRoundCheckBox> checkBox;
    rx::DisposeBag disposeBag;
    std::shared_ptr<ui::TapGestureRecognizer> tapGestureRecognizer;

    void awakeFromNib() override;
    void prepareForReuse() override;
    void configure(const CalculationDefaultGradeCellViewModel& model);
    static void registerLayout();

private:
    rx::PublishRelay<rx::Void> rowTapped_;
};

} // namespace drovo
