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

#include "Core/Model/MatchTeamState.hpp"
#include "Core/Model/ShirtLogoViewModel.hpp"
#include "Core/Model/Team.hpp"
#include "Core/Scenes/MatchDetail/New/MatchDetailSharedActions.hpp"
#include "Core/Scenes/MatchDetail/New/Models/MatchDetailOpponentNotification.hpp"
#include "Core/Scenes/Shared/Live/MatchDetailTeamState.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/CollectionReusableView.hpp"

namespace pictoran {
class DownloadableImageView;
}
namespace rx {
class DisposeBag;
}
namespace ui {
class Button;
class ImageView;
class Label;
} // namespace ui

namespace drovo {

class RoundedView;
class MatchDetailHeaderNotificationButton;
class MatchDetailHeaderSimulatorButton;
struct MatchDetailPenaltyTaker;

// One colour per kick: home from the last kick back, away in kick order;
// green a goal (76, 237, 104), red a miss (242, 26, 60).
struct CORE_EXPORT MatchDetailDoubleTeamHeaderPenaltiesViewModel {
    std::vector<ui::Color> homeColors;
    std::vector<ui::Color> awayColors;

    static MatchDetailDoubleTeamHeaderPenaltiesViewModel make(const std::vector<MatchDetailPenaltyTaker>& homePenaltyTakers,
                                                              const std::vector<MatchDetailPenaltyTaker>& awayPenaltyTakers);
    static ui::Color scoredColor();
    static ui::Color missedColor();
};

struct CORE_EXPORT MatchDetailDoubleTeamHeaderCellViewModel {
    using Bell = rx::Observable<MatchDetailOpponentNotificationState>;

    // What every form of the header is made from.
    struct Inputs {
        std::optional<Team> homeTeam{};
        MatchTeamState homeTeamState = MatchTeamState::normal;
        std::string homeFormation{};
        std::optional<Team> awayTeam{};
        MatchTeamState awayTeamState = MatchTeamState::normal;
        std::string awayFormation{};
        bool homeFormationChangedBySwitch = false;
        bool awayFormationChangedBySwitch = false;
        MatchDetailMatchState matchState = MatchDetailMatchState::futureMatch;
        rx::PublishRelay<MatchDetailSharedActions> actionsRelay{};
        bool isField = false;
    };

    bool isCalculatorHidden = true;
    bool isWaitingForLiveHidden = true;
    bool isPartialResultHidden = true;
    bool isFinalResultHidden = true;
    bool isPenaltiesDetailHidden = true;
    bool isVSHidden = true;
    std::string awayFormation{};
    bool isAwayFormationSwitchIconHidden = true;
    ShirtLogoViewModel awayShirtLogoViewModel{};
    bool awayTeamHidden = false;
    std::string awayTeamName{};
    std::string homeFormation{};
    bool isHomeFormationSwitchIconHidden = true;
    ShirtLogoViewModel homeShirtLogoViewModel{};
    bool homeTeamHidden = false;
    std::string homeTeamName{};
    std::string partialResult{};
    std::string postResult{};
    std::string result{};
    std::optional<MatchDetailDoubleTeamHeaderPenaltiesViewModel> penaltiesViewModel{};
    rx::PublishRelay<MatchDetailSharedActions> actionsRelay{};
    Bell homeTeamNotificationButtonState = Bell::never();
    Bell awayTeamNotificationButtonState = Bell::never();
    bool isField = false;

    // Before the match, waiting for live, awaiting calculation: both bells hidden.
    static MatchDetailDoubleTeamHeaderCellViewModel matchState(const Inputs& inputs);
    // Live: the partial score (home first) and the given bells.
    static MatchDetailDoubleTeamHeaderCellViewModel liveTotals(const Inputs& inputs, double homeTotal, double awayTotal,
                                                               Bell homeBell, Bell awayBell);
    // Final: the two lines and, with penalty takers, the dots; bells hidden.
    static MatchDetailDoubleTeamHeaderCellViewModel finalResult(const Inputs& inputs, std::string result,
                                                                std::string postResult,
                                                                const std::vector<MatchDetailPenaltyTaker>& homePenaltyTakers,
                                                                const std::vector<MatchDetailPenaltyTaker>& awayPenaltyTakers);
};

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

    void configure(const MatchDetailDoubleTeamHeaderCellViewModel& model);
    void prepareForReuse() override;

    static void registerLayout();

private:
    std::unique_ptr<rx::DisposeBag> disposeBag_;
};

} // namespace drovo
