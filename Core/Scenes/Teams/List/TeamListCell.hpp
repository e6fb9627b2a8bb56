#pragma once
// One team of the team list: the own team's marker, logo, name, coaches,
// credits and division (shown only in a league with divisions). Its layout
// is the file "TeamListCell".
#include <memory>
#include <string>

#include "Core/ViewControllers/Base/BaseXIBTableCell.hpp"

namespace pictoran {
class DownloadableImageView;
}
namespace ui {
class Label;
}

namespace drovo {

struct TeamListCellViewModel;

class CORE_EXPORT TeamListCell : public BaseXIBTableCell {
public:
    static constexpr const char* typeName = "TeamListCell";
    explicit TeamListCell(ui::FromNib nib, ui::Rect frame = {}) : BaseXIBTableCell(nib, frame) {}
    std::string className() const override { return typeName; }

    std::weak_ptr<ui::View> indicator;
    std::weak_ptr<pictoran::DownloadableImageView> logoImageView;
    std::weak_ptr<ui::View> logoContainer;
    std::weak_ptr<ui::Label> teamNameLabel;
    std::weak_ptr<ui::Label> managerNameLabel;
    std::weak_ptr<ui::Label> creditsLabel;
    std::weak_ptr<ui::Label> divisionLabel;
    std::weak_ptr<ui::View> divisionContainer;

    void awakeFromNib() override;
    void prepareForReuse() override;
    void configure(const TeamListCellViewModel& model);

    static void registerLayout();
};

} // namespace drovo
