/*
 * Runs the three what-if screens: the results list, the edit list with its calculate button, and
 * the popup that sets a player's vote and bonus. Both lists work alike: a State object owns the
 * data source and the layout provider, the view model's sections are bound to that data source,
 * and the provider asks State which kind of section stands at an index. User input goes the other
 * way, as values accepted by the view models' relays. In each screen loadView must have built the
 * views before the setup and bind methods use them.
 */
#include "Core/Helper/ToastPresenter.hpp"
#include "Core/Scenes/Simulator/WhatIf/MatchDetailSimulatorEditController.hpp"
#include "Core/Scenes/Simulator/WhatIf/MatchDetailSimulatorResultsController.hpp"
#include "Core/Scenes/Simulator/WhatIf/MatchDetailSimulatorSetVotePopupController.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/Shared/MatchDetail/MatchDetailFinalResultsCells.hpp"
#include "Core/Scenes/Simulator/WhatIf/MatchDetailSimulatorEditViewModel.hpp"
#include "Core/Scenes/Simulator/WhatIf/MatchDetailSimulatorHeaderViewModel.hpp"
#include "Core/Scenes/Simulator/WhatIf/MatchDetailSimulatorLayoutProviders.hpp"
#include "Core/Scenes/Simulator/WhatIf/MatchDetailSimulatorResultsViewModel.hpp"
#include "Core/Scenes/Simulator/WhatIf/MatchDetailSimulatorSetVotePopupViewModel.hpp"
#include "Core/Scenes/Simulator/WhatIf/MatchDetailSimulatorViews.hpp"
#include "Core/View/Components/Feedback/ToastView.hpp"
#include "Core/View/Components/Labels/TitleMedium.hpp"
#include "Core/View/Components/Navigation/NavigationBarHelpers.hpp"
#include "Core/View/Components/Shapes/RoundedView.hpp"
#include "Core/View/Components/Style/ReadableInk.hpp"
#include "Core/View/Layout.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Pictoran/ImageDownloader.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/CollectionViewSectionedReloadDataSource.hpp"
#include "Platform/UI/Font.hpp"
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

// The calculate button's widest: a tablet's full width would make it a bar.
constexpr double maxCalculateWidth = 500;
// How far above the safe area's foot the calculate button stands: over a
// notice of up to two lines resting there (10 points up, its text's lines
// and 16 points above and below them; a failed calculation's error takes
// two), with 16 points between the two.
double calculateButtonLift() {
    // Measured on a throwaway label of the toast's text style, so the lift follows the font's real
    // line height.
    TitleMedium line;
    line.setText(std::string("Ag"));
    return 10 + 2 * line.intrinsicContentSize().height + 32 + 16;
}
// The set-vote popup's card.
constexpr double popupCardWidth = 340, popupCardHeight = 390;

// Shared by both lists, so each has every cell and header class the two screens use. It has to run
// before the first dequeue, which looks classes up by these names. Headers are registered with the
// type name as both kind and reuse identifier.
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

