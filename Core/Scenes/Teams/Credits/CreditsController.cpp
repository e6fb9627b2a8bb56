/*
 * Builds the credits editor, a searchable table of teams with an adjustable amount in each row,
 * and the sheet that applies one amount to all teams. Typed text, taps and searches go into the
 * view models' relays; what the models publish comes back as labels, colours and table sections.
 * The views are made in code and mostly reached through weak pointers that are locked before use,
 * since the view tree owns them. A row's subscriptions last until its cell is reused, a screen's
 * as long as its dispose bag. Rows and column titles share one width calculation, which keeps the
 * figures under their headings.
 */
#include "Core/Scenes/Teams/Credits/CreditsController.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include <cctype>
#include <cstdlib>

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Drovo.hpp"
#include "Core/Scenes/Shared/Penalties/AddPenaltiesExtraPointsViewModel.hpp"
#include "Core/Scenes/Teams/Credits/CreditsAddToAllController.hpp"
#include "Core/Scenes/Teams/Credits/CreditsAddToAllViewModel.hpp"
#include "Core/View/Components/Buttons/AzulButton.hpp"
#include "Core/View/Components/Helpers/ViewHelpers.hpp"
#include "Core/View/Components/Lists/TableViewRegistration.hpp"
#include "Core/View/Components/Navigation/NavigationBarHelpers.hpp"
#include "Core/View/Layout.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Pictoran/ImageDownloader.hpp"
#include "Platform/Rx/Binder.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Font.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Layer.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/Reactive.hpp"
#include "Platform/UI/SearchBar.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo {

// The table rows and the add-to-all sheet both come through here with
// `CreditsViewModel::amountMaximum`, so a change to the typing rule reaches both.
bool shouldChangeNumericText(ui::TextField& field, ui::TextRange range, const std::string& replacement, std::int64_t maximum) {
    return applyNumericChange(field, range, replacement, maximum);
}

namespace {
// The row and the sheet use different greens for a positive amount but share the red for a
// negative one.
const ui::Color creditsRowPlus = ui::Color::hex(0x307E3E);
const ui::Color creditsSheetPlus = ui::Color::hex(0x4BC726);
const ui::Color creditsMinus = ui::Color::hex(0xE85050);

// A row's field shows its amount without a minus, so the colour and the dimmed button are what
// tell a subtraction from an addition. The alpha only dims: the paler button stays enabled and can
// still be tapped. Controls that are already gone arrive as null and are skipped.
void creditsShowSign(ui::TextField* field, ui::Button* plus, ui::Button* minus, bool positive, const ui::Color& plusColor) {
    if (field) field->textColor = positive ? plusColor : creditsMinus;
    if (plus) plus->setAlpha(positive ? 1 : 0.5);
    if (minus) minus->setAlpha(positive ? 0.5 : 1);
}

std::shared_ptr<ui::Label> creditsLabel(ui::Identifier::Set identifier, ui::Rect frame) {
    auto label = std::make_shared<ui::Label>(frame);
    label->accessibilityIdentifier = std::move(identifier);
    return label;
}

std::shared_ptr<ui::Button> creditsButton(ui::Identifier::Set identifier, ui::Rect frame, const std::string& title) {
    auto button = std::make_shared<ui::Button>(frame);
    button->accessibilityIdentifier = std::move(identifier);
    button->setTitle(title);
    // Dark enough that the sign a button does not hold still reads when dimmed.
    button->setTitleColor(ui::Color::hex(0x0B1A33));
    return button;
}

// The three figures' columns (initial, current, administrators') share the
// room between the names' indent and the stepper in the proportions of the
// phone's row, so on a wider row they spread over it and stay under their titles.
struct CreditsColumn {
    double x, width;
};
// The stepper's room is measured from the 375-point row built in `registerLayout`: its minus
// button starts at 265, 110 from the trailing edge, and one more gap of 4 gives 114. Moving the
// stepper there means changing this number too.
constexpr double creditsColumnsStart = 64, creditsStepperRoom = 114, creditsColumnGap = 4;
std::array<CreditsColumn, 3> creditsColumns(double rowWidth) {
    constexpr double shares[3] = {70, 70, 49};
    // For a 375-point row this gives 375 - 64 - 114 - 8 = 189, exactly the sum of the shares, so
    // the widths are 70, 70 and 49 at x = 64, 138 and 212. At 390 the room is 204 and the widths
    // grow to about 75.6, 75.6 and 52.9, ending at 276. A row of 186 points or less leaves no
    // room, and the columns get zero width instead of a negative one.
    const double room = std::max(0.0, rowWidth - creditsColumnsStart - creditsStepperRoom - 2 * creditsColumnGap);
    std::array<CreditsColumn, 3> columns{};
    double x = creditsColumnsStart;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        columns[i] = {x, room * shares[i] / (shares[0] + shares[1] + shares[2])};
        x += columns[i].width + creditsColumnGap;
    }
    return columns;
}

