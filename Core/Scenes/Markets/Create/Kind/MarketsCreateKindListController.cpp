/*
 * Runs a wizard list screen from the values of its look. The constructor stores the look and the
 * rows source, loadView builds the table and attaches the source, and viewDidLoad applies the
 * text, insets and bar style. Later callbacks read the look again for the close button, the
 * keyboard gap and the commit hook.
 */
#include "Core/Scenes/Markets/Create/Kind/MarketsCreateKindListController.hpp"

#include "Core/Helper/LocalizedString.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateWizardLists.hpp"
#include "Core/View/Components/BodyLarge.hpp"
#include "Platform/UI/NavigationItem.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo {

MarketsCreateKindListController::MarketsCreateKindListController(ClassName name, MarketsCreateKindListLook look,
                                                                 std::shared_ptr<ui::TableViewDataSource> rows)
    : BaseViewController(std::move(name)), look_(std::move(look)), rows_(std::move(rows)) {}

MarketsCreateKindListController::~MarketsCreateKindListController() = default;

void MarketsCreateKindListController::loadView() {
    auto parts = markets_create_lists::listScreen(className() + ".", look_.placeholderOutlet);
    // The cell class is registered before the source is attached, so a row asked for from then on
    // finds it.
    look_.registerCell(*parts.table);
    parts.table->setDataSource(rows_);
    setView(parts.root);
    // The outlets are weak; the view set above keeps these parts alive.
    tableView = parts.table;
    placeholder = parts.placeholder;
    placeHolderLabel = parts.label;
}

void MarketsCreateKindListController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    if (auto table = tableView.lock()) {
        table->contentInset.top = 8;
        table->contentInset.bottom = 8;
    }
    if (auto label = placeHolderLabel.lock(); label && !look_.placeholderKey.empty())
        label->setText(localizedString(look_.placeholderKey));
    if (look_.neverLargeTitle) navigationItem().largeTitleDisplayMode = ui::NavigationItem::LargeTitleDisplayMode::never;
    // Without a gap the keyboard is not observed at all.
    if (look_.keyboardGap) observeKeyboardNotifications();
}

void MarketsCreateKindListController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    if (!look_.closeButton.empty()) markets_create_lists::closeButtonWhenPresented(*this, look_.closeButton);
}

void MarketsCreateKindListController::viewWillDisappear(bool animated) {
    BaseViewController::viewWillDisappear(animated);
    // Runs at each disappearance, so one list can commit more than once.
    if (look_.commit) look_.commit();
}

void MarketsCreateKindListController::keyboardWillShow(ui::Rect frame, double) {
    // The gap is tested before it is dereferenced: a keyboard 300 high with a gap of 16 gives an
    // inset of 316.
    if (look_.keyboardGap) markets_create_lists::setBottomInset(tableView, frame.height() + *look_.keyboardGap);
}

void MarketsCreateKindListController::keyboardWillHide(double) {
    if (look_.keyboardGap) markets_create_lists::setBottomInset(tableView, 0);
}

} // namespace drovo
