#include "Core/Scenes/Dashboard/Cards/DashboardTeamCell.hpp"

#include "Core/Scenes/Dashboard/DashboardTeamCellViewModel.hpp"
#include "Core/Scenes/Shared/Live/LiveIndicatorView.hpp"
#include "Core/Scenes/Shared/Live/LiveIndicatorViewModel.hpp"
#include "Core/Scenes/Shared/Views/ShirtLogoBadge.hpp"
#include "Core/View/Components/LatoFont.hpp"
#include "Core/View/Components/RoundedView.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Pictoran/ImageDownloader.hpp"
#include "Platform/Rx/MainScheduler.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"

namespace drovo {

namespace {

template <class V>
std::shared_ptr<V> teamCardView(ui::View& parent, const std::string& identifier, ui::Rect frame) {
    auto view = std::make_shared<V>(ui::fromNib, frame);
    view->accessibilityIdentifier = identifier;
    parent.addSubview(view);
    return view;
}

void teamCardTaps(const std::weak_ptr<ui::Button>& weak, rx::PublishRelay<rx::Void> relay, rx::DisposeBag& bag) {
    auto button = weak.lock();
    if (!button) return;
    auto token = button->addAction(ui::ControlEvent::touchUpInside, [relay](ui::Control&) mutable { relay.accept({}); });
    bag.insert(rx::Disposable::create([weak, token] {
        if (auto view = weak.lock()) view->removeAction(token);
    }));
}

template <class T, class Apply>
void teamCardBind(rx::DisposeBag& bag, const rx::Observable<T>& stream, Apply apply) {
    bag.insert(stream.observeOn(rx::MainScheduler::instance()).subscribe([apply](const T& value) { apply(value); }));
}

} // namespace

void DashboardTeamCell::configure(const DashboardTeamCellViewModel& viewModel) {
    if (auto view = actionContainer.lock()) view->setHidden(viewModel.actionHidden);
    if (auto view = calculatorIcon.lock()) view->setHidden(viewModel.isCalculatorHidden);
    if (auto button = footerButton.lock()) button->setTitle(viewModel.footerActionText);
    if (auto label = headerRightLabel.lock()) label->setText(viewModel.headerRightText);
    if (auto badge = leftShirtLogoView.lock()) {
        if (auto left = badge->leftImageView.lock())
            left->fetchImage(viewModel.shirtLogoViewModel.logoURL, pictoran::ImageDownloader::shared());
        if (auto right = badge->rightImageView.lock())
            right->fetchImage(viewModel.shirtLogoViewModel.shirtURL, pictoran::ImageDownloader::shared());
    }
    if (auto label = leftTeamNameLabel.lock()) label->setText(viewModel.teamName);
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
    std::weak_ptr<ui::Button> action = actionButton;
    teamCardBind<ui::Color>(bag, viewModel.actionColor, [action](const ui::Color& c) {
        if (auto b = action.lock()) b->setBackgroundColor(c);
    });
    teamCardBind<std::string>(bag, viewModel.actionText, [action](const std::string& t) {
        if (auto b = action.lock()) b->setTitle(t);
    });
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
        if (auto v = timer.lock()) v->setBackgroundColor(c.withAlpha(0.2));
        if (auto l = timerText.lock()) l->textColor = c;
    });
    teamCardBind<bool>(bag, viewModel.timerHidden, [timer](bool hidden) {
        if (auto v = timer.lock()) v->setHidden(hidden);
    });
    teamCardBind<std::string>(bag, viewModel.timerText, [timerText](const std::string& t) {
        auto l = timerText.lock();
        if (!l) return;
        ui::View::transition(l, 0.3, ui::transitionCrossDissolve, [l, t] { l->setText(t); });
    });
    teamCardTaps(actionButton, viewModel.actionButtonTapped, bag);
    teamCardTaps(footerButton, viewModel.footerButtonTapped, bag);
}

void DashboardTeamCell::prepareForReuse() {
    DashboardCell::prepareForReuse();
    if (auto view = calculatorIcon.lock()) view->setHidden(true);
    if (auto badge = leftShirtLogoView.lock()) {
        if (auto image = badge->leftImageView.lock()) image->image = nullptr;
        if (auto image = badge->rightImageView.lock()) image->image = nullptr;
    }
    if (auto indicator = liveIndicatorView.lock()) {
        indicator->setHidden(true);
        if (auto circle = indicator->internalCircle.lock()) circle->setBackgroundColor(ui::Color::clear());
        if (auto circle = indicator->externalCircle.lock()) circle->setBackgroundColor(ui::Color::clear());
    }
}

