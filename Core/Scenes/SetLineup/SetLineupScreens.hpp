#pragma once
// The screens the line-up editor's model presents, each made with its view
// model, which it takes as its `referenceController`. Their views are laid
// out by the line-up screens; here they hold their model and close or push
// through the editor's navigation.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "Core/ViewControllers/Base/BaseXIBCollectionCell.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/UI/IndexPath.hpp"

namespace pictoran {
class DownloadableImageView;
}
namespace ui {
class BarButtonItem;
class Button;
class CollectionView;
class CollectionViewFlowLayout;
class Image;
class ImageView;
class Label;
class ScrollView;
class SearchBar;
class Switch;
class TableView;
class TapGestureRecognizer;
} // namespace ui

namespace drovo {

class SetLineupViewModel;
class SetLineupChoosePlayerViewModel;
class SetLineupSaveOptionsViewModel;
class SetLineupShareViewModel;
class SetLineupBenchInfoViewModel;
class SetLineupSwitchPlayerSelectionViewModel;
class DFSuggestFormationViewModel;
class SetLineupChooseFormationViewModel;
struct SetLineupConfirmPopupModel;
class SetLineupCaptainView;
class SetLineupSwitchView;
class SetLineupFieldLayout;
class DeployFormationFieldCollectionLayout;
class GradientView;
class RoundedView;
struct SetLineupBenchInfoCellViewModel;

// The host of the extra menu: the menu signals its entries on the host's model.
class DFExtraMenuDelegate {
public:
    virtual ~DFExtraMenuDelegate() = default;
    virtual const std::shared_ptr<SetLineupViewModel>& viewModel() const = 0;
};

// The editor's "more" menu in a bottom sheet: probable line-ups, suggested
// formation, comparator. A tap closes the sheet and tells the host's model;
// with the host gone it does nothing. Identifiers "DFExtraMenuController.<outlet>".
class CORE_EXPORT DFExtraMenuController : public BaseViewController {
public:
    static constexpr const char* typeName = "DFExtraMenuController";
    explicit DFExtraMenuController(std::weak_ptr<DFExtraMenuDelegate> delegate);
    ~DFExtraMenuController() override;
    std::optional<std::string> screenName() const override { return "lineup_creation_menu"; }
    void loadView() override;

    std::weak_ptr<ui::View> probableFormationsView, suggestedFormationView, comparatorView;
    std::weak_ptr<DFExtraMenuDelegate> delegate;

    void probableFormationsViewTapped();
    void suggestedFormationViewTapped();
    void comparatorViewTapped();

private:
    void choose(rx::PublishRelay<rx::Void> (SetLineupViewModel::*input)() const);
};

// The editor: pitch, bench, captain slots, formation button, countdown,
// menu and the bottom buttons, a thin screen over its model. Drags between
// pitch, bench, the tablet's roster panel and the captain slots are answered
// here and decided by the model. Its layout is built in code; views carry the
// identifiers "SetLineupController.<outlet>".
class CORE_EXPORT SetLineupController : public BaseViewController, public DFExtraMenuDelegate {
public:
    static constexpr const char* typeName = "SetLineupController";
    static std::shared_ptr<SetLineupController> make(std::shared_ptr<SetLineupViewModel> viewModel);
    ~SetLineupController() override;
    const std::shared_ptr<SetLineupViewModel>& viewModel() const override { return viewModel_; }
    // The pitch and bench as a picture, for sharing; none when it cannot be drawn.
    virtual std::shared_ptr<ui::Image> renderedLineupImage();
    std::optional<std::string> screenName() const override { return "lineup_creation"; }
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void bindOutputs() override;
    void bindInputs() override;

