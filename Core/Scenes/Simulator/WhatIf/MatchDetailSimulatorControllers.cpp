#include "Core/Scenes/Simulator/WhatIf/MatchDetailSimulatorEditController.hpp"
#include "Core/Scenes/Simulator/WhatIf/MatchDetailSimulatorResultsController.hpp"
#include "Core/Scenes/Simulator/WhatIf/MatchDetailSimulatorSetVotePopupController.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/LocalizedString.hpp"
#include "Core/Scenes/Shared/MatchDetail/MatchDetailFinalResultsCells.hpp"
#include "Core/Scenes/Simulator/WhatIf/MatchDetailSimulatorEditViewModel.hpp"
#include "Core/Scenes/Simulator/WhatIf/MatchDetailSimulatorHeaderViewModel.hpp"
#include "Core/Scenes/Simulator/WhatIf/MatchDetailSimulatorLayoutProviders.hpp"
#include "Core/Scenes/Simulator/WhatIf/MatchDetailSimulatorResultsViewModel.hpp"
#include "Core/Scenes/Simulator/WhatIf/MatchDetailSimulatorSetVotePopupViewModel.hpp"
#include "Core/Scenes/Simulator/WhatIf/MatchDetailSimulatorViews.hpp"
#include "Core/View/Components/NavigationBarHelpers.hpp"
#include "Core/View/Components/RoundedView.hpp"
#include "Core/View/Components/ToastView.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Pictoran/ImageDownloader.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/CollectionViewSectionedReloadDataSource.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Layer.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Reactive.hpp"
#include "Platform/UI/Switch.hpp"