// Changes only the horizontal part of a frame, so rows and header keep their own heights and
// vertical positions. A missing view is skipped without shifting the others, because a column
// belongs to an index in the array.
void placeCreditsColumns(double rowWidth, const std::array<ui::View*, 3>& views) {
    const auto columns = creditsColumns(rowWidth);
    for (std::size_t i = 0; i < views.size(); ++i) {
        if (!views[i]) continue;
        auto frame = views[i]->frame();
        frame.origin.x = columns[i].x;
        frame.size.width = columns[i].width;
        views[i]->setFrame(frame);
    }
}

// The table's header: the columns' titles over the rows' columns.
class CreditsColumnTitles : public ui::View {
public:
    using ui::View::View;
    // Indexed like the columns: initial, current, administrators'. The labels are owned by this
    // view as its subviews, hence the weak pointers.
    std::array<std::weak_ptr<ui::Label>, 3> titles;
    void layoutSubviews() override {
        ui::View::layoutSubviews();
        // The locked pointers are held in a local array so that the raw pointers passed on stay
        // valid for the whole call.
        std::array<std::shared_ptr<ui::Label>, 3> held;
        for (std::size_t i = 0; i < held.size(); ++i) held[i] = titles[i].lock();
        placeCreditsColumns(bounds().width(), {held[0].get(), held[1].get(), held[2].get()});
    }
};

std::shared_ptr<ui::TextField> creditsField(ui::Identifier::Set identifier, ui::Rect frame) {
    auto field = std::make_shared<ui::TextField>(frame);
    field->accessibilityIdentifier = std::move(identifier);
    field->setText("0");
    return field;
}
} // namespace

// --- rows

void TeamCreditsCell::configure(const std::shared_ptr<TeamCreditCellViewModel>& model) {
    // Fills the cell and subscribes it to its model. The subscriptions pile up in the cell's
    // `disposeBag`, so a second call must come after `prepareForReuse`, or the cell would listen
    // to two teams at once. A null model leaves the cell as it was.
    if (!model) return;
    if (auto l = teamNameLabel.lock()) l->setText(model->name);
    if (auto l = teamCoachLabel.lock()) l->setText(model->coachName);
    if (auto l = initialCreditsLabel.lock()) l->setText(model->initialCredits);
    if (auto l = currentCreditsLabel.lock()) l->setText(model->actualCredits);
    if (auto image = teamImageView.lock()) image->fetchImage(model->logoUrlString, pictoran::ImageDownloader::shared());
    auto field = creditsTextField.lock();
    if (field) field->setText(std::to_string(std::llabs(model->editableCredits.value())));
    // The closures hold the labels and the field weakly, so a subscription does not keep a control
    // alive after its cell is gone.
    std::weak_ptr<ui::Label> admin = adminCreditsLabel;
    model->totalAdminCredits.asObservable()
        .subscribe([admin](const std::int64_t& total) {
            if (auto l = admin.lock()) l->setText(std::to_string(total));
        })
        .disposed(disposeBag);
    std::weak_ptr<ui::TextField> weakField = creditsTextField;
    model->editableCredits.asObservable()
        .subscribe([weakField](const std::int64_t& amount) {
            if (auto f = weakField.lock()) f->setText(std::to_string(std::llabs(amount)));
        })
        .disposed(disposeBag);
    // Closes the circle between text and amount: typed text becomes a number here, and an accepted
    // number comes back through the subscription above, which rewrites the field. Repeated text is
    // dropped first, then a number equal to the one held, so the two sides do not keep answering
    // each other. With 12 held, text that reads as 12 again accepts nothing.
    if (field) {
        auto amount = model->editableCredits;
        ui::reactive::text(field)
            .distinctUntilChanged()
            .subscribe([amount](const std::optional<std::string>& text) {
                const auto value = creditsWholeNumber(text);
                if (value != amount.value()) amount.accept(value);
            })
            .disposed(disposeBag);
    }
    // The bag belongs to the cell, so a strong capture would form a ring (cell, bag, subscription,
    // cell) and the cell would never be freed. The cast relies on the cell being owned by a shared
    // pointer, as the layout builder below makes it.
    std::weak_ptr<TeamCreditsCell> weak = std::static_pointer_cast<TeamCreditsCell>(shared_from_this());
    model->isPositive.asObservable()
        .subscribe([weak](const bool& positive) {
            auto self = weak.lock();
            if (!self) return;
            creditsShowSign(self->creditsTextField.lock().get(), self->plusButton.lock().get(), self->minusButton.lock().get(),
                            positive, creditsRowPlus);
        })
        .disposed(disposeBag);
    // Taps go straight to the model's relays and change nothing in the cell; the new amount and
    // sign arrive through the subscriptions above.
    if (auto b = plusButton.lock()) ui::reactive::tap(b).bind(model->plusButtonTapped).disposed(disposeBag);
    if (auto b = minusButton.lock()) ui::reactive::tap(b).bind(model->minusButtonTapped).disposed(disposeBag);
}