    std::weak_ptr<ui::CollectionView> benchCollectionView, fieldCollectionView, menuCollectionView,
        playersListCollectionView;
    std::weak_ptr<ui::Button> benchInfoButton, chooseModuleButton, emptyButton, velandraSimButton, resetButton,
        rosterButton, saveButton, moreButton;
    std::weak_ptr<ui::View> buttonBottomContainer, captainsContainerView, chooseModuleContainer, headerContainer,
        showRolesButtonContainer, switchContainer, timerContainer;
    std::weak_ptr<SetLineupCaptainView> captainView, viceCaptainView;
    std::weak_ptr<SetLineupSwitchView> switchView;
    std::weak_ptr<pictoran::DownloadableImageView> fieldImageView, sponsorFieldImageView;
    std::weak_ptr<GradientView> gradientView;
    std::weak_ptr<ui::Label> leagueDayLabel, timerLabel;
    std::weak_ptr<ui::ImageView> showRolesImageView;
    std::weak_ptr<ui::ScrollView> scrollView;
    std::shared_ptr<SetLineupFieldLayout> fieldLayout;
    std::shared_ptr<ui::CollectionViewFlowLayout> benchFlowLayout;
    std::shared_ptr<ui::TapGestureRecognizer> setCaptainTapRecognizer, setViceCaptainTapRecognizer,
        showRolesTapGestureRecognizer;
    std::shared_ptr<ui::BarButtonItem> shareButton;
    // Height of the header: 40, 0 when hidden.
    double headerViewHeightConstraint = 40;
    // Height of the bench: its content's.
    double benchCollectionHeight = 0;
    // The last drop target of the running drag.
    std::optional<ui::IndexPath> latestDragSessionIndexPath;

    // The bench's item side for its width: n = max(1, width / 80) per row.
    static ui::Size benchItemSize(double width);
    // Alternates the roles icon between an endless turn and finishing the current one.
    virtual void toggleRolesSpin();
    // The extra menu in a bottom sheet.
    virtual void showExtraMenu();

protected:
    explicit SetLineupController(std::shared_ptr<SetLineupViewModel> viewModel);

private:
    struct Parts;
    friend struct Parts;
    void setupViews();
    void setupAccessibility();
    void setupDragAndDrop();
    void registerCells();
    void setupGradient();
    void setupNavigationBar(const std::string& title, const std::string& subtitle,
                            std::vector<std::shared_ptr<ui::BarButtonItem>> rightItems, bool animated);
    std::shared_ptr<SetLineupViewModel> viewModel_;
    std::shared_ptr<Parts> parts_;
};

// The player chooser of a pitch slot, a bench position or a captain: the
// model's sections of rows (full rows for a coach, compact ones for an
// administrator), dimmed rows ignore taps; a choice goes to the model, which
// closes the screen. Identifiers "SetLineupChoosePlayerController.<outlet>".
class CORE_EXPORT SetLineupChoosePlayerController : public BaseViewController {
public:
    static constexpr const char* typeName = "SetLineupChoosePlayerController";
    static std::shared_ptr<SetLineupChoosePlayerController> make(std::shared_ptr<SetLineupChoosePlayerViewModel> viewModel);
    ~SetLineupChoosePlayerController() override;
    const std::shared_ptr<SetLineupChoosePlayerViewModel>& viewModel() const { return viewModel_; }
    std::optional<std::string> screenName() const override { return "lineup_creation_add_player"; }
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    void viewDidLayoutSubviews() override;
    void bindOutputs() override;

    std::weak_ptr<ui::CollectionView> collectionView;

private:
    explicit SetLineupChoosePlayerController(std::shared_ptr<SetLineupChoosePlayerViewModel> viewModel);
    struct Parts;
    std::shared_ptr<SetLineupChoosePlayerViewModel> viewModel_;
    std::shared_ptr<Parts> parts_;
};

// The save options sheet: visibility to the opponents and saving for every
// competition, each a row with its switch, box colour and icon; a row whose
// option is not offered is hidden. Identifiers "SetLineupSaveOptionsController.<outlet>".
class CORE_EXPORT SetLineupSaveOptionsController : public BaseViewController {
public:
    static constexpr const char* typeName = "SetLineupSaveOptionsController";
    static std::shared_ptr<SetLineupSaveOptionsController> make(std::shared_ptr<SetLineupSaveOptionsViewModel> viewModel);
    ~SetLineupSaveOptionsController() override;
    const std::shared_ptr<SetLineupSaveOptionsViewModel>& viewModel() const { return viewModel_; }
    std::optional<std::string> screenName() const override { return "lineup_creation_save_with_options"; }
    void loadView() override;
    void viewDidLoad() override;
    void bindOutputs() override;
    void bindInputs() override;

