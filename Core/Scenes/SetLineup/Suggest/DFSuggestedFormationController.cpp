/*
 * Builds the strip's pill cell and the screen that shows a suggested line-up for the formation
 * picked in the strip. A tap on a pill goes to the view model's moduleDidSelected relay, and the
 * screen changes only through the streams that bindOutputs subscribes to: players, formation code,
 * pills, selected pill and sponsor. Parts joins the two data sources with the strip's delegate,
 * and centreSelectedModule keeps the selected pill in view after a selection and after each layout
 * pass. Views are made in loadView and kept in weak outlets, so the later methods lock them before
 * use.
 */
#include <algorithm>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Manager/LeagueInfo/LeagueInfo.hpp"
#include "Core/Manager/Logger.hpp"
#include "Core/Resources/ImageCatalogue.hpp"
#include "Core/Scenes/SetLineup/Editor/SetLineupEditorCells.hpp"
#include "Core/Scenes/SetLineup/Editor/SetLineupFieldLayout.hpp"
#include "Core/Scenes/SetLineup/Editor/SetLineupPlayerCellViewModel.hpp"
#include "Core/Scenes/SetLineup/Editor/SetLineupPositionCellViewModel.hpp"
#include "Core/Scenes/SetLineup/Save/SetLineupAnalyticsEventName.hpp"
#include "Core/Scenes/SetLineup/Suggest/DFSuggestFormationModuleCell.hpp"
#include "Core/Scenes/SetLineup/Suggest/DFSuggestFormationViewModel.hpp"
#include "Core/Scenes/SetLineup/Suggest/DFSuggestedFormationController.hpp"
#include "Core/Scenes/Shared/SectionSponsor/SectionSponsorGif.hpp"
#include "Core/Scenes/Shared/SectionSponsor/SectionSponsorItem.hpp"
#include "Core/View/Components/Navigation/NavigationBarHelpers.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Core/View/Layout.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Platform/Foundation/UUID.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/CollectionViewSectionedReloadDataSource.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Layer.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/Reactive.hpp"

namespace drovo {

namespace {

const ui::Color dfSuggestNavy(29 / 255.0, 66 / 255.0, 124 / 255.0);
const ui::Color dfSuggestGrey(136 / 255.0, 136 / 255.0, 136 / 255.0);
// The strip's cells: the text's width plus this on each side, 30 high.
constexpr double dfSuggestModulePadding = 12;
// Shared by the cell's measured size, the sizing cell and the layout's estimate. The strip itself
// is 46 high in loadView, so a taller pill needs a taller strip.
constexpr double dfSuggestModuleHeight = 30;

} // namespace

// ---- the strip's cell

DFSuggestFormationModuleCell::DFSuggestFormationModuleCell(ui::Rect frame) : BaseXIBCollectionCell(frame) {
    auto label = std::make_shared<ui::Label>(ui::Rect{0, 0, frame.width(), frame.height()});
    label->accessibilityIdentifier = std::string(typeName) + ".moduleLabel";
    label->textAlignment = ui::TextAlignment::center;
    label->font = latoFont(LatoFace::bold, 14);
    // A dequeued cell is made with no frame: the pill's text follows the
    // size the strip gives it.
    label->autoresizingMask = ui::flexibleSize;
    contentView()->addSubview(label);
    contentView()->setFrame({0, 0, frame.width(), frame.height()});
    contentView()->layer().cornerRadius = 10;
    // The outlet is weak because the content view holds the label. It is set before
    // applyAppearance, which reaches the label through it to colour the text.
    moduleLabel = label;
    applyAppearance();
}

void DFSuggestFormationModuleCell::configure(const std::string& module) {
    if (auto label = moduleLabel.lock()) label->setText(module);
}

void DFSuggestFormationModuleCell::setSelected(bool selected) {
    // The base call comes first because applyAppearance reads the state back through isSelected().
    BaseXIBCollectionCell::setSelected(selected);
    applyAppearance();
}

// Border, background and text all derive from isSelected(), so calling this again at any time
// gives the same result and no earlier colour lingers on a reused cell.
void DFSuggestFormationModuleCell::applyAppearance() {
    auto& layer = contentView()->layer();
    layer.borderWidth = 2;
    layer.borderColor = isSelected() ? dfSuggestNavy : dfSuggestGrey;
    contentView()->setBackgroundColor(isSelected() ? dfSuggestNavy : ui::Color::white());
    if (auto label = moduleLabel.lock()) label->textColor = isSelected() ? ui::Color::white() : dfSuggestGrey;
}

// Only the width depends on the text: a label 36 wide gives 36 + 2 * 12 = 60 by 30. Without a
// label the pill is just its padding, 24 wide.
ui::Size DFSuggestFormationModuleCell::sizeThatFits(ui::Size size) const {
    auto label = moduleLabel.lock();
    const double text = label ? label->sizeThatFits(size).width : 0;
    return {text + 2 * dfSuggestModulePadding, dfSuggestModuleHeight};
}

// ---- the screen

// The strip's and the pitch's sources, and the strip's taps and sizes.
struct DFSuggestedFormationController::Parts : ui::CollectionViewDelegate, ui::CollectionViewDelegateFlowLayout {
    using Modules = ui::CollectionViewSectionedReloadDataSource<DFSuggestFormationModulesSection>;
    using Field = ui::CollectionViewSectionedReloadDataSource<SuggestedFormationSection>;