void TeamCreditsCell::layoutSubviews() {
    BaseXIBTableCell::layoutSubviews();
    // Runs after the base class has laid out the cell, since the columns are worked out from the
    // content view's width. The labels have no resizing mask, so this is what makes them follow a
    // wider row.
    auto initial = initialCreditsLabel.lock(), current = currentCreditsLabel.lock(), admin = adminCreditsLabel.lock();
    placeCreditsColumns(contentView()->bounds().width(), {initial.get(), current.get(), admin.get()});
}

void TeamCreditsCell::prepareForReuse() {
    BaseXIBTableCell::prepareForReuse();
    // Replacing the bag ends the previous team's subscriptions. Without it a recycled cell would
    // go on showing that team's totals, and a tap on its buttons would reach that team's model as
    // well as the new one.
    disposeBag = rx::DisposeBag();
    if (auto image = teamImageView.lock()) image->prepareForReuse();
}

bool TeamCreditsCell::shouldChangeCharacters(ui::TextField& field, ui::TextRange range, const std::string& replacement) {
    return shouldChangeNumericText(field, range, replacement, CreditsViewModel::amountMaximum);
}

void TeamCreditsCell::registerLayout() {
    // Registers the builder under the cell's type name, the same name the data source dequeues by;
    // the cell is built in code when the table asks for the layout.
    ui::LayoutBuilderRegistry::shared().registerNib(typeName, [](ui::NibOwner) -> std::shared_ptr<ui::View> {
        // Laid out at the layout file's width; the table then sizes the row.
        auto cell = std::make_shared<TeamCreditsCell>(ui::fromNib, ui::Rect{0, 0, 375, 96});
        auto& content = *cell->contentView();
        // The content view must have its 375 points before the parts go in, because the resizing
        // masks work on the difference from the width at that moment. In a 390-point row the name
        // then grows from 197 to 212 and the minus button moves from 265 to 280.
        content.setFrame(cell->bounds());
        auto logo = std::make_shared<pictoran::DownloadableImageView>(ui::Rect{16, 12, 40, 40});
        logo->accessibilityIdentifier = "TeamCreditsCell.logo";
        auto name = creditsLabel("TeamCreditsCell.name", {64, 8, 197, 22});
        auto coach = creditsLabel("TeamCreditsCell.coach", {64, 32, 197, 20});
        // These three frames equal what `creditsColumns` returns for 375 points; `layoutSubviews`
        // replaces their x and width once the row has its real width.
        auto initial = creditsLabel("TeamCreditsCell.initialCredits", {64, 60, 70, 24});
        auto current = creditsLabel("TeamCreditsCell.currentCredits", {138, 60, 70, 24});
        auto admin = creditsLabel("TeamCreditsCell.adminCredits", {212, 60, 49, 24});
        auto minus = creditsButton("TeamCreditsCell.minus", {265, 24, 32, 32}, "-");
        auto field = creditsField("TeamCreditsCell.amount", {299, 24, 40, 32});
        auto plus = creditsButton("TeamCreditsCell.plus", {341, 24, 32, 32}, "+");
        // The texts take what the row gains; the stepper keeps to its trailing edge.
        for (ui::ViewPtr text : {ui::ViewPtr(name), ui::ViewPtr(coach)}) text->autoresizingMask = ui::flexibleWidth;
        for (ui::ViewPtr part : {ui::ViewPtr(minus), ui::ViewPtr(field), ui::ViewPtr(plus)})
            part->autoresizingMask = ui::flexibleLeftMargin;
        for (ui::ViewPtr v :
             {ui::ViewPtr(logo), ui::ViewPtr(name), ui::ViewPtr(coach), ui::ViewPtr(initial), ui::ViewPtr(current),
              ui::ViewPtr(admin), ui::ViewPtr(minus), ui::ViewPtr(field), ui::ViewPtr(plus)})
            content.addSubview(v);
        // The outlets are weak, so the parts are first added to the content view, which keeps them
        // alive after this builder returns.
        cell->teamImageView = logo;
        cell->teamNameLabel = name;
        cell->teamCoachLabel = coach;
        cell->initialCreditsLabel = initial;
        cell->currentCreditsLabel = current;
        cell->adminCreditsLabel = admin;
        cell->creditsTextField = field;
        cell->plusButton = plus;
        cell->minusButton = minus;
        return cell;
    });
}

