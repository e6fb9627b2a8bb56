#pragma once
// One line-up player in the comparator's player picker (dequeued by the
// reuse identifier "ComparatorPlayerCell"): photo, role badges, capitalised
// name and his match; players not expected to play are dimmed.
#include <memory>

#include "Core/ViewControllers/Base/BaseXIBTableCell.hpp"

namespace ui {
class Label;
}

namespace pictoran {
class DownloadableImageView;
}

namespace drovo {

class PlayerRolesView;
struct FormationPlayer;

class CORE_EXPORT ComparatorPlayerCell : public BaseXIBTableCell {
public:
    static constexpr const char* typeName = "ComparatorPlayerCell";
    ComparatorPlayerCell();
    std::string className() const override { return typeName; }

    std::shared_ptr<PlayerRolesView> rolesView;
    std::shared_ptr<pictoran::DownloadableImageView> playerImageView;
    std::shared_ptr<ui::Label> nameLabel, matchLabel;

    // Half opacity below a playing share of 1.
    void configure(const FormationPlayer& player);
};

} // namespace drovo