// Makes the header of a section for both data sources. The kind asked for by the layout picks the
// view class, and the matching model must be present too: a bench header asked for in a section
// without a bench model gives null.
std::shared_ptr<ui::CollectionReusableView> simulatorControllersHeader(
    ui::CollectionView& collection, const std::string& kind, ui::IndexPath path,
    const std::shared_ptr<const MatchDetailSimulatorHeaderViewModel>& header,
    const std::optional<MatchDetailSimulatorBenchHeaderViewModel>& bench) {
    if (kind == MatchDetailSimulatorHeaderView::typeName && header) {
        // The kind is passed twice because it was also registered as the reuse identifier.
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

// Creates the list, adds it to the root and returns it. The root's subviews are what keep it alive
// afterwards, as the controllers hold only a weak pointer. The plain flow layout is a placeholder
// until setupCollectionView installs the provider's own.
std::shared_ptr<ui::CollectionView> simulatorControllersCollection(ui::View& root, ui::Identifier::Set identifier) {
    auto collection = std::make_shared<ui::CollectionView>(root.bounds(), std::make_shared<ui::CollectionViewFlowLayout>());
    collection->accessibilityIdentifier = std::move(identifier);
    // The root takes the screen's bounds from its container; the list fills them.
    collection->autoresizingMask = ui::flexibleSize;
    root.addSubview(collection);
    return collection;
}

} // namespace

// ---- results

struct MatchDetailSimulatorResultsController::State : MatchDetailSimulatorResultsLayoutProviderDelegate {
    // Null until the controller's constructor body fills it, which is why the lookup below checks
    // it.
    std::shared_ptr<SimulatorResultsDataSource> dataSource;
    std::shared_ptr<MatchDetailSimulatorResultsLayoutProvider> layoutProvider =
        std::make_shared<MatchDetailSimulatorResultsLayoutProvider>();
    std::optional<MatchDetailSimulatorSectionType::Kind> resultsSectionKind(int section) const override {
        // The layout may ask before any sections have arrived, or for an index that is no longer
        // there. With three sections, -1 and 3 both give nullopt, and 0 to 2 give a kind.
        if (!dataSource || section < 0 || section >= static_cast<int>(dataSource->sectionModels().size())) return std::nullopt;
        return dataSource->sectionModels()[static_cast<std::size_t>(section)].model.kind;
    }
};

MatchDetailSimulatorResultsController::MatchDetailSimulatorResultsController(
    std::shared_ptr<MatchDetailSimulatorResultsViewModel> viewModel)
    : BaseViewController(ClassName(typeName)), viewModel_(std::move(viewModel)), state_(std::make_shared<State>()) {
    // State answers the provider's questions itself, because it can see the data source's current
    // sections.
    state_->layoutProvider->delegate = state_;
    state_->dataSource = std::make_shared<SimulatorResultsDataSource>(
        [](SimulatorResultsDataSource&, ui::CollectionView& collection, ui::IndexPath path,
           const MatchDetailSimulatorCellType& item) -> std::shared_ptr<ui::CollectionViewCell> {
            // One cell class for each kind of item. The type name used to dequeue must be one
            // registered in simulatorControllersRegister. An item without its model still gets a
            // cell, only not a configured one.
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
            // Reads the section the data source holds now, so path.section must be a valid index
            // into sectionModels().
            const auto& section = source.sectionModels()[static_cast<std::size_t>(path.section)].model;
            return simulatorControllersHeader(collection, kind, path, section.header, section.benchHeader);
        });
}

MatchDetailSimulatorResultsController::~MatchDetailSimulatorResultsController() = default;

void MatchDetailSimulatorResultsController::loadView() {
    auto root = std::make_shared<ui::View>();
    root->setBackgroundColor(assetColor("surface"));
    auto collection = simulatorControllersCollection(*root, std::string(typeName) + ".collectionView");
    // The navigation bar is hidden here: the list starts under the status bar,
    // with the header's back button at its top.
    collection->translatesAutoresizingMaskIntoConstraints = false;
    layout::activate({
        layout::edgesTo(*collection, root->safeAreaLayoutGuide(), {}, layout::edges::top),
        layout::edgesTo(*collection, *root, {}, layout::edges::sides | layout::edges::bottom),
    });
    // A weak handle: the list belongs to the root view, so the methods below lock it and return
    // early if it is gone.
    collectionView = collection;
    setView(root);
}

void MatchDetailSimulatorResultsController::viewDidLoad() {
    // The layout and the cell classes are put in place before the base class's step, so they are
    // ready when bound sections start asking for cells.
    setupCollectionView();
    BaseViewController::viewDidLoad();
}

void MatchDetailSimulatorResultsController::setupCollectionView() {
    auto collection = collectionView.lock();
    if (!collection) return;
    collection->setBackgroundColor(assetColor("surface"));
    // The provider has its delegate since the constructor, so the layout can already ask for
    // section kinds here.
    collection->setCollectionViewLayout(state_->layoutProvider->layout());
    simulatorControllersRegister(*collection);
    // Leaves 60 points of room below the last row, so it can be scrolled clear of the screen's
    // foot.
    collection->contentInset = {0, 0, 60, 0};
}

void MatchDetailSimulatorResultsController::bindOutputs() {
    auto collection = collectionView.lock();
    if (!collection || !viewModel_) return;
    // The bound data source is the one State reads, so the cells, the headers and the layout's
    // section kinds all come from the same sections. The binding ends with the dispose bag.
    disposeBag.insert(ui::bindSections(viewModel_->dataSource().asObservable(), collection, state_->dataSource));
}

void MatchDetailSimulatorResultsController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    // Done at each appearance, not once at load, because the edit screen shows the bar again on
    // the same kind of navigation stack. Coming back here has to hide it anew.
    if (auto navigation = navigationController()) navigation->setNavigationBarHidden(true, animated);
}