    std::weak_ptr<ui::View> visibleContainer, allCompetitionsContainer, visibilityView, competitionsView;
    std::weak_ptr<ui::ImageView> visibileImageView, allCompetitionsImageView;
    std::weak_ptr<ui::Switch> visibilitySwitch, competitionsSwitch;
    std::weak_ptr<ui::Button> saveButton;

private:
    explicit SetLineupSaveOptionsController(std::shared_ptr<SetLineupSaveOptionsViewModel> viewModel);
    std::shared_ptr<SetLineupSaveOptionsViewModel> viewModel_;
};

// The share sheet: the line-up as a picture or as text.
class CORE_EXPORT SetLineupShareController : public BaseViewController {
public:
    static constexpr const char* typeName = "SetLineupShareController";
    static std::shared_ptr<SetLineupShareController> make(std::shared_ptr<SetLineupShareViewModel> viewModel);
    ~SetLineupShareController() override;
    const std::shared_ptr<SetLineupShareViewModel>& viewModel() const { return viewModel_; }
    std::optional<std::string> screenName() const override { return "lineup_creation_sharing"; }
    void loadView() override;
    void bindInputs() override;

    std::weak_ptr<ui::Button> shareAsImageButton, shareAsTextButton;

private:
    explicit SetLineupShareController(std::shared_ptr<SetLineupShareViewModel> viewModel);
    std::shared_ptr<SetLineupShareViewModel> viewModel_;
};

// The list a switch slot's player is picked from: the candidates' rows
// (compact for an administrator; the current choice dimmed), the reason
// when there is none, and in a Velandra league the roles the leaving
// starter's slot takes. A pick goes to the model, which closes the screen.
// Identifiers "SetLineupSwitchPlayerSelectionController.<outlet>".
class CORE_EXPORT SetLineupSwitchPlayerSelectionController : public BaseViewController {
public:
    static constexpr const char* typeName = "SetLineupSwitchPlayerSelectionController";
    static std::shared_ptr<SetLineupSwitchPlayerSelectionController> make(
        std::shared_ptr<SetLineupSwitchPlayerSelectionViewModel> viewModel);
    ~SetLineupSwitchPlayerSelectionController() override;
    const std::shared_ptr<SetLineupSwitchPlayerSelectionViewModel>& viewModel() const { return viewModel_; }
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    void viewDidLayoutSubviews() override;
    void bindOutputs() override;

    std::weak_ptr<ui::CollectionView> collectionView;
    std::weak_ptr<ui::View> velandraHeaderContainer, emptyView, firstRoleContainer, secondRoleContainer,
        thirdRoleContainer;
    std::weak_ptr<ui::Label> emptyLabel, firstRoleLabel, secondRoleLabel, thirdRoleLabel;
    // The list is at least this tall: its content's height, at most two
    // thirds of the main screen's.
    double collectionViewMinimumHeight = 0;

private:
    explicit SetLineupSwitchPlayerSelectionController(std::shared_ptr<SetLineupSwitchPlayerSelectionViewModel> viewModel);
    void showAllowedRoles();
    void followContentHeight(double height);
    void placeList();
    struct Wiring;
    std::shared_ptr<SetLineupSwitchPlayerSelectionViewModel> viewModel_;
    std::shared_ptr<Wiring> wiring_;
};

// A formation of the suggestion strip: its dashed code in a rounded frame,
// navy when selected, grey on white otherwise.
class CORE_EXPORT DFSuggestFormationModuleCell : public BaseXIBCollectionCell {
public:
    static constexpr const char* typeName = "DFSuggestFormationModuleCell";
    explicit DFSuggestFormationModuleCell(ui::Rect frame = {});
    std::string className() const override { return typeName; }
    std::weak_ptr<ui::Label> moduleLabel;
    void configure(const std::string& module);
    void setSelected(bool selected) override;
    ui::Size sizeThatFits(ui::Size size) const override;

private:
    void applyAppearance();
};

// The suggested formations: the league's formations in a strip, the
// suggestion for the selected one on a pitch, and the button that deploys it
// into the editor. Identifiers "DFSuggestedFormationController.<outlet>".
class CORE_EXPORT DFSuggestedFormationController : public BaseViewController {
public:
    static constexpr const char* typeName = "DFSuggestedFormationController";
    static std::shared_ptr<DFSuggestedFormationController> make(std::shared_ptr<DFSuggestFormationViewModel> viewModel);
    ~DFSuggestedFormationController() override;
    const std::shared_ptr<DFSuggestFormationViewModel>& viewModel() const { return viewModel_; }
    std::optional<std::string> screenName() const override { return "lineup_creation_suggest"; }
    void loadView() override;
    void viewDidLoad() override;
    void bindOutputs() override;
    void bindInputs() override;

