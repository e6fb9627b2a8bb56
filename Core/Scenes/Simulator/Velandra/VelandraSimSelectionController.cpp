/*
 * Shows the view model's sections as a table and carries the user's taps back to it. bindOutputs
 * turns the sections into SectionModel values for the data source, which fills reusable cells,
 * while the delegate reads section kinds and header texts from that same data source. A tap on a
 * select button goes through the player's own view model, and the next list of sections brings the
 * changed button image. The simulate button gets its action in bindInputs. The screen owns the
 * view model, the data source and the delegate, while the cell and player views reach their
 * children through weak pointers.
 */
#include "Core/Scenes/Simulator/Velandra/VelandraSimSelectionController.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Manager/FirebaseAnalyticsManager.hpp"
#include "Core/Model/AnalyticsEvent.hpp"
#include "Core/Scenes/Simulator/Velandra/VelandraSimRolesView.hpp"
#include "Core/Scenes/Simulator/Velandra/VelandraSimSelectionCellViewModel.hpp"
#include "Core/Scenes/Simulator/Velandra/VelandraSimSelectionFieldHeaderViewModel.hpp"
#include "Core/Scenes/Simulator/Velandra/VelandraSimSelectionPlayerViewModel.hpp"
#include "Core/Scenes/Simulator/Velandra/VelandraSimSelectionViewModel.hpp"
#include "Core/Scenes/Simulator/Velandra/VelandraSimSelectionViews.hpp"
#include "Core/View/Components/Labels/InsetLabel.hpp"
#include "Core/View/Components/Navigation/NavigationBarHelpers.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/Reactive.hpp"
#include "Platform/UI/SectionModel.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/TableViewSectionedReloadDataSource.hpp"

