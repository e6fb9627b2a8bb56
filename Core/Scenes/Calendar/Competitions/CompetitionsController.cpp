#include "Core/Scenes/Calendar/Competitions/CompetitionsController.hpp"

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Model/Competition/CompetitionStatus.hpp"
#include "Core/Persistence/Schemas/App/RLM_Login.hpp"
#include "Core/Scenes/Calendar/Competitions/CompetitionsListController.hpp"
#include "Core/Scenes/Shared/Views/SharedSkin.hpp"
#include "Core/View/Components/Navigation/NavigationBarHelpers.hpp"
#include "Core/View/Components/Style/Skin.hpp"
#include "Core/View/Layout.hpp"
#include "Core/ViewControllers/WebView/WebViewController.hpp"
#include "Core/ViewControllers/WebView/WebViewViewModel.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/NavigationController.hpp"

namespace drovo {

// ---- view model

struct CompetitionsViewModel::State {
    bool isCreateButtonHidden = true;
    rx::PublishRelay<rx::Void> archiveButtonTapped;
    rx::PublishRelay<rx::Void> createButtonTapped;
    rx::DisposeBag disposeBag;
};

CompetitionsViewModel::CompetitionsViewModel() : state_(std::make_shared<State>()) {
    auto login = RLM_Login::current();
    state_->isCreateButtonHidden = !(login && (login->is_admin() || login->is_superadmin()));
    std::weak_ptr<State> weak = state_;
    auto* self = this;
    auto push = [weak, self](const std::shared_ptr<ui::ViewController>& page) {
        if (!weak.lock()) return;
        auto reference = self->referenceController.lock();
        auto navigation = reference ? reference->navigationController() : nullptr;
        if (navigation) navigation->pushViewController(page, true);
    };
    state_->disposeBag.insert(state_->archiveButtonTapped.asObservable().subscribe(
        [push](const rx::Void&) { push(std::make_shared<CompetitionsListController>(CompetitionStatus::deleted)); }));
    state_->disposeBag.insert(state_->createButtonTapped.asObservable().subscribe([push](const rx::Void&) {
        push(std::make_shared<WebViewController>(std::make_shared<WebViewViewModel>(WebViewContent::competitions, "")));
    }));
}

CompetitionsViewModel::~CompetitionsViewModel() = default;

bool CompetitionsViewModel::isCreateButtonHidden() const { return state_->isCreateButtonHidden; }
rx::PublishRelay<rx::Void> CompetitionsViewModel::archiveButtonTapped() const { return state_->archiveButtonTapped; }
rx::PublishRelay<rx::Void> CompetitionsViewModel::createButtonTapped() const { return state_->createButtonTapped; }

// ---- screen

CompetitionsController::CompetitionsController()
    : BaseXIBController(ClassName(typeName)),
      archiveButton(std::make_shared<ui::BarButtonItem>(ui::Image::named("Archivio"), ui::BarButtonItem::Style::plain, nullptr)),
      createButton(std::make_shared<ui::BarButtonItem>(ui::Image::named("competitions_add_icon"), ui::BarButtonItem::Style::plain,
                                                       nullptr)),
      viewModel(std::make_shared<CompetitionsViewModel>()) {
    archiveButton->accessibilityIdentifier = "Competitions.archive";
    createButton->accessibilityIdentifier = "Competitions.create";
}

CompetitionsController::~CompetitionsController() = default;

const std::vector<std::shared_ptr<CompetitionsListController>>& CompetitionsController::controllers() {
    if (controllers_.empty())
        for (auto status : {CompetitionStatus::onGoing, CompetitionStatus::scheduled, CompetitionStatus::finished})
            controllers_.push_back(std::make_shared<CompetitionsListController>(status));
    return controllers_;
}

void CompetitionsController::viewDidLoad() {
    BaseXIBController::viewDidLoad();
    bindViewModel();
    setupNavigationBar();
    setupTabs();
    viewModel->referenceController = std::static_pointer_cast<ui::ViewController>(shared_from_this());
}

void CompetitionsController::bindViewModel() {
    auto archive = viewModel->archiveButtonTapped();
    archiveButton->action = [archive](ui::BarButtonItem&) { archive.accept(rx::Void{}); };
    auto create = viewModel->createButtonTapped();
    createButton->action = [create](ui::BarButtonItem&) { create.accept(rx::Void{}); };
}

void CompetitionsController::setupNavigationBar() {
    std::vector<ui::BarButtonItemPtr> right;
    if (!viewModel->isCreateButtonHidden()) right.push_back(createButton);
    right.push_back(archiveButton);
    setNavigationTitle(*this, localizedString("competitions_title"), "", std::nullopt, right, false);
}

void CompetitionsController::setupTabs() {
    tabs_ = ui::TabSwipeController::create(
        {localizedString("competitionOnGoing"), localizedString("competitionScheduled"), localizedString("competitionFinished")},
        std::dynamic_pointer_cast<ui::TabSwipeDelegate>(shared_from_this()));
    applyStyle(*tabs_, sharedSkin(), true, true, 3, 0);
    tabs_->toolbarScrollView()->isScrollEnabled = false;
    tabs_->insertIntoRootViewController(std::static_pointer_cast<ui::ViewController>(shared_from_this()), tabsView.lock());
}

std::shared_ptr<ui::ViewController> CompetitionsController::viewControllerAt(ui::TabSwipeController&, std::size_t index) {
    const auto& lists = controllers();
    return index < lists.size() ? lists[index] : nullptr;
}

void CompetitionsController::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNibFor<CompetitionsController>(typeName, [](CompetitionsController& owner) {
        auto root = layout::rootViewFromNib();
        root->setBackgroundColor(ui::Color::white());
        auto tabs = std::make_shared<ui::View>(ui::fromNib, root->bounds());
        tabs->autoresizingMask = ui::flexibleSize;
        tabs->accessibilityIdentifier = "Competitions.tabs";
        root->addSubview(tabs);
        owner.tabsView = tabs;
        return root;
    });
    ui::Image::registerNamed("Archivio", {24, 24}, 3);
    ui::Image::registerNamed("competitions_add_icon", {24, 24}, 3);
}

} // namespace drovo
