#pragma once
// The picture of what a tab shows, presented over the scene (cross-dissolve,
// full screen): the filtered sections drawn with the tabs' cells and layouts,
// without the header's gradient, the bench legend or the starters' sponsor,
// and a share button that renders the whole content into one picture.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/MatchDetail/New/MatchDetailSharedActions.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Field/MatchDetailFieldLayoutProvider.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/List/MatchDetailListLayoutProvider.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Share/MatchDetailShareViewModel.hpp"
#include "Core/ViewControllers/Base/BaseXIBController.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/Image.hpp"

namespace ui {
class LayoutConstraint;
class Button;
class Label;
class StackView;
} // namespace ui

namespace pictoran {
class DownloadableImageView;
}

namespace drovo {

class MatchDetailShareFilterSectionsUseCase;
struct MatchDetailSingleTeamHeaderCellViewModel;
struct MatchDetailDoubleTeamHeaderCellViewModel;

// The team header of the picture, in place of the tabs' header cells.
class CORE_EXPORT MatchDetailShareHeader : public ui::CollectionViewCell {
public:
    static constexpr const char* typeName = "MatchDetailShareHeader";
    explicit MatchDetailShareHeader(ui::FromNib nib, ui::Rect frame = {}) : ui::CollectionViewCell(nib, frame) {}
    std::string className() const override { return typeName; }
    std::weak_ptr<pictoran::DownloadableImageView> homeTeamShirtImage, awayTeamShirtImage;
    std::weak_ptr<ui::Label> homeTeamNameLabel, homeTeamFormationLabel, awayTeamNameLabel, awayTeamFormationLabel, topScoreLabel,
        bottomScoreLabel;
    std::weak_ptr<ui::View> awayTeamContainer, leftSpacer, rightSpacer, container;
    std::weak_ptr<ui::StackView> resultStackView;
    // The space under the teams: room for the pitch drawn up under the header.
    double stackViewBottomConstant = 4;
    std::weak_ptr<ui::LayoutConstraint> stackViewBottomConstraint;

    void configure(const MatchDetailSingleTeamHeaderCellViewModel& model);
    void configure(const MatchDetailDoubleTeamHeaderCellViewModel& model);
    void layoutSubviews() override;
    void prepareForReuse() override;
    static void registerLayout();
};

class CORE_EXPORT MatchDetailShareController : public BaseXIBController,
                                               public MatchDetailFieldLayoutProviderDelegate,
                                               public MatchDetailListLayoutProviderDelegate {
public:
    static constexpr const char* typeName = "MatchDetailShareController";
    static constexpr const char* tapEvent = "event_share_match_detail_tap";
    explicit MatchDetailShareController(std::shared_ptr<MatchDetailShareViewModel> viewModel);
    ~MatchDetailShareController() override;

    std::optional<std::string> screenName() const override { return "share_match_detail"; }
    void viewDidLoad() override;
    void bindOutputs() override;

    MatchDetailSharedSectionType sectionType(int section) const override;
    bool showsHeaderBackground() const override { return false; }
    bool showsBenchLegend() const override { return false; }
    bool showsStartersSponsor() const override { return false; }

    const std::vector<MatchDetailSharedSection>& sections() const;
    // Renders the whole content (8 points each side, 30 in height more), once the
    // photos of its figures are in, and presents the share sheet with it; the
    // collection goes back where it was. A tap while a picture waits counts once.
    void shareScreenShot();
    // The picture the last share rendered.
    ui::ImagePtr lastPicture() const { return lastPicture_; }
    // The pitch's figures the last picture drew.
    int lastPictureFigures() const { return lastPictureFigures_; }
    static void registerLayout();

    std::weak_ptr<ui::CollectionView> collectionView;
    std::weak_ptr<ui::View> collectionViewContainer;
    std::weak_ptr<ui::Button> shareButton, closeButton;
    const std::shared_ptr<MatchDetailShareViewModel> viewModel;
    const std::shared_ptr<MatchDetailFieldLayoutProvider> fieldLayoutProvider;
    const std::shared_ptr<MatchDetailListLayoutProvider> listLayoutProvider;

private:
    struct State;
    std::shared_ptr<State> state_;
    ui::ImagePtr lastPicture_;
    int lastPictureFigures_ = 0;
    bool sharing_ = false;
};

} // namespace drovo
