#pragma once
// A roster row: roles, photo, name, match, the two averages and either the
// availability line or the playing-chance bar (with the from-the-bench icon).
// Identifiers "SetLineupRosterCell.<outlet>".
#include <memory>
#include <string>

#include "Core/ViewControllers/Base/BaseXIBTableCell.hpp"

namespace pictoran {
class DownloadableImageView;
}
namespace ui {
class ImageView;
class Label;
} // namespace ui

namespace drovo {

struct SetLineupRosterCellViewModel;
class SetLineupPlayerRolesView;

class CORE_EXPORT SetLineupRosterCell : public BaseXIBTableCell {
public:
    static constexpr const char* typeName = "SetLineupRosterCell";
    SetLineupRosterCell();
    std::string className() const override { return typeName; }

    std::weak_ptr<SetLineupPlayerRolesView> playerRolesView;
    std::weak_ptr<pictoran::DownloadableImageView> playerImage;
    std::weak_ptr<ui::Label> playerNameLabel, matchLabel, averageGradeLabel, averageFantaGradeLabel, availabilityReasonLabel,
        percentageLabel;
    std::weak_ptr<ui::View> availabilityContainer, percentageContainer, percentageBar, gradesContainer;
    std::weak_ptr<ui::ImageView> availabilityIcon, fromBenchIcon;
    // The bar's distance from the end of its 96-point track.
    double percentageBarTailingConstraint = 0;

    void configure(const SetLineupRosterCellViewModel& model);
    void prepareForReuse() override;
    void layoutSubviews() override;
};

} // namespace drovo
