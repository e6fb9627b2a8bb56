/*
 * Builds the live auction's two wizard cells and the two team lists they lead to, with views made
 * in code and kept as weak outlets. A cell's configure copies its model, fills the outlets and
 * turns a tap on its button into a route sent through the model's relay. In a list, the view
 * model's rows flow through bindRows into the Link data source, which dequeues a row cell and
 * configures it; a tap on a row sends the team's id back through the row model. The list
 * controller calls commit when its screen is about to go. Tap subscriptions live in each cell's
 * disposeBag, so prepareForReuse has to run between two configure calls on the same cell.
 */
#include "Core/Scenes/Markets/Create/LiveAuction/MarketsCreateWizardLiveAuctionViews.hpp"

#include "Core/Helper/LocalizedString.hpp"
#include "Core/Helper/AssetColor.hpp"
#include "Core/Scenes/Markets/Create/LiveAuction/MarketsCreateWizardAuctionManagerListController.hpp"
#include "Core/Scenes/Markets/Create/LiveAuction/MarketsCreateWizardParticipantsListController.hpp"
#include "Core/Scenes/Markets/Create/LiveAuction/MarketsCreateWizardTeamsListController.hpp"
#include "Core/View/Components/CheckBoxButton.hpp"
#include "Core/View/Components/LabelLarge.hpp"
#include "Core/View/Components/LabelSmall.hpp"
#include "Core/View/Components/TitleMedium.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Pictoran/ImageDownloader.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/NavigationItem.hpp"
#include "Platform/UI/Reactive.hpp"
#include "Platform/UI/SectionModel.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/TableViewSectionedReloadDataSource.hpp"

