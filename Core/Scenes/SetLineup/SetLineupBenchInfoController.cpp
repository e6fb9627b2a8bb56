/*
 * Draws the bench-rules sheet in code and fills it from its view model's streams. `loadView`
 * creates the labels and the chip strip and keeps weak references to them, the view tree being
 * their owner; `bindOutputs` then copies those references into its subscriptions, so it has to run
 * after `loadView`. Each emitted text replaces one label's text, and each bench order is turned
 * into chips that configure themselves from their own small model.
 */
#include "Core/Helper/LocalizedString.hpp"
#include "Core/Scenes/SetLineup/SetLineupBenchInfoViewModel.hpp"
#include "Core/Scenes/SetLineup/SetLineupBenchInfoCell.hpp"
#include "Core/Scenes/SetLineup/SetLineupBenchInfoController.hpp"
#include "Core/View/Components/LatoFont.hpp"
#include "Core/View/Components/RoundedView.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/CollectionViewLayout.hpp"
#include "Platform/UI/ItemsBinding.hpp"
#include "Platform/UI/Label.hpp"

namespace drovo {

// Box and label are both 36 by 24, the item size the sheet's layout uses, so a chip fills its cell
// exactly. The weak members stay valid because the content view owns the box and the box owns the
// label.
SetLineupBenchInfoCell::SetLineupBenchInfoCell(ui::Rect frame) : BaseXIBCollectionCell(frame) {
    auto box = std::make_shared<RoundedView>(ui::Rect{0, 0, 36, 24});
    box->accessibilityIdentifier = std::string(typeName) + ".containerView";
    auto text = std::make_shared<ui::Label>(ui::Rect{0, 0, 36, 24});
    text->accessibilityIdentifier = std::string(typeName) + ".label";
    text->font = latoFont(LatoFace::bold, 12);
    text->textColor = ui::Color::white();
    text->textAlignment = ui::TextAlignment::center;
    box->addSubview(text);
    contentView()->addSubview(box);
    containerView = box;
    label = text;
}

// Sets both colour and role on every call, so a reused cell keeps nothing of the chip it showed
// before.
void SetLineupBenchInfoCell::configure(const SetLineupBenchInfoCellViewModel& model) {
    if (auto box = containerView.lock()) box->setBackgroundColor(model.color);
    if (auto text = label.lock()) text->setText(model.role);
}

SetLineupBenchInfoController::SetLineupBenchInfoController(std::shared_ptr<SetLineupBenchInfoViewModel> viewModel)
    : BaseViewController(ClassName(typeName)), viewModel_(std::move(viewModel)) {}

SetLineupBenchInfoController::~SetLineupBenchInfoController() = default;

void SetLineupBenchInfoController::loadView() {
    const std::string prefix = std::string(typeName) + ".";
    // Drawn at 320 wide; the texts follow the sheet's width, the four counts share it.
    auto root = std::make_shared<ui::View>(ui::Rect{0, 0, 320, 260});
    root->setBackgroundColor(ui::Color::white());
    // Adds the label to the root before returning it. The callers store the result in weak
    // members, which would expire at once if no parent view held the label.
    auto label = [&](const std::string& outlet, ui::Rect frame, const std::optional<std::string>& text = std::nullopt) {
        auto l = std::make_shared<ui::Label>(frame);
        l->accessibilityIdentifier = prefix + outlet;
        l->font = latoFont(LatoFace::bold, 14);
        if (text) l->setText(*text);
        l->autoresizingMask = ui::flexibleWidth;
        root->addSubview(l);
        return l;
    };
    label("title", {16, 16, 288, 24}, localizedString("set_lineup.bench_info.title"));
    totalLabel = label("totalLabel", {16, 48, 288, 20});
    // Four columns of 66 points with gaps of 8: they start at 16, 90, 164 and 238, and the last
    // ends at 304, leaving the same 16-point margin as on the left of the 320-point root.
    gkLabel = label("gkLabel", {16, 76, 66, 20});
    defendersLabel = label("defendersLabel", {90, 76, 66, 20});
    midfieldersLabel = label("midfieldersLabel", {164, 76, 66, 20});
    attackersLabel = label("attackersLabel", {238, 76, 66, 20});
    // Replaces the width-only mask set by the helper: with side margins flexible too, the columns
    // move apart as the sheet widens, where width alone would make them overlap.
    for (const auto& weak : {gkLabel, defendersLabel, midfieldersLabel, attackersLabel})
        if (auto l = weak.lock()) l->autoresizingMask = ui::flexibleWidth | ui::flexibleLeftMargin | ui::flexibleRightMargin;
    freeOrderLabel = label("freeOrderLabel", {16, 108, 288, 20}, localizedString("set_lineup.bench_info.free_order"));
    auto layout = std::make_shared<ui::CollectionViewFlowLayout>();
    layout->scrollDirection = ui::ScrollDirection::horizontal;
    layout->itemSize = {36, 24};
    layout->minimumInteritemSpacing = 6;
    auto chips = std::make_shared<ui::CollectionView>(ui::Rect{16, 136, 288, 32}, layout);
    chips->autoresizingMask = ui::flexibleWidth;
    chips->accessibilityIdentifier = prefix + "collectionView";
    chips->registerClass<SetLineupBenchInfoCell>(SetLineupBenchInfoCell::typeName);
    root->addSubview(chips);
    collectionView = chips;
    setView(std::move(root));
}

// Without a model nothing is subscribed: the count labels stay empty and the free-order line keeps
// the visible state `loadView` gave it.
void SetLineupBenchInfoController::bindOutputs() {
    if (!viewModel_) return;
    auto& vm = *viewModel_;
    // Captures the label weakly, so a value arriving after the view is gone is dropped. The
    // subscription itself lasts as long as the screen's dispose bag.
    auto text = [this](const rx::Observable<std::string>& source, const std::weak_ptr<ui::Label>& weakLabel) {
        disposeBag.insert(source.subscribe([weakLabel](const std::string& value) {
            if (auto l = weakLabel.lock()) l->setText(value);
        }));
    };
    text(vm.total(), totalLabel);
    text(vm.gkCount(), gkLabel);
    text(vm.defendersCount(), defendersLabel);
    text(vm.midfieldersCount(), midfieldersLabel);
    text(vm.attackersCount(), attackersLabel);
    std::weak_ptr<ui::Label> weakFree = freeOrderLabel;
    // The stream says whether the order is free while the label takes a hidden flag, hence the
    // negation.
    disposeBag.insert(vm.freeOrder().subscribe([weakFree](bool free) {
        if (auto l = weakFree.lock()) l->setHidden(!free);
    }));
    if (auto chips = collectionView.lock())
        disposeBag.insert(ui::reactive::items<SetLineupBenchInfoCell>(
            vm.benchOrder(), chips, SetLineupBenchInfoCell::typeName,
            std::function<void(int, const SetLineupBenchInfoCellViewModel&, SetLineupBenchInfoCell&)>(
                [](int, const SetLineupBenchInfoCellViewModel& chip, SetLineupBenchInfoCell& cell) { cell.configure(chip); })));
}

} // namespace drovo
