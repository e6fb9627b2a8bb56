/*
 * Shows the rows it was given in a bottom sheet and reports the one that is tapped. The view model
 * wraps the rows in a one-time emission, which the controller binds to the table. A tap travels
 * the other way: the controller dismisses itself, then pushes the row into the view model's relay,
 * which maps it to the identifier and battle-royale team that the outside listens for. The cell
 * and the sheet build their views in code, under the type names they are registered with.
 */
#include "Core/Scenes/MatchDetail/New/Screens/ChangeMatch/MatchDetailChangeMatchController.hpp"

#include <algorithm>

#include "Core/Helper/AssetColor.hpp"
#include "Core/View/Components/Lists/TableViewRegistration.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/ItemsBinding.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/Reactive.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo {

// The streams behind the accessors, which return references into this object; they hold only as
// long as the view model lives. `never()` is a silent placeholder until the constructor puts the
// real streams in.
struct MatchDetailChangeMatchViewModel::State {
    rx::PublishRelay<MatchDetailChangeMatchCellViewModel> selected;
    rx::Observable<std::vector<MatchDetailChangeMatchCellViewModel>> rows =
        rx::Observable<std::vector<MatchDetailChangeMatchCellViewModel>>::never();
    rx::Observable<std::pair<std::string, std::optional<std::int64_t>>> picked =
        rx::Observable<std::pair<std::string, std::optional<std::int64_t>>>::never();
};

MatchDetailChangeMatchViewModel::MatchDetailChangeMatchViewModel(std::vector<MatchDetailChangeMatchCellViewModel> rows)
    : state_(std::make_unique<State>()) {
    // Emits the rows once and completes, so the list and its highlighted row stay fixed for the
    // life of the sheet.
    state_->rows = rx::Observable<std::vector<MatchDetailChangeMatchCellViewModel>>::just(std::move(rows));
    // A publish relay replays nothing: whoever wants the pick must subscribe before the row is
    // tapped.
    state_->picked = state_->selected.asObservable().map(
        [](const MatchDetailChangeMatchCellViewModel& row) { return std::make_pair(row.id, row.battleRoyaleTeamId); });
}

// Defined here because the `unique_ptr` can only destroy `State` where the type is complete.
MatchDetailChangeMatchViewModel::~MatchDetailChangeMatchViewModel() = default;

const rx::PublishRelay<MatchDetailChangeMatchCellViewModel>& MatchDetailChangeMatchViewModel::selectedMatch() const {
    return state_->selected;
}
const rx::Observable<std::vector<MatchDetailChangeMatchCellViewModel>>& MatchDetailChangeMatchViewModel::matchModels() const {
    return state_->rows;
}
const rx::Observable<std::pair<std::string, std::optional<std::int64_t>>>& MatchDetailChangeMatchViewModel::selectedMatchId()
    const {
    return state_->picked;
}

// Cells are reused, so each property is set for both cases and nothing is left over from the
// previous row. A one-team match hides "VS" and the away name and centres the home name.
void MatchDetailChangeMatchCell::configure(const MatchDetailChangeMatchCellViewModel& model) {
    auto home = homeTeamLabel.lock();
    auto vs = vsLabel.lock();
    auto away = awayTeamLabel.lock();
    if (home) home->setText(model.homeTeamName);
    if (away) away->setText(model.awayTeamName.value_or(""));
    if (vs) vs->setHidden(model.isOneTeam);
    if (away) away->setHidden(model.isOneTeam);
    if (home) home->textAlignment = model.isOneTeam ? ui::TextAlignment::center : ui::TextAlignment::left;
    if (auto box = containerView.lock()) box->setBackgroundColor(assetColor(model.isSelected ? "azul" : "iceBlueTwo"));
    // The text colour goes with the background chosen above: white on the selected row, a dark
    // grey of 85 out of 255 on the others.
    const ui::Color textColour = model.isSelected ? ui::Color::white() : ui::Color(85 / 255.0, 85 / 255.0, 85 / 255.0, 1);
    for (const auto& label : {home, vs, away})
        if (label) label->textColor = textColour;
}

void MatchDetailChangeMatchCell::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNib(typeName, [](ui::NibOwner) -> std::shared_ptr<ui::View> {
        const std::string name = typeName;
        auto cell = std::make_shared<MatchDetailChangeMatchCell>(ui::fromNib, ui::Rect{0, 0, 320, 48});
        auto& content = *cell->contentView();
        content.setFrame(cell->bounds());
        // Drawn at 320 wide: the names share the row's width either side of "VS".
        auto box = std::make_shared<ui::View>(ui::fromNib, ui::Rect{12, 4, 296, 40});
        box->autoresizingMask = ui::flexibleWidth;
        box->accessibilityIdentifier = name + ".container";
        // Each label joins the box before it is returned, because the cell's own pointers are weak
        // and the view tree is what keeps the labels alive.
        auto label = [&](const std::string& id, ui::Rect frame) {
            auto made = std::make_shared<ui::Label>(ui::fromNib, frame);
            made->accessibilityIdentifier = name + "." + id;
            box->addSubview(made);
            return made;
        };
        // The three frames fill the 296 wide box evenly: home runs from 8 to 124, "VS" from 128 to
        // 168, away from 172 to 288, with 8 left at both edges and 4 between neighbours.
        cell->homeTeamLabel = label("home", {8, 10, 116, 20});
        auto vs = label("vs", {128, 10, 40, 20});
        vs->autoresizingMask = ui::flexibleLeftMargin | ui::flexibleRightMargin;
        vs->setText("VS");
        vs->textAlignment = ui::TextAlignment::center;
        cell->vsLabel = vs;
        cell->awayTeamLabel = label("away", {172, 10, 116, 20});
        for (const auto& weak : {cell->homeTeamLabel, cell->awayTeamLabel})
            if (auto side = weak.lock()) side->autoresizingMask = ui::flexibleWidth;
        content.addSubview(box);
        cell->containerView = box;
        return cell;
    });
}