namespace drovo {

namespace {

// Makes a view, names it and hangs it under the parent. Callers store the result in weak outlets,
// so past the constructor it is the parent's hold on its subview that keeps the view alive.
template <class V, class... A>
std::shared_ptr<V> liveAuctionView(ui::View& parent, const std::string& identifier, A&&... args) {
    auto view = std::make_shared<V>(std::forward<A>(args)...);
    view->accessibilityIdentifier = identifier;
    parent.addSubview(view);
    return view;
}

// Hiding the error changes only the colour: the border stays 2 wide but turns clear. An expired
// view is skipped.
void liveAuctionErrorFrame(const std::weak_ptr<ui::View>& weak, bool hidden) {
    auto view = weak.lock();
    if (!view) return;
    view->layer().borderWidth = 2;
    view->layer().borderColor = hidden ? ui::Color::clear() : assetColor("error");
}

} // namespace

// ---- participants cell

MarketsCreateWizardParticipantsCell::MarketsCreateWizardParticipantsCell(ui::Rect frame) : ui::CollectionViewCell(frame) {
    accessibilityIdentifier = className();
    const std::string id = className() + ".";
    auto& content = *contentView();
    participantsTitle = liveAuctionView<ui::Label>(content, id + "participantsTitle", ui::Rect{16, 8, 358, 24});
    auto container = liveAuctionView<ui::View>(content, id + "containerView", ui::Rect{16, 40, 358, 48});
    auto counter = liveAuctionView<ui::View>(*container, id + "participantCounterContainer", ui::Rect{300, 8, 40, 32});
    counterLabel = liveAuctionView<ui::Label>(*counter, id + "counterLabel", ui::Rect{0, 0, 40, 32});
    // As large as the container and added after the counter, so the whole 358 by 48 box takes the
    // tap, the counter's area included.
    participantButton = liveAuctionView<ui::Button>(*container, id + "participantButton", ui::Rect{0, 0, 358, 48});
    participantCounterContainer = counter;
    containerView = container;
    errorLabel = liveAuctionView<LabelSmall>(content, id + "errorLabel", ui::Rect{16, 92, 358, 20});
    // Has to come after the outlets are assigned: setupTexts locks them and silently skips one
    // that is still empty.
    setupTexts();
}

void MarketsCreateWizardParticipantsCell::setupTexts() {
    if (auto title = participantsTitle.lock()) title->setText(localizedString("markets_wizard.live_auction.participant.title"));
    if (auto error = errorLabel.lock()) error->setText(localizedString("markets.participant.counter_error"));
}

// The counter, the frame and the error label each follow their own flag in the model, so the frame
// can show without the text and the other way round. A counterValue of 6 gives the text "6"; no
// value clears the label, which keeps a reused cell from showing an old number.
void MarketsCreateWizardParticipantsCell::configure(const MarketsCreateWizardParticipantsCellViewModel& model) {
    viewModel = model;
    if (auto counter = counterLabel.lock())
        counter->setText(model.counterValue ? std::optional<std::string>(std::to_string(*model.counterValue)) : std::nullopt);
    if (auto counter = participantCounterContainer.lock()) counter->setHidden(model.isCounterHidden);
    liveAuctionErrorFrame(containerView, model.isBorderHidden);
    if (auto error = errorLabel.lock()) error->setHidden(model.isErrorLabelHidden);
    if (auto button = participantButton.lock())
        ui::reactive::tap(button)
            .subscribe([model](const rx::Void&) {
                // The lambda holds its own copy of the model and no pointer to the cell, so a tap
                // sends the item, action relay and division this configure call was given.
                model.routeRelay.accept(
                    MarketsCreateWizardRoute::participantsSelection(model.dataItem, model.actionRelay, model.division));
            })
            .disposed(disposeBag);
}

void MarketsCreateWizardParticipantsCell::prepareForReuse() {
    ui::CollectionViewCell::prepareForReuse();
    viewModel.reset();
    // Replacing the bag disposes the old tap subscription. Without this a reused cell would send
    // the earlier model's route along with the new one.
    disposeBag = rx::DisposeBag();
}

// ---- manager cell

MarketsCreateWizardAuctionManagerCell::MarketsCreateWizardAuctionManagerCell(ui::Rect frame) : ui::CollectionViewCell(frame) {
    accessibilityIdentifier = className();
    const std::string id = className() + ".";
    auto& content = *contentView();
    auto title = liveAuctionView<TitleMedium>(content, id + "cellTitle", ui::Rect{16, 8, 358, 24});
    title->setText(localizedString("markets_wizard.live_auction.manager.title"));
    cellTitle = title;
    auto container = liveAuctionView<ui::View>(content, id + "containerView", ui::Rect{16, 40, 358, 48});
    selectManagerLabel = liveAuctionView<LabelLarge>(*container, id + "selectManagerLabel", ui::Rect{12, 8, 300, 32});
    auctionManagerButton = liveAuctionView<ui::Button>(*container, id + "auctionManagerButton", ui::Rect{0, 0, 358, 48});
    containerView = container;
    errorLabel = liveAuctionView<LabelSmall>(content, id + "errorLabel", ui::Rect{16, 92, 358, 20});
}

// Unlike the participants cell, one flag, isErrorHidden, governs both the error label and the
// frame, so the two appear and vanish together.
void MarketsCreateWizardAuctionManagerCell::configure(const MarketsCreateWizardAuctionManagerCellViewModel& model) {
    viewModel = model;
    if (auto button = auctionManagerButton.lock())
        ui::reactive::tap(button)
            .subscribe([model](const rx::Void&) {
                model.routeRelay.accept(MarketsCreateWizardRoute::managerSelection(model.dataItem, model.actionRelay, model.division));
            })
            .disposed(disposeBag);
    // Only a missing teamName falls back to the button title; a name that is present but empty is
    // shown as it is.
    if (auto label = selectManagerLabel.lock())
        label->setText(model.teamName ? *model.teamName : localizedString("markets_wizard.live_auction.manager.button_title"));
    if (auto error = errorLabel.lock()) {
        error->setHidden(model.isErrorHidden);
        // Set even while the label is hidden, so text left from an earlier model does not survive
        // reuse.
        error->setText(model.errorMessage);
    }
    liveAuctionErrorFrame(containerView, model.isErrorHidden);
}

void MarketsCreateWizardAuctionManagerCell::prepareForReuse() {
    ui::CollectionViewCell::prepareForReuse();
    viewModel.reset();
    disposeBag = rx::DisposeBag();
}

// ---- team rows

MarketsCreateWizardTeamsListCell::MarketsCreateWizardTeamsListCell(std::string typeName) : typeName_(std::move(typeName)) {
    // The height of 72 matches the rowHeight set in loadView; the two should change together.
    setFrame({0, 0, 390, 72});
    accessibilityIdentifier = typeName_;
    auto& content = *contentView();
    content.setFrame(bounds());
    const std::string id = typeName_ + ".";
    teamImage = liveAuctionView<pictoran::DownloadableImageView>(content, id + "teamImage", ui::Rect{16, 16, 40, 40});
    teamNameLabel = liveAuctionView<TitleMedium>(content, id + "teamNameLabel", ui::Rect{68, 12, 250, 24});
    coachNameLabel = liveAuctionView<LabelLarge>(content, id + "coachNameLabel", ui::Rect{68, 36, 250, 24});
    checkBoxButton = liveAuctionView<CheckBoxButton>(content, id + "checkBoxButton", ui::Rect{334, 24, 24, 24});
    // Covers the full row, the check box included, so a tap on the box also goes through this
    // button.
    tappableButton = liveAuctionView<ui::Button>(content, id + "tappableButton", bounds());
}

// The check box only displays isSelected. A tap sends the id and leaves the tick alone; the tick
// changes when the row is configured again with a new model.
void MarketsCreateWizardTeamsListCell::configure(const MarketsCreateWizardTeamsListCellViewModel& model) {
    if (auto image = teamImage.lock()) image->fetchImage(model.teamImage, pictoran::ImageDownloader::shared());
    if (auto label = teamNameLabel.lock()) label->setText(model.teamName);
    if (auto label = coachNameLabel.lock()) label->setText(model.coachName);
    if (auto check = checkBoxButton.lock()) check->setChecked(model.isSelected);
    if (auto button = tappableButton.lock())
        ui::reactive::tap(button)
            .subscribe([taps = model.checkButtonTapped, id = model.id](const rx::Void&) { taps.accept(id); })
            .disposed(disposeBag);
}

// The names and the tick stay as they were until the next configure overwrites them; the image
// view and the tap subscription are reset here.
void MarketsCreateWizardTeamsListCell::prepareForReuse() {
    ui::TableViewCell::prepareForReuse();
    if (auto image = teamImage.lock()) image->prepareForReuse();
    disposeBag = rx::DisposeBag();
}

// ---- team lists

using LiveAuctionTeamsSection = ui::SectionModel<int, MarketsCreateWizardTeamsListCellViewModel>;

// The teams, each in the list's own cell.
class MarketsCreateWizardTeamsListController::Link final : public ui::TableViewSectionedReloadDataSource<LiveAuctionTeamsSection> {
public:
    // The cell name given here must be the one the row class is registered under, since it is the
    // key for dequeuing.
    explicit Link(std::string cellName)
        : TableViewSectionedReloadDataSource([cellName = std::move(cellName)](auto&, ui::TableView& table, ui::IndexPath path,
                                                                              const MarketsCreateWizardTeamsListCellViewModel& row)
                                                 -> std::shared_ptr<ui::TableViewCell> {
              // The cast gives null if the dequeued cell is not a team row; it is then left
              // unconfigured and null is returned.
              auto cell = std::dynamic_pointer_cast<MarketsCreateWizardTeamsListCell>(table.dequeueReusableCell(cellName, path));
              if (cell) cell->configure(row);
              return cell;
          }) {
        // Starts with one empty section 0, the same shape bindRows applies later, so the table has
        // a valid source before the first rows arrive.
        setSections({LiveAuctionTeamsSection{0, {}}});
    }
};

// cellName_ takes a copy while link_ moves the parameter away, so cellName_ has to be initialised
// first.
MarketsCreateWizardTeamsListController::MarketsCreateWizardTeamsListController(ClassName name, std::string cellName,
                                                                               std::function<void(ui::TableView&)> registerCell)
    : BaseViewController(std::move(name)), cellName_(cellName), registerCell_(std::move(registerCell)),
      link_(std::make_shared<Link>(std::move(cellName))) {}

MarketsCreateWizardTeamsListController::~MarketsCreateWizardTeamsListController() = default;

void MarketsCreateWizardTeamsListController::loadView() {
    auto root = std::make_shared<ui::View>(ui::Rect{0, 0, 390, 844});
    auto table = liveAuctionView<ui::TableView>(*root, className() + ".tableView", root->bounds(), ui::TableViewStyle::plain);
    table->rowHeight = 72;
    // The row class is registered before the data source is attached, so the name is already known
    // when the table first asks for a cell.
    registerCell_(*table);
    table->setDataSource(link_);
    setView(root);
    tableView = table;
}

void MarketsCreateWizardTeamsListController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    if (auto table = tableView.lock()) {
        // Adds 16 to the scrolled height. At loadView's 844, 11 teams fit (11 * 72 + 16 = 808) and
        // 12 need scrolling (880).
        table->contentInset.top = 8;
        table->contentInset.bottom = 8;
    }
    navigationItem().largeTitleDisplayMode = ui::NavigationItem::LargeTitleDisplayMode::never;
}

