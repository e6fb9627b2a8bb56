/*
 * Declares the views of a two-player comparison and the controller that brings them together with
 * their view model. The controller shares ownership of the view model, while every view outlet is
 * a weak pointer and so has to be kept alive elsewhere, normally by its superview. Cards and rows
 * are filled from small value structs through bind and configure, so they need no access to the
 * streams behind them.
 */
#pragma once
// The comparator screen, its player card, its statistics row and the chooser
// of a side. Made in code; identifiers "<Class>.<outlet>".
#include <memory>
#include <optional>
#include <string>

#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "Core/ViewControllers/Base/BaseXIBTableCell.hpp"
#include "Platform/UI/Control.hpp"
#include "Platform/UI/Identifier.hpp"

namespace pictoran {
class DownloadableImageView;
}
namespace ui {
class ImageView;
class Label;
class TableView;
class TapGestureRecognizer;
} // namespace ui

namespace drovo {

class DeployFormationComparatorViewModel;
class DeployFormationComparatorChoosePlayerViewModel;
struct DeployFormationComparatorPlayerViewModel;
struct DeployFormationComparatorStatsCellViewModel;

// One side: the placeholder while empty, else the photo; name and match.
class CORE_EXPORT DeployFormationComparatorPlayerView : public ui::Control {
public:
    static constexpr const char* typeName = "DeployFormationComparatorPlayerView";
    DeployFormationComparatorPlayerView(ui::Rect frame, ui::Identifier::Set identifier);
    std::string className() const override { return typeName; }
    // Weak outlets do not own their views: lock each one before use and expect null once the view
    // is gone.
    std::weak_ptr<ui::ImageView> playerPlaceholderView, playerActionImageView;
    std::weak_ptr<pictoran::DownloadableImageView> playerImageView;
    std::weak_ptr<ui::Label> playerNameLabel, playerMatchLabel;
    void bind(const DeployFormationComparatorPlayerViewModel& model);
};

class CORE_EXPORT DeployFormationComparatorStatsCell : public BaseXIBTableCell {
public:
    static constexpr const char* typeName = "DeployFormationComparatorStatsCell";
    DeployFormationComparatorStatsCell();
    std::string className() const override { return typeName; }
    std::weak_ptr<ui::Label> leftValueLabel, rightValueLabel, valueDescriptionLabel;
    void configure(const DeployFormationComparatorStatsCellViewModel& model);
};

class CORE_EXPORT DeployFormationComparatorController : public BaseViewController {
public:
    static constexpr const char* typeName = "DeployFormationComparatorController";
    static std::shared_ptr<DeployFormationComparatorController> make(
        std::shared_ptr<DeployFormationComparatorViewModel> viewModel);
    ~DeployFormationComparatorController() override;
    // Returns a reference to the member, so copy the pointer if it must outlive the controller.
    const std::shared_ptr<DeployFormationComparatorViewModel>& viewModel() const { return viewModel_; }
    std::optional<std::string> screenName() const override { return "lineup_creation_comparator"; }
    void loadView() override;
    void viewDidLoad() override;
    void bindOutputs() override;
    void bindInputs() override;

    std::weak_ptr<DeployFormationComparatorPlayerView> firstPlayerComparatorView, secondPlayerComparatorView;
    std::weak_ptr<ui::View> alertView, statsView, rangeContainer, rangeBar;
    std::weak_ptr<ui::Label> bestPlayerNameLabel, statsLabel;
    std::weak_ptr<ui::TableView> statsTableView;
    // Both sizes are plain numbers that start at 0. Assigning one changes no layout by itself.
    double statsTableViewHeight = 0;
    double rangeWidthConstraint = 0;

private:
    // Private, so outside code has to go through make and always gets a controller held by a
    // shared_ptr.
    explicit DeployFormationComparatorController(std::shared_ptr<DeployFormationComparatorViewModel> viewModel);
    // Only declared here. A shared_ptr member accepts an incomplete type, which keeps the contents
    // out of this header.
    struct Wiring;
    std::shared_ptr<DeployFormationComparatorViewModel> viewModel_;
    std::shared_ptr<Wiring> wiring_;
    std::shared_ptr<ui::TapGestureRecognizer> firstTap_, secondTap_;
};

} // namespace drovo
