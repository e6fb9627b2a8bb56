/*
 * Declares the views and controllers through which the quotation market's purchase limits and
 * player availability are edited, while the state itself sits in view models passed in from
 * outside. Cells are built empty and receive their model through configure, and the wizard's two
 * cells and the selection row keep it in a member. The two controllers instead take their model at
 * construction and hold it for life. Outlets are weak pointers, so they keep no view alive and
 * have to be locked before use. Control goes from the selections list to the search through
 * showSearch.
 */
#pragma once
// The quotation market's cells and per-team screens: the purchases cell
// (free/fixed menu, number field, per-team button), the players-availability
// cell (three check rows and a limit), the list of customised teams and the
// team search with their rows. Built in code; outlets "<View>.<outlet>".
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardQuotation.hpp"
#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/UI/CollectionReusableView.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace pictoran {
// Forward declarations are enough here because weak_ptr and shared_ptr can hold an incomplete
// type. Code that calls a method through one of these outlets has to include the widget's own
// header.
class DownloadableImageView;
}

namespace ui {
class BarButtonItem;
class Button;
class ImageView;
class Label;
class MenuButton;
class SearchController;
class StackView;
class TableView;
class TextField;
} // namespace ui

namespace drovo {

class BodyLarge;
class BodyMedium;
class CheckBoxButton;
class LabelLarge;
class LabelSmall;
class MarketsCheckView;
class MarketsCreateWizardSelectionPopupCellTextField;
class TitleMedium;

class CORE_EXPORT MarketsCreateWizardPurchasesCell : public ui::CollectionViewCell {
public:
    // The default frame makes this the default constructor as well, and explicit stops a bare Rect
    // from silently turning into a cell.
    explicit MarketsCreateWizardPurchasesCell(ui::Rect frame = {});
    ~MarketsCreateWizardPurchasesCell() override;
    // A hand-written literal that the compiler does not tie to the class name, so renaming the
    // class leaves it unchanged.
    std::string className() const override { return "MarketsCreateWizardPurchasesCell"; }

    std::weak_ptr<TitleMedium> purchasesNumberTypeDescriptionLabel;
    std::weak_ptr<TitleMedium> purchasesNumberDescriptionLabel;
    std::weak_ptr<BodyMedium> customTeamsDescriptionLabel;
    std::weak_ptr<ui::MenuButton> purchaseTypeButton;
    std::weak_ptr<ui::View> purchaseTypeButtonContainer;
    std::weak_ptr<ui::Button> customTeamsButton;
    std::weak_ptr<ui::TextField> textField;
    std::weak_ptr<ui::View> textFieldContainer;
    std::weak_ptr<LabelSmall> errorLabel;
    std::weak_ptr<LabelLarge> customTeamsNumberLabel;
    std::weak_ptr<ui::View> customTeamsNumberLabelContainer;
    std::weak_ptr<ui::ImageView> customPlusImage;
    std::weak_ptr<ui::View> fixedPurchasesContainer;
    std::weak_ptr<ui::View> customTeamsContainer;
    // Starts out null, since the constructor receives no model. Being shared, the model can
    // outlive the cell, so what the user chose need not be lost when the cell is recycled.
    std::shared_ptr<MarketsCreateWizardPurchasesCellViewModel> viewModel;

    void configure(const std::shared_ptr<MarketsCreateWizardPurchasesCellViewModel>& model);
    void prepareForReuse() override;

private:
    // Stays incomplete in this header. shared_ptr records its deleter when the object is created,
    // so this compiles anywhere; a unique_ptr would need the destructor defined where Link is
    // complete.
    class Link;
    std::shared_ptr<Link> link_;
    // Declared last so that it is destroyed first: members go in reverse order, so the
    // subscriptions end while link_ and viewModel still exist. Moving it above them would let a
    // subscription outlast what it uses.
    rx::DisposeBag disposeBag_;
};

class CORE_EXPORT MarketsCreateWizardPlayersAvailabilityCell : public ui::CollectionViewCell {
public:
    explicit MarketsCreateWizardPlayersAvailabilityCell(ui::Rect frame = {});
    ~MarketsCreateWizardPlayersAvailabilityCell() override;
    std::string className() const override { return "MarketsCreateWizardPlayersAvailabilityCell"; }

    std::weak_ptr<ui::Label> playersAvailabilityDescriptionLabel, allPlayersDescriptionLabel, freePlayersDescriptionLabel,
        limitedRostersDescriptionLabel, errorLabel;
    // Buttons and check views pair up by name, one of each per availability choice. A further
    // choice needs both, plus its description label.
    std::weak_ptr<ui::Button> allPlayersButton, freePlayersButton, limitedRostersButton;
    std::weak_ptr<MarketsCheckView> allPlayersCheckView, freePlayersCheckView, limitedRostersCheckView;
    std::weak_ptr<MarketsCreateWizardSelectionPopupCellTextField> textField;
    std::shared_ptr<MarketsCreateWizardPlayersAvailabilityCellViewModel> viewModel;
    // The limit is to start editing when the wizard shows the cell again.
    bool textFieldShouldBecomeFirstResponder = false;

