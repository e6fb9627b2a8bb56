/*
 * Builds the wizard's list screens in code: free helpers put together the table, rows, buttons,
 * captions and search bar, and one controller turns a look and a row source into a screen. The
 * controller creates its views in loadView, sets texts and insets in viewDidLoad, then reacts to
 * appearing, disappearing and the keyboard. The look switches the optional parts: an empty text or
 * an unset gap or callback leaves its part out. The controller reaches the table and the
 * placeholder label through weak pointers and locks them before use.
 */
#include "Core/Scenes/Markets/Create/MarketsCreateWizardLists.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/LocalizedString.hpp"
#include "Core/Scenes/Markets/Create/Kind/MarketsCreateKindListController.hpp"
#include "Core/Scenes/Markets/Play/Utils/MarketsPlayLayout.hpp"
#include "Core/View/Components/BodyLarge.hpp"
#include "Core/View/Components/CheckBoxButton.hpp"
#include "Core/View/Components/ImageTinting.hpp"
#include "Core/View/Layout.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindNamedView.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/NavigationItem.hpp"
#include "Platform/UI/SearchBar.hpp"
#include "Platform/UI/TextField.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo {
namespace markets_create_lists {

// The id is put straight in front of the view names, so it must bring its own separator: "Teams."
// gives "Teams.tableView". With an empty outlet the function returns early and the label and
// placeholder stay null.
ListScreen listScreen(const std::string& id, const std::string& placeholderOutlet) {
    ListScreen parts;
    parts.root = markets_layout::screenRoot();
    parts.table = marketsPlayNamed<ui::TableView>(id + "tableView", ui::Rect{}, ui::TableViewStyle::plain);
    parts.table->setBackgroundColor(ui::Color::clear());
    // The same 72 that a line made by row() reaches at least: 16 + 40 + 16.
    markets_layout::selfSizingRows(*parts.table, 72);
    markets_layout::pinToSafeArea(parts.table, *parts.root);
    if (placeholderOutlet.empty()) return parts;
    parts.label = marketsPlayNamed<BodyLarge>(id + "placeHolderLabel", ui::Rect{});
    parts.label->numberOfLines = 0;
    parts.label->textAlignment = ui::TextAlignment::center;
    parts.label->textColor = assetColor("onSurface");
    parts.placeholder = markets_layout::column(0, {parts.label});
    parts.placeholder->accessibilityIdentifier = id + placeholderOutlet;
    // 48 from the top and 24 at the sides. The bottom is left unpinned, so the text sets the
    // height instead of being stretched over the screen.
    markets_layout::pinToSafeArea(parts.placeholder, *parts.root, {48, 24, 0, 24},
                                  markets_layout::edges::top | markets_layout::edges::sides);
    return parts;
}

void row(ui::View& content, const std::shared_ptr<ui::View>& picture, const std::vector<std::shared_ptr<ui::View>>& texts,
         const std::vector<std::shared_ptr<ui::View>>& trailing, const std::shared_ptr<ui::View>& tapArea) {
    // Zero lines means no limit, so long texts wrap and the line grows. Entries that aren't labels
    // fail the cast and stay as they are.
    for (const auto& text : texts)
        if (auto label = std::dynamic_pointer_cast<ui::Label>(text)) label->numberOfLines = 0;
    markets_layout::Row parts;
    parts.badge = picture;
    parts.badgeSide = 40;
    parts.texts = texts;
    parts.trailing = trailing;
    // 16 points above and below the picture: at least 72 high.
    parts.spacing = {16, 16, 12, 2};
    // The tap area holds the row's line, so that what it shows is its own.
    ui::View* holder = &content;
    if (tapArea) {
        markets_layout::pin(tapArea, content);
        holder = tapArea.get();
    }
    markets_layout::row(*holder, parts);
}

// Adds the button just for the first screen of a presented navigation stack; a pushed screen has
// its back button. The last condition leaves existing left items alone, which also makes repeated
// calls harmless, as viewWillAppear makes one at each appearance.
void closeButtonWhenPresented(ui::ViewController& screen, const std::string& identifier) {
    auto navigation = screen.navigationController();
    if (!navigation || !navigation->presentingViewController() || navigation->viewControllers().empty() ||
        navigation->viewControllers().front().get() != &screen || !screen.navigationItem().leftBarButtonItems.empty())
        return;
    // The stack owns the screen and the screen's navigation item owns the button, so a strong
    // capture here would close a cycle and keep them all alive.
    std::weak_ptr<ui::NavigationController> weak = navigation;
    auto close = std::make_shared<ui::BarButtonItem>(ui::Image::systemNamed("xmark"), ui::BarButtonItem::Style::plain,
                                                     [weak](ui::BarButtonItem&) {
                                                         if (auto stack = weak.lock()) stack->dismiss(true);
                                                     });
    close->accessibilityIdentifier = identifier;
    screen.navigationItem().setLeftBarButtonItem(close);
}

void styleSearchBar(ui::SearchBar& bar, const std::string& placeholderKey) {
    const auto surface = assetColor("surface");
    // An icon that can't be found is skipped, since tinting dereferences the image; the bar then
    // keeps the icon it had.
    if (auto glass = ui::Image::systemNamed("magnifyingglass"))
        bar.setImage(tinted(*glass, surface), ui::SearchBarIcon::search, ui::controlStateNormal);
    if (auto cross = ui::Image::systemNamed("x.circle.fill"))
        bar.setImage(tinted(*cross, surface), ui::SearchBarIcon::clear, ui::controlStateNormal);
    if (auto field = bar.searchTextField()) {
        field->setBackgroundColor(ui::Color::white().withAlpha(0.2));
        field->textColor = surface;
        field->setPlaceholder(localizedString(placeholderKey));
        field->setPlaceholderTextColor(surface);
    }
}

// Lays out a button with its text at the start and, at the end, a box where the plus sign and the
// count share one place. The plus is added after the count box and so lies above it; showing one
// or the other is left to the caller.
void listButton(ui::View& frame, const std::shared_ptr<ui::Button>& button, const std::shared_ptr<ui::View>& text,
                const std::shared_ptr<ui::ImageView>& plus, const std::shared_ptr<ui::View>& countBox,
                const std::shared_ptr<ui::View>& count, double minHeight, double endWidth) {
    markets_layout::pin(count, *countBox);
    auto end = std::make_shared<ui::View>(ui::Rect{});
    markets_layout::pin(countBox, *end);
    end->addSubview(plus);
    button->addSubview(text);
    button->addSubview(end);
    // These three get explicit constraints below. Without this, constraints derived from their
    // frames would conflict with them.
    for (ui::View* v : std::initializer_list<ui::View*>{plus.get(), text.get(), end.get()})
        v->translatesAutoresizingMaskIntoConstraints = false;
    markets_layout::pin(button, frame);
    // The text takes the width left over: in a 360 wide button with an end of 50 it gets 360 - 16
    // - 12 - 50 - 16 = 266. Being centred and at least 12 from the top, it also keeps 12 below, so
    // a text 40 high makes the button at least 64 high, even when `minHeight` is less.
    layout::activate({
        frame.heightAnchor().constraintGreaterThanOrEqualToConstant(minHeight),
        layout::edgesTo(*text, *button, {0, 16, 0, 0}, layout::edges::leading | layout::edges::centerY),
        text->topAnchor().constraint(button->topAnchor(), 12, ui::LayoutRelation::greaterThanOrEqual),
        text->trailingAnchor().constraintEqualTo(end->leadingAnchor(), -12),
        layout::edgesTo(*end, *button, {0, 0, 0, 16}, layout::edges::trailing | layout::edges::centerY),
        layout::sizeOf(*end, endWidth, 32),
        layout::centersOn(*plus, *end),
        layout::sizeOf(*plus, 24, 24),
    });
}

void styleCheckBox(CheckBoxButton& box) {
    box.shouldShowBorder = false;
    box.unCheckedImage = ui::Image::systemNamed("square");
    box.checkedImage = ui::Image::systemNamed("checkmark.square.fill");
    box.setTintColor(assetColor("primary"));
    // Sets the state the box already has, now that both images and the tint are in place, so this
    // has to stay last.
    box.setChecked(box.isChecked());
}

// Stacks the caption over its value, 2 points apart, in a column of fixed width, so that columns
// given the same width line up from row to row.
std::shared_ptr<ui::StackView> captioned(const std::shared_ptr<ui::View>& caption, const std::shared_ptr<ui::View>& value,
                                         double width) {
    for (const auto& text : {caption, value})
        if (auto label = std::dynamic_pointer_cast<ui::Label>(text)) label->textAlignment = ui::TextAlignment::center;
    auto column = markets_layout::column(2, {caption, value});
    column->alignment = ui::StackView::Alignment::center;
    markets_layout::fixSize(*column, width, -1);
    return column;
}

} // namespace markets_create_lists