namespace drovo {

namespace {

using SimulatorResultsDataSource = ui::CollectionViewSectionedReloadDataSource<MatchDetailSimulatorSection>;
using SimulatorEditDataSource = ui::CollectionViewSectionedReloadDataSource<MatchDetailSimulatorEditSection>;

void simulatorControllersRegister(ui::CollectionView& collection) {
    collection.registerClass<MatchDetailSimulatorPlayerCell>(MatchDetailSimulatorPlayerCell::typeName);
    collection.registerClass<MatchDetailSimulatorEditPlayersCell>(MatchDetailSimulatorEditPlayersCell::typeName);
    collection.registerClass<MatchDetailSingleTeamFinalResultsCell>(MatchDetailSingleTeamFinalResultsCell::typeName);
    collection.registerClass<MatchDetailDoubleTeamFinalResultsCell>(MatchDetailDoubleTeamFinalResultsCell::typeName);
    collection.registerSupplementaryClass<MatchDetailSimulatorHeaderView>(MatchDetailSimulatorHeaderView::typeName,
                                                                          MatchDetailSimulatorHeaderView::typeName);
    collection.registerSupplementaryClass<MatchDetailSimulatorBenchHeader>(MatchDetailSimulatorBenchHeader::typeName,
                                                                           MatchDetailSimulatorBenchHeader::typeName);
}

std::shared_ptr<ui::CollectionReusableView> simulatorControllersHeader(
    ui::CollectionView& collection, const std::string& kind, ui::IndexPath path,
    const std::shared_ptr<const MatchDetailSimulatorHeaderViewModel>& header,
    const std::optional<MatchDetailSimulatorBenchHeaderViewModel>& bench) {
    if (kind == MatchDetailSimulatorHeaderView::typeName && header) {
        auto view = std::dynamic_pointer_cast<MatchDetailSimulatorHeaderView>(
            collection.dequeueReusableSupplementaryView(kind, kind, path));
        if (view) view->configure(*header);
        return view;
    }
    if (kind == MatchDetailSimulatorBenchHeader::typeName && bench) {
        auto view = std::dynamic_pointer_cast<MatchDetailSimulatorBenchHeader>(
            collection.dequeueReusableSupplementaryView(kind, kind, path));
        if (view) view->configure(*bench);
        return view;
    }
    return nullptr;
}

std::shared_ptr<ui::CollectionView> simulatorControllersCollection(ui::View& root, const std::string& identifier) {
    auto collection = std::make_shared<ui::CollectionView>(root.bounds(), std::make_shared<ui::CollectionViewFlowLayout>());
    collection->accessibilityIdentifier = identifier;
    // The root takes the screen's bounds from its container; the list fills them.
    collection->autoresizingMask = ui::flexibleSize;
    root.addSubview(collection);
    return collection;
}

} // namespace

// ---- results

struct MatchDetailSimulatorResultsController::State : MatchDetailSimulatorResultsLayoutProviderDelegate {
    std::shared_ptr<SimulatorResultsDataSource> dataSource;
    std::shared_ptr<MatchDetailSimulatorResultsLayoutProvider> layoutProvider =
        std::make_shared<MatchDetailSimulatorResultsLayoutProvider>();
    std::optional<MatchDetailSimulatorSectionType::Kind> resultsSectionKind(int section) const override {
        if (!dataSource || section < 0 || section >= static_cast<int>(dataSource->sectionModels().size())) return std::nullopt;
        return dataSource->sectionModels()[static_cast<std::size_t>(section)].model.kind;
    }
};

MatchDetailSimulatorResultsController::MatchDetailSimulatorResultsController(
    std::shared_ptr<MatchDetailSimulatorResultsViewModel> viewModel)
    : BaseViewController(ClassName(typeName)), viewModel_(std::move(viewModel)), state_(std::make_shared<State>()) {
    state_->layoutProvider->delegate = state_;
    state_->dataSource = std::make_shared<SimulatorResultsDataSource>(
        [](SimulatorResultsDataSource&, ui::CollectionView& collection, ui::IndexPath path,
           const MatchDetailSimulatorCellType& item) -> std::shared_ptr<ui::CollectionViewCell> {
            switch (item.kind) {
            case MatchDetailSimulatorCellType::Kind::player: {
                auto cell = collection.dequeue<MatchDetailSimulatorPlayerCell>(MatchDetailSimulatorPlayerCell::typeName, path);
                if (cell && item.players) cell->configure(*item.players);
                return cell;
            }
            case MatchDetailSimulatorCellType::Kind::finalSingleFooter: {
                auto cell = collection.dequeue<MatchDetailSingleTeamFinalResultsCell>(
                    MatchDetailSingleTeamFinalResultsCell::typeName, path);
                if (cell && item.singleFooter) cell->configure(*item.singleFooter);
                return cell;
            }
            case MatchDetailSimulatorCellType::Kind::finalDoubleFooter: {
                auto cell = collection.dequeue<MatchDetailDoubleTeamFinalResultsCell>(
                    MatchDetailDoubleTeamFinalResultsCell::typeName, path);
                if (cell && item.doubleFooter) cell->configure(*item.doubleFooter);
                return cell;
            }
            }
            return nullptr;
        },
        [](SimulatorResultsDataSource& source, ui::CollectionView& collection, const std::string& kind, ui::IndexPath path) {
            const auto& section = source.sectionModels()[static_cast<std::size_t>(path.section)].model;
            return simulatorControllersHeader(collection, kind, path, section.header, section.benchHeader);
        });
}

MatchDetailSimulatorResultsController::~MatchDetailSimulatorResultsController() = default;

void MatchDetailSimulatorResultsController::loadView() {
    auto root = std::make_shared<ui::View>();
    collectionView = simulatorControllersCollection(*root, std::string(typeName) + ".collectionView");
    setView(root);
}

void MatchDetailSimulatorResultsController::viewDidLoad() {
    setupCollectionView();
    BaseViewController::viewDidLoad();
}

void MatchDetailSimulatorResultsController::setupCollectionView() {
    auto collection = collectionView.lock();
    if (!collection) return;
    collection->setBackgroundColor(assetColor("surface"));
    collection->setCollectionViewLayout(state_->layoutProvider->layout());
    simulatorControllersRegister(*collection);
    collection->contentInset = {0, 0, 60, 0};
}

void MatchDetailSimulatorResultsController::bindOutputs() {
    auto collection = collectionView.lock();
    if (!collection || !viewModel_) return;
    disposeBag.insert(ui::bindSections(viewModel_->dataSource().asObservable(), collection, state_->dataSource));
}

void MatchDetailSimulatorResultsController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    if (auto navigation = navigationController()) navigation->setNavigationBarHidden(true, animated);
}

// ---- edit

struct MatchDetailSimulatorEditController::State : MatchDetailSimulatorEditLayoutProviderDelegate {
    std::shared_ptr<SimulatorEditDataSource> dataSource;
    std::shared_ptr<MatchDetailSimulatorEditLayoutProvider> layoutProvider =
        std::make_shared<MatchDetailSimulatorEditLayoutProvider>();
    std::optional<MatchDetailSimulatorEditSectionType::Kind> editSectionKind(int section) const override {
        if (!dataSource || section < 0 || section >= static_cast<int>(dataSource->sectionModels().size())) return std::nullopt;
        return dataSource->sectionModels()[static_cast<std::size_t>(section)].model.kind;
    }
};

