#include "Core/Scenes/Calculation/Bonus/CalculationAddBonusController.hpp"

#include <cmath>

#include "Core/Helper/LocalizedString.hpp"
#include "Core/View/Components/AzulButton.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Reactive.hpp"
#include "Platform/UI/Screen.hpp"

namespace drovo {

CalculationAddBonusController::CalculationAddBonusController(std::shared_ptr<CalculationAddBonusViewModel> model)
    : BaseXIBController(ClassName(typeName)), viewModel(std::move(model)) {}

CalculationAddBonusController::~CalculationAddBonusController() = default;

void CalculationAddBonusController::loadView() {
    const std::string name = typeName;
    auto root = std::make_shared<ui::View>(ui::Screen::main().bounds());
    root->setBackgroundColor(ui::Color(0, 0, 0, 0.5));
    auto box = std::make_shared<ui::View>(ui::Rect{24, 0, 342, 240});
    box->accessibilityIdentifier = name + ".container";
    box->setBackgroundColor(ui::Color::white());
    auto team = std::make_shared<ui::Label>(ui::Rect{16, 16, 310, 24});
    team->accessibilityIdentifier = name + ".teamName";
    auto negative = std::make_shared<ui::Button>(ui::Rect{16, 56, 60, 48});
    negative->accessibilityIdentifier = name + ".negative";
    negative->setTitle("-");
    auto field = std::make_shared<ui::TextField>(ui::Rect{84, 56, 174, 48});
    field->accessibilityIdentifier = name + ".bonus";
    field->keyboardType = ui::KeyboardType::decimalPad;
    auto positive = std::make_shared<ui::Button>(ui::Rect{266, 56, 60, 48});
    positive->accessibilityIdentifier = name + ".positive";
    positive->setTitle("+");
    auto apply = std::make_shared<AzulButton>(ui::Rect{16, 176, 310, 48});
    apply->accessibilityIdentifier = name + ".apply";
    apply->setTitle(localizedString("calculation_add_bonus.apply"));
    for (ui::ViewPtr v : {ui::ViewPtr(team), ui::ViewPtr(negative), ui::ViewPtr(field), ui::ViewPtr(positive), ui::ViewPtr(apply)})
        box->addSubview(v);
    root->addSubview(box);
    tapRecognizer = std::make_shared<ui::TapGestureRecognizer>();
    root->addGestureRecognizer(tapRecognizer);
    teamNameLabel = team;
    bonusTextField = field;
    positiveButton = positive;
    negativeButton = negative;
    applyButton = apply;
    containerView = box;
    setView(root);
    placeContainer();
}

void CalculationAddBonusController::placeContainer() {
    auto box = containerView.lock();
    if (!box) return;
    const auto bounds = view()->bounds();
    const double height = box->frame().height();
    box->setFrame({box->frame().minX(), bounds.height() / 2 - height / 2 - containerVerticalAlignmentConstraint, box->frame().width(), height});
}

void CalculationAddBonusController::viewDidLoad() {
    if (auto field = bonusTextField.lock())
        field->delegate = std::dynamic_pointer_cast<ui::TextFieldDelegate>(shared_from_this());
    tapRecognizer->delegate = std::dynamic_pointer_cast<ui::GestureRecognizerDelegate>(shared_from_this());
    std::weak_ptr<CalculationAddBonusController> weak = std::static_pointer_cast<CalculationAddBonusController>(shared_from_this());
    tapRecognizer->addTarget([weak](ui::GestureRecognizer&) {
        if (auto self = weak.lock()) self->endEditing();
    });
    BaseXIBController::viewDidLoad();
    observeKeyboardNotifications();
}

void CalculationAddBonusController::viewWillAppear(bool animated) {
    BaseXIBController::viewWillAppear(animated);
    if (auto field = bonusTextField.lock()) field->becomeFirstResponder();
}

void CalculationAddBonusController::bindOutputs() {
    std::weak_ptr<ui::Label> team = teamNameLabel;
    disposeBag.insert(viewModel->teamName().subscribe([team](const std::string& name) {
        if (auto l = team.lock()) l->setText(name);
    }));
    std::weak_ptr<ui::Button> negative = negativeButton, positive = positiveButton;
    disposeBag.insert(viewModel->negativeButtonAlpha().subscribe([negative](const double& alpha) {
        if (auto b = negative.lock()) b->setAlpha(alpha);
    }));
    disposeBag.insert(viewModel->positiveButtonAlpha().subscribe([positive](const double& alpha) {
        if (auto b = positive.lock()) b->setAlpha(alpha);
    }));
    std::weak_ptr<ui::TextField> field = bonusTextField;
    disposeBag.insert(viewModel->textColor().subscribe([field](const ui::Color& color) {
        if (auto f = field.lock()) f->textColor = color;
    }));
    disposeBag.insert(viewModel->bonusText().asObservable().subscribe([field](const std::optional<std::string>& text) {
        auto f = field.lock();
        if (f && f->text() != text.value_or("")) f->setText(text.value_or(""));
    }));
}

void CalculationAddBonusController::bindInputs() {
    if (auto f = bonusTextField.lock()) {
        auto text = viewModel->bonusText();
        disposeBag.insert(ui::reactive::text(f).subscribe([text](const std::optional<std::string>& value) {
            if (text.value() != value) text.accept(value);
        }));
    }
    auto isBonus = viewModel->isBonus();
    if (auto b = positiveButton.lock())
        disposeBag.insert(ui::reactive::tap(b).subscribe([isBonus](const rx::Void&) { isBonus.accept(true); }));
    if (auto b = negativeButton.lock())
        disposeBag.insert(ui::reactive::tap(b).subscribe([isBonus](const rx::Void&) { isBonus.accept(false); }));
    if (auto b = applyButton.lock())
        disposeBag.insert(ui::reactive::tap(std::static_pointer_cast<ui::Button>(b)).bind(viewModel->applyButtonTapped()));
}

void CalculationAddBonusController::keyboardWillShow(ui::Rect frame, double duration) {
    auto box = containerView.lock();
    if (!box) return;
    const auto screen = ui::Screen::main().bounds();
    containerVerticalAlignmentConstraint =
        std::fabs((screen.height() / 2 + 0.5 * box->frame().height()) - (screen.height() - frame.height())) + 16;
    std::weak_ptr<CalculationAddBonusController> weak = std::static_pointer_cast<CalculationAddBonusController>(shared_from_this());
    ui::View::animate(duration, [weak] {
        if (auto self = weak.lock()) self->placeContainer();
    });
}

void CalculationAddBonusController::keyboardWillHide(double duration) {
    if (containerVerticalAlignmentConstraint == 0) return;
    containerVerticalAlignmentConstraint = 0;
    std::weak_ptr<CalculationAddBonusController> weak = std::static_pointer_cast<CalculationAddBonusController>(shared_from_this());
    ui::View::animate(duration, [weak] {
        if (auto self = weak.lock()) self->placeContainer();
    });
}

bool CalculationAddBonusController::shouldChangeCharacters(ui::TextField& field, ui::TextRange range, const std::string& replacement) {
    auto changed = calculationAmountChange(field.text(), range, replacement);
    if (changed) {
        field.setText(*changed);
        field.sendActions(ui::valueChanged);
    }
    return false;
}

bool CalculationAddBonusController::gestureRecognizerShouldReceiveTouch(ui::GestureRecognizer& recognizer, ui::Point point) {
    auto own = recognizer.view();
    return own && own->hitTest(point) == own;
}

} // namespace drovo