    std::shared_ptr<Modules> modules = std::make_shared<Modules>(
        [](auto&, ui::CollectionView& cv, ui::IndexPath p, const DFSuggestFormationModuleCellViewModel& item) {
            auto cell = cv.dequeue<DFSuggestFormationModuleCell>(DFSuggestFormationModuleCell::typeName, p);
            // The pill shows the dashed code; the compact one in originalModule serves for
            // matching in bindOutputs.
            if (cell) cell->configure(item.module);
            return std::static_pointer_cast<ui::CollectionViewCell>(cell);
        });
    std::shared_ptr<Field> field =
        std::make_shared<Field>([](auto&, ui::CollectionView& cv, ui::IndexPath p, const FormationPlayer& player) {
            auto cell = cv.dequeue<SetLineupFieldPlayerCell>(SetLineupFieldPlayerCell::typeName, p);
            // Shown only: the position has a fresh identifier and no roles of its own.
            const SetLineupPositionCellViewModel position{fnd::UUID().uuidString(), p.item, {}, {}, true};
            // The item index stands for the position on the pitch, so the order of the players
            // within the section matters.
            if (cell) cell->configure(std::make_shared<SetLineupPlayerCellViewModel>(player, position, false, false, false));
            return std::static_pointer_cast<ui::CollectionViewCell>(cell);
        });
    // Shares ownership with the controller's viewModel_. The view model refers back to the screen
    // only weakly, so no ownership cycle arises.
    std::shared_ptr<DFSuggestFormationViewModel> viewModel;
    // Measures the strip's texts.
    DFSuggestFormationModuleCell sizingCell{ui::Rect{0, 0, 1, dfSuggestModuleHeight}};

