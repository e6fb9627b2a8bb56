#pragma once
// The first cell of both tabs when two fantasy teams play: each team's shirt,
// logo, name, formation and switch icon, the bells of opponent
// notifications, and one middle block by the match's state ("VS" before the
// match, waiting for live, the live score with the simulator button, the
// calculator while the matchday awaits calculation, or the final result with
// its second line and, after a shoot-out, the penalty dots). The model is
// immutable; reuse clears the images and ends the previous model's bindings.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Model/League/ShirtLogoViewModel.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Header/MatchDetailDoubleTeamHeaderCellViewModel.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Header/MatchDetailDoubleTeamHeaderPenaltiesViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/UI/CollectionReusableView.hpp"

namespace pictoran {
class DownloadableImageView;
}
namespace rx {
class DisposeBag;
}
namespace ui {
class LayoutConstraint;
class Button;
class ImageView;
class Label;
} // namespace ui

namespace drovo {

class RoundedView;
class MatchDetailHeaderNotificationButton;
class MatchDetailHeaderSimulatorButton;

// Two rows of dots per team (six each); the second rows start at the seventh kick.
class CORE_EXPORT MatchDetailDoubleTeamHeaderPenaltiesView : public ui::View {
public:
    static constexpr const char* typeName = "MatchDetailDoubleTeamHeaderPenaltiesView";
    // Both load the layout "MatchDetailDoubleTeamHeaderPenaltiesView".
    explicit MatchDetailDoubleTeamHeaderPenaltiesView(ui::Rect frame = {});
    explicit MatchDetailDoubleTeamHeaderPenaltiesView(ui::FromNib nib, ui::Rect frame = {});
    std::string className() const override { return typeName; }

    std::optional<std::vector<std::weak_ptr<RoundedView>>> homeTeamFirstRow;
    std::optional<std::vector<std::weak_ptr<RoundedView>>> homeTeamSecondRow;
    std::optional<std::vector<std::weak_ptr<RoundedView>>> awayTeamFirstRow;
    std::optional<std::vector<std::weak_ptr<RoundedView>>> awayTeamSecondRow;

    void configure(const MatchDetailDoubleTeamHeaderPenaltiesViewModel& model);
    static void registerLayout();
};

class CORE_EXPORT MatchDetailDoubleTeamHeaderCell : public ui::CollectionViewCell {
public:
    static constexpr const char* typeName = "MatchDetailDoubleTeamHeaderCell";
    explicit MatchDetailDoubleTeamHeaderCell(ui::FromNib nib, ui::Rect frame = {});
    ~MatchDetailDoubleTeamHeaderCell() override;
    std::string className() const override { return typeName; }

    std::weak_ptr<ui::Label> homeModuleLabel;
    std::weak_ptr<pictoran::DownloadableImageView> homeShirtImageView;
    std::weak_ptr<pictoran::DownloadableImageView> homeLogoImageView;
    std::weak_ptr<ui::Label> homeTeamNameLabel;
    std::weak_ptr<ui::ImageView> homeTeamFormationSwitchIcon;
    std::weak_ptr<ui::Label> awayModuleLabel;
    std::weak_ptr<pictoran::DownloadableImageView> awayShirtImageView;
    std::weak_ptr<pictoran::DownloadableImageView> awayLogoImageView;
    std::weak_ptr<ui::Label> awayTeamNameLabel;
    std::weak_ptr<ui::ImageView> awayTeamFormationSwitchIcon;
    std::weak_ptr<ui::View> calculatorIconContainer;
    std::weak_ptr<ui::Label> partialLabel;
    std::weak_ptr<ui::Label> resultLabel;
    std::weak_ptr<ui::Label> postResultLabel;
    std::weak_ptr<ui::View> waitingForLiveContainer;
    std::weak_ptr<ui::View> versusView;
    std::weak_ptr<ui::View> liveResultContainer;
    std::weak_ptr<ui::View> finalResultContainer;
    std::weak_ptr<ui::View> penaltiesContainer;
    std::weak_ptr<MatchDetailDoubleTeamHeaderPenaltiesView> penaltiesView;
    std::weak_ptr<ui::Button> penaltiesDetailButton;
    std::weak_ptr<MatchDetailHeaderSimulatorButton> simulatorButton;
    std::weak_ptr<MatchDetailHeaderNotificationButton> homeTeamNotificationButton;
    std::weak_ptr<MatchDetailHeaderNotificationButton> awayTeamNotificationButton;
    // The space under the columns: more on the pitch, which comes up under it.
    std::weak_ptr<ui::LayoutConstraint> bottomSpaceConstraint;

    void configure(const MatchDetailDoubleTeamHeaderCellViewModel& model);
    void prepareForReuse() override;

    static void registerLayout();

private:
    std::unique_ptr<rx::DisposeBag> disposeBag_;
};

} // namespace drovo