void DashboardTeamCell::buildTeamCard(DashboardTeamCell& cell, const std::string& name) {
    auto container = std::make_shared<ui::View>(ui::fromNib, ui::Rect{0, 0, 358, 220});
    container->accessibilityIdentifier = name + ".container";
    container->setBackgroundColor(ui::Color::white());
    container->layer().cornerRadius = 8;
    cell.contentView()->addSubview(container);
    cell.containerView = container;

    auto header = teamCardView<ui::View>(*container, name + ".header", {0, 0, 358, 32});
    cell.headerView = header;
    cell.headerLeftLabel = teamCardView<ui::Label>(*header, name + ".headerLeft", {16, 8, 150, 16});
    cell.headerRightLabel = teamCardView<ui::Label>(*header, name + ".headerRight", {170, 8, 172, 16});
    auto indicator = std::make_shared<LiveIndicatorView>(ui::Rect{150, 10, 12, 12});
    indicator->accessibilityIdentifier = name + ".live";
    indicator->setHidden(true);
    header->addSubview(indicator);
    cell.liveIndicatorView = indicator;

    auto badge = std::make_shared<ShirtLogoView>(ui::Rect{16, 40, 80, 60});
    container->addSubview(badge);
    cell.leftShirtLogoView = badge;
    cell.leftTeamNameLabel = teamCardView<ui::Label>(*container, name + ".team", {16, 104, 120, 18});
    cell.pointsLabel = teamCardView<ui::Label>(*container, name + ".points", {16, 124, 120, 16});
    auto result = teamCardView<ui::View>(*container, name + ".resultBox", {140, 50, 78, 32});
    cell.resultContainer = result;
    cell.resultLabel = teamCardView<ui::Label>(*result, name + ".result", {0, 8, 78, 16});
    cell.calculatorIcon = teamCardView<ui::ImageView>(*container, name + ".calculator", {169, 88, 20, 20});
    auto task = teamCardView<ui::View>(*container, name + ".taskBox", {16, 144, 326, 20});
    cell.taskContainer = task;
    cell.taskImageView = teamCardView<ui::ImageView>(*task, name + ".taskIcon", {0, 2, 16, 16});
    cell.taskLabel = teamCardView<ui::Label>(*task, name + ".task", {20, 2, 306, 16});
    auto timer = teamCardView<ui::View>(*container, name + ".timerBox", {250, 104, 92, 20});
    cell.timerContainer = timer;
    cell.timerLabel = teamCardView<ui::Label>(*timer, name + ".timer", {4, 2, 84, 16});
    auto action = teamCardView<ui::View>(*container, name + ".actionBox", {16, 168, 326, 36});
    cell.actionContainer = action;
    cell.actionButton = teamCardView<ui::Button>(*action, name + ".action", {0, 0, 326, 36});
    auto footer = teamCardView<ui::View>(*container, name + ".footerBox", {0, 206, 358, 14});
    cell.footerView = footer;
    cell.footerButton = teamCardView<ui::Button>(*footer, name + ".footer", {16, 0, 326, 14});
    for (const auto& label : {cell.headerLeftLabel.lock(), cell.headerRightLabel.lock(), cell.leftTeamNameLabel.lock(),
                              cell.pointsLabel.lock(), cell.resultLabel.lock(), cell.taskLabel.lock(), cell.timerLabel.lock()})
        label->font = latoFont(LatoFace::bold, 12);
}

void DashboardTeamCell::registerLayout() {
    ShirtLogoView::registerLayout();
    LiveIndicatorView::registerLayout();
    ui::LayoutBuilderRegistry::shared().registerNib(typeName, [](ui::NibOwner) -> std::shared_ptr<ui::View> {
        auto cell = std::make_shared<DashboardTeamCell>(ui::fromNib, ui::Rect{0, 0, 358, 220});
        buildTeamCard(*cell, typeName);
        return cell;
    });
}

} // namespace drovo