    // Only reports the pick; the pill shown as selected is set by the selectedModule subscription.
    // The check drops a path the current sections lack, and also covers a screen made without a
    // view model: bindOutputs then loads no pills, so the null pointer is not reached.
    void didSelectItem(ui::CollectionView&, ui::IndexPath p) override {
        if (modules->contains(p)) viewModel->moduleDidSelected().accept(p);
    }
    // Measures with a real cell, so the size follows the same font and padding as the pill shown.
    // The 1000 offered as width leaves room for the text on one line.
    std::optional<ui::Size> sizeForItem(ui::CollectionView&, ui::IndexPath p) override {
        if (!modules->contains(p)) return std::nullopt;
        sizingCell.configure((*modules)[p].module);
        return sizingCell.sizeThatFits({1000, dfSuggestModuleHeight});
    }
};

DFSuggestedFormationController::DFSuggestedFormationController(std::shared_ptr<DFSuggestFormationViewModel> viewModel)
    : BaseViewController(ClassName(typeName)), viewModel_(viewModel), parts_(std::make_shared<Parts>()) {
    // The move is fine here because viewModel_ has already taken its own copy in the initialiser
    // list.
    parts_->viewModel = std::move(viewModel);
}

// The way to create the screen, since the constructor is private; that is also why it uses new and
// not make_shared. The shared_ptr must exist before bindOutputs runs, because that method calls
// shared_from_this().
std::shared_ptr<DFSuggestedFormationController> DFSuggestedFormationController::make(
    std::shared_ptr<DFSuggestFormationViewModel> viewModel) {
    std::shared_ptr<DFSuggestedFormationController> screen(new DFSuggestedFormationController(viewModel));
    if (viewModel) viewModel->referenceController = screen;
    return screen;
}

DFSuggestedFormationController::~DFSuggestedFormationController() = default;

void DFSuggestedFormationController::loadView() {
    const std::string name = typeName;
    // The container gives the root the screen's size: the strip under the
    // bar, the bottom bar at the foot, the pitch between them.
    auto root = std::make_shared<ui::View>();
    root->setBackgroundColor(ui::Color::white());
    modulesLayout = std::make_shared<ui::CollectionViewFlowLayout>();
    modulesLayout->scrollDirection = ui::ScrollDirection::horizontal;
    modulesLayout->minimumLineSpacing = 8;
    modulesLayout->sectionInset = {0, 16, 0, 16};
    auto strip = std::make_shared<ui::CollectionView>(ui::Rect{}, modulesLayout);
    strip->accessibilityIdentifier = name + ".modulesCollectionView";
    auto picture = std::make_shared<pictoran::DownloadableImageView>(ui::Rect{});
    picture->accessibilityIdentifier = name + ".fieldImageView";
    picture->image = ui::Image::named("suggested_formation_field");
    fieldLayout = std::make_shared<DeployFormationFieldCollectionLayout>();
    auto pitch = std::make_shared<ui::CollectionView>(ui::Rect{}, fieldLayout);
    pitch->accessibilityIdentifier = name + ".fieldCollectionView";
    pitch->setBackgroundColor(ui::Color::clear());
    auto sponsor = std::make_shared<pictoran::DownloadableImageView>(ui::Rect{});
    sponsor->accessibilityIdentifier = name + ".sponsorFieldImageView";
    auto bottom = std::make_shared<ui::View>();
    bottom->accessibilityIdentifier = name + ".bottomView";
    bottom->setBackgroundColor(ui::Color::white());
    auto deploy = std::make_shared<ui::Button>(ui::Rect{});
    deploy->accessibilityIdentifier = name + ".deployButton";
    deploy->setTitle("Schiera formazione");
    deploy->setTitleColor(assetColor("onPrimary"));
    deploy->setBackgroundColor(assetColor("primary"));
    deploy->layer().cornerRadius = 24;
    // The button sits inside the bottom view, so the loop below does not reach it and its
    // autoresizing flag is turned off separately.
    bottom->addSubview(deploy);
    // Later subviews are drawn over earlier ones: the players lie over the field picture, and the
    // sponsor over both.
    for (ui::ViewPtr v :
         {ui::ViewPtr(strip), ui::ViewPtr(picture), ui::ViewPtr(pitch), ui::ViewPtr(sponsor), ui::ViewPtr(bottom)}) {
        v->translatesAutoresizingMaskIntoConstraints = false;
        root->addSubview(v);
    }
    deploy->translatesAutoresizingMaskIntoConstraints = false;
    // The bottom view starts 96 above the safe area's end but runs to the root's edge, so its
    // white also fills the strip under the safe area. Within those 96 the button takes 24 of
    // margin and 48 of height, which leaves 24 beneath it.
    auto constraints = layout::join({
        layout::edgesTo(*strip, root->safeAreaLayoutGuide(), {8, 0, 0, 0}, layout::edges::top),
        layout::edgesTo(*strip, *root, {}, layout::edges::sides),
        layout::heightOf(*strip, 46),
        layout::edgesTo(*bottom, *root, {}, layout::edges::sides | layout::edges::bottom),
        layout::equal(bottom->topAnchor(), root->safeAreaLayoutGuide().bottomAnchor(), -96),
        layout::edgesTo(*deploy, *bottom, {24, 16, 0, 16}, layout::edges::top | layout::edges::sides),
        layout::heightOf(*deploy, 48),
        layout::centersOn(*sponsor, *pitch),
        layout::sizeOf(*sponsor, 100, 40),
    });
    // The picture has no height of its own: it fills what remains between the strip and the bottom
    // view, less a gap of 16 at each end. The pitch follows the picture, so a change to either
    // neighbour moves the players too.
    for (auto c : layout::join({
             layout::below(*picture, *strip, 16),
             layout::edgesTo(*picture, *root, {0, 16, 0, 16}, layout::edges::sides),
             layout::above(*picture, *bottom, 16),
             // The players inside the picture's lines, so no name starts on one.
             layout::edgesTo(*pitch, *picture, {}, layout::edges::top | layout::edges::bottom | layout::edges::centerX),
             layout::scaled(pitch->widthAnchor(), picture->widthAnchor(), 1 - 2 * pitchLinesInset, 0),
         }))
        constraints.push_back(c);
    layout::activate({constraints});
    // The local shared pointers keep the views alive up to here; afterwards the tree under root
    // does, and the outlets only observe it.
    modulesCollectionView = strip;
    fieldImageView = picture;
    fieldCollectionView = pitch;
    sponsorFieldImageView = sponsor;
    bottomView = bottom;
    deployButton = deploy;
    setView(root);
}

void DFSuggestedFormationController::viewDidLoad() {
    setNavigationTitle(*this, "Formazione Consigliata", "");
    if (auto bottom = bottomView.lock()) {
        auto& layer = bottom->layer();
        layer.shadowColor = ui::Color::black();
        layer.shadowRadius = 15;
        layer.shadowOpacity = 0.16;
        layer.shadowOffset = {0, 0};
    }
    if (auto strip = modulesCollectionView.lock()) {
        strip->registerClass<DFSuggestFormationModuleCell>(DFSuggestFormationModuleCell::typeName);
        strip->setDataSource(parts_->modules);
        // One object serves both as the delegate for taps and as the flow layout's source of
        // sizes. The pitch gets a data source only, so its players do not react to taps here.
        strip->setDelegate(parts_);
    }
    if (auto pitch = fieldCollectionView.lock()) {
        pitch->registerClass<SetLineupFieldPlayerCell>(SetLineupFieldPlayerCell::typeName);
        pitch->setDataSource(parts_->field);
    }
    modulesLayout->estimatedItemSize = {1, dfSuggestModuleHeight};
    // The base runs last, so it finds the cells registered and the data sources in place.
    BaseViewController::viewDidLoad();
}

// The subscriptions live in the controller's own bag, so they capture it weakly; a strong capture
// would make the screen keep itself alive. Each callback locks both the screen and the view it
// needs, and does nothing if either is gone.
void DFSuggestedFormationController::bindOutputs() {
    if (!viewModel_) return;
    std::weak_ptr<DFSuggestedFormationController> weak =
        std::static_pointer_cast<DFSuggestedFormationController>(shared_from_this());
    disposeBag.insert(viewModel_->fieldDataModel().subscribe([weak](const std::vector<SuggestedFormationSection>& sections) {
        auto self = weak.lock();
        if (!self) return;
        if (auto pitch = self->fieldCollectionView.lock()) self->parts_->field->apply(*pitch, sections);
    }));
    disposeBag.insert(viewModel_->currentModule().subscribe([weak](const std::string& code) {
        auto self = weak.lock();
        if (!self) return;
        // The layout places players by these two values, so both are set before it is invalidated.
        // The league type is read again with each code.
        self->fieldLayout->currentModule = code;
        self->fieldLayout->isVelandra = LeagueInfo::shared().leagueType() == LeagueType::velandra;
        self->fieldLayout->invalidateLayout();
        if (auto pitch = self->fieldCollectionView.lock()) pitch->layoutIfNeeded();
    }));
    disposeBag.insert(
        viewModel_->modulesDataModel().subscribe([weak](const std::vector<DFSuggestFormationModulesSection>& sections) {
            auto self = weak.lock();
            if (!self) return;
            if (auto strip = self->modulesCollectionView.lock()) self->parts_->modules->apply(*strip, sections);
        }));
    // Makes the pill whose compact code equals the one received the only selection, then centres
    // it. With "343" the item shown as "3-4-3" matches; comparing with the dashed text would find
    // nothing. The pills must have been applied first: a code that arrives while there are none
    // selects nothing.
    disposeBag.insert(viewModel_->selectedModule().subscribe([weak](const std::string& code) {
        auto self = weak.lock();
        auto strip = self ? self->modulesCollectionView.lock() : nullptr;
        if (!strip) return;
        // Lays out any newly applied pills first, so that selection and centring work on current
        // positions.
        strip->layoutIfNeeded();
        // Old selections are cleared before the search, so a code that matches no pill leaves none
        // selected and the strip returns to its start.
        for (const auto& path : strip->indexPathsForSelectedItems()) strip->deselectItem(path, false);
        const auto& sections = self->parts_->modules->sectionModels();
        if (sections.empty()) return;
        const auto& items = sections.front().items;
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i].originalModule == code) {
                const ui::IndexPath path{0, static_cast<int>(i)};
                strip->selectItem(path, true);
            }
        self->centreSelectedModule();
    }));
    disposeBag.insert(viewModel_->fieldImageSponsor().subscribe([weak](const std::optional<SectionSponsorItem>& item) {
        auto self = weak.lock();
        auto view = self ? self->sponsorFieldImageView.lock() : nullptr;
        if (!item || !view) return;
        if (const auto url = item->imageURL(self->traitCollection().userInterfaceIdiom))
            setGifImage(view, pictoran::DownloadableImageViewModel(url, std::nullopt));
        // Logged for each item received that has a tag, whether or not it gave an image address.
        if (item->analyticsTag) Logger::logEvent(setLineupAnalyticsEventName(*item->analyticsTag));
    }));
}

