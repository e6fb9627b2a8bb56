/*
 * Builds the one-team dashboard card as a view tree and keeps it in step with a view model.
 * registerLayout files a builder under the type's name; when it runs, buildTeamCard fills a new
 * cell with views and constraints and leaves weak references to them in the cell's fields.
 * configure then writes the plain values once and subscribes to the streams, with the
 * subscriptions and tap handlers held in the cell's dispose bag. The view tree owns the views, so
 * the fields are locked before use and a part that is gone is skipped. prepareForReuse belongs
 * between two uses of the same cell.
 */
#include "Core/Scenes/Dashboard/Cards/DashboardTeamCell.hpp"

#include "Core/Scenes/Dashboard/DashboardTeamCellViewModel.hpp"
#include "Core/Scenes/Shared/Live/LiveIndicatorView.hpp"
#include "Core/Scenes/Shared/Live/LiveIndicatorViewModel.hpp"
#include "Core/Scenes/Shared/Views/ShirtLogoBadge.hpp"
#include "Core/View/Components/Shapes/RoundedView.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Core/View/Components/Style/ReadableInk.hpp"
#include "Core/View/Layout.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Pictoran/ImageDownloader.hpp"
#include "Platform/Rx/MainScheduler.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Layer.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/StackView.hpp"

namespace drovo {

namespace {

// A part of the card placed by constraints.
template <class V>
std::shared_ptr<V> teamCardView(ui::View& parent, ui::Identifier::Set identifier) {
    // The returned pointer may go out of scope in the caller: the parent keeps the view alive once
    // it is added. Autoresizing is switched off so that the view's zero starting frame does not
    // turn into constraints that compete with those activated at the end of buildTeamCard.
    auto view = std::make_shared<V>(ui::fromNib, ui::Rect{});
    view->accessibilityIdentifier = std::move(identifier);
    view->translatesAutoresizingMaskIntoConstraints = false;
    parent.addSubview(view);
    return view;
}

// Forwards a button's taps to the view model's relay for as long as the bag lives. The relay is
// captured by value, so the handler does not depend on the view model object staying alive. With
// no button there is nothing to register and nothing is added to the bag.
void teamCardTaps(const std::weak_ptr<ui::Button>& weak, rx::PublishRelay<rx::Void> relay, rx::DisposeBag& bag) {
    auto button = weak.lock();
    if (!button) return;
    auto token = button->addAction(ui::ControlEvent::touchUpInside, [relay](ui::Control&) mutable { relay.accept({}); });
    // The button outlives a single use of the card, so its action has to be taken off when the bag
    // is disposed. Otherwise a tap on the reused card would also reach the previous model's relay.
    // The weak pointer keeps the bag from prolonging the button's life.
    bag.insert(rx::Disposable::create([weak, token] {
        if (auto view = weak.lock()) view->removeAction(token);
    }));
}

// T is spelled out at the call sites, and apply is copied into the subscription, so callers pass
// lambdas that hold weak pointers to views and not the cell itself. A value delivered after the
// views are gone then finds nothing to lock and does nothing.
template <class T, class Apply>
void teamCardBind(rx::DisposeBag& bag, const rx::Observable<T>& stream, Apply apply) {
    // The stream is moved to the main scheduler before subscribing, because apply touches views.
    bag.insert(stream.observeOn(rx::MainScheduler::instance()).subscribe([apply](const T& value) { apply(value); }));
}

} // namespace

// Plain fields are copied straight into the views here, while the fields that are streams are
// bound further down and may change the card later. Each call adds to the cell's bag without
// emptying it, so one call goes with one use of the card.
void DashboardTeamCell::configure(const DashboardTeamCellViewModel& viewModel) {
    if (auto view = actionContainer.lock()) view->setHidden(viewModel.actionHidden);
    if (auto view = calculatorIcon.lock()) view->setHidden(viewModel.isCalculatorHidden);
    if (auto button = footerButton.lock()) button->setTitle(viewModel.footerActionText);
    if (auto label = headerRightLabel.lock()) label->setText(viewModel.headerRightText);
    if (auto badge = leftShirtLogoView.lock()) {
        // The badge is one view with two pictures: the team's logo goes into its left image view
        // and the shirt into its right one.
        if (auto left = badge->leftImageView.lock())
            left->fetchImage(viewModel.shirtLogoViewModel.logoURL, pictoran::ImageDownloader::shared());
        if (auto right = badge->rightImageView.lock())
            right->fetchImage(viewModel.shirtLogoViewModel.shirtURL, pictoran::ImageDownloader::shared());
    }
    if (auto label = leftTeamNameLabel.lock()) label->setText(viewModel.teamName);
    // Text and colour are set even when the label is hidden, so nothing from an earlier model
    // remains in it.
    if (auto label = pointsLabel.lock()) {
        label->setHidden(viewModel.pointsHidden);
        label->setText(viewModel.points);
        label->textColor = viewModel.pointsColor;
    }
    if (auto view = resultContainer.lock()) {
        view->setHidden(viewModel.resultContainerHidden);
        view->setBackgroundColor(viewModel.resultContainerColor);
    }
    if (auto label = resultLabel.lock()) {
        label->setText(viewModel.resultText);
        label->textColor = viewModel.resultTextColor;
    }
    if (auto view = taskContainer.lock()) view->setHidden(viewModel.taskHidden);
    if (auto label = taskLabel.lock()) label->setText(viewModel.taskDescription);

    auto& bag = disposeBag();
    // The lambdas capture local weak copies, not `this`, so they never reach into a destroyed
    // cell.
    std::weak_ptr<ui::Button> action = actionButton;
    teamCardBind<ui::Color>(bag, viewModel.actionColor, [action](const ui::Color& c) {
        if (auto b = action.lock()) b->setBackgroundColor(c);
    });
    teamCardBind<std::string>(bag, viewModel.actionText, [action](const std::string& t) {
        if (auto b = action.lock()) b->setTitle(t);
    });
    // The footer as a whole is hidden, not just its button: it is an arranged row of the column,
    // so the rows above close up over its space.
    std::weak_ptr<ui::View> footer = footerView;
    teamCardBind<bool>(bag, viewModel.footerActionHidden, [footer](bool hidden) {
        if (auto v = footer.lock()) v->setHidden(hidden);
    });
    std::weak_ptr<ui::Label> left = headerLeftLabel;
    teamCardBind<std::string>(bag, viewModel.headerLeftText, [left](const std::string& t) {
        if (auto l = left.lock()) l->setText(t);
    });
    std::weak_ptr<LiveIndicatorView> indicator = liveIndicatorView;
    teamCardBind<LiveIndicatorViewModel>(bag, viewModel.liveIndicatorViewModel, [indicator](const LiveIndicatorViewModel& m) {
        if (auto v = indicator.lock()) v->show(m);
    });
    std::weak_ptr<ui::View> timer = timerContainer;
    std::weak_ptr<ui::Label> timerText = timerLabel;
    teamCardBind<ui::Color>(bag, viewModel.timerColor, [timer, timerText](const ui::Color& c) {
        // The pill's background is the countdown colour at a fifth of its strength, so the white
        // card shows through it.
        if (auto v = timer.lock()) v->setBackgroundColor(c.withAlpha(0.2));
        // The countdown's colour over its own tint on the white card, darkened
        // where it would not read there.
        const auto ink = c.light();
        // This is the opaque equivalent of that 0.2 alpha over white, channel by channel: 0.8 from
        // the white plus 0.2 of the colour. A channel of 0 gives 0.8, 0.5 gives 0.9 and 1 stays 1.
        // If the alpha above changes, these factors must change with it, or the text's shade is
        // chosen against a background that is not the one drawn.
        const ui::Color tint(0.8 + 0.2 * ink.red, 0.8 + 0.2 * ink.green, 0.8 + 0.2 * ink.blue);
        if (auto l = timerText.lock()) l->textColor = readableShade(c, tint);
    });
    // While the countdown is hidden (waiting for the live, and after) its
    // label holds no time either: past the deadline the time left is below
    // zero, which nothing on the card (nor a screen reader) should read.
    teamCardBind<bool>(bag, viewModel.timerHidden, [timer, timerText](bool hidden) {
        // The container's hidden flag is also what the timerText binding below tests, so it has to
        // be set here even though the label is emptied separately.
        if (auto v = timer.lock()) v->setHidden(hidden);
        if (auto l = timerText.lock(); l && hidden) l->setText("");
    });
    // Bound after timerHidden, so that a visibility already known at subscription can be applied
    // before the first text is tested against it. A text that arrives while the pill is hidden is
    // dropped, not stored: the label fills with the next one emitted after the pill is shown.
    teamCardBind<std::string>(bag, viewModel.timerText, [timer, timerText](const std::string& t) {
        auto l = timerText.lock();
        auto v = timer.lock();
        if (!l || !v || v->isHidden()) return;
        // The new text fades in over 0.3 seconds. The closure holds the label strongly, so it is
        // still there when the change is applied.
        ui::View::transition(l, 0.3, ui::transitionCrossDissolve, [l, t] { l->setText(t); });
    });
    teamCardTaps(actionButton, viewModel.actionButtonTapped, bag);
    teamCardTaps(footerButton, viewModel.footerButtonTapped, bag);
}

// Clears what could show through from the previous model before the next one has delivered its
// values. Texts and colours are not reset here, since configure overwrites them.
void DashboardTeamCell::prepareForReuse() {
    DashboardCell::prepareForReuse();
    if (auto view = calculatorIcon.lock()) view->setHidden(true);
    if (auto badge = leftShirtLogoView.lock()) {
        // Images are fetched by URL and may arrive late, so the old team's logo and shirt are
        // removed now and do not stand in for the new ones.
        if (auto image = badge->leftImageView.lock()) image->image = nullptr;
        if (auto image = badge->rightImageView.lock()) image->image = nullptr;
    }
    // Back to the state buildTeamCard gives the indicator, hidden, with both circles cleared as
    // well. configure does not unhide it itself; it passes each live model to show.
    if (auto indicator = liveIndicatorView.lock()) {
        indicator->setHidden(true);
        if (auto circle = indicator->internalCircle.lock()) circle->setBackgroundColor(ui::Color::clear());
        if (auto circle = indicator->externalCircle.lock()) circle->setBackgroundColor(ui::Color::clear());
    }
}

// Takes the cell as a parameter so that the two-team card can have the same views built into its
// own type before adding more. `name` prefixes the accessibility identifiers, for example
// "DashboardTeamCell.header", which keeps the two kinds of card apart. The views are created first
// and the constraints activated together at the end, when all of them are in one tree.
std::shared_ptr<ui::LayoutConstraint> DashboardTeamCell::buildTeamCard(DashboardTeamCell& cell, const std::string& name) {
    // The card's body fills the content view; its parts are placed by
    // constraints against its width, and its height is what they need (the
    // dashboard measures a sample card at the column's width).
    auto container = std::make_shared<ui::View>(ui::fromNib, ui::Rect{});
    container->accessibilityIdentifier = name + ".container";
    container->setBackgroundColor(ui::Color::white());
    container->layer().cornerRadius = 8;
    // Clipping cuts whatever reaches the edges to the rounded corners, such as a coloured footer
    // that runs down to the bottom.
    container->setClipsToBounds(true);
    container->translatesAutoresizingMaskIntoConstraints = false;
    auto* content = cell.contentView().get();
    content->addSubview(container);
    cell.containerView = container;

    auto header = teamCardView<ui::View>(*container, name + ".header");
    cell.headerView = header;
    auto headerLeft = teamCardView<ui::Label>(*header, name + ".headerLeft");
    auto headerRight = teamCardView<ui::Label>(*header, name + ".headerRight");
    headerRight->textAlignment = ui::TextAlignment::right;
    cell.headerLeftLabel = headerLeft;
    cell.headerRightLabel = headerRight;
    // The indicator and the badge are made with a real frame and not through teamCardView, so they
    // repeat its steps by hand. Their sizes are given again as constraints below, 16 by 16 and 80
    // by 60, and those decide the layout.
    auto indicator = std::make_shared<LiveIndicatorView>(ui::Rect{0, 0, 16, 16});
    indicator->accessibilityIdentifier = name + ".live";
    indicator->setHidden(true);
    indicator->translatesAutoresizingMaskIntoConstraints = false;
    header->addSubview(indicator);
    cell.liveIndicatorView = indicator;

    auto badge = std::make_shared<ShirtLogoView>(ui::Rect{0, 0, 80, 60});
    badge->translatesAutoresizingMaskIntoConstraints = false;
    container->addSubview(badge);
    cell.leftShirtLogoView = badge;
    auto team = teamCardView<ui::Label>(*container, name + ".team");
    team->numberOfLines = 2;
    cell.leftTeamNameLabel = team;
    auto points = teamCardView<ui::Label>(*container, name + ".points");
    cell.pointsLabel = points;
    auto result = teamCardView<ui::View>(*container, name + ".resultBox");
    result->layer().cornerRadius = 4;
    cell.resultContainer = result;
    auto resultText = teamCardView<ui::Label>(*result, name + ".result");
    resultText->textAlignment = ui::TextAlignment::center;
    cell.resultLabel = resultText;
    auto calculator = teamCardView<ui::ImageView>(*container, name + ".calculator");
    calculator->contentMode = ui::ContentMode::scaleAspectFit;
    cell.calculatorIcon = calculator;

    // Under the teams, one row each, those hidden taking no room.
    auto rows = layout::column(8, {});
    rows->translatesAutoresizingMaskIntoConstraints = false;
    container->addSubview(rows);
    // The four row boxes are created directly and not with teamCardView, which would add them to a
    // parent at once. They go into the column as arranged subviews further down, while their
    // contents are added to them here.
    auto timer = std::make_shared<ui::View>(ui::fromNib, ui::Rect{});
    timer->accessibilityIdentifier = name + ".timerBox";
    timer->layer().cornerRadius = 4;
    cell.timerContainer = timer;
    auto timerText = teamCardView<ui::Label>(*timer, name + ".timer");
    timerText->textAlignment = ui::TextAlignment::center;
    cell.timerLabel = timerText;
    auto task = std::make_shared<ui::View>(ui::fromNib, ui::Rect{});
    task->accessibilityIdentifier = name + ".taskBox";
    cell.taskContainer = task;
    auto taskIcon = teamCardView<ui::ImageView>(*task, name + ".taskIcon");
    cell.taskImageView = taskIcon;
    auto taskText = teamCardView<ui::Label>(*task, name + ".task");
    // Zero means no limit on lines. The text is pinned to the top and bottom of its box, so a long
    // task makes the row, and with it the card, taller.
    taskText->numberOfLines = 0;
    cell.taskLabel = taskText;
    auto action = std::make_shared<ui::View>(ui::fromNib, ui::Rect{});
    action->accessibilityIdentifier = name + ".actionBox";
    cell.actionContainer = action;
    auto actionButton = teamCardView<ui::Button>(*action, name + ".action");
    // Dark on the button's azure or green, which white would not read on.
    actionButton->setTitleColor(ui::Color(25 / 255.0, 28 / 255.0, 36 / 255.0));
    actionButton->layer().cornerRadius = 6;
    cell.actionButton = actionButton;
    auto footer = std::make_shared<ui::View>(ui::fromNib, ui::Rect{});
    footer->accessibilityIdentifier = name + ".footerBox";
    cell.footerView = footer;
    auto footerButton = teamCardView<ui::Button>(*footer, name + ".footer");
    footerButton->setTitleColor(readableShade(ui::Color(28 / 255.0, 171 / 255.0, 227 / 255.0)));
    cell.footerButton = footerButton;
    // The order of this list is the order on the card from top to bottom. The footer must stay
    // last, since the card's bottom edge is tied to the end of the column.
    for (const auto& row : {timer, task, action, footer}) rows->addArrangedSubview(row);
    // The countdown is a pill in the middle; the other rows take the card's width.
    rows->alignment = ui::StackView::Alignment::center;

    // Kept in a variable because it is also the return value: a caller can change the constant
    // later without searching for the constraint.
    auto footerHeight = layout::heightOf(*footer, 40);
    // Below required, so a card that adds a control at the header's end can keep the text clear of it.
    auto headerRightEdge = layout::equal(headerRight->trailingAnchor(), header->trailingAnchor(), -16);
    // This equality puts the text 16 points from the header's edge, and the required atMost below
    // keeps it from going further right. On the two-team card the share button takes 8 + 32 points
    // and asks for a gap of 4, so the text ends at least 44 points from the edge and this equality
    // gives way.
    headerRightEdge->priority = ui::LayoutPriority::defaultHigh;
    // The body's bottom follows the rows; a card given more height keeps them at the top.
    auto bottom = layout::equal(rows->bottomAnchor(), container->bottomAnchor(), -8);
    bottom->priority = ui::LayoutPriority::defaultHigh;
    // Held strongly by the cell so that a subclass can change the distance: the two-team card
    // moves it between -8 and 0.
    cell.rowsBottomConstraint = bottom;
    // Given less height than its parts need (a card laid out again while
    // scrolled away), the rows overflow the clipped body rather than take a
    // negative height.
    auto rowsInside = layout::atMost(rows->bottomAnchor(), container->bottomAnchor());
    // 999 ranks above the preferred bottom edge and below the required height of at least zero.
    // When space runs short the 8 point margin goes first, then the rule that the rows stay inside
    // the body.
    rowsInside->priority = 999;
    // Measured from the card's top, the header takes 32 points, the badge runs from 40 to 100 and
    // the name starts at 104. In the middle the result box runs from 50 to 82 and the calculator
    // from 88 to 108. The rows start at least 8 points below each of badge, name and points, so
    // the lowest of them decides. On a card 320 points wide the name runs from 16 to 136, which is
    // 24 short of the centre.
    layout::activate({
        layout::edgesTo(*container, *content),
        layout::edgesTo(*header, *container, {}, layout::edges::top | layout::edges::sides),
        layout::heightOf(*header, 32),
        layout::edgesTo(*headerLeft, *header, {0, 16, 0, 0}, layout::edges::leading | layout::edges::centerY),
        layout::after(*indicator, *headerLeft, 6),
        layout::edgesTo(*indicator, *header, {}, layout::edges::centerY),
        layout::sizeOf(*indicator, 16, 16),
        layout::atLeast(headerRight->leadingAnchor(), indicator->trailingAnchor(), 8),
        headerRightEdge,
        layout::atMost(headerRight->trailingAnchor(), header->trailingAnchor(), -16),
        layout::edgesTo(*headerRight, *header, {}, layout::edges::centerY),
        layout::below(*badge, *header, 8),
        layout::edgesTo(*badge, *container, {0, 16, 0, 0}, layout::edges::leading),
        layout::sizeOf(*badge, 80, 60),
        layout::below(*team, *badge, 4),
        layout::edgesTo(*team, *container, {0, 16, 0, 0}, layout::edges::leading),
        // Its half of the card, so a long name wraps there instead of being cut.
        layout::equal(team->trailingAnchor(), container->centerXAnchor(), -24),
        layout::below(*points, *team, 2),
        layout::edgesTo(*points, *container, {0, 16, 0, 0}, layout::edges::leading),
        layout::atMost(points->trailingAnchor(), container->centerXAnchor(), -24),
        layout::edgesTo(*result, *container, {}, layout::edges::centerX),
        layout::below(*result, *header, 18),
        layout::sizeOf(*result, 78, 32),
        layout::edgesTo(*resultText, *result, {0, 4, 0, 4}, layout::edges::sides | layout::edges::centerY),
        layout::edgesTo(*calculator, *container, {}, layout::edges::centerX),
        layout::below(*calculator, *result, 6),
        layout::sizeOf(*calculator, 20, 20),
        layout::atLeast(rows->topAnchor(), points->bottomAnchor(), 8),
        layout::atLeast(rows->topAnchor(), team->bottomAnchor(), 8),
        layout::atLeast(rows->topAnchor(), badge->bottomAnchor(), 8),
        layout::edgesTo(*rows, *container, {}, layout::edges::sides),
        rowsInside,
        layout::atLeast(rows->heightAnchor(), 0),
        bottom,
        layout::heightOf(*timer, 20),
        layout::edgesTo(*timerText, *timer, {0, 8, 0, 8}, layout::edges::sides | layout::edges::centerY),
        layout::widthAs(*task, *rows),
        layout::widthAs(*action, *rows),
        layout::widthAs(*footer, *rows),
        layout::edgesTo(*taskIcon, *task, {2, 16, 0, 0}, layout::edges::top | layout::edges::leading),
        layout::sizeOf(*taskIcon, 16, 16),
        layout::after(*taskText, *taskIcon, 4),
        layout::edgesTo(*taskText, *task, {2, 0, 2, 16}, layout::edges::top | layout::edges::trailing | layout::edges::bottom),
        layout::edgesTo(*actionButton, *action, {0, 16, 0, 16}),
        layout::heightOf(*actionButton, 36),
        layout::edgesTo(*footerButton, *footer, {0, 16, 0, 16}),
        footerHeight,
    });
    // The result, points and countdown labels get a font but no colour here, because configure
    // colours them from the view model.
    for (const auto& label : {headerLeft, headerRight, team, points, resultText, taskText, timerText})
        label->font = latoFont(LatoFace::bold, 12);
    for (const auto& label : {headerLeft, headerRight}) label->textColor = ui::Color(136 / 255.0, 136 / 255.0, 136 / 255.0);
    team->textColor = ui::Color(51 / 255.0, 51 / 255.0, 51 / 255.0);
    taskText->textColor = ui::Color(51 / 255.0, 51 / 255.0, 51 / 255.0);
    // The two-team card keeps this constraint to make its footer taller; the plain card ignores it
    // and stays at 40.
    return footerHeight;
}

// The badge and the live indicator register their layouts first, because the builder creates one
// of each. The builder makes a new cell on every call and captures nothing, so it can be kept for
// as long as the registry likes.
void DashboardTeamCell::registerLayout() {
    ShirtLogoView::registerLayout();
    LiveIndicatorView::registerLayout();
    ui::LayoutBuilderRegistry::shared().registerNib(typeName, [](ui::NibOwner) -> std::shared_ptr<ui::View> {
        auto cell = std::make_shared<DashboardTeamCell>(ui::fromNib);
        buildTeamCard(*cell, typeName);
        return cell;
    });
}

} // namespace drovo