// ---- the list screens

MarketsCreateKindListController::MarketsCreateKindListController(ClassName name, MarketsCreateKindListLook look,
                                                                 std::shared_ptr<ui::TableViewDataSource> rows)
    : BaseViewController(std::move(name)), look_(std::move(look)), rows_(std::move(rows)) {}

MarketsCreateKindListController::~MarketsCreateKindListController() = default;

// The class name becomes the prefix of the view names. The cell is registered before the rows are
// attached, because a source such as RowsSource dequeues it by name.
void MarketsCreateKindListController::loadView() {
    auto parts = markets_create_lists::listScreen(className() + ".", look_.placeholderOutlet);
    look_.registerCell(*parts.table);
    parts.table->setDataSource(rows_);
    setView(parts.root);
    tableView = parts.table;
    // Both of these stay empty when the look names no placeholder outlet, so later code has to
    // test them.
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
    // Screens without a gap don't observe the keyboard at all.
    if (look_.keyboardGap) observeKeyboardNotifications();
}

void MarketsCreateKindListController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    // Done at each appearance rather than once on loading, because the check needs the screen's
    // place in its navigation stack.
    if (!look_.closeButton.empty()) markets_create_lists::closeButtonWhenPresented(*this, look_.closeButton);
}

void MarketsCreateKindListController::viewWillDisappear(bool animated) {
    BaseViewController::viewWillDisappear(animated);
    // Runs whenever the screen goes away, also when another one is pushed over it, so the callback
    // must cope with being called more than once.
    if (look_.commit) look_.commit();
}

void MarketsCreateKindListController::keyboardWillShow(ui::Rect frame, double) {
    // A keyboard 300 high with a gap of 16 gives an inset of 316. It replaces the previous bottom
    // inset instead of adding to it, so repeated notices don't pile up. The test also guards the
    // dereference of the optional gap.
    if (look_.keyboardGap) markets_create_lists::setBottomInset(tableView, frame.height() + *look_.keyboardGap);
}

void MarketsCreateKindListController::keyboardWillHide(double) {
    if (look_.keyboardGap) markets_create_lists::setBottomInset(tableView, 0);
}

} // namespace drovo
