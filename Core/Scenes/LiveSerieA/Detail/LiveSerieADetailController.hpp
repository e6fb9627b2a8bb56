#pragma once
// The live detail of a Serie A match: both clubs with their logos, the
// score, the time badge and, for a fantasy match, under each club how many
// of its players each fantasy team fields. Its layout is the file
// "LiveSerieADetailController"; the title is both clubs' abbreviations.
// Below the header the tabs: the score sheet (tab 0), then the line-ups.
#include <memory>
#include <optional>
#include <string>

#include <vector>

#include "Core/ViewControllers/Base/BaseXIBController.hpp"
#include "Platform/Foundation/URL.hpp"
#include "Platform/UI/TabSwipeController.hpp"

namespace pictoran {
class DownloadableImageView;
}
namespace ui {
class Label;
class StackView;
} // namespace ui

namespace drovo {

class LiveSerieADetailLineupsController;
class LiveSerieADetailScoreSheetController;
class LiveSerieADetailViewModel;
struct LiveSerieAPlayersAssociationViewModel;

class CORE_EXPORT LiveSerieADetailController : public BaseXIBController, public ui::TabSwipeDelegate {
public:
    static constexpr const char* typeName = "LiveSerieADetailController";
    explicit LiveSerieADetailController(std::shared_ptr<LiveSerieADetailViewModel> viewModel);
    ~LiveSerieADetailController() override;

    std::weak_ptr<pictoran::DownloadableImageView> homeTeamImage;
    std::weak_ptr<pictoran::DownloadableImageView> homeTeamBackgroundImage;
    std::weak_ptr<ui::Label> homeTeamNameLabel;
    std::weak_ptr<ui::StackView> homeTeamPlayersContainer;
    std::weak_ptr<ui::StackView> homeTeamHomePlayersContainer;
    std::weak_ptr<pictoran::DownloadableImageView> homeTeamHomePlayersLogo;
    std::weak_ptr<ui::Label> homeTeamHomePlayersLabel;
    std::weak_ptr<ui::StackView> homeTeamAwayPlayersContainer;
    std::weak_ptr<pictoran::DownloadableImageView> homeTeamAwayPlayersLogo;
    std::weak_ptr<ui::Label> homeTeamAwayPlayersLabel;
    std::weak_ptr<pictoran::DownloadableImageView> awayTeamImage;
    std::weak_ptr<pictoran::DownloadableImageView> awayTeamBackgroundImage;
    std::weak_ptr<ui::Label> awayTeamNameLabel;
    std::weak_ptr<ui::StackView> awayTeamPlayersContainer;
    std::weak_ptr<ui::StackView> awayTeamHomePlayersContainer;
    std::weak_ptr<pictoran::DownloadableImageView> awayTeamHomePlayersLogo;
    std::weak_ptr<ui::Label> awayTeamHomePlayersLabel;
    std::weak_ptr<ui::StackView> awayTeamAwayPlayersContainer;
    std::weak_ptr<pictoran::DownloadableImageView> awayTeamAwayPlayersLogo;
    std::weak_ptr<ui::Label> awayTeamAwayPlayersLabel;
    std::weak_ptr<ui::Label> scoreLabel;
    std::weak_ptr<ui::View> tabsContainerView;
    std::weak_ptr<ui::View> timerContainer;
    // The band behind the transparent navigation bar, above the header.
    std::weak_ptr<ui::View> navigationBand;
    std::weak_ptr<ui::Label> timeLabel;

    const std::shared_ptr<LiveSerieADetailViewModel> viewModel;
    // The tabs' screens in tab order: the score sheet, then the line-ups.
    std::vector<std::shared_ptr<ui::ViewController>> controllers;
    std::shared_ptr<LiveSerieADetailLineupsController> lineupController;
    std::shared_ptr<LiveSerieADetailScoreSheetController> sheetController;
    std::shared_ptr<ui::TabSwipeController> tabs;

    std::shared_ptr<ui::ViewController> viewControllerAt(ui::TabSwipeController&, std::size_t index) override;

    void bindOutputs() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillLayoutSubviews() override;
    void configureAssociation(const LiveSerieAPlayersAssociationViewModel& model);
    // The logo, once downloaded, bokeh-blurred (radius 30) into the view;
    // nothing without a URL, when the blur gives nothing or the view is gone.
    static void setBlurredBackground(const std::optional<fnd::URL>& url,
                                     const std::weak_ptr<pictoran::DownloadableImageView>& into);

    static void registerLayout();
};

} // namespace drovo
