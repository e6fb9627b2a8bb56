#include "Core/Scenes/Teams/Edit/EditMyTeamController.hpp"

#include "Core/Persistence/RLM_Fantasquadre.hpp"
#include "Core/Persistence/RLM_Login.hpp"
#include "Core/Scenes/Teams/Edit/EditMyTeamViewModel.hpp"
#include "Core/View/Components/NavigationBarHelpers.hpp"
#include "Core/View/Components/ViewHelpers.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Pictoran/DownloadableImageViewReactive.hpp"
#include "Platform/Rx/Binder.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Reactive.hpp"
#include "Platform/UI/Screen.hpp"
#include "Platform/UI/ScrollView.hpp"

namespace drovo {

namespace {
std::shared_ptr<ui::TextField> editMyTeamField(const std::string& identifier, ui::Rect frame) {
    auto field = std::make_shared<ui::TextField>(frame);
    field->accessibilityIdentifier = identifier;
    return field;
}
std::shared_ptr<ui::Button> editMyTeamButton(const std::string& identifier, ui::Rect frame, const std::string& title) {
    auto button = std::make_shared<ui::Button>(frame);
    button->accessibilityIdentifier = identifier;
    if (!title.empty()) button->setTitle(title, ui::controlStateNormal);
    return button;
}
template <class T, class V>
void editMyTeamBind(rx::DisposeBag& bag, const rx::Observable<T>& source, const std::weak_ptr<V>& target,
                    std::function<void(V&, const T&)> apply) {
    bag.insert(source.subscribe([target, apply](const T& value) {
        if (auto view = target.lock()) apply(*view, value);
    }));
}
} // namespace

std::shared_ptr<EditMyTeamController> EditMyTeamController::make(std::shared_ptr<EditMyTeamViewModel> model) {
    if (!model) return nullptr;
    return std::make_shared<EditMyTeamController>(std::move(model));
}

EditMyTeamController::EditMyTeamController(std::shared_ptr<EditMyTeamViewModel> model)
    : BaseXIBController(ClassName(typeName)), viewModel(std::move(model)) {}

EditMyTeamController::~EditMyTeamController() = default;

void EditMyTeamController::loadView() {
    const std::string name = typeName;
    auto root = std::make_shared<ui::View>(ui::Screen::main().bounds());
    const double width = root->bounds().width(), height = root->bounds().height();
    root->setBackgroundColor(ui::Color::white());
    auto scroll = std::make_shared<ui::ScrollView>(ui::Rect{0, 0, width, height});
    scroll->autoresizingMask = ui::flexibleWidth | ui::flexibleHeight;
    scroll->accessibilityIdentifier = name + ".scrollView";
    auto team = editMyTeamField(name + ".teamName", {24, 100, 260, 44});
    auto saveTeam = editMyTeamButton(name + ".saveTeamName", {294, 100, 72, 44}, "Salva");
    auto coach = editMyTeamField(name + ".coachName", {24, 160, 260, 44});
    auto saveCoach = editMyTeamButton(name + ".saveCoachName", {294, 160, 72, 44}, "Salva");
    auto secondView = std::make_shared<ui::View>(ui::Rect{24, 220, width - 48, 44});
    secondView->autoresizingMask = ui::flexibleWidth;
    secondView->accessibilityIdentifier = name + ".secondCoachView";
    auto second = editMyTeamField(name + ".secondCoach", {0, 0, 270, 44});
    auto secondButton = editMyTeamButton(name + ".secondCoachButton", {280, 0, 44, 44}, "");
    secondView->addSubview(second);
    secondView->addSubview(secondButton);
    auto logo = std::make_shared<pictoran::DownloadableImageView>(ui::Rect{24, 290, 160, 160});
    logo->accessibilityIdentifier = name + ".logo";
    auto shirt = std::make_shared<pictoran::DownloadableImageView>(ui::Rect{206, 290, 160, 160});
    shirt->accessibilityIdentifier = name + ".shirt";
    auto editLogo = editMyTeamButton(name + ".editLogo", {24, 460, 160, 44}, "Modifica logo");
    auto editShirt = editMyTeamButton(name + ".editShirt", {206, 460, 160, 44}, "Modifica maglia");
    for (ui::ViewPtr v : {ui::ViewPtr(team), ui::ViewPtr(saveTeam), ui::ViewPtr(coach), ui::ViewPtr(saveCoach),
                          ui::ViewPtr(secondView), ui::ViewPtr(logo), ui::ViewPtr(shirt), ui::ViewPtr(editLogo),
                          ui::ViewPtr(editShirt)})
        scroll->addSubview(v);
    root->addSubview(scroll);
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
    team->delegate = std::static_pointer_cast<ui::TextFieldDelegate>(self);
    coach->delegate = std::static_pointer_cast<ui::TextFieldDelegate>(self);
    setView(root);
}

void EditMyTeamController::viewDidLoad() {
    BaseXIBController::viewDidLoad();
    // The form scrolls above the keyboard.
    observeKeyboardNotifications();
    viewModel->setReferenceController(std::static_pointer_cast<EditMyTeamController>(shared_from_this()));
    std::shared_ptr<RLM_Fantasquadre> own;
    if (auto login = RLM_Login::current()) own = RLM_Fantasquadre::find(login->id_squadra());
    setNavigationTitle(*this, own ? own->nome() : std::string(), "Modifica");
    for (const auto& button : {editLogoButton.lock(), editShirtButton.lock()})
        if (button) applyShadow(*button, ui::Color::black(), 6, 0.16, {0, 3});
}

void EditMyTeamController::bindOutputs() {
    auto& bag = disposeBag;
    editMyTeamBind<std::string, ui::TextField>(bag, viewModel->teamName(), teamTextField,
                                               [](ui::TextField& f, const std::string& t) { f.setText(t); });
    if (auto shirt = shirtImageView.lock()) bag.insert(viewModel->teamShirtImageURL().bind(pictoran::reactive::fetchImage(shirt)));
    if (auto logo = logoImageView.lock()) bag.insert(viewModel->teamLogoImageURL().bind(pictoran::reactive::fetchImage(logo)));
    editMyTeamBind<std::string, ui::TextField>(bag, viewModel->teamCoachName(), fantaCoachTextField,
                                               [](ui::TextField& f, const std::string& t) { f.setText(t); });
    editMyTeamBind<bool, ui::Button>(bag, viewModel->editTeamNameButtonIsEnabled(), editTeamNameButton,
                                     [](ui::Button& b, const bool& on) { b.setEnabled(on); });
    editMyTeamBind<bool, ui::Button>(bag, viewModel->editTeamCoachButtonIsEnabled(), editTeamCoachButton,
                                     [](ui::Button& b, const bool& on) { b.setEnabled(on); });
    editMyTeamBind<std::string, ui::TextField>(bag, viewModel->teamSecondCoachName(), secondCoachTextField,
                                               [](ui::TextField& f, const std::string& t) { f.setText(t); });
    editMyTeamBind<bool, ui::TextField>(bag, viewModel->teamSecondCoachEditable(), secondCoachTextField,
                                        [](ui::TextField& f, const bool& on) { f.setUserInteractionEnabled(on); });
    editMyTeamBind<ui::ImagePtr, ui::Button>(bag, viewModel->teamSecondCoachImage(), secondCoachButton,
                                             [](ui::Button& b, const ui::ImagePtr& i) { b.setImage(i, ui::controlStateNormal); });
    editMyTeamBind<bool, ui::View>(bag, viewModel->teamSecondCoachHidden(), secondCoachView,
                                   [](ui::View& v, const bool& hidden) { v.setHidden(hidden); });
}

void EditMyTeamController::bindInputs() {
    auto& bag = disposeBag;
    auto model = viewModel;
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

void EditMyTeamController::keyboardWillShow(ui::Rect frame, double duration) {
    std::weak_ptr<ui::ScrollView> weak = scrollView;
    ui::View::animate(duration, [weak, height = frame.height()] {
        if (auto scroll = weak.lock()) scroll->contentInset.bottom = height;
    });
}

void EditMyTeamController::keyboardWillHide(double duration) {
    std::weak_ptr<ui::ScrollView> weak = scrollView;
    ui::View::animate(duration, [weak] {
        if (auto scroll = weak.lock()) scroll->contentInset.bottom = 0;
    });
}

void EditMyTeamController::showActionSheet(const std::vector<ui::AlertActionPtr>& actions) {
    auto sheet = std::make_shared<ui::AlertController>(std::nullopt, std::nullopt, ui::AlertController::Style::actionSheet);
    for (const auto& action : actions) sheet->addAction(action);
    auto& popover = sheet->popoverPresentationController();
    popover.sourceView = view();
    auto button = editLogoButton.lock();
    auto parent = button ? button->superview() : nullptr;
    if (button && parent) {
        auto origin = parent->convert(button->frame().origin, view().get());
        popover.sourceRect = ui::Rect(origin, button->frame().size);
    } else {
        popover.sourceRect = ui::Rect{};
    }
    present(sheet, true);
}

void EditMyTeamController::textFieldDidBeginEditing(ui::TextField& field) {
    auto button = &field == teamTextField.lock().get() ? editTeamNameButton.lock()
                  : &field == fantaCoachTextField.lock().get() ? editTeamCoachButton.lock()
                                                              : nullptr;
    if (!button) return;
    std::weak_ptr<ui::Button> weak = button;
    ui::View::animate(0.4, [weak] {
        if (auto b = weak.lock()) b->setAlpha(1);
    });
}

void EditMyTeamController::textFieldDidEndEditing(ui::TextField& field) {
    auto button = &field == teamTextField.lock().get() ? editTeamNameButton.lock()
                  : &field == fantaCoachTextField.lock().get() ? editTeamCoachButton.lock()
                                                              : nullptr;
    if (!button) return;
    std::weak_ptr<ui::Button> weak = button;
    ui::View::animate(0.4, [weak] {
        if (auto b = weak.lock()) b->setAlpha(0);
    });
}

} // namespace drovo
