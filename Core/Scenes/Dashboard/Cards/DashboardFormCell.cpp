/*
 * Builds the form card and its five day items in code and fills them from view models. The
 * registered builder creates the cell and its stack, and each item lays out its own labels, dot
 * and picture. A tap passes from the recogniser to the item's private relay and from there to the
 * current view model's relay. `configure` opens that last link and `prepareForReuse` cuts it, so
 * the two must alternate on a recycled cell.
 */
#include "Core/Scenes/Dashboard/Cards/DashboardFormCell.hpp"

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/View/Components/Shapes/RoundedView.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/StackView.hpp"

namespace drovo {

namespace {

// The label joins `parent` before it is returned, because the callers then constrain it against
// views of that parent and keep at most a weak reference.
std::shared_ptr<ui::Label> dashboardFormLabel(ui::View& parent, double size) {
    auto label = std::make_shared<ui::Label>(ui::fromNib, ui::Rect{});
    label->font = latoFont(LatoFace::bold, size);
    label->textAlignment = ui::TextAlignment::center;
    label->translatesAutoresizingMaskIntoConstraints = false;
    parent.addSubview(label);
    return label;
}

} // namespace

DashboardFormView::DashboardFormView(ui::Rect frame) : ui::View(frame) {
    // Vertical plan within the 80 points of the card's row: day 0 to 16, dot 22 to 38, result 46
    // to 62, points 64 to 78. The picture, 24 high, is centred on the dot, so it covers 18 to 42.
    auto day = dashboardFormLabel(*this, 11);
    auto status = std::make_shared<RoundedView>(ui::Rect{0, 0, 16, 16});
    status->translatesAutoresizingMaskIntoConstraints = false;
    addSubview(status);
    auto rest = std::make_shared<ui::ImageView>(ui::Image::named("dashboard_rest"));
    rest->translatesAutoresizingMaskIntoConstraints = false;
    addSubview(rest);
    auto result = dashboardFormLabel(*this, 13);
    auto points = dashboardFormLabel(*this, 11);
    // One column of the card, as wide as the stack makes it: the texts across
    // it, the dot (or the rest picture) in its middle.
    layout::activate({
        layout::edgesTo(*day, *this, {}, layout::edges::top | layout::edges::sides),
        layout::heightOf(*day, 16),
        layout::edgesTo(*status, *this, {22, 0, 0, 0}, layout::edges::top | layout::edges::centerX),
        layout::sizeOf(*status, 16, 16),
        layout::edgesTo(*rest, *status, {}, layout::edges::centerY),
        layout::edgesTo(*rest, *this, {}, layout::edges::centerX),
        layout::sizeOf(*rest, 24, 24),
        layout::edgesTo(*result, *this, {46, 0, 0, 0}, layout::edges::top | layout::edges::sides),
        layout::heightOf(*result, 16),
        layout::below(*points, *result, 2),
        layout::edgesTo(*points, *this, {}, layout::edges::sides),
        layout::heightOf(*points, 14),
    });
    dayLabel = day;
    statusView = status;
    restImageView = rest;
    resultsLabel = result;
    pointsLabel = points;
    tapGestureRecognizer =
        std::make_shared<ui::TapGestureRecognizer>([relay = tapped_](ui::GestureRecognizer&) mutable { relay.accept({}); });
}

void DashboardFormView::configure(const DashboardFormViewModel& viewModel) {
    // Attached here, not in the constructor, where the view cannot yet be referred to.
    if (tapGestureRecognizer && !tapGestureRecognizer->view()) addGestureRecognizer(tapGestureRecognizer);
    if (auto label = dayLabel.lock()) label->setText(viewModel.day);
    // The dot and the rest picture are never shown together; a placeholder is not resting, so it
    // shows the dot.
    if (auto status = statusView.lock()) {
        status->setHidden(viewModel.isResting);
        status->setBackgroundColor(viewModel.statusColor);
    }
    if (auto rest = restImageView.lock()) rest->setHidden(!viewModel.isResting);
    if (auto label = resultsLabel.lock()) label->setText(viewModel.result);
    if (auto label = pointsLabel.lock()) label->setText(viewModel.points);
    // Each call adds a subscription to the bag, so the old bag must be replaced first, which
    // `DashboardFormCell::prepareForReuse` does; otherwise a tap would also reach the previous
    // day's relay.
    if (tapGestureRecognizer)
        disposeBag.insert(
            tapped_.asObservable().subscribe([relay = viewModel.matchTapped](const rx::Void&) mutable { relay.accept({}); }));
}

// Pairs items and models by position and stops at the shorter list: a sixth model is ignored, and
// an item without a model would keep its earlier content. The view model's padding to five
// prevents the latter.
void DashboardFormCell::configure(const std::vector<DashboardFormViewModel>& subModels) {
    auto stack = stackView.lock();
    if (!stack) return;
    const auto& items = stack->arrangedSubviews();
    for (std::size_t i = 0; i < items.size() && i < subModels.size(); ++i)
        if (auto item = std::dynamic_pointer_cast<DashboardFormView>(items[i])) item->configure(subModels[i]);
}

// Replacing a bag disposes its subscription, so taps on a waiting cell go no further than the
// item's relay; texts and colours stay until the next `configure`.
void DashboardFormCell::prepareForReuse() {
    DashboardCell::prepareForReuse();
    if (auto stack = stackView.lock())
        for (const auto& view : stack->arrangedSubviews())
            if (auto item = std::dynamic_pointer_cast<DashboardFormView>(view)) item->disposeBag = rx::DisposeBag();
}

// Must run before the registry is asked to build this type name.
void DashboardFormCell::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNib(typeName, [](ui::NibOwner) -> std::shared_ptr<ui::View> {
        // At the initial height of 147, the header's 40, the gap of 12 and the row's 80 leave 15
        // below the row.
        auto cell = std::make_shared<DashboardFormCell>(ui::fromNib, ui::Rect{0, 0, dashboardCardLayoutWidth, 147});
        auto* content = cell->contentView().get();
        // The card fills the column the layout gives it; the five days share its width.
        auto container = std::make_shared<ui::View>(ui::fromNib, ui::Rect{});
        container->accessibilityIdentifier = "DashboardFormCell.container";
        container->setBackgroundColor(ui::Color::white());
        container->layer().cornerRadius = 8;
        container->translatesAutoresizingMaskIntoConstraints = false;
        content->addSubview(container);
        cell->containerView = container;
        auto header = std::make_shared<ui::View>(ui::fromNib, ui::Rect{});
        header->translatesAutoresizingMaskIntoConstraints = false;
        container->addSubview(header);
        auto title = dashboardFormLabel(*header, 15);
        title->accessibilityIdentifier = "DashboardFormCell.title";
        title->setText(localizedString("dashboard.form_title"));
        cell->headerContainer = header;
        auto stack = layout::evenRow(0, {});
        stack->translatesAutoresizingMaskIntoConstraints = false;
        // The count matches `DashboardFormCellViewModel::minimumItems`, so change both together.
        // In a card 343 wide the side insets leave 311, about 62 for each day.
        for (int i = 0; i < 5; ++i) {
            auto item = std::make_shared<DashboardFormView>(ui::Rect{0, 0, 60, 80});
            item->accessibilityIdentifier = "DashboardFormView." + std::to_string(i);
            stack->addArrangedSubview(item);
        }
        container->addSubview(stack);
        cell->stackView = stack;
        layout::activate({
            layout::edgesTo(*container, *content),
            layout::edgesTo(*header, *container, {}, layout::edges::top | layout::edges::sides),
            layout::heightOf(*header, 40),
            layout::edgesTo(*title, *header, {0, 16, 0, 16}, layout::edges::sides | layout::edges::centerY),
            layout::below(*stack, *header, 12),
            layout::edgesTo(*stack, *container, {0, 16, 0, 16}, layout::edges::sides),
            layout::heightOf(*stack, 80),
        });
        return cell;
    });
}

} // namespace drovo