MatchDetailSimulatorEditController::MatchDetailSimulatorEditController(std::shared_ptr<MatchDetailSimulatorEditViewModel> viewModel)
    : BaseViewController(ClassName(typeName)), viewModel_(std::move(viewModel)), state_(std::make_shared<State>()) {
    state_->layoutProvider->delegate = state_;
    state_->dataSource = std::make_shared<SimulatorEditDataSource>(
        [](SimulatorEditDataSource&, ui::CollectionView& collection, ui::IndexPath path,
           const MatchDetailSimulatorEditPlayersCellViewModel& item) -> std::shared_ptr<ui::CollectionViewCell> {
            auto cell =
                collection.dequeue<MatchDetailSimulatorEditPlayersCell>(MatchDetailSimulatorEditPlayersCell::typeName, path);
            if (cell) cell->configure(item);
            return cell;
        },
        [](SimulatorEditDataSource& source, ui::CollectionView& collection, const std::string& kind, ui::IndexPath path) {
            const auto& section = source.sectionModels()[static_cast<std::size_t>(path.section)].model;
            return simulatorControllersHeader(collection, kind, path, section.header, section.benchHeader);
        });
}

MatchDetailSimulatorEditController::~MatchDetailSimulatorEditController() = default;

void MatchDetailSimulatorEditController::loadView() {
    auto root = std::make_shared<ui::View>();
    collectionView = simulatorControllersCollection(*root, std::string(typeName) + ".collectionView");
    auto button = std::make_shared<ui::Button>();
    button->accessibilityIdentifier = std::string(typeName) + ".calculateButton";
    button->setTitle(localizedString("match_detail.simulator.edit.calculate"));
    // White on the azure fill, so it reads over the list.
    button->setTitleColor(ui::Color::white());
    button->setBackgroundColor(assetColor("azul"));
    button->layer().cornerRadius = 8;
    button->translatesAutoresizingMaskIntoConstraints = false;
    root->addSubview(button);
    // Over the list, along the bottom of the safe area.
    const auto safe = root->safeAreaLayoutGuide();
    ui::LayoutConstraint::activate({button->leadingAnchor().constraintEqualTo(safe.leadingAnchor(), 20),
                                    button->trailingAnchor().constraintEqualTo(safe.trailingAnchor(), -20),
                                    button->bottomAnchor().constraintEqualTo(safe.bottomAnchor(), -16),
                                    button->heightAnchor().constraintEqualToConstant(50)});
    calculateButton = button;
    setView(root);
}

void MatchDetailSimulatorEditController::viewDidLoad() {
    setupCollectionView();
    BaseViewController::viewDidLoad();
    setupNavigationBar();
}

void MatchDetailSimulatorEditController::setupCollectionView() {
    auto collection = collectionView.lock();
    if (!collection) return;
    collection->setBackgroundColor(assetColor("surface"));
    collection->contentInset = {0, 0, 120, 0};
    collection->setCollectionViewLayout(state_->layoutProvider->layout());
    simulatorControllersRegister(*collection);
}

void MatchDetailSimulatorEditController::setupNavigationBar() {
    auto& item = navigationItem();
    item.title = localizedString("match_detail.simulator.edit.title");
    item.standardAppearance = makeStandardNavigationBarAppearance();
    item.compactAppearance = makeStandardNavigationBarAppearance();
    item.scrollEdgeAppearance = makeStandardNavigationBarAppearance();
    item.compactScrollEdgeAppearance = makeStandardNavigationBarAppearance();
}

void MatchDetailSimulatorEditController::bindOutputs() {
    auto collection = collectionView.lock();
    if (!collection || !viewModel_) return;
    disposeBag.insert(ui::bindSections(viewModel_->data().asObservable(), collection, state_->dataSource));
    viewModel_->toast()
        .asObservable()
        .subscribe([](const std::pair<ToastView::ToastType, std::string>& toast) { ToastView::show(toast.second, toast.first); })
        .disposed(disposeBag);
}