// ---- edit

struct MatchDetailSimulatorEditController::State : MatchDetailSimulatorEditLayoutProviderDelegate {
    // Filled by the constructor, like the results screen's; until then editSectionKind answers
    // nullopt.
    std::shared_ptr<SimulatorEditDataSource> dataSource;
    std::shared_ptr<MatchDetailSimulatorEditLayoutProvider> layoutProvider =
        std::make_shared<MatchDetailSimulatorEditLayoutProvider>();
    std::optional<MatchDetailSimulatorEditSectionType::Kind> editSectionKind(int section) const override {
        // The same range check as on the results screen: an index outside the current sections has
        // no kind.
        if (!dataSource || section < 0 || section >= static_cast<int>(dataSource->sectionModels().size())) return std::nullopt;
        return dataSource->sectionModels()[static_cast<std::size_t>(section)].model.kind;
    }
};

MatchDetailSimulatorEditController::MatchDetailSimulatorEditController(
    std::shared_ptr<MatchDetailSimulatorEditViewModel> viewModel)
    : BaseViewController(ClassName(typeName)), viewModel_(std::move(viewModel)), state_(std::make_shared<State>()) {
    // Set before any layout is made, so that the provider has someone to ask once
    // setupCollectionView calls layout().
    state_->layoutProvider->delegate = state_;
    // Every item here is a pair-of-players cell, so there is no switch on a kind. Headers go
    // through the same helper as on the results screen.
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

// Builds the list, the band and the button from the bottom up: the button is placed against the
// safe area, the band reaches from 16 points above the button to the root's foot, and the list
// ends at the band's top. Moving the button therefore moves the other two.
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
    // The button sits on a band of the list's colour along the bottom, the
    // list ending where the band begins. A notice rests at the foot of the
    // screen (a failed calculation's toast): the button stands clear above
    // its place, so the toast never lies on it.
    auto band = std::make_shared<ui::View>();
    band->accessibilityIdentifier = std::string(typeName) + ".calculateBand";
    band->setBackgroundColor(assetColor("surface"));
    band->translatesAutoresizingMaskIntoConstraints = false;
    // Band first, then button, so the button is drawn over the band. Both must be in the root
    // before the constraints below are activated, since constrained views need a common ancestor.
    root->addSubview(band);
    root->addSubview(button);
    // Along the bottom of the safe area, as wide as a phone's row on a tablet too.
    const auto safe = root->safeAreaLayoutGuide();
    // The wish is the safe width less 20 points on each side. Its priority is below required, so
    // the cap of maxCalculateWidth wins where they conflict: a safe width of 390 gives a button of
    // 350, while 800 asks for 760 and gets 500.
    auto fullWidth = layout::widthAs(*button, safe, -40);
    fullWidth->priority = ui::LayoutPriority::defaultHigh;
    // The helper gave the list flexible sizing. That is switched off here, or it would conflict
    // with the constraint that ends the list at the band.
    if (auto list = collectionView.lock()) {
        list->translatesAutoresizingMaskIntoConstraints = false;
        layout::activate({
            layout::edgesTo(*list, *root, {}, layout::edges::top | layout::edges::sides),
            layout::above(*list, *band),
        });
    }
    layout::activate({
        layout::edgesTo(*button, safe, {0, 0, calculateButtonLift(), 0}, layout::edges::bottom | layout::edges::centerX),
        fullWidth,
        layout::atMost(button->widthAnchor(), maxCalculateWidth),
        layout::heightOf(*button, 50),
        layout::edgesTo(*band, *root, {}, layout::edges::sides | layout::edges::bottom),
        layout::edgesTo(*band, *button, {-16, 0, 0, 0}, layout::edges::top),
    });
    // Weak like the list: the root view owns the button, and bindInputs locks it.
    calculateButton = button;
    setView(root);
}

void MatchDetailSimulatorEditController::viewDidLoad() {
    // Same order as on the results screen: layout and cell classes first, then the base class's
    // step.
    setupCollectionView();
    BaseViewController::viewDidLoad();
    setupNavigationBar();
}

