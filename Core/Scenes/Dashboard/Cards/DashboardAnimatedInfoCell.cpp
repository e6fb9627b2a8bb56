/*
 * Builds and fills the dashboard card that shows an animation, a title and an optional action in
 * place of a match. The layout function creates the view tree in code and registers it under the
 * cell's type name, so a cell is built when that name is asked for. Configure then sets the fixed
 * content directly and subscribes to the parts that can change, keeping those subscriptions in the
 * cell's bag. The parent views own their children, while the cell reaches the views it updates
 * through weak references.
 */
#include "Core/Scenes/Dashboard/Cards/DashboardAnimatedInfoCell.hpp"

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/Shared/Live/LiveIndicatorView.hpp"
#include "Core/Scenes/Shared/Live/LiveIndicatorViewModel.hpp"
#include "Core/View/Components/Shapes/RoundedView.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Platform/Rx/MainScheduler.hpp"
#include "Platform/UI/AnimationView.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"

namespace drovo {

namespace {

// Adding the label to its parent is what keeps it alive, since the cell stores the returned
// pointer as a weak reference.
std::shared_ptr<ui::Label> animatedInfoLabel(ui::View& parent, ui::Identifier::Set identifier, ui::Rect frame, double size) {
    auto label = std::make_shared<ui::Label>(ui::fromNib, frame);
    label->accessibilityIdentifier = std::move(identifier);
    label->font = latoFont(LatoFace::bold, size);
    parent.addSubview(label);
    return label;
}

// Forwards each touch-up-inside of the button to the relay until the bag ends.
void animatedInfoTaps(const std::shared_ptr<ui::Button>& button, rx::PublishRelay<rx::Void> relay, rx::DisposeBag& bag) {
    // The token identifies this one handler, so removing it later leaves other actions on the
    // button untouched.
    auto token = button->addAction(ui::ControlEvent::touchUpInside, [relay](ui::Control&) mutable { relay.accept({}); });
    std::weak_ptr<ui::Button> weak = button;
    // Without this removal, a cell configured for a second card would send one tap to both view
    // models. The button is held weakly because it may be gone before the bag is.
    bag.insert(rx::Disposable::create([weak, token] {
        if (auto view = weak.lock()) view->removeAction(token);
    }));
}

} // namespace

void DashboardAnimatedInfoCell::configure(const DashboardAnimatedInfoCellViewModel& viewModel) {
    // Each view is locked before use, so one that no longer exists is skipped and the rest of the
    // card is still filled.
    if (auto header = headerContainer.lock()) header->setHidden(viewModel.headerHidden);
    if (auto label = headerRightLabel.lock()) label->setText(viewModel.headerRightTitle);
    setAnimation(viewModel.animationName, ui::ContentMode::scaleAspectFit, viewModel.loopMode);
    if (auto label = titleLabel.lock()) label->setText(viewModel.title);
    // The flag is inverted: showsCalendar says when the footer is visible, setHidden when it is
    // not.
    if (auto footer = footerContainer.lock()) footer->setHidden(!viewModel.showsCalendar);

    auto& bag = disposeBag();
    if (auto button = actionButton.lock()) animatedInfoTaps(button, viewModel.actionButtonTapped, bag);
    if (auto button = footerButton.lock()) animatedInfoTaps(button, viewModel.showCalendarTapped, bag);
    std::weak_ptr<ui::View> action = actionView;
    // Values may be sent from another thread, so each subscription moves to the main scheduler
    // before touching a view. The weak capture keeps a subscription from holding on to a view.
    bag.insert(viewModel.actionHidden.observeOn(rx::MainScheduler::instance()).subscribe([action](bool hidden) {
        if (auto view = action.lock()) view->setHidden(hidden);
    }));
    // The colour and the text subscriptions each capture their own copy of this weak reference.
    std::weak_ptr<ui::Button> button = actionButton;
    bag.insert(viewModel.actionColor.observeOn(rx::MainScheduler::instance()).subscribe([button](const ui::Color& color) {
        if (auto view = button.lock()) view->setBackgroundColor(color);
    }));
    bag.insert(viewModel.actionText.observeOn(rx::MainScheduler::instance()).subscribe([button](const std::string& text) {
        if (auto view = button.lock()) view->setTitle(text);
    }));
    std::weak_ptr<ui::Label> left = headerLeftLabel;
    bag.insert(viewModel.headerLeftText.observeOn(rx::MainScheduler::instance()).subscribe([left](const std::string& text) {
        if (auto label = left.lock()) label->setText(text);
    }));
    // Some cards have no live indicator. Nothing is done for them here, so they rely on the
    // indicator being hidden already, by the layout or by prepareForReuse.
    if (viewModel.liveIndicatorViewModel) {
        std::weak_ptr<LiveIndicatorView> indicator = liveIndicator;
        bag.insert(viewModel.liveIndicatorViewModel->observeOn(rx::MainScheduler::instance())
                       .subscribe([indicator](const LiveIndicatorViewModel& model) {
                           if (auto view = indicator.lock()) view->show(model);
                       }));
    }
    // Comes last because the animation and its loop mode have to be set before it can play.
    playAnimation();
}

// Configure does not hide the indicator for a card without one, so a reused cell would still show
// the previous card's live state. Hiding it and clearing both circles brings it back to its
// neutral look.
void DashboardAnimatedInfoCell::prepareForReuse() {
    AnimatableDashboardCell::prepareForReuse();
    if (auto indicator = liveIndicator.lock()) {
        indicator->setHidden(true);
        if (auto circle = indicator->internalCircle.lock()) circle->setBackgroundColor(ui::Color::clear());
        if (auto circle = indicator->externalCircle.lock()) circle->setBackgroundColor(ui::Color::clear());
    }
}

// Shared by both cell types registered below. Cell has to offer typeName, the nib-style
// constructor and the view members assigned here.
template <class Cell>
std::shared_ptr<ui::View> DashboardAnimatedInfoCell::makeFromLayout() {
    // The parts stack within the 260 points of height: header 0 to 32, animation 36 to 156, title
    // 160 to 180, action 186 to 222, footer 226 to 256. Making one part taller means moving those
    // under it and raising both 260s.
    auto cell = std::make_shared<Cell>(ui::fromNib, ui::Rect{0, 0, dashboardCardLayoutWidth, 260});
    // The type name prefixes the accessibility identifiers, so they follow the cell type being
    // built.
    const std::string name = Cell::typeName;
    auto container = std::make_shared<ui::View>(ui::fromNib, ui::Rect{0, 0, dashboardCardLayoutWidth, 260});
    container->accessibilityIdentifier = name + ".container";
    container->setBackgroundColor(ui::Color::white());
    cell->contentView()->addSubview(container);
    cell->containerView = container;

    auto header = std::make_shared<ui::View>(ui::fromNib, ui::Rect{0, 0, dashboardCardLayoutWidth, 32});
    container->addSubview(header);
    cell->headerContainer = header;
    cell->headerLeftLabel = animatedInfoLabel(*header, name + ".headerLeft", {16, 8, 150, 16}, 12);
    cell->headerRightLabel = animatedInfoLabel(*header, name + ".headerRight", {170, 8, 172, 16}, 12);
    auto indicator = std::make_shared<LiveIndicatorView>(ui::Rect{150, 10, 12, 12});
    // Starts hidden, because configure passes it a model only when the card has one.
    indicator->setHidden(true);
    header->addSubview(indicator);
    cell->liveIndicator = indicator;

    // The fixed left edge of 99 centres the 160-point animation on a width of 358, as 99 + 160 +
    // 99 = 358. It does not follow dashboardCardLayoutWidth by itself.
    auto animation = std::make_shared<ui::AnimationView>(ui::fromNib, ui::Rect{99, 36, 160, 120});
    container->addSubview(animation);
    cell->animationView = animation;
    cell->titleLabel = animatedInfoLabel(*container, name + ".title", {16, 160, dashboardCardLayoutWidth - 32, 20}, 15);

    // The button fills this wrapper, and actionHidden is applied to the wrapper, so hiding it
    // takes the button away with it.
    auto action = std::make_shared<ui::View>(ui::fromNib, ui::Rect{16, 186, dashboardCardLayoutWidth - 32, 36});
    container->addSubview(action);
    cell->actionView = action;
    auto actionButton = std::make_shared<ui::Button>(ui::fromNib, ui::Rect{0, 0, dashboardCardLayoutWidth - 32, 36});
    actionButton->accessibilityIdentifier = name + ".action";
    action->addSubview(actionButton);
    cell->actionButton = actionButton;

    // Caption and button sit in one container, so configure shows or hides both with a single
    // call.
    auto footer = std::make_shared<ui::View>(ui::fromNib, ui::Rect{16, 226, dashboardCardLayoutWidth - 32, 30});
    container->addSubview(footer);
    cell->footerContainer = footer;
    auto calendar = animatedInfoLabel(*footer, name + ".calendarCaption", {0, 7, 200, 16}, 12);
    // Caption and button title are set once here, since they are the same for every card and
    // configure does not touch them.
    calendar->setText(localizedString("dashboard.calendar_caption"));
    cell->calendarLabel = calendar;
    auto footerButton = std::make_shared<ui::Button>(ui::fromNib, ui::Rect{206, 0, 120, 30});
    footerButton->accessibilityIdentifier = name + ".calendar";
    footerButton->setTitle(localizedString("dashboard.calendar_button"));
    footer->addSubview(footerButton);
    cell->footerButton = footerButton;
    return cell;
}

void DashboardAnimatedInfoCell::registerLayout() {
    // The indicator's layout is registered along with the cell's, so it is known before a cell
    // containing an indicator is built.
    LiveIndicatorView::registerLayout();
    ui::LayoutBuilderRegistry::shared().registerNib(typeName,
                                                    [](ui::NibOwner) { return makeFromLayout<DashboardAnimatedInfoCell>(); });
}

// Registers the same view tree with DashboardLiveAnimatedInfoCell as its root object, so a change
// to the shared layout reaches both cells.
void DashboardLiveAnimatedInfoCell::registerLayout() {
    LiveIndicatorView::registerLayout();
    ui::LayoutBuilderRegistry::shared().registerNib(typeName,
                                                    [](ui::NibOwner) { return makeFromLayout<DashboardLiveAnimatedInfoCell>(); });
}

} // namespace drovo