void TeamCreditsPlaceholderCell::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNib(typeName, [](ui::NibOwner) -> std::shared_ptr<ui::View> {
        // Same height as a team row, so swapping placeholders for teams leaves the row positions
        // unchanged.
        auto cell = std::make_shared<TeamCreditsPlaceholderCell>(ui::fromNib, ui::Rect{0, 0, 375, 96});
        auto bar = std::make_shared<ui::View>(ui::Rect{16, 16, 240, 20});
        bar->setBackgroundColor(ui::Color::hex(0xE6EBF2));
        bar->layer().cornerRadius = 4;
        cell->contentView()->addSubview(bar);
        return cell;
    });
}

// --- add to all

std::shared_ptr<CreditsAddToAllController> CreditsAddToAllController::make(rx::PublishRelay<std::int64_t> allCreditsRelay) {
    // The screen owns the model and the model refers back weakly, so neither keeps the other alive
    // in a ring. The back reference can be set only after the screen exists as a shared pointer,
    // which is why it is not done in the constructor.
    auto model = std::make_shared<CreditsAddToAllViewModel>(std::move(allCreditsRelay));
    auto screen = std::make_shared<CreditsAddToAllController>(model);
    model->referenceController = screen;
    return screen;
}

CreditsAddToAllController::CreditsAddToAllController(std::shared_ptr<CreditsAddToAllViewModel> model)
    : BaseXIBController(ClassName(typeName)), viewModel(std::move(model)) {}

CreditsAddToAllController::~CreditsAddToAllController() = default;

