/*
 * Builds the team form in code, wires it to the view model and reacts to the keyboard and to
 * editing. loadView creates the views and leaves weak references to them, which the later steps
 * lock before use. bindOutputs carries view model values into the views, and bindInputs carries
 * taps and typed text back. Two things govern a save button independently: the view model decides
 * whether it is enabled, while the text field delegate methods fade it in and out.
 */
#include "Core/Scenes/Teams/Edit/EditMyTeamController.hpp"
#include "Core/Scenes/Teams/FormColumn.hpp"

#include "Core/Persistence/Schemas/App/RLM_Login.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"
#include "Core/Scenes/Teams/Edit/EditMyTeamViewModel.hpp"
#include "Core/View/Components/Buttons/AzulButton.hpp"
#include "Core/View/Components/Helpers/ViewHelpers.hpp"
#include "Core/View/Components/Navigation/NavigationBarHelpers.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Core/View/Layout.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Pictoran/DownloadableImageViewReactive.hpp"
#include "Platform/Rx/Binder.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Layer.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/Reactive.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/StackView.hpp"

namespace drovo {

namespace {
// Shared by the fields and their buttons so that both halves of a row have the same height. It is
// also the width of the second coach button, which makes that one a 44 by 44 square.
constexpr double editMyTeamFieldHeight = 44;

std::shared_ptr<ui::TextField> editMyTeamField(ui::Identifier::Set identifier, const std::string& placeholder) {
    auto field = std::make_shared<ui::TextField>();
    // Copied before the identifier is moved away on the next line. It passes the caller's source
    // location on to the height constraint, so the constraint points at the field's creation and
    // not at this helper.
    const auto where = identifier.where;
    field->accessibilityIdentifier = std::move(identifier);
    field->borderStyle = ui::BorderStyle::roundedRect;
    field->font = latoFont(LatoFace::medium, 16);
    field->textColor = ui::Color::hex(0x0B1A33);
    field->setPlaceholder(placeholder);
    layout::activate({layout::heightOf(*field, editMyTeamFieldHeight, layout::required, where)});
    return field;
}

std::shared_ptr<ui::Button> editMyTeamButton(ui::Identifier::Set identifier, const std::string& title) {
    auto button = std::make_shared<AzulButton>();
    const auto where = identifier.where;
    button->accessibilityIdentifier = std::move(identifier);
    // An empty title is skipped, which leaves the button's normal state without a title of its
    // own.
    if (!title.empty()) button->setTitle(title, ui::controlStateNormal);
    button->layer().cornerRadius = 8;
    layout::activate({layout::heightOf(*button, editMyTeamFieldHeight, layout::required, where)});
    return button;
}

std::shared_ptr<ui::Label> editMyTeamCaption(ui::Identifier::Set identifier, const std::string& text) {
    auto label = std::make_shared<ui::Label>();
    label->accessibilityIdentifier = std::move(identifier);
    label->font = latoFont(LatoFace::semiBold, 13);
    label->textColor = ui::Color::hex(0x515766);
    label->setText(text);
    return label;
}

// A caption over its field and the field's button.
std::shared_ptr<ui::StackView> editMyTeamRow(const std::shared_ptr<ui::Label>& caption, const std::shared_ptr<ui::View>& field,
                                             const std::shared_ptr<ui::View>& button, double buttonWidth,
                                             std::source_location where = std::source_location::current()) {
    layout::activate({layout::widthOf(*button, buttonWidth, layout::required, where)});
    // The button keeps its full width when the row is tight, so the field beside it is the one to
    // give way.
    button->setContentCompressionResistancePriority(ui::LayoutPriority::required, ui::LayoutConstraintAxis::horizontal);
    return layout::column(6, {caption, layout::row(8, {field, button}, layout::Align::center)});
}

// The picture (a square of at most 180 points, centred) over the button that edits it.
std::shared_ptr<ui::StackView> editMyTeamPicture(const std::shared_ptr<ui::View>& picture,
                                                 const std::shared_ptr<ui::View>& button,
                                                 std::source_location where = std::source_location::current()) {
    // A downloaded picture is scaled into the square: its pixel size never
    // widens the column (nor, through it, the form past its margins).
    for (auto axis : {ui::LayoutConstraintAxis::horizontal, ui::LayoutConstraintAxis::vertical})
        picture->setContentCompressionResistancePriority(ui::LayoutPriority::defaultLow, axis);
    // The column has to exist before the constraints below, since two of them measure against its
    // width.
    auto column = layout::column(12, {picture, button}, layout::Align::center);
    // The picture wants the full column width, but at less than required priority so that the 180
    // cap can win. A column 150 wide gives a 150 by 150 picture; one 240 wide gives 180 by 180,
    // centred, with the button still 240 wide. With both rules required, the wider case could not
    // be satisfied.
    auto full = layout::widthAs(*picture, *column, 0, where);
    full->priority = ui::LayoutPriority::defaultHigh;
    layout::activate({layout::scaled(picture->heightAnchor(), picture->widthAnchor(), 1, 0, ui::LayoutRelation::equal, where),
                      layout::atMost(picture->widthAnchor(), 180, where), full, layout::widthAs(*button, *column, 0, where)});
    return column;
}

// Subscribes a view to a value without keeping the view alive: the target is locked again for each
// value, and values that come after the view is gone are dropped. Callers spell out both template
// arguments because a lambda cannot be deduced as a std::function parameter.
template <class T, class V>
void editMyTeamBind(rx::DisposeBag& bag, const rx::Observable<T>& source, const std::weak_ptr<V>& target,
                    std::function<void(V&, const T&)> apply) {
    bag.insert(source.subscribe([target, apply](const T& value) {
        if (auto view = target.lock()) apply(*view, value);
    }));
}
} // namespace

// Passes on the null that EditMyTeamViewModel::make returns for a missing or invalidated team, so
// a caller can chain the two and test just the final result.
std::shared_ptr<EditMyTeamController> EditMyTeamController::make(std::shared_ptr<EditMyTeamViewModel> model) {
    if (!model) return nullptr;
    return std::make_shared<EditMyTeamController>(std::move(model));
}

EditMyTeamController::EditMyTeamController(std::shared_ptr<EditMyTeamViewModel> model)
    : BaseXIBController(ClassName(typeName)), viewModel(std::move(model)) {}

EditMyTeamController::~EditMyTeamController() = default;

// Creates the whole view tree and then records the views in the weak members. The local shared
// pointers keep the views alive until the tree holds them, so the members must not be read before
// this has run. The controller has to be owned by a shared_ptr already, because shared_from_this
// is used for the delegates.
void EditMyTeamController::loadView() {
    const std::string name = typeName;
    auto root = std::make_shared<ui::View>();
    root->setBackgroundColor(ui::Color::white());
    auto scroll = std::make_shared<ui::ScrollView>();
    scroll->accessibilityIdentifier = name + ".scrollView";
    auto team = editMyTeamField(name + ".teamName", "Nome della squadra");
    auto saveTeam = editMyTeamButton(name + ".saveTeamName", "Salva");
    auto coach = editMyTeamField(name + ".coachName", "Il tuo nome da allenatore");
    auto saveCoach = editMyTeamButton(name + ".saveCoachName", "Salva");
    auto second = editMyTeamField(name + ".secondCoach", "Email del vice allenatore");
    second->keyboardType = ui::KeyboardType::emailAddress;
    // A plain button without a title, as its icon comes from the view model and changes with the
    // second coach. The accessibility label gives it a name in both cases.
    auto secondButton = std::make_shared<ui::Button>();
    secondButton->accessibilityIdentifier = name + ".secondCoachButton";
    secondButton->accessibilityLabel = "Vice allenatore";
    layout::activate({layout::heightOf(*secondButton, editMyTeamFieldHeight)});
    // The row is kept in a variable of its own because bindOutputs hides it as a whole, caption
    // and button included.
    auto secondView = editMyTeamRow(editMyTeamCaption(name + ".secondCoachCaption", "Vice allenatore"), second, secondButton,
                                    editMyTeamFieldHeight);
    secondView->accessibilityIdentifier = name + ".secondCoachView";
    auto logo = std::make_shared<pictoran::DownloadableImageView>();
    logo->accessibilityIdentifier = name + ".logo";
    logo->contentMode = ui::ContentMode::scaleAspectFit;
    auto shirt = std::make_shared<pictoran::DownloadableImageView>();
    shirt->accessibilityIdentifier = name + ".shirt";
    shirt->contentMode = ui::ContentMode::scaleAspectFit;
    auto editLogo = editMyTeamButton(name + ".editLogo", "Modifica logo");
    auto editShirt = editMyTeamButton(name + ".editShirt", "Modifica maglia");
    auto pictures = layout::evenRow(24, {editMyTeamPicture(logo, editLogo), editMyTeamPicture(shirt, editShirt)});
    auto form =
        layout::column(24, {editMyTeamRow(editMyTeamCaption(name + ".teamNameCaption", "Nome della squadra"), team, saveTeam, 80),
                            editMyTeamRow(editMyTeamCaption(name + ".coachNameCaption", "Nome allenatore"), coach, saveCoach, 80),
                            secondView, pictures});
    placeFormColumn(*root, scroll, form, 24);
    scrollView = scroll;
    teamTextField = team;
    editLogoButton = editLogo;
    editShirtButton = editShirt;
    fantaCoachTextField = coach;
    secondCoachTextField = second;
    logoImageView = logo;
    shirtImageView = shirt;
    editTeamNameButton = saveTeam;
    editTeamCoachButton = saveCoach;
    secondCoachButton = secondButton;
    secondCoachView = secondView;
    auto self = std::static_pointer_cast<EditMyTeamController>(shared_from_this());
    // Just these two fields report their editing to the controller, since they are the ones whose
    // buttons fade. The second coach field has no delegate, so its button stays as it is.
    team->delegate = std::static_pointer_cast<ui::TextFieldDelegate>(self);
    coach->delegate = std::static_pointer_cast<ui::TextFieldDelegate>(self);
    setView(root);
}

void EditMyTeamController::viewDidLoad() {
    BaseXIBController::viewDidLoad();
    // The form scrolls above the keyboard.
    observeKeyboardNotifications();
    // The view model needs the screen to present sheets and popups and to push the editors. Until
    // this call, those actions find no screen and do nothing.
    viewModel->setReferenceController(std::static_pointer_cast<EditMyTeamController>(shared_from_this()));
    // The title reads the team named by the stored login, not the view model's stream. It is set
    // once here, so a rename made on this screen does not change it; without a login or a team it
    // starts from an empty name.
    std::shared_ptr<RLM_Fantasquadre> own;
    if (auto login = RLM_Login::current()) own = RLM_Fantasquadre::find(login->id_squadra());
    setNavigationTitle(*this, own ? own->nome() : std::string(), "Modifica");
    for (const auto& button : {editLogoButton.lock(), editShirtButton.lock()})
        if (button) applyShadow(*button, ui::Color::black(), 6, 0.16, {0, 3});
}

// Connects the view model's values to the views. Subscriptions go into the controller's bag and so
// last as long as that bag. The text fields are rewritten whenever the stored team sends a new
// value, not just at the start.
void EditMyTeamController::bindOutputs() {
    auto& bag = disposeBag;
    editMyTeamBind<std::string, ui::TextField>(bag, viewModel->teamName(), teamTextField,
                                               [](ui::TextField& f, const std::string& t) { f.setText(t); });
    if (auto shirt = shirtImageView.lock())
        bag.insert(viewModel->teamShirtImageURL().bind(pictoran::reactive::fetchImage(shirt)));
    if (auto logo = logoImageView.lock()) bag.insert(viewModel->teamLogoImageURL().bind(pictoran::reactive::fetchImage(logo)));
    editMyTeamBind<std::string, ui::TextField>(bag, viewModel->teamCoachName(), fantaCoachTextField,
                                               [](ui::TextField& f, const std::string& t) { f.setText(t); });
    // The enabled state combines the stored name with relayed text, and a publish relay does not
    // replay. Text sent into the relay before this subscription exists does not count towards it.
    editMyTeamBind<bool, ui::Button>(bag, viewModel->editTeamNameButtonIsEnabled(), editTeamNameButton,
                                     [](ui::Button& b, const bool& on) { b.setEnabled(on); });
    editMyTeamBind<bool, ui::Button>(bag, viewModel->editTeamCoachButtonIsEnabled(), editTeamCoachButton,
                                     [](ui::Button& b, const bool& on) { b.setEnabled(on); });
    editMyTeamBind<std::string, ui::TextField>(bag, viewModel->teamSecondCoachName(), secondCoachTextField,
                                               [](ui::TextField& f, const std::string& t) { f.setText(t); });
    editMyTeamBind<bool, ui::TextField>(bag, viewModel->teamSecondCoachEditable(), secondCoachTextField,
                                        [](ui::TextField& f, const bool& on) {
                                            // The flag is true while the team has no second coach.
                                            // The field then takes an email address; otherwise it
                                            // shows the coach's name with no border and no input.
                                            f.setUserInteractionEnabled(on);
                                            // The named second coach reads as text, not as a field to type in.
                                            f.setEnabled(on);
                                            f.borderStyle = on ? ui::BorderStyle::roundedRect : ui::BorderStyle::none;
                                        });
    editMyTeamBind<ui::ImagePtr, ui::Button>(bag, viewModel->teamSecondCoachImage(), secondCoachButton,
                                             [](ui::Button& b, const ui::ImagePtr& i) { b.setImage(i, ui::controlStateNormal); });
    // Hides the whole row when the user is the second coach of this team.
    editMyTeamBind<bool, ui::View>(bag, viewModel->teamSecondCoachHidden(), secondCoachView,
                                   [](ui::View& v, const bool& hidden) { v.setHidden(hidden); });
}

// Sends taps and typed text into the view model's relays. The text has to flow continuously, since
// a tap carries no text and the view model acts on the last one it received.
void EditMyTeamController::bindInputs() {
    auto& bag = disposeBag;
    auto model = viewModel;
    // Skips a button that no longer exists. The lambda captures by reference, which holds because
    // it is called only within this method.
    auto relay = [&](const std::weak_ptr<ui::Button>& button, rx::PublishRelay<rx::Void> target) {
        if (auto b = button.lock()) bag.insert(ui::reactive::tap(b).bind(target));
    };
    relay(editTeamCoachButton, model->editCoachNameButtonPressed());
    relay(editTeamNameButton, model->editTeamNameButtonPressed());
    relay(editLogoButton, model->editLogoButtonPressed());
    relay(editShirtButton, model->editShirtButtonPressed());
    if (auto f = fantaCoachTextField.lock()) bag.insert(ui::reactive::text(f).bind(model->teamCoachText()));
    if (auto f = teamTextField.lock()) bag.insert(ui::reactive::text(f).bind(model->teamNameText()));
    relay(secondCoachButton, model->secondCoachButtonPressed());
    if (auto f = secondCoachTextField.lock()) bag.insert(ui::reactive::text(f).bind(model->secondCoachEmailText()));
}

// The inset is assigned, not added, so repeated calls do not pile up. A keyboard 300 points high
// gives a bottom inset of 300, and a change to 340 gives 340.
void EditMyTeamController::keyboardWillShow(ui::Rect frame, double duration) {
    std::weak_ptr<ui::ScrollView> weak = scrollView;
    ui::View::animate(duration, [weak, height = frame.height()] {
        if (auto scroll = weak.lock()) scroll->contentInset.bottom = height;
    });
}

// Resets the inset to zero instead of restoring an earlier value, so any other bottom inset set on
// this scroll view would be lost here.
void EditMyTeamController::keyboardWillHide(double duration) {
    std::weak_ptr<ui::ScrollView> weak = scrollView;
    ui::View::animate(duration, [weak] {
        if (auto scroll = weak.lock()) scroll->contentInset.bottom = 0;
    });
}

// Shows the given actions in their order as a sheet. The anchor is the logo button whatever the
// actions are, so another use of this method would still point there.
void EditMyTeamController::showActionSheet(const std::vector<ui::AlertActionPtr>& actions) {
    auto sheet = std::make_shared<ui::AlertController>(std::nullopt, std::nullopt, ui::AlertController::Style::actionSheet);
    for (const auto& action : actions) sheet->addAction(action);
    auto& popover = sheet->popoverPresentationController();
    // A sheet shown as a popover needs a view and a rectangle in that view to point at.
    popover.sourceView = view();
    auto button = editLogoButton.lock();
    auto parent = button ? button->superview() : nullptr;
    if (button && parent) {
        // A frame is expressed in its parent's coordinates, while the rectangle has to be in those
        // of the root view. A button at (10, 200) in a parent placed at (24, 300) gives (34, 500).
        auto origin = parent->convert(button->frame().origin, view().get());
        popover.sourceRect = ui::Rect(origin, button->frame().size);
    } else {
        // Without the button or its parent there is nothing to measure, so the sheet is still
        // shown, with an empty rectangle.
        popover.sourceRect = ui::Rect{};
    }
    present(sheet, true);
}

// Fades in the save button that belongs to the edited field. Fields are told apart by address; an
// expired reference yields null, which cannot equal the address of a real field, so it simply does
// not match.
void EditMyTeamController::textFieldDidBeginEditing(ui::TextField& field) {
    auto button = &field == teamTextField.lock().get()         ? editTeamNameButton.lock()
                  : &field == fantaCoachTextField.lock().get() ? editTeamCoachButton.lock()
                                                               : nullptr;
    if (!button) return;
    // The animation block holds the button weakly, so it does not extend the button's life if the
    // screen goes away first.
    std::weak_ptr<ui::Button> weak = button;
    ui::View::animate(0.4, [weak] {
        if (auto b = weak.lock()) b->setAlpha(1);
    });
}

// The counterpart of textFieldDidBeginEditing, with the same field to button mapping; a new field
// with a fading button has to be added to both. It changes the opacity alone and leaves the
// enabled state to the view model.
void EditMyTeamController::textFieldDidEndEditing(ui::TextField& field) {
    auto button = &field == teamTextField.lock().get()         ? editTeamNameButton.lock()
                  : &field == fantaCoachTextField.lock().get() ? editTeamCoachButton.lock()
                                                               : nullptr;
    if (!button) return;
    std::weak_ptr<ui::Button> weak = button;
    ui::View::animate(0.4, [weak] {
        if (auto b = weak.lock()) b->setAlpha(0);
    });
}

} // namespace drovo
