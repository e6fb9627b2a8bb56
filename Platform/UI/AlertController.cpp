#include "Platform/UI/AlertController.hpp"

#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/StackView.hpp"

namespace ui {

AlertController::AlertController(std::optional<std::string> title, std::optional<std::string> message, Style style)
    : alertTitle(std::move(title)), message(std::move(message)), style_(style) {
    modalPresentationStyle = ModalPresentationStyle::overFullScreen;
    modalTransitionStyle = ModalTransitionStyle::crossDissolve;
}

void AlertController::addAction(AlertActionPtr action) {
    if (action) actions_.push_back(std::move(action));
}

void AlertController::addAction(std::string title, AlertAction::Style style, AlertAction::Handler handler) {
    addAction(std::make_shared<AlertAction>(std::move(title), style, std::move(handler)));
}

void AlertController::addTextField(const std::function<void(TextField&)>& configure) {
    auto field = std::make_shared<TextField>();
    if (configure) configure(*field);
    textFields_.push_back(field);
    if (isViewLoaded()) view()->addSubview(field);
}

AlertActionPtr AlertController::action(const std::string& title) const {
    for (auto& a : actions_)
        if (a->title == title) return a;
    return nullptr;
}

bool AlertController::tapAction(const std::string& title) {
    auto a = action(title);
    if (!a || !a->isEnabled) return false;
    auto self = shared_from_this();
    dismiss(false);
    if (a->handler) a->handler(*a);
    return true;
}

void AlertController::loadView() {
    // A view tree a dump can show: the texts, the fields and one button per action.
    auto root = std::make_shared<View>(Rect{0, 0, 390, 844});
    auto stack = std::make_shared<StackView>();
    stack->axis = StackView::Axis::vertical;
    if (alertTitle) {
        auto l = std::make_shared<Label>();
        l->setText(alertTitle);
        stack->addArrangedSubview(l);
    }
    if (message) {
        auto l = std::make_shared<Label>();
        l->setText(message);
        stack->addArrangedSubview(l);
    }
    for (auto& f : textFields_) stack->addArrangedSubview(f);
    for (auto& a : actions_) {
        auto b = std::make_shared<Button>(ButtonType::system);
        b->setTitle(a->title);
        b->setEnabled(a->isEnabled);
        std::weak_ptr<ViewController> weak = weak_from_this();
        std::string t = a->title;
        b->addAction(touchUpInside, [weak, t](Control&) {
            if (auto self = std::static_pointer_cast<AlertController>(weak.lock())) self->tapAction(t);
        });
        stack->addArrangedSubview(b);
    }
    root->addSubview(stack);
    setView(root);
}

} // namespace ui