void MatchDetailSimulatorEditController::bindInputs() {
    auto button = calculateButton.lock();
    if (!button || !viewModel_) return;
    auto actions = viewModel_->actionsRelay();
    ui::reactive::tap(button)
        .subscribe([actions](const rx::Void&) { actions.accept(MatchDetailSimulatorEditActions::simulate()); })
        .disposed(disposeBag);
}

void MatchDetailSimulatorEditController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    if (auto navigation = navigationController()) navigation->setNavigationBarHidden(false, animated);
}

// ---- set-vote popup

// Only a touch on the dimmed background itself, not the card or its controls, reaches the recogniser.
struct MatchDetailSimulatorSetVotePopupController::SetVotePopupTapFilter : ui::GestureRecognizerDelegate {
    std::weak_ptr<ui::View> root;
    bool gestureRecognizerShouldReceiveTouch(ui::GestureRecognizer&, ui::Point point) override {
        auto background = root.lock();
        return background && background->hitTest(point) == background;
    }
};

MatchDetailSimulatorSetVotePopupController::MatchDetailSimulatorSetVotePopupController(
    std::shared_ptr<MatchDetailSimulatorSetVotePopupViewModel> viewModel)
    : BaseViewController(ClassName(typeName)), viewModel_(std::move(viewModel)) {
    modalTransitionStyle = ui::ModalTransitionStyle::crossDissolve;
    modalPresentationStyle = ui::ModalPresentationStyle::overFullScreen;
}

MatchDetailSimulatorSetVotePopupController::~MatchDetailSimulatorSetVotePopupController() = default;

void MatchDetailSimulatorSetVotePopupController::loadView() {
    const std::string p = typeName;
    auto root = std::make_shared<ui::View>(ui::Rect{0, 0, 390, 844});
    root->accessibilityIdentifier = p + ".background";
    auto make = [&p](ui::View& parent, const std::string& name, ui::Rect frame, auto tag) {
        using V = typename decltype(tag)::type;
        auto view = std::make_shared<V>(frame);
        view->accessibilityIdentifier = p + "." + name;
        parent.addSubview(view);
        return view;
    };
    struct ViewTag { using type = ui::View; };
    struct LabelTag { using type = ui::Label; };
    struct ButtonTag { using type = ui::Button; };
    borderView = make(*root, "borderView", {20, 200, 350, 420}, ViewTag{});
    popBackground = make(*borderView, "popBackground", {0, 0, 350, 420}, ViewTag{});
    auto& card = *popBackground;
    for (int i = 0; i < 3; ++i) {
        auto badge = std::make_shared<RoundedView>(ui::Rect{20.0 + i * 40, 20, 36, 20});
        badge->accessibilityIdentifier = p + ".roleContainer" + std::to_string(i);
        auto label = std::make_shared<ui::Label>(ui::Rect{0, 0, 36, 20});
        label->accessibilityIdentifier = p + ".roleLabel" + std::to_string(i);
        badge->addSubview(label);
        card.addSubview(badge);
        roleContainers.push_back(badge);
        roleLabels.push_back(label);
    }
    playerImageView = std::make_shared<pictoran::DownloadableImageView>(ui::Rect{135, 50, 80, 80});
    playerImageView->accessibilityIdentifier = p + ".playerImageView";
    card.addSubview(playerImageView);
    playerNameLabel = make(card, "playerNameLabel", {20, 140, 310, 24}, LabelTag{});
    deployedPlayerSwitch = std::make_shared<ui::Switch>(ui::Rect{280, 180, 50, 30});
    deployedPlayerSwitch->accessibilityIdentifier = p + ".deployedPlayerSwitch";
    card.addSubview(deployedPlayerSwitch);
    bottomStackView = make(card, "bottomStackView", {20, 220, 310, 120}, ViewTag{});
    auto& stack = *bottomStackView;
    minusVoteButton = make(stack, "minusVoteButton", {0, 0, 32, 32}, ButtonTag{});
    minusVoteButton->setTitle("-");
    voteLabelBackground = make(stack, "voteLabelBackground", {40, 0, 60, 32}, ViewTag{});
    voteLabel = make(*voteLabelBackground, "voteLabel", {0, 0, 60, 32}, LabelTag{});
    plusVoteButton = make(stack, "plusVoteButton", {108, 0, 32, 32}, ButtonTag{});
    plusVoteButton->setTitle("+");
    minusBonusButton = make(stack, "minusBonusButton", {0, 60, 32, 32}, ButtonTag{});
    minusBonusButton->setTitle("-");
    bonusLabel = make(stack, "bonusLabel", {40, 60, 60, 32}, LabelTag{});
    plusBonusButton = make(stack, "plusBonusButton", {108, 60, 32, 32}, ButtonTag{});
    plusBonusButton->setTitle("+");
    applyButton = make(card, "applyButton", {20, 360, 310, 50}, ButtonTag{});
    applyButton->setTitle(localizedString("match_detail.simulator.popup.apply"));
    tapRecognizer = std::make_shared<ui::TapGestureRecognizer>();
    root->addGestureRecognizer(tapRecognizer);
    tapFilter_ = std::make_shared<SetVotePopupTapFilter>();
    tapFilter_->root = root;
    tapRecognizer->delegate = tapFilter_;
    setView(root);
}

