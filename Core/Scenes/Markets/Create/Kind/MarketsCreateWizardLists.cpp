/*
 * Builds the wizard's list screens, their row cell and a few styled controls. A list controller
 * takes its differences from its look: loadView builds the table and attaches the rows source,
 * bindOutputs starts the rows' stream and bindInputs gives the add button its action. A row cell
 * creates its views once, from its row look; show then fills them and connects the touches, and
 * prepareForReuse cuts those connections before the cell serves another row. The helpers for the
 * search bar, list button and check box keep no state of their own.
 */
#include "Core/Scenes/Markets/Create/Kind/MarketsCreateWizardLists.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardCells.hpp"
#include "Core/Scenes/Markets/Create/Kind/MarketsCreateKindListController.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindNamedView.hpp"
#include "Core/Scenes/Markets/Play/Utils/MarketsPlayLayout.hpp"
#include "Core/View/Components/Buttons/CheckBoxButton.hpp"
#include "Core/View/Components/Labels/BodyLarge.hpp"
#include "Core/View/Components/Labels/LabelLarge.hpp"
#include "Core/View/Components/Labels/LabelSmall.hpp"
#include "Core/View/Components/Labels/TitleMedium.hpp"
#include "Core/View/Components/Navigation/ModalNavigationController.hpp"
#include "Core/View/Components/Style/ImageTinting.hpp"
#include "Core/View/Layout.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Pictoran/ImageDownloader.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/NavigationItem.hpp"
#include "Platform/UI/Reactive.hpp"
#include "Platform/UI/SearchBar.hpp"
#include "Platform/UI/TextField.hpp"