void CreditsAddToAllController::loadView() {
    const std::string name = typeName;
    // The sheet gives the width and keeps this height; the content is one
    // holder (moved over the keyboard) with its parts pinned inside it.
    auto root = std::make_shared<ui::View>(ui::Rect{0, 0, 0, 240});
    root->setBackgroundColor(ui::Color::white());
    auto content = std::make_shared<ui::View>(ui::Rect{0, 0, 0, 240});
    content->autoresizingMask = ui::flexibleWidth;
    // The parts start with empty frames because the constraints below give them their places and
    // sizes.
    auto title = creditsLabel(name + ".title", {});
    title->setText(localizedString("credits.add_to_all"));
    title->font = ui::Font::boldSystem(17);
    title->textColor = ui::Color::hex(0x0B1A33);
    auto minus = creditsButton(name + ".minus", {}, "-");
    auto field = creditsField(name + ".amount", {});
    field->textAlignment = ui::TextAlignment::center;
    field->borderStyle = ui::BorderStyle::roundedRect;
    field->keyboardType = ui::KeyboardType::numberPad;
    auto plus = creditsButton(name + ".plus", {}, "+");
    // Both sign buttons are fixed at 48 points, which leaves the rest of the row to the field
    // between them.
    for (const auto& sign : {minus, plus}) {
        sign->layer().borderWidth = 1;
        sign->layer().borderColor = ui::Color::hex(0x1D427C);
        sign->layer().cornerRadius = 8;
        layout::activate({layout::widthOf(*sign, 48)});
    }
    auto amount = layout::row(8, {minus, field, plus});
    auto apply = std::make_shared<AzulButton>();
    apply->accessibilityIdentifier = name + ".apply";
    apply->setTitle(localizedString("credits.apply"), ui::controlStateNormal);
    apply->layer().cornerRadius = 8;
    for (ui::ViewPtr v : {ui::ViewPtr(title), ui::ViewPtr(amount), ui::ViewPtr(apply)}) content->addSubview(v);
    // The parts are chained downward from the top and nothing is pinned to the bottom, so spare
    // height falls below the apply button. The fixed pieces take 16 + 20 + 48 + 16 + 48 = 148 of
    // the 240 points, and the title's own height comes on top. A larger title or another part has
    // to fit in what remains.
    layout::activate({
        layout::edgesTo(*title, *content, {16, 16, 0, 16}, layout::edges::top | layout::edges::sides),
        layout::below(*amount, *title, 20),
        layout::edgesTo(*amount, *content, {0, 16, 0, 16}, layout::edges::sides),
        layout::heightOf(*amount, 48),
        layout::below(*apply, *amount, 16),
        layout::edgesTo(*apply, *content, {0, 16, 0, 16}, layout::edges::sides),
        layout::heightOf(*apply, 48),
    });
    root->addSubview(content);
    creditsTextField = field;
    plusButton = plus;
    minusButton = minus;
    applyButton = apply;
    contentView = content;
    // Two casts are needed: the shared pointer first goes down to this class and from there to its
    // delegate base, which is unrelated to the controller base. Creating the controller outside a
    // shared pointer would make `shared_from_this` fail here.
    field->delegate =
        std::static_pointer_cast<ui::TextFieldDelegate>(std::static_pointer_cast<CreditsAddToAllController>(shared_from_this()));
    setView(root);
}

void CreditsAddToAllController::viewDidLoad() {
    BaseXIBController::viewDidLoad();
    observeKeyboardNotifications();
}

void CreditsAddToAllController::bindOutputs() {
    // The subscription is stored in this controller's own bag, so a strong capture would keep the
    // controller alive through itself.
    std::weak_ptr<CreditsAddToAllController> weak = std::static_pointer_cast<CreditsAddToAllController>(shared_from_this());
    disposeBag.insert(viewModel->isPositive().subscribe([weak](const bool& positive) {
        auto self = weak.lock();
        if (!self) return;
        creditsShowSign(self->creditsTextField.lock().get(), self->plusButton.lock().get(), self->minusButton.lock().get(),
                        positive, creditsSheetPlus);
    }));
}

void CreditsAddToAllController::bindInputs() {
    // A button whose weak pointer is empty is passed over without an error, so a control left
    // unassigned in `loadView` shows up as a tap that does nothing.
    auto relay = [&](const std::weak_ptr<ui::Button>& button, rx::PublishRelay<rx::Void> target) {
        if (auto b = button.lock()) disposeBag.insert(ui::reactive::tap(b).bind(target));
    };
    relay(applyButton, viewModel->applyButtonTapped());
    relay(plusButton, viewModel->plusButtonTapped());
    relay(minusButton, viewModel->minusButtonTapped());
    // The field's text is sent on as it stands; turning it into a number is left to the model.
    if (auto f = creditsTextField.lock()) disposeBag.insert(ui::reactive::text(f).bind(viewModel->creditsText()));
}

void CreditsAddToAllController::keyboardWillShow(ui::Rect frame, double duration) {
    std::weak_ptr<ui::View> weak = contentView;
    // With a rest offset of 0, a keyboard 300 high and a bottom inset of 34, the shift is 266 and
    // the content goes to y = -266. The values are read before the animation starts, and the
    // closure holds the content weakly in case the sheet closes meanwhile.
    const double shift = bottomHeightConstant + frame.height() - view()->safeAreaInsets().bottom;
    ui::View::animate(duration, [weak, shift] {
        if (auto content = weak.lock()) content->setFrame({0, -shift, content->frame().width(), content->frame().height()});
    });
}

// Puts the content back to its resting offset, not to a remembered position, so the result is the
// same after several keyboard height changes.
void CreditsAddToAllController::keyboardWillHide(double duration) {
    std::weak_ptr<ui::View> weak = contentView;
    const double rest = bottomHeightConstant;
    ui::View::animate(duration, [weak, rest] {
        if (auto content = weak.lock()) content->setFrame({0, -rest, content->frame().width(), content->frame().height()});
    });
}

