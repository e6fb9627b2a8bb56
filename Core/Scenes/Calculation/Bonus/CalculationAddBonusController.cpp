/*
 * Shows a dialog for entering a team's bonus or malus and ties it to the view model. loadView
 * builds the views and keeps weak outlets to them, and bindOutputs and bindInputs connect them to
 * the model in both directions. Typed text passes through shouldChangeCharacters, which rewrites
 * the field itself and announces the change, so that bindInputs can carry it to the model. The
 * keyboard callbacks move the box through the constant of a single constraint made in loadView.
 */
#include "Core/Scenes/Calculation/Bonus/CalculationAddBonusController.hpp"

#include <cmath>

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/View/Components/Buttons/AzulButton.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/Reactive.hpp"

namespace drovo {

CalculationAddBonusController::CalculationAddBonusController(std::shared_ptr<CalculationAddBonusViewModel> model)
    : BaseXIBController(ClassName(typeName)), viewModel(std::move(model)) {}

CalculationAddBonusController::~CalculationAddBonusController() = default;

namespace {

// The decimal point in 255.0 matters: an integer division would turn each of these parts into 0.
const ui::Color addBonusMalusColor(245 / 255.0, 83 / 255.0, 83 / 255.0), addBonusBonusColor(70 / 255.0, 150 / 255.0, 30 / 255.0);

// A round "-" or "+".
std::shared_ptr<ui::Button> addBonusSignButton(ui::Identifier::Set identifier, const char* sign) {
    auto button = std::make_shared<ui::Button>(ui::Rect{});
    button->accessibilityIdentifier = std::move(identifier);
    button->setTitle(sign);
    button->titleLabel()->font = ui::Font::boldSystem(26);
    // Half of the 48 by 48 size set in loadView, which makes the button a circle.
    button->layer().cornerRadius = 24;
    return button;
}

// The sign chosen (opaque) is filled with its colour; the other (dimmed) is a
// pale disc whose dark sign still reads.
void addBonusShowSign(ui::Button& button, double alpha, ui::Color color) {
    button.setAlpha(alpha);
    // The model's alpha doubles as the selection flag: 1 means chosen, anything lower means not
    // chosen.
    const bool chosen = alpha >= 1;
    button.setTitleColor(chosen ? ui::Color::white() : ui::Color::black());
    button.setBackgroundColor(chosen ? color : ui::Color(color.light().red, color.light().green, color.light().blue, 0.15));
}

} // namespace

void CalculationAddBonusController::loadView() {
    const std::string name = typeName;
    // A dimmed page with the box in its middle, as wide as a phone allows and
    // no wider on a tablet.
    auto root = std::make_shared<ui::View>();
    root->setBackgroundColor(ui::Color(0, 0, 0, 0.5));
    auto box = std::make_shared<ui::View>();
    box->accessibilityIdentifier = name + ".container";
    box->setBackgroundColor(ui::Color::white());
    box->layer().cornerRadius = 16;
    auto team = std::make_shared<ui::Label>();
    team->accessibilityIdentifier = name + ".teamName";
    team->font = ui::Font::boldSystem(18);
    team->textAlignment = ui::TextAlignment::center;
    team->numberOfLines = 2;
    auto negative = addBonusSignButton(name + ".negative", "-");
    auto field = std::make_shared<ui::TextField>();
    field->accessibilityIdentifier = name + ".bonus";
    field->keyboardType = ui::KeyboardType::decimalPad;
    field->textAlignment = ui::TextAlignment::center;
    field->font = ui::Font::boldSystem(24);
    field->layer().borderColor = ui::Color::grey(0.8);
    field->layer().borderWidth = 1;
    field->layer().cornerRadius = 8;
    auto positive = addBonusSignButton(name + ".positive", "+");
    auto apply = std::make_shared<AzulButton>(ui::Rect{});
    apply->accessibilityIdentifier = name + ".apply";
    apply->setTitle(localizedString("calculation_add_bonus.apply"));
    for (ui::ViewPtr v :
         {ui::ViewPtr(team), ui::ViewPtr(negative), ui::ViewPtr(field), ui::ViewPtr(positive), ui::ViewPtr(apply)}) {
        // These views are placed by constraints alone; constraints made from their frames would
        // conflict with those below.
        v->translatesAutoresizingMaskIntoConstraints = false;
        box->addSubview(v);
    }
    box->translatesAutoresizingMaskIntoConstraints = false;
    root->addSubview(box);
    // The root's centre comes first, so a positive constant lifts the box above the middle.
    // keyboardWillShow depends on this order.
    auto middle = layout::equal(root->centerYAnchor(), box->centerYAnchor());
    auto wide = layout::widthAs(*box, *root, -48);
    // Less than required, so that the limit of 400 can win. On a screen 390 wide the box gets 390
    // - 48 = 342; on one 800 wide the wish for 752 gives way to 400.
    wide->priority = 750;
    // The box has no height of its own: it follows from the chain team, sign buttons, apply
    // button, box bottom, which adds up to 20 + 16 + 48 + 24 + 48 + 16 = 172 plus the team label.
    // The field's width likewise is what remains between the buttons: 342 - 2 × (16 + 48 + 12) =
    // 190. Removing one link leaves a size undefined.
    layout::activate({
        middle,
        wide,
        layout::atMost(box->widthAnchor(), 400),
        layout::edgesTo(*box, *root, {}, layout::edges::centerX),
        layout::edgesTo(*team, *box, {20, 16, 0, 16}, layout::edges::top | layout::edges::sides),
        layout::below(*negative, *team, 16),
        layout::edgesTo(*negative, *box, {0, 16, 0, 0}, layout::edges::leading),
        layout::sizeOf(*negative, 48, 48),
        layout::edgesTo(*field, *negative, {}, layout::edges::centerY),
        layout::after(*field, *negative, 12),
        layout::heightOf(*field, 48),
        layout::edgesTo(*positive, *negative, {}, layout::edges::centerY),
        layout::after(*positive, *field, 12),
        layout::edgesTo(*positive, *box, {0, 0, 0, 16}, layout::edges::trailing),
        layout::sizeOf(*positive, 48, 48),
        layout::below(*apply, *negative, 24),
        layout::edgesTo(*apply, *box, {0, 16, 0, 16}, layout::edges::sides),
        layout::heightOf(*apply, 48),
        layout::edgesTo(*box, *apply, {0, 0, -16, 0}, layout::edges::bottom),
    });
    tapRecognizer = std::make_shared<ui::TapGestureRecognizer>();
    root->addGestureRecognizer(tapRecognizer);
    teamNameLabel = team;
    bonusTextField = field;
    positiveButton = positive;
    negativeButton = negative;
    applyButton = apply;
    containerView = box;
    containerVerticalAlignmentConstraint = middle;
    // The view outlets above are weak, so the views live on only through root, which is handed
    // over here before the local pointer ends.
    setView(root);
}

// The caller changes the constraint first; the layout pass forced inside the animation block then
// moves the views to their new places over the duration.
void CalculationAddBonusController::animateLayout(double duration) {
    std::weak_ptr<ui::View> root = view();
    ui::View::animate(duration, [root] {
        if (auto v = root.lock()) v->layoutIfNeeded();
    });
}

void CalculationAddBonusController::viewDidLoad() {
    if (auto field = bonusTextField.lock())
        field->delegate = std::dynamic_pointer_cast<ui::TextFieldDelegate>(shared_from_this());
    tapRecognizer->delegate = std::dynamic_pointer_cast<ui::GestureRecognizerDelegate>(shared_from_this());
    // The controller holds the recognizer and the recognizer holds the closure, so a strong
    // pointer would keep the controller alive for good.
    std::weak_ptr<CalculationAddBonusController> weak =
        std::static_pointer_cast<CalculationAddBonusController>(shared_from_this());
    tapRecognizer->addTarget([weak](ui::GestureRecognizer&) {
        if (auto self = weak.lock()) self->endEditing();
    });
    BaseXIBController::viewDidLoad();
    observeKeyboardNotifications();
}

void CalculationAddBonusController::viewWillAppear(bool animated) {
    BaseXIBController::viewWillAppear(animated);
    // Focus brings up the keyboard as the page appears, and keyboardWillShow then makes room for
    // it.
    if (auto field = bonusTextField.lock()) field->becomeFirstResponder();
}

// The closures hold the views weakly and skip an update when the view has gone; the subscriptions
// are kept in disposeBag.
void CalculationAddBonusController::bindOutputs() {
    std::weak_ptr<ui::Label> team = teamNameLabel;
    disposeBag.insert(viewModel->teamName().subscribe([team](const std::string& name) {
        if (auto l = team.lock()) l->setText(name);
    }));
    std::weak_ptr<ui::Button> negative = negativeButton, positive = positiveButton;
    disposeBag.insert(viewModel->negativeButtonAlpha().subscribe([negative](const double& alpha) {
        if (auto b = negative.lock()) addBonusShowSign(*b, alpha, addBonusMalusColor);
    }));
    disposeBag.insert(viewModel->positiveButtonAlpha().subscribe([positive](const double& alpha) {
        if (auto b = positive.lock()) addBonusShowSign(*b, alpha, addBonusBonusColor);
    }));
    std::weak_ptr<ui::TextField> field = bonusTextField;
    disposeBag.insert(viewModel->textColor().subscribe([field](const ui::Color& color) {
        if (auto f = field.lock()) f->textColor = color;
    }));
    disposeBag.insert(viewModel->bonusText().asObservable().subscribe([field](const std::optional<std::string>& text) {
        auto f = field.lock();
        // Typed text comes back here from the model. Writing only on a difference keeps the field
        // from being reset while the user types; a missing text counts as an empty one.
        if (f && f->text() != text.value_or("")) f->setText(text.value_or(""));
    }));
}

void CalculationAddBonusController::bindInputs() {
    if (auto f = bonusTextField.lock()) {
        auto text = viewModel->bonusText();
        disposeBag.insert(ui::reactive::text(f).subscribe([text](const std::optional<std::string>& value) {
            // The other half of the guard in bindOutputs: a value the model already holds is not
            // sent again, so the two sides settle instead of calling each other in turn.
            if (text.value() != value) text.accept(value);
        }));
    }
    // Both sign buttons write to this one relay, so the last tap decides and the two signs cannot
    // be chosen together.
    auto isBonus = viewModel->isBonus();
    if (auto b = positiveButton.lock())
        disposeBag.insert(ui::reactive::tap(b).subscribe([isBonus](const rx::Void&) { isBonus.accept(true); }));
    if (auto b = negativeButton.lock())
        disposeBag.insert(ui::reactive::tap(b).subscribe([isBonus](const rx::Void&) { isBonus.accept(false); }));
    // The tap carries no data: the text and the sign have already reached the model through
    // bonusText and isBonus.
    if (auto b = applyButton.lock())
        disposeBag.insert(ui::reactive::tap(std::static_pointer_cast<ui::Button>(b)).bind(viewModel->applyButtonTapped()));
}

void CalculationAddBonusController::keyboardWillShow(ui::Rect frame, double duration) {
    auto box = containerView.lock();
    auto middle = containerVerticalAlignmentConstraint.lock();
    if (!box || !middle) return;
    const auto screen = view()->bounds();
    // Half the screen plus half the box is the bottom of a centred box. With a screen of 800, a
    // box of 250 and a keyboard of 300, that bottom is at 525 and the keyboard's top at 500, so
    // the constant is 25 + 16 = 41 and the box ends at 484, 16 above the keyboard. Only the box's
    // height is read, not its position, so a repeated call while it is raised gives the same
    // constant.
    middle->setConstant(std::fabs((screen.height() / 2 + 0.5 * box->frame().height()) - (screen.height() - frame.height())) + 16);
    animateLayout(duration);
}

void CalculationAddBonusController::keyboardWillHide(double duration) {
    auto middle = containerVerticalAlignmentConstraint.lock();
    // At 0 the box is already centred, and no animation is started.
    if (!middle || middle->constant() == 0) return;
    middle->setConstant(0);
    animateLayout(duration);
}

bool CalculationAddBonusController::shouldChangeCharacters(ui::TextField& field, ui::TextRange range,
                                                           const std::string& replacement) {
    // Gives the whole new text, or nothing when the edit is refused, in which case the field stays
    // as it is.
    auto changed = calculationAmountChange(field.text(), range, replacement);
    if (changed) {
        field.setText(*changed);
        // The text was set by code, so the change is announced by hand for the observer in
        // bindInputs.
        field.sendActions(ui::valueChanged);
    }
    // False in both cases: an accepted edit is already in the field, and true would apply it a
    // second time.
    return false;
}

bool CalculationAddBonusController::gestureRecognizerShouldReceiveTouch(ui::GestureRecognizer& recognizer, ui::Point point) {
    // The touch counts only when the deepest view under it is the root itself. A touch on the box
    // or its contents hits a subview and is refused, so tapping a sign does not end editing
    // through this recognizer.
    auto own = recognizer.view();
    return own && own->hitTest(point) == own;
}

} // namespace drovo
