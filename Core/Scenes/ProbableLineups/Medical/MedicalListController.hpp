/*
 * Declares the medical screen's controller and the two view types that make up a row.
 * MedicalListViewModel supplies the rows, the button colours and the loading, empty and error
 * signals. The choice of group goes back to it through its selectedFilter relay. The badge part of
 * a row's view model has the type that MedicalPlayerView::configure takes.
 */
#pragma once
// The medical board: a header picture that is also the sponsor slot, the
// title with its back arrow, and the board with the three filter buttons and
// the rows of the selected group; built in code (identifiers
// "MedicalList.<view>"). A row opens the player's card.
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/ProbableLineups/Medical/MedicalButtonsViewModel.hpp"
#include "Core/Scenes/ProbableLineups/Medical/MedicalListUseCases.hpp"
#include "Core/Scenes/ProbableLineups/Medical/MedicalPlayerViewModel.hpp"
#include "Core/Scenes/Shared/SectionSponsor/SectionSponsorItem.hpp"
#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace pictoran {
// Forward declarations are enough here because the members are shared pointers; code that touches
// these views must include their headers itself.
class DownloadableImageView;
}
namespace ui {
class Button;
class ImageView;
class Label;
class ScrollView;
class StackView;
class TableView;
} // namespace ui

namespace drovo {

class GradientView;
class MedicalListViewModel;

// The picture on its disc and the three role badges of a row.
class CORE_EXPORT MedicalPlayerView : public ui::View {
public:
    explicit MedicalPlayerView(ui::Rect frame = {});
    ~MedicalPlayerView() override;
    // The view model carries a text, a colour and a hidden flag for each of the three badges. In a
    // classic league the second and third stay hidden with empty text.
    void configure(const MedicalPlayerViewModel& viewModel);
    std::shared_ptr<pictoran::DownloadableImageView> playerImageView;
    std::shared_ptr<ui::View> playerImageContainer, firstRoleContainer, secondRoleContainer, thirdRoleContainer;
    std::shared_ptr<ui::Label> firstRoleLabel, secondRoleLabel, thirdRoleLabel;
};

class CORE_EXPORT MedicalListCell : public ui::TableViewCell {
public:
    static constexpr const char* typeName = "MedicalListCell";
    MedicalListCell();
    ~MedicalListCell() override;
    // Runs before the cell serves another row, so whatever belongs to one player must not survive
    // it.
    void prepareForReuse() override;
    std::shared_ptr<ui::View> containerView;
    std::shared_ptr<MedicalPlayerView> playerView;
    std::shared_ptr<ui::Label> titleLabel, messageLabel;
    std::shared_ptr<ui::StackView> verticalTitleAndMessageStackView;
};

class CORE_EXPORT MedicalListController : public BaseViewController {
public:
    static constexpr const char* typeName = "MedicalListController";
    explicit MedicalListController(std::shared_ptr<MedicalListViewModel> viewModel);
    ~MedicalListController() override;

    // A fixed name, the same for each filter and league type.
    std::optional<std::string> screenName() const override { return "infirmary"; }
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void bindOutputs() override;
    void bindInputs() override;
    virtual void setupLayout();
    virtual void loadSponsor();
    // Receives the colours of all three buttons at once, so the previously chosen button gets its
    // plain look back in the same call.
    virtual void applyButtonsViewModel(const MedicalButtonsViewModel& viewModel);
    virtual void backButtonTapped();
    virtual void sponsorImageTapped();

    std::shared_ptr<pictoran::DownloadableImageView> topHeaderImageView;
    std::shared_ptr<ui::Label> titleLabel;
    std::shared_ptr<ui::Button> backButton;
    std::shared_ptr<GradientView> topGradientView;
    std::shared_ptr<ui::ImageView> topBoardImageView, centerBoardImageView, bottomBoardImageView, emptyStateImageView;
    std::shared_ptr<ui::Label> emptyStateLabel;
    std::shared_ptr<ui::Button> unavailableButton, indoubtButton, bannedButton;
    std::shared_ptr<ui::TableView> tableView;
    std::shared_ptr<GradientView> bottomGradientView;
    std::shared_ptr<ui::StackView> buttonStack;
    std::shared_ptr<ui::ScrollView> scrollView;
    // Held strongly: callbacks stored in the view model should capture the controller weakly, or
    // the two would keep each other alive.
    std::shared_ptr<MedicalListViewModel> viewModel;
    // Empty by default, so readers must allow for there being no sponsor.
    std::optional<SectionSponsorItem> currentSponsorItem;
};

} // namespace drovo
