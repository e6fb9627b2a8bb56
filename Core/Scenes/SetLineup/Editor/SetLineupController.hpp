#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/SetLineup/Editor/DFExtraMenuController.hpp"
#include "Core/ViewControllers/Base/BaseViewController.hpp"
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
class TapGestureRecognizer;
} // namespace ui

namespace drovo {

class SetLineupViewModel;
class SetLineupCaptainView;
class SetLineupSwitchView;
class SetLineupFieldLayout;
class GradientView;

// The editor: pitch, bench, captain slots, formation button, countdown,
// menu and the bottom buttons, a thin screen over its model. Drags between
// pitch, bench, the tablet's roster panel and the captain slots are answered
// here and decided by the model. Its layout is built in code and placed by
// constraints at any screen size; views carry the identifiers
// "SetLineupController.<outlet>".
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
    void viewWillLayoutSubviews() override;
    void bindOutputs() override;
    void bindInputs() override;

    std::weak_ptr<ui::CollectionView> benchCollectionView, fieldCollectionView, menuCollectionView, playersListCollectionView;
    std::weak_ptr<ui::Button> benchInfoButton, chooseModuleButton, emptyButton, velandraSimButton, resetButton, rosterButton,
        saveButton, moreButton;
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
    std::shared_ptr<ui::TapGestureRecognizer> setCaptainTapRecognizer, setViceCaptainTapRecognizer, showRolesTapGestureRecognizer;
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
    // The column's room for what it shows now (header, menu, captain slots,
    // switch strip, bench height).
    void updateColumn();
    std::shared_ptr<SetLineupViewModel> viewModel_;
    std::shared_ptr<Parts> parts_;
};

} // namespace drovo