void MatchDetailSimulatorSetVotePopupController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    popBackground->layer().cornerRadius = 20;
    for (auto* button : {minusVoteButton.get(), plusVoteButton.get(), minusBonusButton.get(), plusBonusButton.get()})
        button->layer().cornerRadius = 16;
    applyButton->layer().cornerRadius = 25;
    if (viewModel_) deployedPlayerSwitch->setOn(viewModel_->isEnabledInitially(), false);
}

void MatchDetailSimulatorSetVotePopupController::bindOutputs() {
    if (!viewModel_) return;
    std::weak_ptr<ui::View> stack = bottomStackView;
    viewModel_->isVoteEnabled()
        .asObservable()
        .subscribe([stack](bool enabled) {
            auto view = stack.lock();
            if (!view) return;
            view->setAlpha(enabled ? 1.0 : 0.5);
            view->setUserInteractionEnabled(enabled);
        })
        .disposed(disposeBag);
    std::weak_ptr<ui::Label> vote = voteLabel, bonus = bonusLabel;
    viewModel_->vote()
        .asObservable()
        .subscribe([vote](double value) {
            if (auto label = vote.lock()) label->setText(MatchDetailSimulatorSetVotePopupViewModel::formatValue(value));
        })
        .disposed(disposeBag);
    viewModel_->bonus()
        .asObservable()
        .subscribe([bonus](double value) {
            if (auto label = bonus.lock()) label->setText(MatchDetailSimulatorSetVotePopupViewModel::formatValue(value));
        })
        .disposed(disposeBag);
    playerNameLabel->setText(viewModel_->playerName());
    playerImageView->fetchImage(viewModel_->playerImage(), pictoran::ImageDownloader::shared());
    const auto& roles = viewModel_->playerRoles();
    for (std::size_t i = 0; i < roleContainers.size(); ++i) {
        if (i >= roles.size()) {
            roleContainers[i]->setHidden(true);
            continue;
        }
        roleContainers[i]->setHidden(false);
        roleContainers[i]->setBackgroundColor(color(roles[i]));
        roleLabels[i]->setText(toRaw(roles[i]));
    }
}

void MatchDetailSimulatorSetVotePopupController::bindInputs() {
    if (!viewModel_) return;
    auto model = viewModel_;
    auto forward = [this](const std::shared_ptr<ui::Button>& button, rx::PublishRelay<rx::Void> relay) {
        ui::reactive::tap(button).subscribe([relay](const rx::Void&) { relay.accept({}); }).disposed(disposeBag);
    };
    forward(plusVoteButton, model->plusVoteButtonTapped());
    forward(minusVoteButton, model->minusVoteButtonTapped());
    forward(plusBonusButton, model->plusBonusButtonTapped());
    forward(minusBonusButton, model->minusBonusButtonTapped());
    forward(applyButton, model->applyButton());
    auto switchValue = model->switchValue();
    std::weak_ptr<ui::Switch> weakSwitch = deployedPlayerSwitch;
    ui::reactive::controlEvent(deployedPlayerSwitch, ui::valueChanged)
        .subscribe([switchValue, weakSwitch](const rx::Void&) {
            if (auto control = weakSwitch.lock()) switchValue.accept(control->isOn());
        })
        .disposed(disposeBag);
    std::weak_ptr<ui::ViewController> weakSelf = weak_from_this();
    auto close = [weakSelf] {
        if (auto self = weakSelf.lock()) self->dismiss(true);
    };
    ui::reactive::tap(applyButton).subscribe([close](const rx::Void&) { close(); }).disposed(disposeBag);
    tapRecognizer->addTarget([close](ui::GestureRecognizer&) { close(); });
}

} // namespace drovo
