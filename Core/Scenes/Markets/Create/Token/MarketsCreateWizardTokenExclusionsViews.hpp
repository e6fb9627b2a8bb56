/*
 * Declares three reusable cells and two list controllers, which get their content through a view
 * model passed to configure or to the constructor. The cells hold their subviews weakly, so an
 * outlet must be locked and checked before use and doesn't keep its view alive. Since a cell
 * object can serve one row after another, each cell has a dispose bag and overrides
 * prepareForReuse. The selections controller owns the search controller and the search view model,
 * while the search controller class shows the results over a view model of its own.
 */
#pragma once
// The token market's exclusion screens: the wizard cell (switch, threshold
// boxes and fields, the button to the players excluded one by one), the list
// of those players with its add button and search, and the search's results.
// Built in code; outlets "<class>.<outlet>".
#include <memory>
#include <string>

#include "Core/Scenes/Markets/Create/Token/MarketsCreateWizardTokenExclusions.hpp"
#include "Core/Scenes/Markets/Create/Kind/MarketsCreateKindListController.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/UI/CollectionReusableView.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace pictoran {
class DownloadableImageView;
}

namespace ui {
// Forward declarations are enough because the classes below hold these types through weak or
// shared pointers. Code that locks an outlet and calls into it must include the full header.
class BarButtonItem;
class Button;
class ImageView;
class Label;
class SearchController;
class StackView;
class Switch;
class TableView;
class TextField;
} // namespace ui

namespace drovo {

class BodyLarge;
class CheckBoxButton;
class LabelLarge;
class LabelSmall;
class TitleMedium;

class CORE_EXPORT MarketsCreateWizardPlayersToExcludeCell : public ui::CollectionViewCell {
public:
    explicit MarketsCreateWizardPlayersToExcludeCell(ui::Rect frame = {});
    ~MarketsCreateWizardPlayersToExcludeCell() override;
    // Must stay the same text that marketsCreateCellClassName returns for Kind::playersToExclude,
    // since the cell is registered and dequeued under that name.
    std::string className() const override { return "MarketsCreateWizardPlayersToExcludeCell"; }

    std::weak_ptr<ui::View> container;
    std::weak_ptr<ui::Label> title;
    std::weak_ptr<ui::Switch> toggle;
    std::weak_ptr<ui::StackView> checkBoxStackView;
    std::weak_ptr<TitleMedium> firstCheckBoxTitle;
    std::weak_ptr<CheckBoxButton> firstCheckBoxButton;
    std::weak_ptr<ui::TextField> firstCheckBoxTextField;
    std::weak_ptr<LabelSmall> firstCheckBoxErrorLabel;
    std::weak_ptr<CheckBoxButton> secondCheckBoxButton;
    std::weak_ptr<TitleMedium> secondCheckBoxTitle;
    std::weak_ptr<ui::TextField> secondCheckBoxTextField;
    std::weak_ptr<LabelSmall> secondCheckBoxErrorLabel;
    std::weak_ptr<ui::ImageView> plusIconImage;
    std::weak_ptr<ui::View> customPlayerContainer;
    std::weak_ptr<LabelLarge> customPlayerCounterLabel;
    std::weak_ptr<ui::Button> excludePlayerButton;
    std::weak_ptr<ui::View> excludeSpecificPlayerContainer;
    std::weak_ptr<LabelLarge> excludeSpecificPlayerLabel;
    // Shared with the MarketsCreateWizardCellType row that holds it, so the row and the cell refer
    // to one model object rather than to copies.
    std::shared_ptr<MarketsCreateWizardPlayersToExcludeCellViewModel> viewModel;
    rx::DisposeBag disposeBag;
    // The two ranges start differently: zero lies below the quotation range but is the lowest xevp
    // value.
    static constexpr std::int64_t quotationLower = 1, quotationUpper = 99;
    static constexpr std::int64_t xevpLower = 0, xevpUpper = 9999;

