/*
 * Builds a title and a close button, and reports closing to the owner through a one-time handler.
 * The button and direct callers share the same close path, which leaves the dismissal to the
 * handler.
 */
#include "Platform/Services/PlaceholderScreenController.hpp"

#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"

namespace services {

PlaceholderScreenController::PlaceholderScreenController(std::string kind, std::string title)
    : kind_(std::move(kind)), title_(std::move(title)) {
    modalPresentationStyle = ui::ModalPresentationStyle::fullScreen;
}

void PlaceholderScreenController::loadView() {
    auto root = std::make_shared<ui::View>();
    auto label = std::make_shared<ui::Label>();
    label->setText(title_);
    label->accessibilityIdentifier = "placeholder.title";
    root->addSubview(label);
    auto button = std::make_shared<ui::Button>(ui::ButtonType::close);
    button->accessibilityIdentifier = closeButtonIdentifier;
    button->setTitle(std::string("Chiudi"));
    // The controller owns the view and so the button; a strong capture would form a cycle and keep
    // all of them alive.
    std::weak_ptr<ui::ViewController> weak = weak_from_this();
    button->addAction(ui::touchUpInside, [weak](ui::Control&) {
        if (auto self = std::static_pointer_cast<PlaceholderScreenController>(weak.lock())) self->close();
    });
    root->addSubview(button);
    setView(root);
}

void PlaceholderScreenController::close() {
    if (closed_) return;
    // Set before the handler runs, so a handler that calls close() again returns at once.
    closed_ = true;
    if (auto handler = std::move(onClose)) handler();
}

} // namespace services