// Example with a strip 375 wide and content 600 wide, so 225 of room: a pill centred at 300 gives
// 300 - 187.5 = 112.5, one at 50 is held at 0, and one at 580 is held at 225. With nothing
// selected the offset is 0.
void DFSuggestedFormationController::centreSelectedModule() {
    auto strip = modulesCollectionView.lock();
    if (!strip) return;
    const auto selected = strip->indexPathsForSelectedItems();
    double offset = 0;
    if (!selected.empty())
        if (auto a = strip->layoutAttributesForItem(selected.front())) {
            // Content narrower than the strip would make the room negative, and std::clamp
            // requires its upper bound not to be below the lower one.
            const double room = std::max(0.0, strip->contentSize().width - strip->bounds().width());
            offset = std::clamp(a->frame.midX() - strip->bounds().width() / 2, 0.0, room);
        }
    // This runs on every layout pass, so an unchanged offset is not written again.
    if (strip->contentOffset().x != offset) strip->setContentOffset({offset, 0});
}

// The strip's width may change after the selection was centred (the pass
// that gives the screen its size): centre it again against the strip as laid out.
void DFSuggestedFormationController::viewDidLayoutSubviews() {
    BaseViewController::viewDidLayoutSubviews();
    centreSelectedModule();
}

// Only the deploy button is bound here; taps on the strip reach the view model through
// Parts::didSelectItem.
void DFSuggestedFormationController::bindInputs() {
    if (!viewModel_) return;
    if (auto deploy = deployButton.lock())
        disposeBag.insert(ui::reactive::tap(deploy).bind(viewModel_->deployFormationButtonTapped()));
}

} // namespace drovo
