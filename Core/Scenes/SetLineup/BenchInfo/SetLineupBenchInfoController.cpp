/*
 * Builds the bench-rules sheet in code and fills it from the view model's streams. loadView
 * creates the view tree and stores weak references to the views that change; bindOutputs then
 * copies those references into its subscriptions, so it has to run after loadView. The root view
 * owns the whole tree, while the dispose bag holds the subscriptions. The cell defined here draws
 * one entry of the role sequence and gets its content through the collection binding.
 */
#include "Core/Scenes/SetLineup/BenchInfo/SetLineupBenchInfoController.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/SetLineup/BenchInfo/SetLineupBenchInfoCell.hpp"
#include "Core/Scenes/SetLineup/BenchInfo/SetLineupBenchInfoViewModel.hpp"
#include "Core/View/Components/Shapes/RoundedView.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Core/View/Components/Style/ReadableInk.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/CollectionViewLayout.hpp"
#include "Platform/UI/ItemsBinding.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/StackView.hpp"

namespace drovo {

// The box and the label have the same 36 by 24 size as the layout's items in loadView. Both
// members are weak, so the views live on only because the label is added to the box and the box to
// the content view before the local pointers go.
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

// Sets background, text and text colour on each call, so a reused cell keeps nothing of the role
// it showed before. The ink is worked out from the chip's colour and replaces the white set at
// construction.
void SetLineupBenchInfoCell::configure(const SetLineupBenchInfoCellViewModel& model) {
    if (auto box = containerView.lock()) box->setBackgroundColor(model.color);
    if (auto text = label.lock()) {
        text->setText(model.role);
        text->textColor = readableInk(model.color);
    }
}

SetLineupBenchInfoController::SetLineupBenchInfoController(std::shared_ptr<SetLineupBenchInfoViewModel> viewModel)
    : BaseViewController(ClassName(typeName)), viewModel_(std::move(viewModel)) {}

SetLineupBenchInfoController::~SetLineupBenchInfoController() = default;

void SetLineupBenchInfoController::loadView() {
    const std::string prefix = std::string(typeName) + ".";
    // Everything follows the sheet's width by its anchors: the total with its
    // caption, then one column per role (its caption over its count), the
    // free-order note and the chips of the bench's order.
    auto root = std::make_shared<ui::View>(ui::Rect{0, 0, 320, 240});
    root->setBackgroundColor(ui::Color::white());
    const ui::Color ink(29 / 255.0, 66 / 255.0, 124 / 255.0);
    const ui::Color grey(125 / 255.0, 137 / 255.0, 158 / 255.0);
    // Shared recipe for the sheet's labels. Mask translation is turned off because the constraints
    // below place them; the 80 by 20 frame is only a starting value.
    auto label = [&](const std::string& outlet, const std::string& text, ui::Font font, ui::Color colour) {
        auto l = std::make_shared<ui::Label>(ui::Rect{0, 0, 80, 20});
        if (!outlet.empty()) l->accessibilityIdentifier = prefix + outlet;
        l->font = font;
        l->textColor = colour;
        l->setText(text);
        l->translatesAutoresizingMaskIntoConstraints = false;
        return l;
    };
    auto title = label("title", localizedString("set_lineup.bench_info.title"), latoFont(LatoFace::bold, 18), ink);
    auto totalCaption =
        label("totalCaption", localizedString("set_lineup.bench_info.total"), latoFont(LatoFace::medium, 14), grey);
    auto total = label("totalLabel", "", latoFont(LatoFace::bold, 16), ink);
    total->textAlignment = ui::TextAlignment::right;
    // The count at its text's width, the caption taking the rest of the line.
    total->setContentHuggingPriority(ui::LayoutPriority::defaultLow + 1, ui::LayoutConstraintAxis::horizontal);
    auto columns = layout::evenRow(8, {});
    columns->translatesAutoresizingMaskIntoConstraints = false;
    // Pairs each caption key with the address of the weak field to fill, so the loop can assign
    // the four outlets. The outlets array below has to keep the same order, as index 1 stands for
    // the defenders in both.
    const std::pair<const char*, std::weak_ptr<ui::Label>*> roles[] = {
        {"set_lineup.bench_info.goalkeepers", &gkLabel},
        {"set_lineup.bench_info.defenders", &defendersLabel},
        {"set_lineup.bench_info.midfielders", &midfieldersLabel},
        {"set_lineup.bench_info.attackers", &attackersLabel},
    };
    const char* outlets[] = {"gkLabel", "defendersLabel", "midfieldersLabel", "attackersLabel"};
    for (std::size_t i = 0; i < 4; ++i) {
        auto caption =
            label(std::string(outlets[i]) + "Caption", localizedString(roles[i].first), latoFont(LatoFace::medium, 12), grey);
        caption->textAlignment = ui::TextAlignment::center;
        // A long translated caption shrinks to fit its quarter of the row, down to 0.7 of 12
        // points, that is 8.4.
        caption->adjustsFontSizeToFitWidth = true;
        caption->minimumScaleFactor = 0.7;
        auto count = label(outlets[i], "", latoFont(LatoFace::bold, 20), ink);
        count->textAlignment = ui::TextAlignment::center;
        // The column takes hold of the count label here, which keeps it alive once the loop's own
        // pointer ends and only the weak outlet is left.
        columns->addArrangedSubview(layout::column(4, {caption, count}));
        *roles[i].second = count;
    }
    auto freeOrder =
        label("freeOrderLabel", localizedString("set_lineup.bench_info.free_order"), latoFont(LatoFace::medium, 14), ink);
    // Two lines leave room for a longer translation on a narrow sheet.
    freeOrder->numberOfLines = 2;
    auto orderCaption =
        label("orderCaption", localizedString("set_lineup.bench_info.order"), latoFont(LatoFace::medium, 14), grey);
    // The row is 32 points high and a chip 24, so two chips, at 48, cannot stack and the sequence
    // stays on one line that scrolls sideways.
    auto layout = std::make_shared<ui::CollectionViewFlowLayout>();
    layout->scrollDirection = ui::ScrollDirection::horizontal;
    layout->itemSize = {36, 24};
    layout->minimumInteritemSpacing = 6;
    auto chips = std::make_shared<ui::CollectionView>(ui::Rect{16, 136, 288, 32}, layout);
    chips->accessibilityIdentifier = prefix + "collectionView";
    // The name registered here has to match the one bindOutputs passes to the items binding, or
    // the collection could not find the cell class for it.
    chips->registerClass<SetLineupBenchInfoCell>(SetLineupBenchInfoCell::typeName);
    chips->translatesAutoresizingMaskIntoConstraints = false;
    for (const auto& v : std::initializer_list<ui::ViewPtr>{title, totalCaption, total, columns, freeOrder, orderCaption, chips})
        root->addSubview(v);
    // Vertical positions form a chain: title, total caption, columns, order caption. The
    // free-order note and the chips both start 8 points under the order caption and share that
    // space, which works because the note is hidden whenever there are chips to show.
    layout::activate({
        layout::edgesTo(*title, *root, {16, 16, 0, 16}, layout::edges::top | layout::edges::sides),
        layout::below(*totalCaption, *title, 16),
        layout::edgesTo(*totalCaption, *root, {0, 16, 0, 0}, layout::edges::leading),
        layout::edgesTo(*total, *totalCaption, {}, layout::edges::centerY),
        layout::after(*total, *totalCaption, 8),
        layout::edgesTo(*total, *root, {0, 0, 0, 16}, layout::edges::trailing),
        layout::below(*columns, *totalCaption, 20),
        layout::edgesTo(*columns, *root, {0, 16, 0, 16}, layout::edges::sides),
        layout::below(*orderCaption, *columns, 20),
        layout::edgesTo(*orderCaption, *root, {0, 16, 0, 16}, layout::edges::sides),
        layout::below(*freeOrder, *orderCaption, 8),
        layout::edgesTo(*freeOrder, *root, {0, 16, 0, 16}, layout::edges::sides),
        layout::below(*chips, *orderCaption, 8),
        layout::edgesTo(*chips, *root, {0, 16, 0, 16}, layout::edges::sides),
        layout::heightOf(*chips, 32),
    });
    // These outlets are weak and the local pointers end with this method, so the tree survives
    // only through the root handed to setView.
    totalLabel = total;
    freeOrderLabel = freeOrder;
    collectionView = chips;
    setView(std::move(root));
}

// Without a view model nothing is subscribed and the value labels keep the empty text given in
// loadView.
void SetLineupBenchInfoController::bindOutputs() {
    if (!viewModel_) return;
    auto& vm = *viewModel_;
    // Each subscription captures its own weak copy of the label, so it neither extends the label's
    // life nor needs the controller when a value arrives. An update for a label already gone is
    // dropped.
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
    // The stream says whether the order is free, while the view wants to know whether to hide,
    // hence the negation.
    disposeBag.insert(vm.freeOrder().subscribe([weakFree](bool free) {
        if (auto l = weakFree.lock()) l->setHidden(!free);
    }));
    // The collection is looked up once, at binding time; if it is not there yet, no chips are
    // bound later either.
    if (auto chips = collectionView.lock())
        disposeBag.insert(ui::reactive::items<SetLineupBenchInfoCell>(
            vm.benchOrder(), chips, SetLineupBenchInfoCell::typeName,
            std::function<void(int, const SetLineupBenchInfoCellViewModel&, SetLineupBenchInfoCell&)>(
                [](int, const SetLineupBenchInfoCellViewModel& chip, SetLineupBenchInfoCell& cell) { cell.configure(chip); })));
}

} // namespace drovo