bool CreditsAddToAllController::shouldChangeCharacters(ui::TextField& field, ui::TextRange range,
                                                       const std::string& replacement) {
    return shouldChangeNumericText(field, range, replacement, CreditsViewModel::amountMaximum);
}

// --- the editor

CreditsController::CreditsController(std::shared_ptr<CreditsViewModel> model)
    : BaseXIBController(ClassName(typeName)), viewModel(std::move(model)) {
    using DataSource = ui::TableViewSectionedAnimatedDataSource<CreditSection>;
    // The closure captures nothing, so the data source the controller owns does not hold the
    // controller in turn. The kind of cell is decided by the section's model, not by the row.
    datasource =
        std::make_shared<DataSource>([](ui::TableViewSectionedReloadDataSource<CreditSection>& source, ui::TableView& table,
                                        ui::IndexPath path, const TeamCreditRow& row) -> std::shared_ptr<ui::TableViewCell> {
            const auto& section = source.sectionModels().at(static_cast<std::size_t>(path.section));
            if (section.model == CreditSectionType::placeholder) {
                auto cell = table.dequeueReusableCell(TeamCreditsPlaceholderCell::typeName, path);
                // Placeholders fade down the list: row 0 has alpha 1, row 1 has 0.8, row 2 has
                // 0.6, and row 5 would reach 0.
                if (cell) cell->contentView()->setAlpha(1 - 0.2 * path.item);
                return cell;
            }
            auto cell = table.dequeueReusableCell(TeamCreditsCell::typeName, path);
            if (auto typed = std::dynamic_pointer_cast<TeamCreditsCell>(cell)) {
                // The cell acts as its own field's delegate, which is how typed characters reach
                // `shouldChangeNumericText`. It is assigned on each dequeue, before `configure`
                // subscribes to the field.
                if (auto f = typed->creditsTextField.lock()) f->delegate = std::static_pointer_cast<ui::TextFieldDelegate>(typed);
                typed->configure(row.model);
            }
            return cell;
        });
    datasource->animationConfiguration = {ui::TableViewRowAnimation::fade, ui::TableViewRowAnimation::fade,
                                          ui::TableViewRowAnimation::fade};
    // The first list replaces the placeholders without animating the swap.
    datasource->decideViewTransition = [](DataSource&, ui::TableView&, const ui::Changeset& changes) {
        // The test is for inserted sections, so a later change that inserts one also reloads the
        // table. Changes within existing sections, such as rows added or removed, are animated
        // with the fades set above.
        return changes.insertedSections.empty() ? ui::ViewTransition::animated : ui::ViewTransition::reload;
    };
}

CreditsController::~CreditsController() = default;

