/*
 * Builds a table with a placeholder over it and wires both to the view model. Result rows fill the
 * table and decide whether the placeholder is hidden, while the search text goes straight to the
 * placeholder. A tapped row travels the other way, as its match id, into the selection relay. The
 * subscriptions live in the dispose bag, and the keyboard callbacks change nothing but the table's
 * inset.
 */
#include "Core/Scenes/ProbableLineups/Search/ProbableLineupsSearchController.hpp"

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/ProbableLineups/ProbableLineupsCells.hpp"
#include "Core/Scenes/ProbableLineups/Search/ProbableLineupsSearchViewModel.hpp"
#include "Core/View/Components/Feedback/SearchPlaceholderView.hpp"
#include "Core/View/Components/Helpers/ViewHelpers.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/Rx/Binder.hpp"
#include "Platform/Rx/MainScheduler.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/UI/ItemsBinding.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo {

ProbableLineupsSearchController::ProbableLineupsSearchController(std::shared_ptr<ProbableLineupsSearchViewModel> model)
    : BaseViewController(ClassName(typeName)),
      tableView(std::make_shared<ui::TableView>(ui::Rect{}, ui::TableViewStyle::plain)),
      placeholderView(std::make_shared<SearchPlaceholderView>(ui::Rect{})),
      viewModel(std::move(model)) {
    tableView->accessibilityIdentifier = "ProbableLineupsSearch.table";
    placeholderView->accessibilityIdentifier = "ProbableLineupsSearch.placeholder";
}

ProbableLineupsSearchController::~ProbableLineupsSearchController() = default;

void ProbableLineupsSearchController::loadView() {
    auto root = layout::rootView();
    layout::fill(tableView, *root);
    // Filled after the table so that the placeholder lies on top of it.
    layout::fill(placeholderView, *root);
    setView(root);
}

void ProbableLineupsSearchController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitle(localizedString("probable_lineups.title"));
    // The name registered here must be the one bindOutputs hands to the items binding, or the
    // table finds no cell class for its rows.
    tableView->registerClass<ProbableLineupsSearchCell>(ProbableLineupsSearchCell::typeName);
    tableView->rowHeight = 56;
    tableView->contentInset = {0, 0, 80, 0};
    observeKeyboardNotifications();
}

void ProbableLineupsSearchController::bindOutputs() {
    std::function<void(int, const ProbableLineupsSearchCellViewModel&, ProbableLineupsSearchCell&)> configure =
        [](int, const ProbableLineupsSearchCellViewModel& model, ProbableLineupsSearchCell& cell) { cell.configure(model); };
    ui::reactive::items<ProbableLineupsSearchCell, ProbableLineupsSearchCellViewModel>(
        viewModel->results(), tableView, ProbableLineupsSearchCell::typeName, configure)
        .disposed(disposeBag);
    // The text ends in a view, so it is moved to the main scheduler first, whichever thread set
    // it.
    disposeBag.insert(
        viewModel->searchText.asObservable().observeOn(rx::MainScheduler::instance()).bind(searchTextBinder(placeholderView)));
    // Held weakly, so the subscription does not keep the placeholder alive and an event after its
    // end does nothing.
    std::weak_ptr<SearchPlaceholderView> placeholder = placeholderView;
    disposeBag.insert(viewModel->placeHolderHidden().subscribe([placeholder](const bool& hidden) {
        if (auto view = placeholder.lock()) view->setHidden(hidden);
    }));
}

void ProbableLineupsSearchController::bindInputs() {
    // Capturing the relay itself keeps both the controller and the view model out of the handler.
    auto selected = viewModel->selectedMatch;
    disposeBag.insert(tableView->modelSelected<ProbableLineupsSearchCellViewModel>().subscribe(
        [selected](const ProbableLineupsSearchCellViewModel& row) { selected.accept(row.matchId); }));
}

void ProbableLineupsSearchController::keyboardWillShow(ui::Rect frame, double) {
    // Replaces the whole inset instead of adding to it: a keyboard 300 points high gives a bottom
    // inset of 300, which lets the last rows scroll clear of it.
    tableView->contentInset = {0, 0, frame.size.height, 0};
}

void ProbableLineupsSearchController::keyboardWillHide(double) { tableView->contentInset = {}; }

// Keeps the view visible on each search update, so the placeholder can show even without results.
// The text is not read here; it arrives through the view model's relay.
void ProbableLineupsSearchController::updateSearchResults(ui::SearchController&) { view()->setHidden(false); }

} // namespace drovo
