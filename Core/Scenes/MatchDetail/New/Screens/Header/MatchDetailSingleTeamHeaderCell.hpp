#pragma once
// The first cell of both tabs when one fantasy team is shown alone: its
// shirt, logo, name, formation and switch icon, and one state element by the
// match's state (waiting for live, the calculator, the live points with the
// simulator button, the final points); before the match the information area
// is hidden. Immutable model; reuse clears the images and ends the binding.
#include <memory>
#include <string>

#include "Core/Model/League/ShirtLogoViewModel.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Header/MatchDetailSingleTeamHeaderCellViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/CollectionReusableView.hpp"

namespace pictoran {
class DownloadableImageView;
}
namespace rx {
class DisposeBag;
}
namespace ui {
class ImageView;
class Label;
class LayoutConstraint;
} // namespace ui

namespace drovo {

class MatchDetailHeaderSimulatorButton;

class CORE_EXPORT MatchDetailSingleTeamHeaderCell : public ui::CollectionViewCell {
public:
    static constexpr const char* typeName = "MatchDetailSingleTeamHeaderCell";
    static constexpr double simulatorButtonHeight = 32;
    explicit MatchDetailSingleTeamHeaderCell(ui::FromNib nib, ui::Rect frame = {});
    ~MatchDetailSingleTeamHeaderCell() override;
    std::string className() const override { return typeName; }

    std::weak_ptr<ui::Label> formationLabel;
    std::weak_ptr<ui::ImageView> formationSwitchIcon;
    std::weak_ptr<pictoran::DownloadableImageView> shirtImageView;
    std::weak_ptr<pictoran::DownloadableImageView> logoImageView;
    std::weak_ptr<ui::Label> teamNameLabel;
    std::weak_ptr<ui::ImageView> calculatorIcon;
    std::weak_ptr<ui::Label> partialLabel;
    std::weak_ptr<ui::Label> pointsLabel;
    std::weak_ptr<ui::View> infoContainer;
    std::weak_ptr<ui::Label> waitingForLiveLabel;
    std::weak_ptr<ui::View> liveResultContainer;
    std::weak_ptr<MatchDetailHeaderSimulatorButton> simulatorButton;
    std::weak_ptr<ui::LayoutConstraint> simulatorButtonHeightConstraint;
    std::weak_ptr<ui::LayoutConstraint> bottomSpaceConstraint;

    void configure(const MatchDetailSingleTeamHeaderCellViewModel& model);
    void prepareForReuse() override;

    static void registerLayout();

private:
    std::unique_ptr<rx::DisposeBag> disposeBag_;
};

} // namespace drovo