    std::weak_ptr<ui::View> bottomView;
    std::weak_ptr<ui::CollectionView> modulesCollectionView;
    std::shared_ptr<ui::CollectionViewFlowLayout> modulesLayout;
    std::weak_ptr<ui::CollectionView> fieldCollectionView;
    std::weak_ptr<pictoran::DownloadableImageView> fieldImageView;
    std::shared_ptr<DeployFormationFieldCollectionLayout> fieldLayout;
    std::weak_ptr<ui::Button> deployButton;
    std::weak_ptr<pictoran::DownloadableImageView> sponsorFieldImageView;

private:
    explicit DFSuggestedFormationController(std::shared_ptr<DFSuggestFormationViewModel> viewModel);
    struct Parts;
    std::shared_ptr<DFSuggestFormationViewModel> viewModel_;
    std::shared_ptr<Parts> parts_;
};

// The formation sheet: the league's formations in a horizontal strip (the
// current one selected and centred) and, in classic leagues, the roster's
// availability table. Identifiers "SetLineupChooseFormationController.<outlet>".
class CORE_EXPORT SetLineupChooseFormationController : public BaseViewController {
public:
    static constexpr const char* typeName = "SetLineupChooseFormationController";
    static std::shared_ptr<SetLineupChooseFormationController> make(std::shared_ptr<SetLineupChooseFormationViewModel> viewModel);
    ~SetLineupChooseFormationController() override;
    const std::shared_ptr<SetLineupChooseFormationViewModel>& viewModel() const { return viewModel_; }
    std::optional<std::string> screenName() const override { return "lineup_creation_select_tactic"; }
    void loadView() override;
    void viewDidLoad() override;
    void bindOutputs() override;

    std::weak_ptr<ui::CollectionView> collectionView;
    std::weak_ptr<ui::TableView> tableView;
    std::weak_ptr<ui::Label> availabilityLabel;
    std::shared_ptr<ui::View> headerView;
    double collectionViewHeightConstraint = 72;
    double tableViewHeightConstraint = 129;

private:
    explicit SetLineupChooseFormationController(std::shared_ptr<SetLineupChooseFormationViewModel> viewModel);
    struct Parts;
    std::shared_ptr<SetLineupChooseFormationViewModel> viewModel_;
    std::shared_ptr<Parts> parts_;
};

// One role chip of the bench-rules sheet.
class CORE_EXPORT SetLineupBenchInfoCell : public BaseXIBCollectionCell {
public:
    static constexpr const char* typeName = "SetLineupBenchInfoCell";
    explicit SetLineupBenchInfoCell(ui::Rect frame = {});
    std::string className() const override { return typeName; }
    std::weak_ptr<RoundedView> containerView;
    std::weak_ptr<ui::Label> label;
    void configure(const SetLineupBenchInfoCellViewModel& model);
};

// The bench-rules sheet: the size, the number per role, the role sequence as
// chips, "free order" when there is none. Identifiers "SetLineupBenchInfoController.<outlet>".
class CORE_EXPORT SetLineupBenchInfoController : public BaseViewController {
public:
    static constexpr const char* typeName = "SetLineupBenchInfoController";
    explicit SetLineupBenchInfoController(std::shared_ptr<SetLineupBenchInfoViewModel> viewModel);
    ~SetLineupBenchInfoController() override;
    const std::shared_ptr<SetLineupBenchInfoViewModel>& viewModel() const { return viewModel_; }
    void loadView() override;
    void bindOutputs() override;