void CreditsController::loadView() {
    const std::string name = typeName;
    auto root = layout::rootView();
    const double width = root->bounds().width(), height = root->bounds().height();
    root->setBackgroundColor(ui::Color::white());
    auto search = std::make_shared<ui::SearchBar>(ui::Rect{16, 0, width - 32, 44});
    search->accessibilityIdentifier = name + ".searchBar";
    search->setPlaceholder(localizedString("credits.search_placeholder"));
    search->searchTextField()->setBackgroundColor(ui::Color(240 / 255.0, 240 / 255.0, 240 / 255.0));
    // The starting frame fits the parts around it: on a view 844 high the table is 696 high and
    // runs from 52 to 748, where the 96-point button bar begins. The constraints below then take
    // over.
    auto table = std::make_shared<ui::TableView>(ui::Rect{0, 52, width, height - 148}, ui::TableViewStyle::plain);
    table->accessibilityIdentifier = name + ".tableView";
    // Matches the height the two cells are built with; their parts are placed by fixed vertical
    // positions, so change both together.
    table->rowHeight = 96;
    // Column titles over the row's three numbers, at the row's columns.
    auto header = std::make_shared<CreditsColumnTitles>(ui::Rect{0, 0, width, 32});
    header->autoresizingMask = ui::flexibleWidth;
    const struct {
        const char* identifier;
        const char* key;
    } columns[] = {
        {"Initial", "credits.column_initial"}, {"Current", "credits.column_current"}, {"Admin", "credits.column_admin"}};
    // The titles get no x or width here; `CreditsColumnTitles` sets both when it is laid out. The
    // order of `columns` must follow that of `creditsColumns`, because index i selects the place.
    for (std::size_t i = 0; i < std::size(columns); ++i) {
        auto title = creditsLabel(name + ".header" + columns[i].identifier, {0, 4, 0, 24});
        title->setText(localizedString(columns[i].key));
        title->textColor = ui::Color::hex(0x1D427C);
        title->font = ui::Font::boldSystem(13);
        header->addSubview(title);
        header->titles[i] = title;
    }
    // This container stays positioned by frame and resizing mask, unlike the search and the table,
    // because the keyboard handlers move it with `setFrame`.
    auto bottom = std::make_shared<ui::View>(ui::Rect{0, height - 96, width, 96});
    bottom->autoresizingMask = ui::flexibleWidth | ui::flexibleTopMargin;
    bottom->accessibilityIdentifier = name + ".bottomContainer";
    auto bar = std::make_shared<ui::View>(ui::Rect{0, 0, width, 96});
    bar->autoresizingMask = ui::flexibleWidth;
    bar->setBackgroundColor(ui::Color::white());
    // Three buttons across the bar, each keeping its share of the width: the
    // longest title ("Aggiungi a tutti") takes two fifths, the two short ones the rest.
    const double gap = 12, room = width - 32 - 2 * gap, wide = room * 0.4, narrow = room * 0.3;
    auto all = creditsButton("CreditsController.addToAll", {16, 24, wide, 48}, localizedString("credits.add_to_all"));
    auto reset = creditsButton(name + ".reset", {16 + wide + gap, 24, narrow, 48}, localizedString("credits.reset"));
    auto save = creditsButton(name + ".save", {16 + wide + narrow + 2 * gap, 24, narrow, 48}, localizedString("credits.save"));
    for (const auto& button : {all, reset, save}) {
        button->autoresizingMask = ui::flexibleWidth | ui::flexibleLeftMargin | ui::flexibleRightMargin;
        button->setBackgroundColor(button == save ? ui::Color::hex(0x1D427C) : ui::Color::white());
        button->setTitleColor(button == save ? ui::Color::white() : ui::Color::hex(0x1D427C));
        button->layer().borderWidth = 1;
        button->layer().borderColor = ui::Color::hex(0x1D427C);
        button->layer().cornerRadius = 8;
        button->titleLabel()->font = ui::Font::system(14, ui::FontWeight::semibold);
        bar->addSubview(button);
    }
    bottom->addSubview(bar);
    // Later subviews are drawn over earlier ones, so the button bar goes in last and its shadow
    // falls on the list.
    for (ui::ViewPtr v : {ui::ViewPtr(search), ui::ViewPtr(table), ui::ViewPtr(bottom)}) root->addSubview(v);
    // The search sits right under the bar whether or not the bar is see-through; the list fills the
    // space down to the buttons' bar, which keeps to the bottom.
    search->translatesAutoresizingMaskIntoConstraints = false;
    // Otherwise the frames given above would be turned into constraints of their own and clash
    // with the ones activated next.
    table->translatesAutoresizingMaskIntoConstraints = false;
    const auto safe = root->safeAreaLayoutGuide();
    // The table's bottom is tied to the root's edge and not to the safe area, because
    // `viewDidLayoutSubviews` enlarges the safe area by the bar. The 96 here is the bar's height
    // and has to change with it.
    layout::activate({
        layout::edgesTo(*search, safe, {4, 16, 0, 16}, layout::edges::top | layout::edges::sides),
        layout::heightOf(*search, 44),
        layout::below(*table, *search, 4),
        layout::edgesTo(*table, safe, {}, layout::edges::sides),
        layout::edgesTo(*table, *root, {0, 0, 96, 0}, layout::edges::bottom),
    });
    searchBar = search;
    tableView = table;
    // The header is in no view yet; `viewDidLoad` hands it to the table through this field.
    tableViewHeader = header;
    bottomContainer = bottom;
    bottomButtonsContainer = bar;
    addToAllButton = all;
    resetButton = reset;
    saveButton = save;
    // Registered before the bindings fill the table.
    registerCellNib<TeamCreditsCell>(*table);
    registerCellNib<TeamCreditsPlaceholderCell>(*table);
    setView(root);
}