    // Takes the shared pointer itself, because that is the variant alternative stored for this
    // kind. With no delegate parameter, the dequeuing code picks its one-argument call.
    void configure(const std::shared_ptr<MarketsCreateWizardPlayersToExcludeCellViewModel>& model);
    void prepareForReuse() override;

private:
    class Link;
    void bind(const std::shared_ptr<MarketsCreateWizardPlayersToExcludeCellViewModel>& model);
    // Link can stay an incomplete type here, because a shared pointer fixes its deleter where the
    // object is created.
    std::shared_ptr<Link> link_;
};

class CORE_EXPORT MarketsCreateWizardPlayerSelectionListCell : public ui::TableViewCell {
public:
    MarketsCreateWizardPlayerSelectionListCell();
    // Static, so the class name can be had without an instance; className returns the same
    // constant, which keeps the two from drifting apart.
    static constexpr const char* typeName = "MarketsCreateWizardPlayerSelectionListCell";
    std::string className() const override { return typeName; }

    std::weak_ptr<ui::Label> playerNameLabel;
    std::weak_ptr<ui::Button> cancelButton;
    std::weak_ptr<ui::Label> playerTeamLabel;
    std::weak_ptr<pictoran::DownloadableImageView> playerImage;
    std::weak_ptr<ui::Label> playerQuotationLabel, playerXEVpLabel, quotationTitle, xevpTitle;
    rx::DisposeBag disposeBag;

    void configure(const MarketsCreateWizardPlayerSelectionListCellViewModel& model);
    void prepareForReuse() override;
};

class CORE_EXPORT MarketsCreateWizardPlayersSearchListCell : public ui::TableViewCell {
public:
    MarketsCreateWizardPlayersSearchListCell();
    static constexpr const char* typeName = "MarketsCreateWizardPlayersSearchListCell";
    std::string className() const override { return typeName; }

    std::weak_ptr<pictoran::DownloadableImageView> playerImage;
    std::weak_ptr<ui::Label> playerName, playerTeam, quotationValue, xevpValue;
    std::weak_ptr<CheckBoxButton> addPlayerCheckBoxButton;
    std::weak_ptr<ui::Button> tappableButton;
    rx::DisposeBag disposeBag;

    void configure(const MarketsCreateWizardPlayerSearchListCellViewModel& model);
    void prepareForReuse() override;
};

// The players excluded one by one; "+" brings back the search, which the
// search's dismissal takes away. Commits whenever it disappears.
class CORE_EXPORT MarketsCreateWizardPlayersSelectionsListController : public MarketsCreateKindListController {
public:
    explicit MarketsCreateWizardPlayersSelectionsListController(
        std::shared_ptr<MarketsCreateWizardPlayersSelectionsListViewModel> viewModel);
    ~MarketsCreateWizardPlayersSelectionsListController() override;

    // Another name for the inherited placeholder, not a second outlet: assigning through either
    // one changes both.
    std::weak_ptr<ui::StackView>& placeHolderStackView = placeholder;
    // The pointer is fixed for the controller's lifetime, though the view model it points to can
    // still change.
    const std::shared_ptr<MarketsCreateWizardPlayersSelectionsListViewModel> viewModel;
    std::shared_ptr<ui::SearchController> searchController;
    std::shared_ptr<ui::BarButtonItem> addPlayerButton;
    std::shared_ptr<MarketsCreateWizardPlayersSearchViewModel> searchViewModel;

    void viewDidLoad() override;
    void bindOutputs() override;
    void bindInputs() override;
    void activateSearch();

private:
    class Link;
    void setupSearchController();
};

// The search's results: what the list's search controller shows.
class CORE_EXPORT MarketsCreateWizardPlayersSearchController : public MarketsCreateKindListController {
public:
    explicit MarketsCreateWizardPlayersSearchController(std::shared_ptr<MarketsCreateWizardPlayersSearchViewModel> viewModel);
    ~MarketsCreateWizardPlayersSearchController() override;

    std::weak_ptr<ui::StackView>& placeHolderView = placeholder;
    const std::shared_ptr<MarketsCreateWizardPlayersSearchViewModel> viewModel;

    // Only the outputs are overridden here, so input binding stays as the base class does it,
    // unlike in the selections list.
    void bindOutputs() override;

private:
    class Link;
};

} // namespace drovo