void MatchDetailSimulatorEditController::setupCollectionView() {
    auto collection = collectionView.lock();
    if (!collection) return;
    collection->setBackgroundColor(assetColor("surface"));
    // Extra scrolling room under the last row, on top of the list already ending at the band.
    collection->contentInset = {0, 0, 120, 0};
    collection->setCollectionViewLayout(state_->layoutProvider->layout());
    simulatorControllersRegister(*collection);
}

void MatchDetailSimulatorEditController::setupNavigationBar() {
    auto& item = navigationItem();
    item.title = localizedString("match_detail.simulator.edit.title");
    // All four states of the bar get the standard look, so it stays the same at compact height and
    // when the list is scrolled to its edge.
    item.standardAppearance = makeStandardNavigationBarAppearance();
    item.compactAppearance = makeStandardNavigationBarAppearance();
    item.scrollEdgeAppearance = makeStandardNavigationBarAppearance();
    item.compactScrollEdgeAppearance = makeStandardNavigationBarAppearance();
}

// Connects what the view model sends out: the sections go to the list, the toasts to the shared
// presenter. Without a list or a view model nothing is bound, the toasts included.
void MatchDetailSimulatorEditController::bindOutputs() {
    auto collection = collectionView.lock();
    if (!collection || !viewModel_) return;
    disposeBag.insert(ui::bindSections(viewModel_->data().asObservable(), collection, state_->dataSource));
    viewModel_->toast()
        .asObservable()
        .subscribe([](const std::pair<ToastView::ToastType, std::string>& toast) {
            // The pair is the toast's type and its text. The type only picks the style, and the
            // closure captures nothing, so it keeps no part of this screen alive.
            ToastPresenter::shared()->show(toast.second, ToastView::styleOf(toast.first));
        })
        .disposed(disposeBag);
}

void MatchDetailSimulatorEditController::bindInputs() {
    auto button = calculateButton.lock();
    if (!button || !viewModel_) return;
    // The closure takes the relay and not the controller or the view model, so the tap's
    // subscription holds neither of them.
    auto actions = viewModel_->actionsRelay();
    ui::reactive::tap(button)
        .subscribe([actions](const rx::Void&) { actions.accept(MatchDetailSimulatorEditActions::simulate()); })
        .disposed(disposeBag);
}

void MatchDetailSimulatorEditController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    // Undoes the hiding done by the results screen, since this screen needs the bar for its title.
    if (auto navigation = navigationController()) navigation->setNavigationBarHidden(false, animated);
}

// ---- set-vote popup

// Only a touch on the dimmed background itself, not the card or its controls, reaches the recogniser.
struct MatchDetailSimulatorSetVotePopupController::SetVotePopupTapFilter : ui::GestureRecognizerDelegate {
    std::weak_ptr<ui::View> root;
    bool gestureRecognizerShouldReceiveTouch(ui::GestureRecognizer&, ui::Point point) override {
        auto background = root.lock();
        // hitTest returns the deepest view under the point. Over the card that is the card or
        // something inside it, so the comparison fails and the touch is left to the controls. Once
        // the root is gone no touch is accepted.
        return background && background->hitTest(point) == background;
    }
};

MatchDetailSimulatorSetVotePopupController::MatchDetailSimulatorSetVotePopupController(
    std::shared_ptr<MatchDetailSimulatorSetVotePopupViewModel> viewModel)
    : BaseViewController(ClassName(typeName)), viewModel_(std::move(viewModel)) {
    // Both styles are set in the constructor because they must be known when the popup is
    // presented. Over full screen keeps the screen below in place, so it shows through the
    // half-transparent background.
    modalTransitionStyle = ui::ModalTransitionStyle::crossDissolve;
    modalPresentationStyle = ui::ModalPresentationStyle::overFullScreen;
}

MatchDetailSimulatorSetVotePopupController::~MatchDetailSimulatorSetVotePopupController() = default;