// This also runs when another screen covers the list, so commit can be called more than once in a
// controller's life and must bear repetition.
void MarketsCreateWizardTeamsListController::viewWillDisappear(bool animated) {
    BaseViewController::viewWillDisappear(animated);
    commit();
}

// Call it only after loadView: tableView is copied here, and a copy taken while it is still empty
// would drop every later emission. The captures are weak so that the subscription does not keep
// the table or its source alive.
void MarketsCreateWizardTeamsListController::bindRows(const rx::Observable<std::vector<MarketsCreateWizardTeamsListCellViewModel>>& rows) {
    std::weak_ptr<Link> link = link_;
    std::weak_ptr<ui::TableView> weakTable = tableView;
    disposeBag.insert(rows.subscribe([link, weakTable](const auto& values) {
        auto alive = link.lock();
        auto table = weakTable.lock();
        if (!alive || !table) return;
        // Each emission replaces the whole section rather than adding to it; an empty vector
        // leaves the list without rows.
        alive->apply(*table, {LiveAuctionTeamsSection{0, values}});
    }));
}

MarketsCreateWizardParticipantsListController::MarketsCreateWizardParticipantsListController(
    std::shared_ptr<MarketsCreateWizardParticipantsListViewModel> model)
    : MarketsCreateWizardTeamsListController(ClassName("MarketsCreateWizardParticipantsListController"),
                                             MarketsCreateWizardParticipantsListCell::typeName,
                                             [](ui::TableView& table) {
                                                 // Registers under the same typeName that is passed
                                                 // to the base as the cell name, which is what lets
                                                 // Link dequeue this class.
                                                 table.registerClass<MarketsCreateWizardParticipantsListCell>(
                                                     MarketsCreateWizardParticipantsListCell::typeName);
                                             }),
      viewModel(std::move(model)) {
    // Stops at construction on a null model, because bindOutputs dereferences it unchecked. The
    // member is const, so the check holds for the controller's whole life.
    if (!viewModel) std::abort();
}

void MarketsCreateWizardParticipantsListController::bindOutputs() { bindRows(viewModel->data()); }

MarketsCreateWizardAuctionManagerListController::MarketsCreateWizardAuctionManagerListController(
    std::shared_ptr<MarketsCreateWizardAuctionManagerListViewModel> model)
    : MarketsCreateWizardTeamsListController(ClassName("MarketsCreateWizardAuctionManagerListController"),
                                             MarketsCreateWizardAuctionManagerListCell::typeName,
                                             [](ui::TableView& table) {
                                                 // The manager's own row class and name; the
                                                 // participants' name here would break the match with
                                                 // the cell name given to the base.
                                                 table.registerClass<MarketsCreateWizardAuctionManagerListCell>(
                                                     MarketsCreateWizardAuctionManagerListCell::typeName);
                                             }),
      viewModel(std::move(model)) {
    if (!viewModel) std::abort();
}

// Differs from the participants list only in the model it reads: how many teams may be ticked is
// not decided here but arrives in each row's isSelected.
void MarketsCreateWizardAuctionManagerListController::bindOutputs() { bindRows(viewModel->data()); }

} // namespace drovo