namespace drovo {

namespace {

using SelectionSection = ui::SectionModel<VelandraSimSelectionSection, VelandraSimSelectionCellViewModel>;

// The frame is a plain ui::Rect parameter outside the forwarded pack, so callers can pass a braced
// list such as {12, 4, 130, 20}, which a pack could not deduce. The view joins its parent before
// it is returned, so a caller may keep just a weak pointer to it.
template <class V, class... A>
std::shared_ptr<V> selectionMake(ui::View& parent, ui::Identifier::Set identifier, ui::Rect frame, A&&... args) {
    auto view = std::make_shared<V>(frame, std::forward<A>(args)...);
    view->accessibilityIdentifier = std::move(identifier);
    parent.addSubview(view);
    return view;
}

std::shared_ptr<InsetLabel> selectionModuleLabel(ui::View& parent, const std::string& identifier, ui::Rect frame) {
    auto label = selectionMake<InsetLabel>(parent, identifier, frame);
    label->setBackgroundColor(assetColor("paleGreySix"));
    label->textColor = assetColor("azul");
    label->textAlignment = ui::TextAlignment::center;
    label->font = latoFont(LatoFace::bold, 14);
    label->isRounded = true;
    // The insets take 8 points on either side and 2 above and below, so a 100 by 20 frame leaves
    // 84 by 16 for the text.
    label->topInset = 2;
    label->leftInset = 8;
    label->bottomInset = 2;
    label->rightInset = 8;
    return label;
}

} // namespace

// ---- player view

VelandraSimSelectionPlayerView::VelandraSimSelectionPlayerView(bool mirrored, ui::Rect frame)
    : ui::View(frame), isMirrored(mirrored) {
    // Everything is laid out inside content in unmirrored coordinates, so one layout serves both
    // sides of a row and applyMirroring flips it as a whole.
    content = selectionMake<ui::View>(*this, std::string(typeName) + ".content", {0, 0, frame.size.width, frame.size.height});
    auto roles = std::make_shared<VelandraSimRolesView>(ui::Rect{12, 26, 90, 16});
    roles->setIdentifier(std::string(typeName) + ".rolesView");
    content->addSubview(roles);
    rolesView = roles;
    auto name = selectionMake<ui::Label>(*content, std::string(typeName) + ".nameLabel", {12, 4, 130, 20});
    name->font = latoFont(LatoFace::bold, 14);
    nameLabel = name;
    // At the cell's half width of 195 the button runs from 195 - 44 = 151 to 191, which leaves 4
    // points to the edge.
    auto button =
        selectionMake<ui::Button>(*content, std::string(typeName) + ".selectButton", {frame.size.width - 44, 4, 40, 40});
    selectButton = button;
    // When the half changes width the name stretches with it and the button keeps its distance
    // from the right edge.
    content->autoresizingMask = ui::flexibleSize;
    name->autoresizingMask = ui::flexibleWidth;
    button->autoresizingMask = ui::flexibleLeftMargin;
    std::vector<std::shared_ptr<ui::View>> shapes;
    // Two bars lie roughly where the name and the roles are drawn and take their place for a
    // redacted player.
    for (auto [i, rect] : {std::pair{0, ui::Rect{12, 8, 110, 12}}, std::pair{1, ui::Rect{12, 28, 60, 12}}}) {
        auto shape = selectionMake<ui::View>(*content, std::string(typeName) + ".redacting" + std::to_string(i), rect);
        shape->setBackgroundColor(assetColor("iceBlueTwo"));
        shape->layer().cornerRadius = 4;
        shapes.push_back(shape);
    }
    redactingViews = shapes;
    // Has to come after the roles, name and button are set, since it reaches them through weak
    // pointers and skips an empty one.
    applyMirroring();
}

// Expects a fresh disposeBag. The tap subscription is added to whatever the bag already holds, so
// configuring twice without a reset would report one tap twice, and the second report would undo
// the mark made by the first. VelandraSimSelectionCell::prepareForReuse does the reset.
void VelandraSimSelectionPlayerView::configure(const VelandraSimSelectionPlayerViewModel& model) {
    if (redactingViews)
        for (const auto& shape : *redactingViews) shape->setHidden(!model.isRedacted);
    auto button = selectButton.lock();
    if (button) {
        button->setHidden(model.isRedacted);
        button->setImage(ui::Image::named(model.buttonImage));
        // Named after the player, so a person's tap can be aimed at him.
        button->accessibilityIdentifier =
            std::string(VelandraSimSelectionController::typeName) + ".select." + std::to_string(model.id);
    }
    if (auto roles = rolesView.lock()) roles->configure(model.roles);
    if (auto name = nameLabel.lock()) name->setText(model.nameText);
    if (!button) return;
    // The handler outlives this call, while model is a reference to the caller's row, so it keeps
    // its own copy with the id and the bound relay inside.
    auto tapped = model;
    ui::reactive::tap(button).subscribe([tapped](const rx::Void&) { tapped.selectTapped(); }).disposed(disposeBag);
}

// A scale of -1 in x flips content, which brings the button to the left edge and the name to the
// right. The roles, name and button are flipped once more themselves, and the two flips cancel (-1
// * -1 = 1), so text and icons read normally at their mirrored places. The redacting bars need no
// second flip, as a plain rectangle looks the same either way.
void VelandraSimSelectionPlayerView::applyMirroring() {
    const auto transform = isMirrored ? ui::AffineTransform::scale(-1, 1) : ui::AffineTransform::identity();
    content->setTransform(transform);
    if (auto roles = rolesView.lock()) roles->setTransform(transform);
    if (auto name = nameLabel.lock()) name->setTransform(transform);
    if (auto button = selectButton.lock()) button->setTransform(transform);
}

namespace {

// The rows and headers are drawn at one width; their masks follow the table's.
constexpr double selectionDrawnWidth = 390;

} // namespace

// ---- cell

VelandraSimSelectionCell::VelandraSimSelectionCell() : ui::TableViewCell(ui::TableViewCellStyle::defaultStyle, typeName) {
    // The height of 48 sets the starting layout; layoutSubviews later follows whatever bounds the
    // table gives the row.
    setFrame({0, 0, selectionDrawnWidth, 48});
    contentView()->setFrame(bounds());
    selectionStyle = ui::TableViewCellSelectionStyle::none;
    // Each player a half of the row, whatever its width.
    auto left = std::make_shared<VelandraSimSelectionPlayerView>(false, ui::Rect{0, 0, selectionDrawnWidth / 2, 48});
    // With the right half mirrored, both select buttons sit near the middle of the row: 151 to 191
    // on the left and 195 + 4 = 199 to 239 on the right.
    auto right =
        std::make_shared<VelandraSimSelectionPlayerView>(true, ui::Rect{selectionDrawnWidth / 2, 0, selectionDrawnWidth / 2, 48});
    left->autoresizingMask = ui::flexibleWidth | ui::flexibleRightMargin;
    right->autoresizingMask = ui::flexibleLeftMargin | ui::flexibleWidth;
    left->accessibilityIdentifier = std::string(typeName) + ".leftPlayerView";
    right->accessibilityIdentifier = std::string(typeName) + ".rightPlayerView";
    // The content view keeps both players alive from here on. The members set below are weak, and
    // the local pointers end with the constructor.
    contentView()->addSubview(left);
    contentView()->addSubview(right);
    leftPlayerView = left;
    rightPlayerView = right;
}

// The base layout runs first so that the frames set here have the last word. In a row 320 wide,
// half is 160: the left player covers 0 to 160 and the right one 160 to 320. The right one is
// placed even while hidden, so it is in position once it is shown.
void VelandraSimSelectionCell::layoutSubviews() {
    ui::TableViewCell::layoutSubviews();
    contentView()->setFrame(bounds());
    // Each player a half of the row at any width, his select button at the half's far side.
    const double half = bounds().width() / 2, height = bounds().height();
    if (auto left = leftPlayerView.lock()) left->setFrame({0, 0, half, height});
    if (auto right = rightPlayerView.lock()) right->setFrame({half, 0, half, height});
}

// Replacing the bags disposes the tap subscriptions of the row shown before. Without this a reused
// cell would go on reporting the former player's id beside the new one's.
void VelandraSimSelectionCell::prepareForReuse() {
    ui::TableViewCell::prepareForReuse();
    if (auto left = leftPlayerView.lock()) left->disposeBag = rx::DisposeBag();
    if (auto right = rightPlayerView.lock()) right->disposeBag = rx::DisposeBag();
}

// ---- headers

VelandraSimSelectionFieldHeader::VelandraSimSelectionFieldHeader() {
    // The height of 36 has to match what Delegate::heightForHeader returns for a field section.
    setFrame({0, 0, selectionDrawnWidth, 36});
    containerView = selectionMake<ui::View>(*this, std::string(typeName) + ".containerView", {0, 0, selectionDrawnWidth, 36});
    containerView->setBackgroundColor(ui::Color::white());
    containerView->autoresizingMask = ui::flexibleWidth;
    homeLabel = selectionModuleLabel(*containerView, std::string(typeName) + ".homeLabel", {16, 8, 100, 20});
    // The label starts at 390 - 116 = 274 and ends at 374, leaving the same 16 points that
    // homeLabel has on the left. The flexible left margin keeps that distance when the header
    // widens.
    awayLabel =
        selectionModuleLabel(*containerView, std::string(typeName) + ".awayLabel", {selectionDrawnWidth - 116, 8, 100, 20});
    awayLabel->autoresizingMask = ui::flexibleLeftMargin;
    // At y 35 and one point high, the divider fills the last point of the 36 point header.
    dividerView =
        selectionMake<ui::View>(*containerView, std::string(typeName) + ".dividerView", {0, 35, selectionDrawnWidth, 1});
    dividerView->autoresizingMask = ui::flexibleWidth;
    dividerView->setBackgroundColor(assetColor("iceBlueTwo"));
}

// The hidden flag is written in both directions, so a reused header does not keep the state of its
// former section.
void VelandraSimSelectionFieldHeader::configure(const VelandraSimSelectionFieldHeaderViewModel& model) {
    homeLabel->setText(model.homeTeamModuleText);
    awayLabel->setText(model.awayTeamModuleText);
    awayLabel->setHidden(model.awayTeamModuleHidden);
}

VelandraSimSelectionBenchHeader::VelandraSimSelectionBenchHeader() {
    // The height of 32 has to match what Delegate::heightForHeader returns for a bench section.
    setFrame({0, 0, selectionDrawnWidth, 32});
    benchLabel = selectionMake<ui::Label>(*this, std::string(typeName) + ".benchLabel", {0, 0, selectionDrawnWidth, 32});
    benchLabel->autoresizingMask = ui::flexibleWidth;
    benchLabel->setBackgroundColor(assetColor("iceBlueTwo"));
    benchLabel->textAlignment = ui::TextAlignment::center;
    // The components are fractions of 255. The .0 matters, because 31 / 255 in integers would give
    // 0 instead of about 0.12.
    benchLabel->textColor = ui::Color(31 / 255.0, 54 / 255.0, 81 / 255.0);
    benchLabel->font = latoFont(LatoFace::bold, 16);
    benchLabel->setText("Panchina");
}

// ---- screen

struct VelandraSimSelectionController::DataSource : ui::TableViewSectionedReloadDataSource<SelectionSection> {
    DataSource()
        : ui::TableViewSectionedReloadDataSource<SelectionSection>(
              [](auto&, ui::TableView& table, ui::IndexPath path,
                 const VelandraSimSelectionCellViewModel& row) -> std::shared_ptr<ui::TableViewCell> {
                  auto cell = table.dequeue<VelandraSimSelectionCell>(VelandraSimSelectionCell::typeName, path);
                  if (!cell) return cell;
                  if (auto left = cell->leftPlayerView.lock()) left->configure(row.leftPlayerViewModel);
                  if (auto right = cell->rightPlayerView.lock()) {
                      // Set for true and false alike, because a reused cell still has the state of
                      // its former row. The right player is configured even when hidden.
                      right->setHidden(row.rightPlayerViewHidden);
                      right->configure(row.rightPlayerViewModel);
                  }
                  return cell;
              }) {}
};

// Header views and heights by section kind.
struct VelandraSimSelectionController::Delegate : ui::TableViewDelegate {
    // Weak, as the controller owns the data source. Once that is gone, section() returns null and
    // no headers are given.
    std::weak_ptr<DataSource> source;
    // The result points into the data source's own list, so use it at once and do not keep it past
    // a change of the sections.
    const VelandraSimSelectionSection* section(int index) const;
    std::optional<double> heightForHeader(ui::TableView&, int index) override;
    std::shared_ptr<ui::View> viewForHeader(ui::TableView& table, int index) override;
};

VelandraSimSelectionController::VelandraSimSelectionController(std::shared_ptr<VelandraSimSelectionViewModel> viewModel)
    : BaseViewController(ClassName(typeName)),
      datasource_(std::make_shared<DataSource>()),
      delegate_(std::make_shared<Delegate>()),
      viewModel_(std::move(viewModel)) {
    // The delegate must look at the very data source that bindOutputs fills, or headers and rows
    // would come from different lists.
    delegate_->source = datasource_;
    // The action is a blank placeholder here; bindInputs replaces it.
    simulateBarButtonItem = std::make_shared<ui::BarButtonItem>(localizedString("velandra_sim.simulate"),
                                                                ui::BarButtonItem::Style::plain, ui::BarButtonItem::Action{});
    ui::TextAttributes attributes;
    attributes.font = latoFont(LatoFace::bold, 14);
    simulateBarButtonItem->titleTextAttributes[ui::controlStateNormal] = attributes;
    simulateBarButtonItem->titleTextAttributes[ui::controlStateSelected] = attributes;
}

// The constructor is private, so std::make_shared cannot reach it and new is used instead. The
// view model is given the screen after a shared_ptr exists, because it stores a weak pointer to
// it. With a null view model the screen is still built, but both bind methods return early and the
// table gets no sections.
std::shared_ptr<VelandraSimSelectionController> VelandraSimSelectionController::make(
    std::shared_ptr<VelandraSimSelectionViewModel> viewModel) {
    std::shared_ptr<VelandraSimSelectionController> screen(new VelandraSimSelectionController(viewModel));
    if (viewModel) viewModel->setReferenceController(screen);
    return screen;
}

VelandraSimSelectionController::~VelandraSimSelectionController() = default;

void VelandraSimSelectionController::loadView() {
    // The container gives the root the screen's bounds; the table is held by constraints.
    auto root = std::make_shared<ui::View>();
    // A plain list on white, as the platform draws one.
    root->setBackgroundColor(ui::Color::white());
    auto table = std::make_shared<ui::TableView>(ui::Rect{}, ui::TableViewStyle::plain);
    table->setBackgroundColor(ui::Color::white());
    table->accessibilityIdentifier = std::string(typeName) + ".tableView";
    root->addSubview(table);
    // Below the navigation bar, edge to edge otherwise.
    table->translatesAutoresizingMaskIntoConstraints = false;
    layout::activate({
        layout::safeEdgesTo(*table, *root, {}, layout::edges::top),
        layout::edgesTo(*table, *root, {}, layout::edges::sides | layout::edges::bottom),
    });
    // A weak member is enough, since the root view holds the table and the controller holds the
    // root.
    tableView = table;
    setView(root);
}

void VelandraSimSelectionController::viewDidLoad() {
    if (auto table = tableView.lock()) {
        table->separatorInset = {};
        table->separatorColor = assetColor("iceBlueTwo");
        table->allowsSelection = false;
        // The cell and headers are registered under the same typeName strings that the data source
        // and the delegate dequeue with; keep the two in step.
        table->registerClass<VelandraSimSelectionCell>(VelandraSimSelectionCell::typeName);
        table->registerHeaderFooterClass<VelandraSimSelectionFieldHeader>(VelandraSimSelectionFieldHeader::typeName);
        table->registerHeaderFooterClass<VelandraSimSelectionBenchHeader>(VelandraSimSelectionBenchHeader::typeName);
        table->setDelegate(delegate_);
    }
    BaseViewController::viewDidLoad();
    setNavigationTitle(*this, localizedString("velandra_sim.title"), "", std::nullopt,
                       std::vector<ui::BarButtonItemPtr>{simulateBarButtonItem});
}

// Needs the table from loadView and does nothing without it.
void VelandraSimSelectionController::bindOutputs() {
    auto table = tableView.lock();
    if (!table || !viewModel_) return;
    auto sections = viewModel_->data().asObservable().map([](const std::vector<VelandraSimSelectionSection>& list) {
        std::vector<SelectionSection> out;
        // The whole section becomes the model, which is where the delegate finds its kind and
        // header, and its rows become the items.
        for (const auto& section : list) out.push_back({section, section.rows});
        return out;
    });
    disposeBag.insert(ui::bindSections(sections, table, datasource_));
}

void VelandraSimSelectionController::bindInputs() {
    if (!viewModel_) return;
    // The action captures the relay and not the controller, so the button does not keep alive the
    // screen that owns it. The check for a running simulation is made in the view model, behind
    // the relay.
    auto simulate = viewModel_->simulateButtonTapped();
    // Every tap is logged, whether or not a simulation is already running.
    simulateBarButtonItem->action = [simulate](ui::BarButtonItem&) {
        FirebaseAnalyticsManager::shared().logEvent(AnalyticsEvent::velandraSimulatorSelectionTap);
        simulate.accept(rx::Void{});
    };
}

// With a field and a bench section, indices 0 and 1 are valid, while -1 and 2 give null.
const VelandraSimSelectionSection* VelandraSimSelectionController::Delegate::section(int index) const {
    auto rows = source.lock();
    if (!rows || index < 0 || index >= static_cast<int>(rows->sectionModels().size())) return nullptr;
    return &rows->sectionModels()[static_cast<std::size_t>(index)].model;
}

// Repeats the heights the two header constructors draw with, so change them together.
std::optional<double> VelandraSimSelectionController::Delegate::heightForHeader(ui::TableView&, int index) {
    const auto* model = section(index);
    if (!model) return std::nullopt;
    return model->kind == VelandraSimSelectionSection::Kind::field ? 36 : 32;
}

std::shared_ptr<ui::View> VelandraSimSelectionController::Delegate::viewForHeader(ui::TableView& table, int index) {
    const auto* model = section(index);
    if (!model) return nullptr;
    if (model->kind == VelandraSimSelectionSection::Kind::bench)
        return table.dequeueReusableHeaderFooterView(VelandraSimSelectionBenchHeader::typeName);
    // If the table returns nothing or a view of another type, the cast gives null, and null is
    // returned.
    auto header = std::dynamic_pointer_cast<VelandraSimSelectionFieldHeader>(
        table.dequeueReusableHeaderFooterView(VelandraSimSelectionFieldHeader::typeName));
    if (header && model->header) header->configure(*model->header);
    return header;
}

} // namespace drovo
