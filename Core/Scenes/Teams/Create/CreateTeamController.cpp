#include "Core/Scenes/Teams/Create/CreateTeamController.hpp"
#include "Core/Scenes/Teams/FormColumn.hpp"

#include "Core/Scenes/Teams/Create/CreateTeamViewModel.hpp"
#include "Core/View/Components/Buttons/AzulButton.hpp"
#include "Core/View/Components/Forms/FormIconTextField.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Layer.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/NavigationItem.hpp"
#include "Platform/UI/Reactive.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/TextField.hpp"

namespace drovo {

namespace {

std::shared_ptr<ui::Label> createTeamLabel(ui::Identifier::Set identifier, LatoFace face, double size) {
    auto label = std::make_shared<ui::Label>();
    label->accessibilityIdentifier = std::move(identifier);
    label->font = latoFont(face, size);
    label->numberOfLines = 0;
    return label;
}

// A form field whose own text field is named after it (".field"), as a person finds it.
std::shared_ptr<FormIconTextField> createTeamField(ui::Identifier::Set identifier, const std::string& placeholder) {
    auto field = std::make_shared<FormIconTextField>();
    field->accessibilityIdentifier = identifier;
    if (auto inner = field->textField.lock()) {
        inner->accessibilityIdentifier = ui::Identifier::Set(identifier.text + ".field", identifier.where);
        inner->setPlaceholder(placeholder);
    }
    layout::activate({layout::heightOf(*field, 50, layout::required, identifier.where)});
    return field;
}

void createTeamText(const rx::Observable<std::string>& source, const std::weak_ptr<ui::Label>& target, rx::DisposeBag& bag) {
    bag.insert(source.subscribe([target](const std::string& text) {
        if (auto label = target.lock()) label->setText(text);
    }));
}

void createTeamStatus(const rx::Driver<FormIconTextField::Status>& source, const std::weak_ptr<FormIconTextField>& target,
                      rx::DisposeBag& bag) {
    bag.insert(source.drive([target](const FormIconTextField::Status& status) {
        auto field = target.lock();
        if (field && field->status() != status) field->setStatus(status);
    }));
}

std::shared_ptr<ui::TextField> createTeamInner(const std::weak_ptr<FormIconTextField>& form) {
    auto field = form.lock();
    return field ? field->textField.lock() : nullptr;
}

} // namespace

CreateTeamController::CreateTeamController(std::shared_ptr<CreateTeamViewModel> viewModel)
    : BaseXIBController(ClassName(typeName)), viewModel(std::move(viewModel)) {}

CreateTeamController::~CreateTeamController() = default;

void CreateTeamController::loadView() {
    const std::string name = typeName;
    auto root = std::make_shared<ui::View>();
    root->setBackgroundColor(ui::Color::white());
    auto scroll = std::make_shared<ui::ScrollView>();
    scroll->accessibilityIdentifier = name + ".scrollView";
    auto title = createTeamLabel(name + ".title", LatoFace::black, 24);
    auto subtitle = createTeamLabel(name + ".subtitle", LatoFace::medium, 15);
    auto league = createTeamLabel(name + ".league", LatoFace::bold, 17);
    auto caption = createTeamLabel(name + ".teamFieldCaption", LatoFace::semiBold, 13);
    auto teamField = createTeamField(name + ".teamName", "Nome della squadra");
    auto teamArea = layout::column(6, {caption, teamField});
    auto coachCaption = createTeamLabel(name + ".coachFieldCaption", LatoFace::semiBold, 13);
    coachCaption->setText("Il tuo nome da allenatore");
    auto coachField = createTeamField(name + ".coachName", "Nome allenatore");
    auto coachArea = layout::column(6, {coachCaption, coachField});
    auto proceed = std::make_shared<AzulButton>();
    proceed->accessibilityIdentifier = name + ".proceed";
    proceed->setTitle("Procedi", ui::controlStateNormal);
    proceed->layer().cornerRadius = 8;
    layout::activate({layout::heightOf(*proceed, 50)});
    auto form = layout::column(16, {title, subtitle, league, teamArea, coachArea, proceed});
    form->setCustomSpacing(32, coachArea);
    placeFormColumn(*root, scroll, form, 32);
    scrollView = scroll;
    titleLabel = title;
    subTitleLabel = subtitle;
    leagueNameLabel = league;
    teamNameView = teamArea;
    teamNameFieldLabel = caption;
    teamNameFormTextField = teamField;
    userNameFormTextField = coachField;
    proceedButton = proceed;
    setView(std::move(root));
}

void CreateTeamController::viewDidLoad() {
    auto self = std::dynamic_pointer_cast<FormIconTextFieldDelegate>(shared_from_this());
    if (auto field = teamNameFormTextField.lock()) field->delegate = self;
    if (auto field = userNameFormTextField.lock()) field->delegate = self;
    BaseXIBController::viewDidLoad();
    observeKeyboardNotifications();
    navigationItem().hidesBackButton = true;
    // No way back either: the team is made, or the flow ends it.
    isModalInPresentation = true;
}

void CreateTeamController::viewWillAppear(bool animated) {
    BaseXIBController::viewWillAppear(animated);
    if (auto navigation = navigationController()) navigation->interactivePopGestureRecognizer()->isEnabled = false;
}

void CreateTeamController::viewWillDisappear(bool animated) {
    BaseXIBController::viewWillDisappear(animated);
    if (auto navigation = navigationController()) navigation->interactivePopGestureRecognizer()->isEnabled = true;
}

void CreateTeamController::bindOutputs() {
    createTeamStatus(viewModel->teamNameStatus(), teamNameFormTextField, disposeBag);
    createTeamStatus(viewModel->coachNameStatus(), userNameFormTextField, disposeBag);
    std::weak_ptr<FormIconTextField> team = teamNameFormTextField;
    disposeBag.insert(viewModel->teamNameColor().drive([team](const ui::Color& color) {
        if (auto field = team.lock()) field->setTextColor(color);
    }));
    disposeBag.insert(viewModel->isTeamNameEnabled().drive([team](const bool& enabled) {
        if (auto field = team.lock()) field->setUserInteractionEnabled(enabled);
    }));
    createTeamText(viewModel->leagueName(), leagueNameLabel, disposeBag);
    createTeamText(viewModel->title(), titleLabel, disposeBag);
    createTeamText(viewModel->subtitle(), subTitleLabel, disposeBag);
    createTeamText(viewModel->teamFieldDescription(), teamNameFieldLabel, disposeBag);
    std::weak_ptr<ui::TextField> inner = createTeamInner(teamNameFormTextField);
    disposeBag.insert(viewModel->teamNameText().asObservable().subscribe([inner](const std::optional<std::string>& text) {
        auto field = inner.lock();
        if (field && text && field->text() != *text) field->setText(*text);
    }));
}

void CreateTeamController::bindInputs() {
    if (auto field = createTeamInner(teamNameFormTextField)) {
        auto relay = viewModel->teamNameText();
        disposeBag.insert(
            ui::reactive::text(field).subscribe([relay](const std::optional<std::string>& text) { relay.accept(text); }));
    }
    if (auto field = createTeamInner(userNameFormTextField)) {
        auto relay = viewModel->coachNameText();
        disposeBag.insert(
            ui::reactive::text(field).subscribe([relay](const std::optional<std::string>& text) { relay.accept(text); }));
    }
    if (auto button = proceedButton.lock()) {
        std::weak_ptr<CreateTeamController> weak = std::static_pointer_cast<CreateTeamController>(shared_from_this());
        auto relay = viewModel->proceedTapped();
        disposeBag.insert(ui::reactive::tap(button).subscribe([weak, relay](const rx::Void&) {
            if (auto self = weak.lock()) self->endEditing();
            relay.accept(rx::Void{});
        }));
    }
}

void CreateTeamController::keyboardWillShow(ui::Rect frame, double) {
    auto scroll = scrollView.lock();
    if (!scroll) return;
    const ui::EdgeInsets insets{0, 0, frame.size.height, 0};
    scroll->contentInset = insets;
    scroll->setScrollIndicatorInsets(insets);
}

void CreateTeamController::keyboardWillHide(double) {
    auto scroll = scrollView.lock();
    if (!scroll) return;
    scroll->contentInset = {};
    scroll->setScrollIndicatorInsets({});
}

std::optional<bool> CreateTeamController::formTextFieldWithIconShouldReturn(FormIconTextField& field) {
    auto team = teamNameFormTextField.lock();
    auto coach = userNameFormTextField.lock();
    if (team.get() == &field && coach) coach->becomeFirstResponder();
    else field.resignFirstResponder();
    return true;
}

} // namespace drovo