MatchDetailChangeMatchController::MatchDetailChangeMatchController(std::shared_ptr<MatchDetailChangeMatchViewModel> viewModel)
    : BaseXIBController(ClassName(typeName)), viewModel(std::move(viewModel)) {}

MatchDetailChangeMatchController::~MatchDetailChangeMatchController() = default;

void MatchDetailChangeMatchController::viewDidLoad() {
    BaseXIBController::viewDidLoad();
    auto table = tableView.lock();
    if (!table) return;
    registerCellNib<MatchDetailChangeMatchCell>(*table);
    // The sheet follows its rows, up to two thirds of the screen (read once).
    const double limit = layout::shownHeight(*table) * 2 / 3;
    // Held weakly, as the view tree owns the constraint; a size that arrives after the views are
    // gone is ignored.
    std::weak_ptr<ui::LayoutConstraint> height = tableViewHeightConstraint;
    // With 900 shown the limit is 600: 5 rows of 48 make the table 240 high, while 20 rows would
    // need 960 and are held at 600, where the table scrolls.
    disposeBag.insert(ui::reactive::contentSize(table).subscribe([height, limit](const ui::Size& size) {
        // An all-zero size is passed over, so the height from the layout stays. A size with a
        // width but no height does count and closes the table to 0.
        if (size.width <= 0 && size.height <= 0) return;
        if (auto constraint = height.lock()) constraint->setConstant(std::min(size.height, limit));
    }));
}

void MatchDetailChangeMatchController::bindOutputs() {
    auto table = tableView.lock();
    if (!table || !viewModel) return;
    std::function<void(int, const MatchDetailChangeMatchCellViewModel&, MatchDetailChangeMatchCell&)> configure =
        [](int, const MatchDetailChangeMatchCellViewModel& model, MatchDetailChangeMatchCell& cell) { cell.configure(model); };
    disposeBag.insert(ui::reactive::items<MatchDetailChangeMatchCell, MatchDetailChangeMatchCellViewModel>(
        viewModel->matchModels(), table, std::string(MatchDetailChangeMatchCell::typeName), configure));
}

void MatchDetailChangeMatchController::bindInputs() {
    auto table = tableView.lock();
    if (!table || !viewModel) return;
    // The subscription sits in the controller's own bag, so a strong pointer here would keep the
    // controller alive through itself.
    std::weak_ptr<MatchDetailChangeMatchController> weak =
        std::static_pointer_cast<MatchDetailChangeMatchController>(shared_from_this());
    // A copy, so that the completion below needs neither the controller nor the view model to
    // report the pick.
    auto relay = viewModel->selectedMatch();
    disposeBag.insert(table->modelSelected<MatchDetailChangeMatchCellViewModel>().subscribe(
        [weak, relay](const MatchDetailChangeMatchCellViewModel& row) {
            auto self = weak.lock();
            if (!self) return;
            // The row is reported from the completion, once the sheet is gone, so a listener can
            // change the scene without the sheet still on top of it.
            self->dismiss(true, [relay, row] { relay.accept(row); });
        }));
}

void MatchDetailChangeMatchController::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNibFor<MatchDetailChangeMatchController>(
        typeName, [](MatchDetailChangeMatchController& owner) -> std::shared_ptr<ui::View> {
            // Drawn at 320 wide; the table keeps to the bottom at the screen's width.
            auto root = std::make_shared<ui::View>(ui::fromNib, ui::Rect{0, 0, 320, 800});
            auto table = std::make_shared<ui::TableView>(ui::Rect{0, 200, 320, 600}, ui::TableViewStyle::plain);
            table->autoresizingMask = ui::flexibleWidth | ui::flexibleTopMargin;
            table->accessibilityIdentifier = std::string(typeName) + ".tableView";
            // Matches the height the cell is drawn at; the two must change together.
            table->rowHeight = 48;
            root->addSubview(table);
            auto height = layout::heightOf(*table, 600);
            // The table owns the constraint from here on; the controller keeps only a weak pointer
            // through which `viewDidLoad` resizes it.
            table->addConstraint(height);
            owner.tableView = table;
            owner.tableViewHeightConstraint = height;
            return root;
        });
    // Registering the sheet registers its cell too, so one call covers both.
    MatchDetailChangeMatchCell::registerLayout();
}

} // namespace drovo