    void configure(const std::shared_ptr<MarketsCreateWizardPlayersAvailabilityCellViewModel>& model);
    void prepareForReuse() override;
    // A touch begins at a point of the cell: on the field it switches to a
    // limit (then edits on the rebuilt cell) or edits at once.
    void touchBegan(ui::Point point);
    // What the wizard does when the cell is about to show.
    void beginEditingIfRequested();

private:
    class Link;
    void bindAvailabilityButtons();
    std::shared_ptr<Link> link_;
    rx::DisposeBag disposeBag_;
};

class CORE_EXPORT MarketsCreateQuotationTeamsSelectionListCell : public ui::TableViewCell {
public:
    MarketsCreateQuotationTeamsSelectionListCell();
    ~MarketsCreateQuotationTeamsSelectionListCell() override;
    std::string className() const override { return "MarketsCreateQuotationTeamsSelectionListCell"; }

    std::weak_ptr<ui::Label> teamNameLabel, managerNameLabel;
    std::weak_ptr<ui::Button> cancelButton;
    std::weak_ptr<pictoran::DownloadableImageView> teamImage;
    std::weak_ptr<ui::TextField> textField;
    // Held by value, unlike the shared models of the wizard cells, so it is empty until a model is
    // assigned. optional needs the complete type, which is why the view model header is included
    // rather than forward declared.
    std::optional<MarketsCreateQuotationTeamsSelectionListCellViewModel> viewModel;

    void configure(const MarketsCreateQuotationTeamsSelectionListCellViewModel& model);
    void prepareForReuse() override;

private:
    class Link;
    std::shared_ptr<Link> link_;
    rx::DisposeBag disposeBag_;
};

// Unlike the selection row, this one has no model member, so nothing of the model can be read back
// from the cell after configure. Whatever a later tap needs has to be held by the binding itself.
class CORE_EXPORT MarketsCreateQuotationTeamsSearchListCell : public ui::TableViewCell {
public:
    MarketsCreateQuotationTeamsSearchListCell();
    std::string className() const override { return "MarketsCreateQuotationTeamsSearchListCell"; }

    std::weak_ptr<ui::Label> teamNameLabel, managerNameLabel;
    std::weak_ptr<pictoran::DownloadableImageView> teamImage;
    std::weak_ptr<CheckBoxButton> addTeamCheckBoxButton;
    std::weak_ptr<ui::Button> tappableButton;

    void configure(const MarketsCreateQuotationTeamsSearchListCellViewModel& model);
    void prepareForReuse() override;

private:
    // Rows are recycled, so bindings made for one team have to end before the cell shows another.
    // If a cell bound to team A were bound to team B as well, one tap would reach both.
    rx::DisposeBag disposeBag_;
};

// "Acquisti per squadra": commits the entries whenever it disappears, also
// under the pushed search.
class CORE_EXPORT MarketsCreateQuotationTeamsSelectionsListController : public BaseViewController {
public:
    explicit MarketsCreateQuotationTeamsSelectionsListController(
        std::shared_ptr<MarketsCreateQuotationTeamsSelectionsListViewModel> viewModel);
    ~MarketsCreateQuotationTeamsSelectionsListController() override;

    std::weak_ptr<ui::TableView> tableView;
    std::weak_ptr<ui::StackView> placeHolderStackView;
    std::weak_ptr<BodyLarge> placeHolderLabel;
    // The pointer is const, so the controller cannot be switched to another model, but the model
    // it points to can still change.
    const std::shared_ptr<MarketsCreateQuotationTeamsSelectionsListViewModel> viewModel;
    std::shared_ptr<ui::BarButtonItem> addTeamsButton;

    void loadView() override;
    void viewDidLoad() override;
    void bindOutputs() override;
    void bindInputs() override;
    void viewWillAppear(bool animated) override;
    // Runs when the search is pushed as well as on leaving, so one visit can commit several times:
    // open the search once, come back, then leave, and that makes two. The commit therefore has to
    // stand being repeated with unchanged entries.
    void viewWillDisappear(bool animated) override;
    void keyboardWillShow(ui::Rect frame, double duration) override;
    // No frame arrives here, unlike in keyboardWillShow, so the layout has to be restored from
    // what the controller already knows.
    void keyboardWillHide(double duration) override;
    void showSearch();

private:
    class Link;
    std::shared_ptr<Link> link_;
};

class CORE_EXPORT MarketsCreateQuotationTeamsSearchController : public BaseViewController {
public:
    explicit MarketsCreateQuotationTeamsSearchController(std::shared_ptr<MarketsCreateQuotationTeamsSearchViewModel> viewModel);
    ~MarketsCreateQuotationTeamsSearchController() override;

    std::weak_ptr<ui::TableView> tableView;
    std::weak_ptr<ui::StackView> placeHolderView;
    std::weak_ptr<BodyLarge> placeHolderLabel;
    // Held strongly, unlike the outlets above, so the controller itself keeps it alive rather than
    // relying on the view tree.
    std::shared_ptr<ui::SearchController> searchController;
    const std::shared_ptr<MarketsCreateQuotationTeamsSearchViewModel> viewModel;

    void loadView() override;
    void viewDidLoad() override;
    void bindOutputs() override;
    void keyboardWillShow(ui::Rect frame, double duration) override;
    void keyboardWillHide(double duration) override;

private:
    class Link;
    std::shared_ptr<Link> link_;
};

} // namespace drovo
