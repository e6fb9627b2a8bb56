#pragma once
// A player row: photo, up to three role badges, name, club and three value
// columns. The roster page fills it from its row model, the players list from
// its own (which sets no third value). Its layout is the file "TeamRosterCell".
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

class RoundedView;
class SetLineupPlayerRolesView;
struct PlayerCellViewModel;
struct TeamRosterCellViewModel;

class CORE_EXPORT TeamRosterCell : public BaseXIBTableCell {
public:
    static constexpr const char* typeName = "TeamRosterCell";
    explicit TeamRosterCell(ui::FromNib nib, ui::Rect frame = {}) : BaseXIBTableCell(nib, frame) {}
    std::string className() const override { return typeName; }

    std::weak_ptr<RoundedView> playerImageContainer;
    std::weak_ptr<pictoran::DownloadableImageView> playerImage;
    std::weak_ptr<SetLineupPlayerRolesView> rolesView;
    std::weak_ptr<ui::Label> playerNameLabel;
    std::weak_ptr<ui::Label> teamLabel;
    std::weak_ptr<ui::Label> firstValueLabel;
    std::weak_ptr<ui::Label> secondValueLabel;
    std::weak_ptr<ui::Label> thirdValueLabel;

    void configure(const TeamRosterCellViewModel& model);
    void configure(const PlayerCellViewModel& model);
    // The placeholder photo "NoCampioncino" until the next one arrives.
    void prepareForReuse() override;

    static void registerLayout();
};

} // namespace drovo