namespace drovo {
namespace markets_create_lists {

namespace {

// Asks for the type of the navigation controller the screen is in at this moment. A screen in none
// gives a null pointer, which the cast passes through, so the answer is false.
bool onLightBar(const ui::ViewController& screen) {
    return dynamic_cast<ModalNavigationController*>(screen.navigationController().get()) != nullptr;
}

} // namespace

ui::Color searchBarInk(const ui::ViewController& screen) { return assetColor(onLightBar(screen) ? "onSurface" : "surface"); }

// Call this once the screen is in its navigation stack: the colours are chosen here and not
// followed later, so a screen styled too early keeps those for a bar that is not a modal one.
void styleSearchBar(ui::SearchBar& bar, const std::string& placeholderKey, const ui::ViewController& screen) {
    const auto ink = searchBarInk(screen);
    // A symbol that cannot be found comes back null, and the bar then keeps the icon it has.
    if (auto glass = ui::Image::systemNamed("magnifyingglass"))
        bar.setImage(tinted(*glass, ink), ui::SearchBarIcon::search, ui::controlStateNormal);
    if (auto cross = ui::Image::systemNamed("x.circle.fill"))
        bar.setImage(tinted(*cross, ink), ui::SearchBarIcon::clear, ui::controlStateNormal);
    if (auto field = bar.searchTextField()) {
        // On a modal bar the field is a faint layer of the dark ink (0.08) with a softened
        // placeholder (0.6); elsewhere it is translucent white (0.2) with the placeholder in full
        // ink.
        field->setBackgroundColor(onLightBar(screen) ? ink.withAlpha(0.08) : ui::Color::white().withAlpha(0.2));
        field->textColor = ink;
        field->setPlaceholder(localizedString(placeholderKey));
        field->setPlaceholderTextColor(onLightBar(screen) ? ink.withAlpha(0.6) : ink);
    }
}

// The outlets are read by place: button, plus, count box, count label. Plus and count box share
// the end area and neither is hidden here, so the caller picks which one shows through the
// returned parts. With a frame 320 wide and an endWidth of 40, the margins of 16, 12 and 16 leave
// the text at most 320 - 16 - 12 - 40 - 16 = 236.
ListButton listButton(ui::View& frame, const std::shared_ptr<ui::View>& text, const std::string& id,
                      const std::array<const char*, 4>& outlets, double minHeight, double endWidth) {
    auto button = marketsPlayNamed<ui::Button>(id + outlets[0], ui::Rect{});
    auto plus = marketsPlayNamed<ui::ImageView>(id + outlets[1], ui::Rect{});
    plus->image = ui::Image::systemNamed("plus");
    auto countBox = marketsPlayNamed<ui::View>(id + outlets[2], ui::Rect{});
    countBox->layer().cornerRadius = 8;
    countBox->setBackgroundColor(assetColor("primary"));
    auto count = marketsPlayNamed<LabelLarge>(id + outlets[3], ui::Rect{});
    count->textAlignment = ui::TextAlignment::center;
    count->textColor = assetColor("onPrimary");
    layout::pin(count, *countBox);
    auto end = std::make_shared<ui::View>(ui::Rect{});
    layout::pin(countBox, *end);
    layout::adopt(plus, *end);
    layout::adopt(text, *button);
    layout::adopt(end, *button);
    layout::pin(button, frame);
    // The text is centred and kept 12 from the button's top, which keeps 12 below it too. A text
    // 40 high thus needs 64, and the button, pinned to the frame, pushes it past a minHeight of
    // 56.
    layout::activate({
        layout::atLeast(frame.heightAnchor(), minHeight),
        layout::edgesTo(*text, *button, {0, 16, 0, 0}, layout::edges::leading | layout::edges::centerY),
        layout::atLeast(text->topAnchor(), button->topAnchor(), 12),
        layout::after(*end, *text, 12),
        layout::edgesTo(*end, *button, {0, 0, 0, 16}, layout::edges::trailing | layout::edges::centerY),
        layout::sizeOf(*end, endWidth, 32),
        layout::centersOn(*plus, *end),
        layout::sizeOf(*plus, 24, 24),
    });
    return {button, plus, countBox, count};
}

void styleCheckBox(CheckBoxButton& box) {
    box.shouldShowBorder = false;
    box.unCheckedImage = ui::Image::systemNamed("square");
    box.checkedImage = ui::Image::systemNamed("checkmark.square.fill");
    box.setTintColor(assetColor("primary"));
    // Sets the state the box already has, once the new images are in, so that they are applied
    // without changing whether it is checked.
    box.setChecked(box.isChecked());
}

} // namespace markets_create_lists

// ---- the rows

namespace {

// A text of a row, in the row's ink.
template <class L>
std::shared_ptr<L> rowText(const std::string& identifier, const char* colour) {
    auto label = marketsPlayNamed<L>(identifier, ui::Rect{});
    label->textColor = assetColor(colour);
    return label;
}

} // namespace

// Makes the views the look asks for, gathers those after the texts in one list, and places
// everything in a single step at the end. No row content is set here; that is the work of show.
// The views are held by local shared pointers until they are placed, and the cell's own outlets
// are weak.
MarketsCreateKindWizRowCell::MarketsCreateKindWizRowCell(const MarketsCreateKindWizRowLook& look)
    : typeName_(look.typeName), link_(std::make_shared<MarketsCreateNumberFieldLink>()) {
    accessibilityIdentifier = typeName_;
    const std::string id = typeName_ + ".";
    auto image = marketsPlayNamed<pictoran::DownloadableImageView>(id + look.picture, ui::Rect{});
    auto name = rowText<TitleMedium>(id + look.title, "onSurface");
    auto detail = rowText<LabelLarge>(id + look.detail, "onSurfaceVariant");
    // The order of the pushes is the order on screen: value columns, check box, number field,
    // remove button.
    std::vector<std::shared_ptr<ui::View>> trailing;
    for (const auto& column : look.columns) {
        auto value = rowText<LabelLarge>(id + column.value, "onSurface");
        value->textAlignment = ui::TextAlignment::center;
        // Each column adds a value label but only captioned ones add a caption label, so the
        // indexes can differ: with a plain column followed by a captioned one, the second column
        // is valueLabels[1] and captionLabels[0].
        valueLabels.push_back(value);
        if (column.caption.empty()) {
            // In the columns of the captioned rows of the other list.
            layout::fixSize(*value, column.width, -1);
            trailing.push_back(value);
            continue;
        }
        auto caption = rowText<LabelSmall>(id + column.caption, "onSurfaceVariant");
        caption->setText(localizedString(column.captionKey));
        caption->textAlignment = ui::TextAlignment::center;
        captionLabels.push_back(caption);
        // The value under its caption in a column of the width, so that the rows' columns line up.
        auto captioned = layout::column(2, {caption, value});
        captioned->alignment = ui::StackView::Alignment::center;
        layout::fixSize(*captioned, column.width, -1);
        trailing.push_back(captioned);
    }
    std::shared_ptr<ui::Button> tapArea;
    // The tap area comes with the check box. Touches are taken from that button in show, while the
    // box itself is only set to the row's state.
    if (!look.check.empty()) {
        auto check = std::make_shared<CheckBoxButton>(ui::Rect{0, 0, 24, 24});
        markets_create_lists::styleCheckBox(*check);
        check->accessibilityIdentifier = id + look.check;
        trailing.push_back(check);
        checkBox = check;
        tapArea = marketsPlayNamed<ui::Button>(id + "tappableButton", ui::Rect{});
        tappableButton = tapArea;
    }
    if (look.typing) {
        // The rule is copied into the closure because look is a reference that may be gone by the
        // time someone types.
        link_->typing = [typing = look.typing](const ui::TextField& field, const MarketsCreateTextEdit& edit) {
            return typing(field.text(), edit);
        };
        // The hook is looked up when editing ends, not now: numberEnded_ is still empty here and
        // changes with each show, while the link is wired only once.
        link_->ended = [this](ui::TextField& field) {
            if (numberEnded_) numberEnded_(field.text());
        };
        auto field = marketsPlayNamed<ui::TextField>(id + "textField", ui::Rect{0, 0, 64, 40});
        field->textAlignment = ui::TextAlignment::center;
        field->textColor = assetColor("onPrimaryContainer");
        field->setBackgroundColor(assetColor("surface"));
        field->layer().cornerRadius = 8;
        marketsCreateNumberPad(field, link_, "Fatto");
        trailing.push_back(field);
        textField = field;
    }
    if (look.removable) {
        auto cancel = marketsPlayNamed<ui::Button>(id + "cancelButton", ui::Rect{0, 0, 40, 40});
        cancel->setImage(ui::Image::systemNamed("trash"));
        cancel->setTintColor(assetColor("error"));
        trailing.push_back(cancel);
        cancelButton = cancel;
    }
    // The picture (40 points) at the leading margin, the texts stacked beside it, wrapping rather than cut, the
    // trailing views after them, each centred on the row: as high as they need, 16 points above and below the
    // picture (at least 72). The tap area covers the whole row and holds its line, so that what it shows is its own.
    name->numberOfLines = detail->numberOfLines = 0;
    markets_layout::RowParts parts;
    parts.badge = image;
    parts.badgeSide = 40;
    parts.texts = {name, detail};
    parts.trailing = trailing;
    parts.spacing = {16, 16, 12, 2};
    // The line goes into the tap area when there is one, otherwise straight into the content view;
    // the tap area must be pinned first to be the parent of what follows.
    ui::View* holder = contentView().get();
    if (tapArea) {
        layout::pin(tapArea, *contentView());
        holder = tapArea.get();
    }
    markets_layout::placeRow(*holder, parts);
    picture = image;
    titleLabel = name;
    detailLabel = detail;
}

// Fills the cell for one row. Outlets the look did not ask for are empty and are skipped, so one
// function serves rows with and without a check box, field or button.
void MarketsCreateKindWizRowCell::show(MarketsCreateKindWizRowShown shown) {
    if (auto image = picture.lock()) image->fetchImage(shown.picture, pictoran::ImageDownloader::shared());
    if (auto label = titleLabel.lock()) label->setText(shown.title);
    if (auto label = detailLabel.lock()) label->setText(shown.detail);
    // Stops at the shorter list: with three labels and two values, the third label is not touched.
    for (std::size_t i = 0; i < valueLabels.size() && i < shown.values.size(); ++i)
        if (auto label = valueLabels[i].lock()) label->setText(shown.values[i]);
    if (auto check = checkBox.lock()) check->setChecked(shown.isSelected);
    if (auto field = textField.lock()) field->setText(shown.number);
    // Replaced even when the new row brings no hook, so a number typed here cannot go to the row
    // shown before.
    numberEnded_ = std::move(shown.numberEnded);
    // The hook is copied into the subscription, which outlives shown. Subscriptions are added to
    // the bag and not swapped, so a second show without prepareForReuse in between leaves the
    // earlier row's tap connected as well.
    for (auto [weak, hook] : {std::pair{tappableButton, shown.tapped}, std::pair{cancelButton, shown.removed}})
        if (auto button = weak.lock(); button && hook)
            ui::reactive::tap(button).subscribe([hook](const rx::Void&) { hook(); }).disposed(disposeBag);
}

// The base call replaces the bag, which ends the tap subscriptions of the old row. The number hook
// is not in the bag and has to be cleared by hand.
void MarketsCreateKindWizRowCell::prepareForReuse() {
    MarketsCreateKindBoundCell::prepareForReuse();
    if (auto image = picture.lock()) image->prepareForReuse();
    numberEnded_ = nullptr;
}

// ---- the list screens

MarketsCreateKindListController::MarketsCreateKindListController(ClassName name, MarketsCreateKindListLook look,
                                                                 std::shared_ptr<ui::TableViewDataSource> rows)
    : BaseViewController(std::move(name)), look_(std::move(look)), rows_(std::move(rows)) {
    // Made without an action, which bindInputs adds. With no identifier the pointer stays null,
    // and that is what the later steps test for.
    if (!look_.addButton.empty())
        addButton = marketsPlayNamed<ui::BarButtonItem>(look_.addButton, ui::Image::systemNamed("plus"),
                                                        ui::BarButtonItem::Style::plain, nullptr);
}

// The table over the root's safe area, its rows sizing themselves; with a
// placeholder outlet, the empty state's text over the list's top at the margins.
void MarketsCreateKindListController::loadView() {
    const std::string id = className() + ".";
    auto root = markets_layout::screenRoot();
    auto table = marketsPlayNamed<ui::TableView>(id + "tableView", ui::Rect{}, ui::TableViewStyle::plain);
    table->setBackgroundColor(ui::Color::clear());
    table->contentInset.top = table->contentInset.bottom = 8;
    layout::selfSizingRows(*table, 72);
    layout::pinToSafeArea(table, *root);
    if (!look_.placeholderOutlet.empty()) {
        auto label = marketsPlayNamed<BodyLarge>(id + "placeHolderLabel", ui::Rect{});
        label->numberOfLines = 0;
        label->textAlignment = ui::TextAlignment::center;
        label->textColor = assetColor("onSurface");
        auto stack = layout::column(0, {label});
        stack->accessibilityIdentifier = id + look_.placeholderOutlet;
        layout::pinToSafeArea(stack, *root, {48, 24, 0, 24}, layout::edges::top | layout::edges::sides);
        placeholder = stack;
        placeHolderLabel = label;
    }
    // Registration comes before the data source, so the source never has to dequeue a cell the
    // table does not know yet.
    look_.registerCell(*table);
    table->setDataSource(rows_);
    // The root holds the table and the empty state's stack; the outlets are weak, so the views
    // live as long as this root does.
    setView(root);
    tableView = table;
}

void MarketsCreateKindListController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    // The label is null when the look names no placeholder outlet, and a key without an outlet is
    // then ignored.
    if (auto label = placeHolderLabel.lock(); label && !look_.placeholderKey.empty())
        label->setText(localizedString(look_.placeholderKey));
    if (look_.neverLargeTitle) navigationItem().largeTitleDisplayMode = ui::NavigationItem::LargeTitleDisplayMode::never;
    if (look_.keyboardGap) observeKeyboardNotifications();
    if (addButton) navigationItem().setRightBarButtonItem(addButton);
}

