#include "KaveltaSDK/FloatingButton.hpp"

#include "KaveltaSDK/ColorHex.hpp"
#include "KaveltaSDK/PollingManager.hpp"
#include "KaveltaSDK/detail/StateLock.hpp"
#include "Platform/Dispatch/Dispatch.hpp"

namespace kavelta {

namespace {
constexpr double floatingButtonHeight = 48;
} // namespace

std::shared_ptr<FloatingButton> FloatingButton::make(ui::Rect frame, Callback callback) {
    auto button = std::make_shared<FloatingButton>(frame, std::move(callback));
    button->setupDefaultUI();
    button->setupColors();
    button->setupText();
    // The action lives in the button itself, so it never keeps the button alive.
    button->addAction(ui::touchUpInside, [](ui::Control& control) { static_cast<FloatingButton&>(control).onClick(); });
    return button;
}

FloatingButton::FloatingButton(ui::Rect frame, Callback callback) : ui::Button(frame), callback_(std::move(callback)) {}

FloatingButton::Callback FloatingButton::callback() const {
    std::lock_guard lock(mutex_);
    return callback_;
}

void FloatingButton::setCallback(Callback callback) {
    std::lock_guard lock(mutex_);
    callback_ = std::move(callback);
}

void FloatingButton::triggerCallback(FloatingButtonEvent event) {
    detail::StateLock::assertNotHeld();
    if (auto report = callback()) report(true, event);
    std::weak_ptr<ui::View> weak = weak_from_this();
    dispatch::Queue::main()->async([weak] {
        if (auto self = weak.lock()) {
            self->setNeedsLayout();
            self->layoutIfNeeded();
        }
    });
}

void FloatingButton::setupDefaultUI() {
    layer().cornerRadius = 8;
    setBackgroundColor(ui::Color(200 / 255.0, 39 / 255.0, 242 / 255.0, 1));
    titleLabel()->font = ui::Font::system(14, ui::FontWeight::bold);
    setTitle(std::string(defaultTitle), ui::controlStateNormal);
    contentEdgeInsets = ui::EdgeInsets{5, 10, 5, 10};
    heightAnchor().constraintEqualToConstant(floatingButtonHeight)->setActive(true);
    translatesAutoresizingMaskIntoConstraints = false;
}

void FloatingButton::setupColors() {
    auto quiz = PollingManager::shared()->lastQuizEntityReceived();
    if (!quiz || !quiz->sponsorship) return;
    const auto& sponsorship = *quiz->sponsorship;
    if (!sponsorship.secondaryColor || !sponsorship.primaryColor) return;
    setBackgroundColor(colorFromHex(*sponsorship.secondaryColor));
    setTitleColor(colorFromHex(*sponsorship.primaryColor), ui::controlStateNormal);
}

void FloatingButton::setupText() {
    std::weak_ptr<ui::View> weak = weak_from_this();
    dispatch::Queue::global(dispatch::QoS::userInitiated)->async([weak] {
        auto quiz = PollingManager::shared()->lastQuizEntityReceived();
        if (!quiz) return;
        auto title = quiz->customConfigValue("floating_button_cta");
        if (!title) return;
        dispatch::Queue::main()->async([weak, title = *title] {
            auto self = std::static_pointer_cast<FloatingButton>(weak.lock());
            // An equal title would only start another layout pass.
            if (self && self->title(ui::controlStateNormal) != title) self->setTitle(title, ui::controlStateNormal);
        });
    });
}

void FloatingButton::onClick() {
    if (auto report = callback()) report(true, FloatingButtonEvent::click);
}

void FloatingButton::layoutSubviews() {
    setupColors();
    setupText();
    ui::Button::layoutSubviews();
}

} // namespace kavelta