// Builds the card with fixed frames inside a constrained border view. Only the border view follows
// the screen's size; everything in the card is laid out in card coordinates, 340 wide and 390
// high, so changing the card's size or one row means checking the rows around it.
void MatchDetailSimulatorSetVotePopupController::loadView() {
    const std::string p = typeName;
    // The screen under the popup is dimmed; the card is centred on it.
    auto root = std::make_shared<ui::View>();
    root->accessibilityIdentifier = p + ".background";
    root->setBackgroundColor(ui::Color(0, 0, 0, 0.5));
    // Creates a view, names it after the popup and adds it to its parent. The type comes in
    // through an empty tag object, because a generic lambda cannot conveniently be called with an
    // explicit template argument.
    auto make = [&p](ui::View& parent, const std::string& name, ui::Rect frame, auto tag) {
        using V = typename decltype(tag)::type;
        auto view = std::make_shared<V>(frame);
        view->accessibilityIdentifier = p + "." + name;
        parent.addSubview(view);
        return view;
    };
    struct ViewTag {
        using type = ui::View;
    };
    struct LabelTag {
        using type = ui::Label;
    };
    struct ButtonTag {
        using type = ui::Button;
    };
    // The frame starts at 0, 0 because it also serves popBackground, which lies inside borderView.
    // The constraints below decide where borderView really stands.
    const ui::Rect card{0, 0, popupCardWidth, popupCardHeight};
    borderView = make(*root, "borderView", card, ViewTag{});
    borderView->translatesAutoresizingMaskIntoConstraints = false;
    layout::activate({
        layout::centersOn(*borderView, *root),
        layout::sizeOf(*borderView, popupCardWidth, popupCardHeight),
    });
    popBackground = make(*borderView, "popBackground", card, ViewTag{});
    popBackground->setBackgroundColor(assetColor("surface"));
    popBackground->autoresizingMask = ui::flexibleSize;
    auto& cardView = *popBackground;
    // Room for three roles, at x 20, 60 and 100, each 36 wide with a gap of 4. A badge and its
    // label are pushed together, since bindOutputs uses one index for both vectors.
    for (int i = 0; i < 3; ++i) {
        auto badge = std::make_shared<RoundedView>(ui::Rect{20.0 + i * 40, 20, 36, 20});
        badge->accessibilityIdentifier = p + ".roleContainer" + std::to_string(i);
        auto label = std::make_shared<ui::Label>(ui::Rect{0, 0, 36, 20});
        label->accessibilityIdentifier = p + ".roleLabel" + std::to_string(i);
        label->textAlignment = ui::TextAlignment::center;
        label->font = ui::Font::boldSystem(12);
        badge->addSubview(label);
        cardView.addSubview(badge);
        roleContainers.push_back(badge);
        roleLabels.push_back(label);
    }
    playerImageView = std::make_shared<pictoran::DownloadableImageView>(ui::Rect{popupCardWidth / 2 - 40, 20, 80, 80});
    playerImageView->accessibilityIdentifier = p + ".playerImageView";
    cardView.addSubview(playerImageView);
    // The card's width less 20 points on each side: 300.
    const double inner = popupCardWidth - 40;
    playerNameLabel = make(cardView, "playerNameLabel", {20, 110, inner, 26}, LabelTag{});
    playerNameLabel->textAlignment = ui::TextAlignment::center;
    playerNameLabel->font = ui::Font::boldSystem(18);
    // A long name shrinks to 70 percent of the font size at the lowest, to stay on its line.
    playerNameLabel->adjustsFontSizeToFitWidth = true;
    playerNameLabel->minimumScaleFactor = 0.7;
    auto caption = [&](ui::View& parent, const std::string& name, const char* key, ui::Rect frame) {
        auto label = make(parent, name, frame, LabelTag{});
        label->setText(localizedString(key));
        label->font = ui::Font::system(16);
        label->textColor = assetColor("onSurface");
        return label;
    };
    caption(cardView, "playedLabel", "match_detail.simulator.popup.played", {20, 150, inner - 70, 31});
    // Its right edge keeps the 20 point margin: it spans 269 to 320, and the caption before it
    // ends at 250.
    deployedPlayerSwitch = std::make_shared<ui::Switch>(ui::Rect{popupCardWidth - 20 - 51, 150, 51, 31});
    deployedPlayerSwitch->accessibilityIdentifier = p + ".deployedPlayerSwitch";
    cardView.addSubview(deployedPlayerSwitch);
    // Holds the vote and bonus rows in one parent, so bindOutputs can dim and block both by
    // changing a single view. The rows are placed by frame, not arranged by the parent.
    bottomStackView = make(cardView, "bottomStackView", {20, 200, inner, 100}, ViewTag{});
    auto& stack = *bottomStackView;
    // Each value between its minus and plus, at the trailing side of its caption.
    const double plus = inner - 36, box = plus - 8 - 64, minus = box - 8 - 36;
    // Makes a 36 by 36 button at the origin; the caller sets its frame right after, as only the
    // column and the row differ.
    auto stepper = [&](const std::string& name, const char* title) {
        auto button = make(stack, name, {0, 0, 36, 36}, ButtonTag{});
        button->setTitle(title);
        button->setTitleColor(assetColor("onPrimary"));
        button->setBackgroundColor(assetColor("primary"));
        return button;
    };
    // The columns work out from the right: plus at 264, the value box at 192, minus at 148. The
    // caption takes the 140 points left of that, with 8 to spare.
    caption(stack, "voteCaptionLabel", "match_detail.simulator.popup.vote", {0, 2, minus - 8, 36});
    minusVoteButton = stepper("minusVoteButton", "-");
    // Two points down, so that the 36 point button is centred on the 40 point value box. The bonus
    // row repeats this 60 points lower and ends at 100, the parent's height.
    minusVoteButton->setFrame({minus, 2, 36, 36});
    voteLabelBackground = make(stack, "voteLabelBackground", {box, 0, 64, 40}, ViewTag{});
    voteLabelBackground->setBackgroundColor(assetColor("primaryContainer"));
    voteLabelBackground->layer().cornerRadius = 8;
    // Inside the tinted box, so its frame starts at 0, 0. The bonus label has no box and uses the
    // column's position directly.
    voteLabel = make(*voteLabelBackground, "voteLabel", {0, 0, 64, 40}, LabelTag{});
    plusVoteButton = stepper("plusVoteButton", "+");
    plusVoteButton->setFrame({plus, 2, 36, 36});
    caption(stack, "bonusCaptionLabel", "match_detail.simulator.popup.bonus", {0, 62, minus - 8, 36});
    minusBonusButton = stepper("minusBonusButton", "-");
    minusBonusButton->setFrame({minus, 62, 36, 36});
    bonusLabel = make(stack, "bonusLabel", {box, 60, 64, 40}, LabelTag{});
    plusBonusButton = stepper("plusBonusButton", "+");
    plusBonusButton->setFrame({plus, 62, 36, 36});
    for (const auto& value : {voteLabel, bonusLabel}) {
        value->textAlignment = ui::TextAlignment::center;
        value->font = ui::Font::boldSystem(18);
        value->textColor = assetColor("primary");
    }
    // Starts at 320, which leaves 20 points under the vote and bonus rows and 20 above the card's
    // foot.
    applyButton = make(cardView, "applyButton", {20, popupCardHeight - 20 - 50, inner, 50}, ButtonTag{});
    applyButton->setTitle(localizedString("match_detail.simulator.popup.apply"));
    applyButton->setTitleColor(ui::Color::white());
    applyButton->setBackgroundColor(assetColor("azul"));
    // The recogniser covers the whole root, card included; the filter is what narrows it to the
    // background.
    tapRecognizer = std::make_shared<ui::TapGestureRecognizer>();
    root->addGestureRecognizer(tapRecognizer);
    // Kept in a member so that the filter lives as long as the controller. It holds the root
    // weakly and so does not prolong the view's life.
    tapFilter_ = std::make_shared<SetVotePopupTapFilter>();
    tapFilter_->root = root;
    tapRecognizer->delegate = tapFilter_;
    setView(root);
}

