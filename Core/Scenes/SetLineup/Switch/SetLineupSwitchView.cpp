/*
 * Lays out the switch strip and connects it to its view model in both directions. The constructors
 * load the content and then prepare the formation list; configure subscribes the slots, the list's
 * visibility and its cells to the model's drivers, and sends taps back through the model's relays.
 * The subscriptions live in one dispose bag that each configure call replaces. How a formation
 * cell is filled comes from a process-wide function installed through setFormationCellConfigure,
 * so that has to be set before cells are shown.
 */
#include "Core/Scenes/SetLineup/Switch/SetLineupSwitchView.hpp"

#include <utility>
#include <vector>

#include "Core/Scenes/SetLineup/Switch/SetLineupSwitchButton.hpp"
#include "Core/Scenes/SetLineup/Switch/SetLineupSwitchFormationCellViewModel.hpp"
#include "Core/Scenes/SetLineup/Switch/SetLineupSwitchPlayerView.hpp"
#include "Core/Scenes/SetLineup/Switch/SetLineupSwitchSelectionView.hpp"
#include "Core/Scenes/SetLineup/Switch/SetLineupSwitchViewModel.hpp"
#include "Core/View/Components/Helpers/ViewHelpers.hpp"
#include "Platform/Foundation/LocalizationTable.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/CollectionViewLayout.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ItemsBinding.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/Reactive.hpp"