void CreditsController::viewDidLayoutSubviews() {
    BaseXIBController::viewDidLayoutSubviews();
    // The screen's safe area ends over the buttons' bar, so what rests on its
    // bottom (the toasts) stands clear of the buttons; the list, which ends
    // at the bar, keeps its insets.
    auto root = view();
    auto bar = bottomContainer.lock();
    if (!root || !bar) return;
    // The view's inset already contains what an earlier pass added, so that part is taken off to
    // get the device's own. With an own inset of 34 and a bar of 96, the first pass sets 62. The
    // next pass reads 96, again finds 34 and 62, and stops at the comparison below. Without the
    // subtraction the value would change from pass to pass, and without the early return each pass
    // would ask for another.
    const double own = root->safeAreaInsets().bottom - additionalSafeAreaInsets.bottom;
    const double wanted = std::max(0.0, bar->frame().height() - own);
    if (std::abs(additionalSafeAreaInsets.bottom - wanted) < 0.5) return;
    additionalSafeAreaInsets.bottom = wanted;
    root->setNeedsLayout();
}

void CreditsController::viewDidLoad() {
    BaseXIBController::viewDidLoad();
    // Needs the controller to be held by a shared pointer, so it is done here and not in the
    // constructor.
    viewModel->setReferenceController(shared_from_this());
    observeKeyboardNotifications();
    if (auto table = tableView.lock()) {
        table->setTableHeaderView(tableViewHeader);
        table->contentInset.bottom = tableViewConstantBottomInset;
    }
    // With no current league the navigation bar gets an empty name beside the localized title.
    auto league = RLM_Drovo::current();
    setNavigationTitle(*this, league ? league->nome() : std::string(), localizedString("credits.header_title"));
    // The negative offset throws the shadow upward, onto the list that ends at the bar.
    if (auto bar = bottomButtonsContainer.lock()) applyShadow(*bar, ui::Color::black(), 16, 0.1, {0, -8});
}

void CreditsController::viewWillAppear(bool animated) {
    BaseXIBController::viewWillAppear(animated);
    // Asks for fresh data on each appearance, so coming back from another screen refreshes the
    // list as well as the first opening.
    viewModel->refresh().accept(rx::Void{});
}

void CreditsController::bindOutputs() {
    // The model's sections, placeholders included, reach the table through `datasource`, which
    // picks the cell and the transition. The cell types must be registered by then, as `loadView`
    // does.
    if (auto table = tableView.lock()) disposeBag.insert(ui::bindSections(viewModel->teams(), table, datasource));
}

void CreditsController::bindInputs() {
    auto relay = [&](const std::weak_ptr<ui::Button>& button, rx::PublishRelay<rx::Void> target) {
        if (auto b = button.lock()) disposeBag.insert(ui::reactive::tap(b).bind(target));
    };
    relay(addToAllButton, viewModel->addToAllButtonTapped());
    relay(resetButton, viewModel->resetButtonTapped());
    relay(saveButton, viewModel->saveButtonTapped());
    auto search = viewModel->searchText();
    // Search text goes to the model unfiltered, and the resulting list comes back through
    // `teams()`; the controller does no matching itself.
    if (auto bar = searchBar.lock())
        disposeBag.insert(
            ui::reactive::text(bar).subscribe([search](const std::optional<std::string>& text) { search.accept(text); }));
}

void CreditsController::keyboardWillShow(ui::Rect frame, double duration) {
    std::weak_ptr<ui::View> weak = bottomContainer;
    const double lift = bottomContainerSafeAreaConstant + frame.height() - view()->safeAreaInsets().bottom;
    const double bottom = view()->bounds().height();
    ui::View::animate(duration, [weak, lift, bottom] {
        if (auto box = weak.lock())
            box->setFrame({0, bottom - box->frame().height() - lift, box->frame().width(), box->frame().height()});
    });
}

void CreditsController::keyboardWillHide(double duration) {
    std::weak_ptr<ui::View> weak = bottomContainer;
    // At rest the container's lower edge lies this far above the view's bottom: with 0, a view 844
    // high and a box of 96, it returns to y = 748, where `loadView` put it.
    const double rest = bottomContainerSafeAreaConstant;
    const double bottom = view()->bounds().height();
    ui::View::animate(duration, [weak, rest, bottom] {
        if (auto box = weak.lock())
            box->setFrame({0, bottom - box->frame().height() - rest, box->frame().width(), box->frame().height()});
    });
}

} // namespace drovo