void MatchDetailSimulatorSetVotePopupController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    // Needs the views from loadView. The apply button's 25 is half its height of 50, which gives
    // it fully round ends.
    popBackground->layer().cornerRadius = 20;
    for (auto* button : {minusVoteButton.get(), plusVoteButton.get(), minusBonusButton.get(), plusBonusButton.get()})
        button->layer().cornerRadius = 16;
    applyButton->layer().cornerRadius = 25;
    // Shows the starting state without an animation. From then on the switch leads, and bindInputs
    // passes its changes to the view model.
    if (viewModel_) deployedPlayerSwitch->setOn(viewModel_->isEnabledInitially(), false);
}

// Three values stay live: whether the vote can be edited, the vote and the bonus. The name, the
// picture and the roles are read once, when this runs. The subscriptions hold the views weakly, so
// they do not keep the popup's views alive.
void MatchDetailSimulatorSetVotePopupController::bindOutputs() {
    if (!viewModel_) return;
    std::weak_ptr<ui::View> stack = bottomStackView;
    std::vector<std::weak_ptr<ui::Button>> steppers{minusVoteButton, plusVoteButton, minusBonusButton, plusBonusButton};
    viewModel_->isVoteEnabled()
        .asObservable()
        .subscribe([stack, steppers](bool enabled) {
            auto view = stack.lock();
            if (!view) return;
            // Only the vote and bonus rows are dimmed and blocked. The switch and the apply button
            // lie outside this view, so a player who was left out can be put back in and the
            // choice applied.
            view->setAlpha(enabled ? 1.0 : 0.5);
            view->setUserInteractionEnabled(enabled);
            // A player left out has no vote to step: his steppers are off.
            for (const auto& weak : steppers)
                if (auto button = weak.lock()) button->setEnabled(enabled);
        })
        .disposed(disposeBag);
    // Both labels write their number through the same formatValue, so vote and bonus look alike.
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
    // Goes over the badges, not the roles. With one role the first badge is filled and the other
    // two are hidden; a fourth role would have no badge and is not shown.
    for (std::size_t i = 0; i < roleContainers.size(); ++i) {
        if (i >= roles.size()) {
            roleContainers[i]->setHidden(true);
            continue;
        }
        roleContainers[i]->setHidden(false);
        roleContainers[i]->setBackgroundColor(color(roles[i]));
        // The text colour is derived from the badge's own fill, so the two must be changed
        // together.
        roleLabels[i]->textColor = readableInk(color(roles[i]));
        roleLabels[i]->setText(toRaw(roles[i]));
    }
}

