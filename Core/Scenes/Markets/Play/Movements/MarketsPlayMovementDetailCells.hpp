#pragma once
// The movement detail's views, built in code (identifiers "<Class>.<outlet>"):
// the header presenting the subject (logo or photo, name, second line, the
// under-age badge) and the two rows, a movement naming its player (a team's
// detail) or its fantasy team (a player's detail), dequeued under their class
// names. The trades kind's team movements reuse the header.
#include <memory>
#include <string>

#include "CoreExport.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace pictoran {
class DownloadableImageView;
}
namespace ui {
class ImageView;
} // namespace ui

namespace drovo {

class LabelLarge;
class LabelMedium;
class MarketsPlayPlayerView;
class MarketsPlayUnderView;
class TitleMedium;
struct MarketsPlayMovementDetailHeaderViewModel;
struct MarketsPlayMovementDetailPlayerCellViewModel;
struct MarketsPlayMovementDetailTeamCellViewModel;

class CORE_EXPORT MarketsPlayMovementDetailHeader : public ui::View {
public:
    explicit MarketsPlayMovementDetailHeader(ui::Rect frame = {0, 0, 390, 96});
    ~MarketsPlayMovementDetailHeader() override;
    void configure(const MarketsPlayMovementDetailHeaderViewModel& model);
    // The smallest height its content allows: the second line wraps at the label's width.
    double fittingHeight() const;

    std::shared_ptr<pictoran::DownloadableImageView> imageView;
    std::shared_ptr<TitleMedium> headerLabel;
    std::shared_ptr<LabelMedium> subHeaderLabel;
    std::shared_ptr<MarketsPlayUnderView> underView;
};

class CORE_EXPORT MarketsPlayMovementDetailPlayerCell : public ui::TableViewCell {
public:
    static constexpr const char* typeName = "MarketsPlayMovementDetailPlayerCell";
    MarketsPlayMovementDetailPlayerCell();
    ~MarketsPlayMovementDetailPlayerCell() override;
    std::string className() const override { return typeName; }
    // Drops the previous player's photo and its pending download.
    void prepareForReuse() override;
    void configure(const MarketsPlayMovementDetailPlayerCellViewModel& model);

    std::shared_ptr<MarketsPlayPlayerView> playerView;
    std::shared_ptr<TitleMedium> playerNameLabel;
    std::shared_ptr<LabelMedium> teamAbbreviationLabel;
    std::shared_ptr<LabelMedium> endingTimeLabel;
    std::shared_ptr<ui::View> winningBidContainer;
    std::shared_ptr<LabelLarge> winningBidLabel;
    std::shared_ptr<ui::ImageView> creditsIcon;
    std::shared_ptr<MarketsPlayUnderView> underView;
};

class CORE_EXPORT MarketsPlayMovementDetailTeamCell : public ui::TableViewCell {
public:
    static constexpr const char* typeName = "MarketsPlayMovementDetailTeamCell";
    MarketsPlayMovementDetailTeamCell();
    ~MarketsPlayMovementDetailTeamCell() override;
    std::string className() const override { return typeName; }
    // Drops the previous team's logo and its pending download.
    void prepareForReuse() override;
    void configure(const MarketsPlayMovementDetailTeamCellViewModel& model);

    std::shared_ptr<pictoran::DownloadableImageView> teamLogo;
    std::shared_ptr<TitleMedium> teamNameLabel;
    std::shared_ptr<LabelMedium> endingTimeLabel;
    std::shared_ptr<ui::View> winningBidContainer;
    std::shared_ptr<LabelLarge> winningBidLabel;
    std::shared_ptr<ui::ImageView> creditsIcon;
};

} // namespace drovo
