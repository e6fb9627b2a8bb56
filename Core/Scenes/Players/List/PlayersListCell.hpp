#pragma once
// One player of the players list: avatar with role badges, name and club, the
// under badge, the average fantasy mark, the second figure and the owning
// fantasy team.
#include <memory>
#include <string>

#include "CoreExport.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace pictoran {
class DownloadableImageView;
}
namespace ui {
class Label;
}

namespace drovo {

class MarketsPlayPlayerView;
class MarketsPlayUnderView;
struct PlayersListCellViewModel;

class CORE_EXPORT PlayersListCell : public ui::TableViewCell {
public:
    static constexpr const char* typeName = "PlayersListCell";
    PlayersListCell();
    ~PlayersListCell() override;
    std::string className() const override { return typeName; }
    void configure(const PlayersListCellViewModel& model);
    void prepareForReuse() override;
    // The figures under the list's column titles (40 points apart from the
    // trailing edge) at any width; the name and the team take the rest.
    void layoutSubviews() override;

    std::shared_ptr<MarketsPlayPlayerView> playerView;
    std::shared_ptr<ui::Label> nameLabel;
    std::shared_ptr<ui::Label> teamLabel;
    std::shared_ptr<MarketsPlayUnderView> underView;
    std::shared_ptr<pictoran::DownloadableImageView> championshipIcon;
    std::shared_ptr<ui::Label> firstStatisticsLabel;
    std::shared_ptr<ui::Label> secondStatisticsLabel;
    std::shared_ptr<ui::View> fantaTeamContainer;
    std::shared_ptr<ui::Label> fantaTeamLabel;
};

} // namespace drovo