// Passes the popup's controls to the view model's relays and closes the popup on apply or on a
// background tap. The controller computes nothing itself: a new vote or bonus comes back through
// bindOutputs.
void MatchDetailSimulatorSetVotePopupController::bindInputs() {
    if (!viewModel_) return;
    auto model = viewModel_;
    // Captures this only to reach the dispose bag, and is used up within this method. The lasting
    // subscription captures the relay alone.
    auto forward = [this](const std::shared_ptr<ui::Button>& button, rx::PublishRelay<rx::Void> relay) {
        ui::reactive::tap(button).subscribe([relay](const rx::Void&) { relay.accept({}); }).disposed(disposeBag);
    };
    forward(plusVoteButton, model->plusVoteButtonTapped());
    forward(minusVoteButton, model->minusVoteButtonTapped());
    forward(plusBonusButton, model->plusBonusButtonTapped());
    forward(minusBonusButton, model->minusBonusButtonTapped());
    forward(applyButton, model->applyButton());
    // The control event says that the switch changed but not to what, so the closure reads isOn()
    // from the switch when it fires.
    auto switchValue = model->switchValue();
    std::weak_ptr<ui::Switch> weakSwitch = deployedPlayerSwitch;
    ui::reactive::controlEvent(deployedPlayerSwitch, ui::valueChanged)
        .subscribe([switchValue, weakSwitch](const rx::Void&) {
            if (auto control = weakSwitch.lock()) switchValue.accept(control->isOn());
        })
        .disposed(disposeBag);
    // The closures live in this controller's own dispose bag and recogniser, so a strong pointer
    // would make it keep itself alive. weak_from_this needs the controller to be owned by a
    // shared_ptr by now; otherwise the pointer is empty and close does nothing.
    std::weak_ptr<ui::ViewController> weakSelf = weak_from_this();
    auto close = [weakSelf] {
        if (auto self = weakSelf.lock()) self->dismiss(true);
    };
    // A second subscription on the same button: the one made by forward tells the view model, this
    // one only dismisses.
    ui::reactive::tap(applyButton).subscribe([close](const rx::Void&) { close(); }).disposed(disposeBag);
    // A tap on the background dismisses without sending anything to the apply relay.
    tapRecognizer->addTarget([close](ui::GestureRecognizer&) { close(); });
}

} // namespace drovo