    std::weak_ptr<ui::Label> totalLabel, gkLabel, defendersLabel, midfieldersLabel, attackersLabel, freeOrderLabel;
    std::weak_ptr<ui::CollectionView> collectionView;

private:
    std::shared_ptr<SetLineupBenchInfoViewModel> viewModel_;
};

// The confirmation popup's model: the sponsor's picture (hidden without an
// address; the one the editor already fetched, else loaded), its view logged
// once it shows; a tap opens the sponsor's link when it can be opened and
// logs the tap either way.
class CORE_EXPORT SetLineupConfirmPopupViewModel {
public:
    SetLineupConfirmPopupViewModel(const SetLineupConfirmPopupModel& model, std::shared_ptr<ui::Image> image);
    ~SetLineupConfirmPopupViewModel();
    bool isSponsorImageHidden() const;
    const SetLineupConfirmPopupModel& model() const { return *model_; }
    const std::shared_ptr<ui::Image>& fetchedImage() const { return image_; }
    // The picture showed: logs its view tag.
    void imageShown() const;
    void imageTapped() const;

private:
    std::unique_ptr<SetLineupConfirmPopupModel> model_;
    std::shared_ptr<ui::Image> image_;
};

// The popup after a successful save, over the editor (cross-dissolve, full
// screen). Identifiers "SetLineupConfirmPopupController.<outlet>".
class CORE_EXPORT SetLineupConfirmPopupController : public BaseViewController {
public:
    static constexpr const char* typeName = "SetLineupConfirmPopupController";
    SetLineupConfirmPopupController(const SetLineupConfirmPopupModel& model, std::shared_ptr<ui::Image> image);
    ~SetLineupConfirmPopupController() override;
    const SetLineupConfirmPopupModel& model() const { return viewModel_->model(); }
    const std::shared_ptr<ui::Image>& image() const { return viewModel_->fetchedImage(); }
    bool isImageHidden() const;
    void loadView() override;
    void viewDidLoad() override;
    void bindOutputs() override;
    void bindInputs() override;

    std::weak_ptr<pictoran::DownloadableImageView> sponsorImage;
    std::weak_ptr<ui::Button> closeButton;
    std::shared_ptr<ui::TapGestureRecognizer> sponsorTapRecognizer;

private:
    std::unique_ptr<SetLineupConfirmPopupViewModel> viewModel_;
};

// The administrator's team list: competition and matchday on top, the teams
// with their line-up mark (rows and footer coloured by parity), a search by
// team or coach; a tap opens the team's editor. Identifiers
// "SetLineupAdminController.<outlet>".
class SetLineupAdminViewModel;
class CORE_EXPORT SetLineupAdminController : public BaseViewController {
public:
    static constexpr const char* typeName = "SetLineupAdminController";
    static std::shared_ptr<SetLineupAdminController> make(std::shared_ptr<SetLineupAdminViewModel> viewModel);
    ~SetLineupAdminController() override;
    const std::shared_ptr<SetLineupAdminViewModel>& viewModel() const { return viewModel_; }
    std::optional<std::string> screenName() const override { return "lineup_creation_admin"; }
    void loadView() override;
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void bindOutputs() override;
    void bindInputs() override;

    std::weak_ptr<ui::View> tableFooterContainerView, topTableHeader, noDaysView;
    std::weak_ptr<ui::TableView> tableView;
    std::weak_ptr<ui::Label> competitionLabel, leagueDayLabel;
    std::weak_ptr<ui::SearchBar> searchBar;
    std::shared_ptr<ui::View> tableHeaderView, tableFooterView;
    std::shared_ptr<ui::TapGestureRecognizer> competitionTapGestureRecognizer, dayTapGestureRecognizer;

private:
    explicit SetLineupAdminController(std::shared_ptr<SetLineupAdminViewModel> viewModel);
    struct Parts;
    std::shared_ptr<SetLineupAdminViewModel> viewModel_;
    std::shared_ptr<Parts> parts_;
};

// An analytics event name from a sponsor's tag: spaces become "_", at most 39 characters.
CORE_EXPORT std::string setLineupAnalyticsEventName(const std::string& tag);

} // namespace drovo