void MarketsCreateKindListController::bindOutputs() {
    // The look's function subscribes and hands back the subscription; in the bag it ends with the
    // screen. Without the function the table shows just what its source holds.
    if (look_.rows) disposeBag.insert(look_.rows());
}

void MarketsCreateKindListController::bindInputs() {
    if (!addButton) return;
    // The controller owns the button and the button owns this action, so a strong pointer here
    // would be a cycle that keeps the screen alive.
    std::weak_ptr<ui::ViewController> weak = weak_from_this();
    addButton->action = [weak](ui::BarButtonItem&) {
        // weak_from_this gives the base type, hence the cast back to reach the look. A tap after
        // the screen is gone finds null and does nothing.
        auto screen = std::dynamic_pointer_cast<MarketsCreateKindListController>(weak.lock());
        if (screen && screen->look_.add) screen->look_.add();
    };
}

// A list shown as the first screen of a stack of its own (a tablet's sheet)
// gets a close button at the leading side of its bar: closing it makes the
// list go away as going back does.
void MarketsCreateKindListController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    if (look_.closeButton.empty()) return;
    auto navigation = navigationController();
    // All of these must hold for a close button: a presented stack, this list as its first screen,
    // and a free leading side. In a stack of A and then this list, the front is A, so none is
    // added. The test for an empty stack has to come before front(), and the last test keeps a
    // second appearance from replacing the button.
    if (!navigation || !navigation->presentingViewController() || navigation->viewControllers().empty() ||
        navigation->viewControllers().front().get() != this || !navigationItem().leftBarButtonItems.empty())
        return;
    // The stack holds the list, whose bar item holds the button, so the action keeps only a weak
    // pointer back to the stack.
    std::weak_ptr<ui::NavigationController> weak = navigation;
    auto close = std::make_shared<ui::BarButtonItem>(ui::Image::systemNamed("xmark"), ui::BarButtonItem::Style::plain,
                                                     [weak](ui::BarButtonItem&) {
                                                         if (auto stack = weak.lock()) stack->dismiss(true);
                                                     });
    close->accessibilityIdentifier = look_.closeButton;
    navigationItem().setLeftBarButtonItem(close);
}

void MarketsCreateKindListController::viewWillDisappear(bool animated) {
    BaseViewController::viewWillDisappear(animated);
    // Also runs when another screen covers the list, so the hook can be called several times for
    // one list and has to bear that.
    if (look_.commit) look_.commit();
}

void MarketsCreateKindListController::keyboardWillShow(ui::Rect frame, double) {
    // The keyboard's height and the gap are added up: 300 high with a gap of 16 makes 316. The
    // test guards the dereference, since the gap is optional.
    if (look_.keyboardGap) markets_create_lists::setBottomInset(tableView, frame.height() + *look_.keyboardGap);
}

void MarketsCreateKindListController::keyboardWillHide(double) {
    if (look_.keyboardGap) markets_create_lists::setBottomInset(tableView, 0);
}

} // namespace drovo