namespace drovo {

namespace {

// The local static is created on first use, so the function can be installed before any strip
// exists. It starts out empty and is shared by all strips.
SetLineupSwitchView::FormationCellConfigure& setLineupSwitchViewCellConfigure() {
    static SetLineupSwitchView::FormationCellConfigure configure;
    return configure;
}

// Both the card's button and the add button pick the slot's player.
void setLineupSwitchViewBindSlot(const std::shared_ptr<SetLineupSwitchSelectionView>& slot, const rx::PublishRelay<rx::Void>& add,
                                 const rx::PublishRelay<rx::Void>& remove, rx::DisposeBag& bag) {
    if (!slot) return;
    // The bag is captured by reference, which holds because forward is used only during this call.
    // The relay is captured by value in the subscription, which lives on after it.
    auto forward = [&bag](const std::shared_ptr<ui::Button>& button, rx::PublishRelay<rx::Void> relay) {
        if (!button) return;
        ui::reactive::controlEvent(button, ui::touchUpInside)
            .subscribe([relay](const rx::Void&) { relay.accept(rx::Void{}); })
            .disposed(bag);
    };
    // The card's buttons are looked up once, at binding time. If the card or a button is missing,
    // forward gets null and binds nothing for it, while the others are still bound.
    auto card = slot->playerView.lock();
    forward(card ? card->removeButton.lock() : nullptr, remove);
    forward(card ? card->playerButton.lock() : nullptr, add);
    forward(slot->button.lock(), add);
}

} // namespace

// setup has to follow loadXIBContent: it works on the formation list, and that reference is set by
// the layout builder.
SetLineupSwitchView::SetLineupSwitchView(ui::Rect frame) : ui::View(frame) {
    loadXIBContent(*this);
    setup();
}
SetLineupSwitchView::SetLineupSwitchView(ui::FromNib nib, ui::Rect frame) : ui::View(nib, frame) {
    loadXIBContent(*this);
    setup();
}
SetLineupSwitchView::~SetLineupSwitchView() = default;

// Replaces the function for every strip in the process. Cells already filled are not redrawn by
// this; the new function is used from the next cell on.
void SetLineupSwitchView::setFormationCellConfigure(FormationCellConfigure configure) {
    setLineupSwitchViewCellConfigure() = std::move(configure);
}

void SetLineupSwitchView::setup() {
    auto strip = formationsCollectionView.lock();
    if (!strip) return;
    strip->contentInset = {0, 16, 0, 16};
    // One string serves as both the layout's name and the reuse identifier, so the cell's layout
    // has to be registered under exactly this name.
    strip->registerNib(formationCellIdentifier, formationCellIdentifier);
    // The estimate exists only on a flow layout, so with another kind of layout this step is
    // skipped.
    if (auto flow = std::dynamic_pointer_cast<ui::CollectionViewFlowLayout>(strip->collectionViewLayout()))
        flow->estimatedItemSize = {30, 32};
}

void SetLineupSwitchView::configure(const std::shared_ptr<SetLineupSwitchViewModel>& model) {
    viewModel_ = model;
    // Replacing the bag drops the subscriptions to the earlier model before new ones are made;
    // otherwise one tap would reach both models. With a null model the strip stays unbound and
    // goes on showing what it last showed.
    disposeBag_ = std::make_unique<rx::DisposeBag>();
    if (!model) return;
    auto& bag = *disposeBag_;
    auto field = fieldPlayerSelectionView.lock();
    auto bench = benchPlayerSelectionView.lock();
    // The subscriptions hold the slots weakly, so a model that outlives the strip does not keep
    // its views alive.
    std::weak_ptr<SetLineupSwitchSelectionView> weakField = field, weakBench = bench;
    model->fieldPlayerSelectionState()
        .drive([weakField](const SetLineupSwitchSelectionViewState& state) {
            if (auto slot = weakField.lock()) slot->configure(state);
        })
        .disposed(bag);
    model->benchPlayerSelectionState()
        .drive([weakBench](const SetLineupSwitchSelectionViewState& state) {
            if (auto slot = weakBench.lock()) slot->configure(state);
        })
        .disposed(bag);
    // The container is hidden, not the list inside it, so the whole formation row goes as one.
    if (auto container = formationsCollectionViewContainer.lock())
        model->isFormationSelectionHidden().drive(ui::reactive::hiddenBinder(container)).disposed(bag);
    if (auto strip = formationsCollectionView.lock()) {
        ui::reactive::items<ui::CollectionViewCell>(
            model->formationSelectionDatasource().asObservable(), strip, formationCellIdentifier,
            std::function<void(int, const SetLineupSwitchFormationCellViewModel&, ui::CollectionViewCell&)>(
                [](int, const SetLineupSwitchFormationCellViewModel& cellModel, ui::CollectionViewCell& cell) {
                    // Without an installed function the cell is left as it was dequeued. The
                    // function is read for each cell, so one installed after this binding is still
                    // used.
                    if (const auto& configure = setLineupSwitchViewCellConfigure()) configure(cell, cellModel);
                }))
            .disposed(bag);
        // The relay is copied into the subscription, so the callback needs neither this view nor
        // the model pointer. It passes on the formation code of the tapped cell, not its position
        // in the list.
        auto tapped = model->formationTapped();
        strip->modelSelected<SetLineupSwitchFormationCellViewModel>()
            .subscribe([tapped](const SetLineupSwitchFormationCellViewModel& cellModel) { tapped.accept(cellModel.formation); })
            .disposed(bag);
    }
    if (auto info = infoButton.lock()) {
        auto relay = model->infoButtonTapped();
        ui::reactive::controlEvent(info, ui::touchUpInside)
            .subscribe([relay](const rx::Void&) { relay.accept(rx::Void{}); })
            .disposed(bag);
    }
    // Each slot gets its own pair of relays, so the model can tell a tap for the leaving starter
    // from one for the incoming bench player.
    setLineupSwitchViewBindSlot(field, model->addFieldPlayerTapped(), model->removeFieldPlayerTapped(), bag);
    setLineupSwitchViewBindSlot(bench, model->addBenchPlayerTapped(), model->removeBenchPlayerTapped(), bag);
}

void SetLineupSwitchView::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNibFor<SetLineupSwitchView>(typeName, [](SetLineupSwitchView& owner) {
        auto root = std::make_shared<ui::View>(ui::fromNib, ui::Rect{0, 0, 375, 140});
        // The titles are read when a strip is built, not when the layout is registered. A text
        // changed later does not reach a strip that already exists.
        const auto& texts = fnd::LocalizationTable::main();
        auto field = std::make_shared<SetLineupSwitchSelectionView>(ui::fromNib, ui::Rect{16, 16, 160, 60});
        field->accessibilityIdentifier = "SetLineupSwitchView.field";
        field->setButtonTitle(texts.find("set_lineup_switch_field_button").value_or(""));
        // At the drawn width of 375 the slots cover 16 to 176 and 199 to 359, which leaves margins
        // of 16 at the sides and a gap of 23 between them.
        auto bench = std::make_shared<SetLineupSwitchSelectionView>(ui::fromNib, ui::Rect{199, 16, 160, 60});
        bench->accessibilityIdentifier = "SetLineupSwitchView.bench";
        bench->setButtonTitle(texts.find("set_lineup_switch_bench_button").value_or(""));
        auto info = std::make_shared<ui::Button>(ui::fromNib, ui::Rect{343, 0, 24, 24});
        info->accessibilityIdentifier = "SetLineupSwitchView.info";
        info->setImage(ui::Image::named("set_lineup_switch_info"));
        auto container = std::make_shared<ui::View>(ui::fromNib, ui::Rect{0, 92, 375, 40});
        container->accessibilityIdentifier = "SetLineupSwitchView.formations";
        auto layout = std::make_shared<ui::CollectionViewFlowLayout>();
        layout->scrollDirection = ui::ScrollDirection::horizontal;
        layout->minimumInteritemSpacing = 8;
        // The list is 32 high and sits 4 below the top of its container, which is 40 high, so 4
        // points also remain beneath it. The height equals that of the estimated item size in
        // setup.
        auto strip = std::make_shared<ui::CollectionView>(ui::Rect{0, 4, 375, 32}, layout);
        strip->accessibilityIdentifier = "SetLineupSwitchView.formationList";
        container->addSubview(strip);
        // Drawn at one width: the two slots share what the strip is wider by,
        // the info button keeps to the trailing side, the formations run across.
        field->autoresizingMask = ui::flexibleWidth | ui::flexibleRightMargin;
        bench->autoresizingMask = ui::flexibleWidth | ui::flexibleLeftMargin;
        info->autoresizingMask = ui::flexibleLeftMargin;
        container->autoresizingMask = ui::flexibleWidth;
        strip->autoresizingMask = ui::flexibleWidth;
        // The order matters for the corner where the info button (x 343 to 367, y 0 to 24)
        // overlaps the bench slot (x to 359, y from 16): added later, the info button lies on top
        // there and takes the tap.
        for (const auto& view : std::vector<std::shared_ptr<ui::View>>{field, bench, info, container}) root->addSubview(view);
        owner.fieldPlayerSelectionView = field;
        owner.benchPlayerSelectionView = bench;
        owner.infoButton = info;
        owner.formationsCollectionView = strip;
        owner.formationsCollectionViewContainer = container;
        return root;
    });
}

} // namespace drovo
