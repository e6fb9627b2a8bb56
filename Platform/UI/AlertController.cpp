#include "Platform/UI/AlertController.hpp"

#include <algorithm>
#include <cmath>

#include "Platform/UI/Button.hpp"
#include "Platform/UI/GraphicsContext.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Popover.hpp"
#include "Platform/UI/Screen.hpp"
#include "Platform/UI/ScrollView.hpp"

namespace ui {

AlertController::AlertController(std::optional<std::string> title, std::optional<std::string> message, Style style)
    : alertTitle(std::move(title)), message(std::move(message)), style_(style) {
    // An action sheet is a popover at its source on a tablet, over the whole screen on a phone.
    modalPresentationStyle =
        style == Style::actionSheet ? ModalPresentationStyle::popover : ModalPresentationStyle::overFullScreen;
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
    if (isViewLoaded() && card_) {
        card_->addSubview(field);
        view()->setNeedsLayout();
    }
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

namespace {
// The system's measures: an alert's card and its buttons, an action sheet's
// rows and the room around them.
constexpr double alertWidth = 270;
constexpr double alertPadding = 16;
constexpr double alertButtonHeight = 44;
constexpr double alertButtonPadding = 8;
constexpr double fieldHeight = 24;
constexpr double sheetRowHeight = 57;
constexpr double sheetMargin = 8;
constexpr double sheetWidestCard = 414;
constexpr double popoverSheetWidth = 304;
constexpr double cornerRadius = 13;

double wrappedHeight(const std::string& text, const Font& font, double width) {
    if (text.empty()) return 0;
    std::size_t lines = 0;
    for (std::size_t start = 0; start <= text.size();) {
        const auto end = std::min(text.find('\n', start), text.size());
        const std::string paragraph = text.substr(start, end - start);
        std::string line;
        ++lines;
        for (std::size_t i = 0; i <= paragraph.size();) {
            auto space = std::min(paragraph.find(' ', i), paragraph.size());
            const std::string word = paragraph.substr(i, space - i);
            const std::string candidate = line.empty() ? word : line + " " + word;
            if (!line.empty() && GraphicsContext::measureText(candidate, font).width > width) {
                ++lines;
                line = word;
            } else {
                line = candidate;
            }
            i = space + 1;
        }
        start = end + 1;
    }
    return std::ceil(GraphicsContext::measureText("Ag", font).height * static_cast<double>(lines));
}

Color cardColor() { return Color(RGBA{0.97, 0.97, 0.97, 1}, RGBA{0.17, 0.17, 0.18, 1}); }
Color separatorColor() { return Color(RGBA{0.24, 0.24, 0.26, 0.29}, RGBA{0.33, 0.33, 0.35, 0.6}); }
// The separator as it shows on the card: opaque, so the gaps between the
// card's buttons hide what lies beneath as the card does.
Color cardSeparatorColor() { return Color(RGBA{0.76, 0.76, 0.77, 1}, RGBA{0.26, 0.26, 0.28, 1}); }

// An action sheet shown as a popover (at a tablet's size): its card fills the popover.
bool alertInPopover(const AlertController& alert) {
    auto presenter = alert.presentingViewController();
    return alert.preferredStyle() == AlertController::Style::actionSheet && presenter &&
           adaptedPresentationStyle(alert, presenter->traitCollection()) == ModalPresentationStyle::popover;
}

// The alert's view: dims what lies beneath and lays out the card (centred for
// an alert, at the bottom for an action sheet) at whatever size it is given.
class AlertRootView : public View {
public:
    AlertRootView(Rect frame, std::weak_ptr<ViewController> owner) : View(frame), owner_(std::move(owner)) {}
    std::string className() const override { return "View"; }
    void layoutSubviews() override {
        if (auto alert = std::static_pointer_cast<AlertController>(owner_.lock())) alert->layoutCard();
    }

private:
    std::weak_ptr<ViewController> owner_;
};
} // namespace

void AlertController::loadView() {
    auto root = std::make_shared<AlertRootView>(Screen::main().bounds(), weak_from_this());
    root->setBackgroundColor(Color::grey(0, 0.2));
    // The card scrolls when what it holds is taller than the screen leaves it
    // (an action sheet of many actions): it starts at its top, title first.
    auto card = std::make_shared<ScrollView>();
    card->contentInsetAdjustmentBehavior = ContentInsetAdjustmentBehavior::never;
    card->accessibilityIdentifier = "AlertController.card";
    card_ = card;
    card_->setBackgroundColor(cardColor());
    card_->layer().cornerRadius = cornerRadius;
    card_->setClipsToBounds(true);
    root->addSubview(card_);
    const bool sheet = style_ == Style::actionSheet;
    if (alertTitle) {
        titleLabel_ = std::make_shared<Label>();
        titleLabel_->setText(alertTitle);
        titleLabel_->font = sheet ? Font::system(13, FontWeight::semibold) : Font::system(17, FontWeight::semibold);
        titleLabel_->textColor = sheet ? Color::systemGray() : Color::label();
        titleLabel_->textAlignment = TextAlignment::center;
        titleLabel_->numberOfLines = 0;
        card_->addSubview(titleLabel_);
    }
    if (message) {
        messageLabel_ = std::make_shared<Label>();
        messageLabel_->setText(message);
        if (attributedMessage) messageLabel_->setAttributedText(attributedMessage);
        messageLabel_->font = Font::system(13);
        messageLabel_->textColor = sheet ? Color::systemGray() : Color::label();
        messageLabel_->textAlignment = TextAlignment::center;
        messageLabel_->numberOfLines = 0;
        card_->addSubview(messageLabel_);
    }
    for (auto& f : textFields_) {
        f->setBackgroundColor(Color::systemBackground());
        f->layer().borderWidth = 0.5;
        f->layer().borderColor = separatorColor();
        f->font = Font::system(13);
        card_->addSubview(f);
    }
    for (auto& a : actions_) {
        auto b = std::make_shared<Button>(ButtonType::system);
        b->setTitle(a->title);
        b->setEnabled(a->isEnabled);
        const bool bold = a == preferredAction || (!preferredAction && a->style == AlertAction::Style::cancel);
        b->titleLabel()->font = Font::system(sheet ? 20 : 17, bold ? FontWeight::semibold : FontWeight::regular);
        b->setTitleColor(a->style == AlertAction::Style::destructive ? Color::hex(0xFF3B30) : b->tintColor(), controlStateNormal);
        b->setTitleColor(Color::systemGray(), controlStateDisabled);
        b->setBackgroundColor(cardColor());
        std::weak_ptr<ViewController> weak = weak_from_this();
        std::string t = a->title;
        b->addAction(touchUpInside, [weak, t](Control&) {
            if (auto self = std::static_pointer_cast<AlertController>(weak.lock())) self->tapAction(t);
        });
        // An action sheet's cancel button stands apart, beneath the card.
        if (sheet && a->style == AlertAction::Style::cancel && !cancelButton_) {
            b->layer().cornerRadius = cornerRadius;
            b->setClipsToBounds(true);
            cancelButton_ = b;
            root->addSubview(b);
        } else {
            card_->addSubview(b);
            buttons_.push_back(b);
        }
    }
    setView(root);
    if (alertInPopover(*this)) {
        // Nothing dimmed around it; its own shadow parts it from the screen, and
        // a tap beside it closes it, so the cancel action shows no button.
        root->setBackgroundColor(cardColor());
        root->layer().cornerRadius = cornerRadius;
        root->layer().borderWidth = 0.5;
        root->layer().borderColor = separatorColor();
        root->layer().shadowColor = Color::black();
        root->layer().shadowOpacity = 0.2;
        root->layer().shadowRadius = 12;
        root->layer().shadowOffset = {0, 4};
        if (cancelButton_) cancelButton_->setHidden(true);
        // Laid out once at the popover's width: the layout tells the popover its height.
        root->setFrame({0, 0, popoverSheetWidth, Screen::main().bounds().height()});
    }
    layoutCard();
}

namespace {
// A sheet too long for the screen is made a little shorter than the room it
// has, so that the row cut at its foot (at the top) and the one cut at its
// head (scrolled to the end) each show a good part of itself, its title cut
// through: a person sees the list goes on, where a bare sliver of a row
// would be a blank strip.
double scrollingSheetHeight(double room, double firstRow) {
    const double pitch = sheetRowHeight + 0.5;
    if (room - firstRow <= 2 * pitch) return room;
    double best = room, bestScore = -1;
    for (double less = 0; less < pitch; less += 0.5) {
        const double height = room - less;
        // The part of the row cut at the head once scrolled to the end (a whole
        // row when none is cut), and of the row cut at the foot at the start.
        double head = std::fmod(height, pitch);
        if (head < 0.5) head = pitch;
        const double foot = std::fmod(height - firstRow, pitch);
        if (foot < 0.25 * pitch || foot > 0.75 * pitch) continue;
        const double score = std::min(head, foot);
        if (score > bestScore + 1e-9) bestScore = score, best = height;
    }
    return best;
}
} // namespace

void AlertController::layoutCard() {
    if (!isViewLoaded() || !card_) return;
    const Rect b = view()->bounds();
    const EdgeInsets safe = view()->safeAreaInsets();
    const bool sheet = style_ == Style::actionSheet;
    const bool popover = alertInPopover(*this);
    const double width = popover ? b.width()
                         : sheet ? std::min(b.width() - 2 * sheetMargin, sheetWidestCard)
                                 : std::min(alertWidth, b.width() - 2 * sheetMargin);
    const double textWidth = std::max(0.0, width - 2 * alertPadding);
    double y = 0;
    const bool hasText = titleLabel_ || messageLabel_;
    if (hasText) y += sheet ? 14 : 19;
    auto placeText = [&](const std::shared_ptr<Label>& label, double gapAfter) {
        if (!label) return;
        const double h = wrappedHeight(label->text().value_or(""), label->font, textWidth);
        label->setFrame({alertPadding, y, textWidth, h});
        y += h + gapAfter;
    };
    placeText(titleLabel_, messageLabel_ ? 3 : 0);
    placeText(messageLabel_, 0);
    if (hasText) y += sheet ? 14 : 19;
    for (auto& f : textFields_) {
        f->setFrame({alertPadding, y, textWidth, fieldHeight});
        y += fieldHeight + 8;
    }
    if (!textFields_.empty()) y += 8;
    const double rowHeight = sheet ? sheetRowHeight : alertButtonHeight;
    // Two buttons of an alert with nothing else to offer sit side by side
    // when both titles fit there.
    bool sideBySide = !sheet && buttons_.size() == 2 && textFields_.empty();
    for (std::size_t i = 0; sideBySide && i < buttons_.size(); ++i)
        sideBySide =
            GraphicsContext::measureText(buttons_[i]->currentTitle().value_or(""), buttons_[i]->titleLabel()->font).width <=
            (width - 0.5) / 2 - 2 * alertButtonPadding;
    // Half-point gaps between what the card holds show as separators.
    if (sideBySide) {
        const double half = (width - 0.5) / 2;
        if (y > 0) y += 0.5;
        buttons_[0]->setFrame({0, y, half, rowHeight});
        buttons_[1]->setFrame({half + 0.5, y, half, rowHeight});
        y += rowHeight;
    } else {
        // The cancel action comes last in an alert's column.
        std::vector<std::shared_ptr<Button>> ordered = buttons_;
        if (!sheet)
            std::stable_partition(ordered.begin(), ordered.end(), [this](const std::shared_ptr<Button>& button) {
                auto a = action(button->currentTitle().value_or(""));
                return !a || a->style != AlertAction::Style::cancel;
            });
        for (auto& button : ordered) {
            if (y > 0) y += 0.5;
            button->setFrame({0, y, width, rowHeight});
            y += rowHeight;
        }
    }
    card_->setBackgroundColor(buttons_.empty() ? cardColor() : cardSeparatorColor());
    const double cardHeight = y;
    if (hasText || !textFields_.empty()) {
        // The text area keeps the card's colour behind the labels and fields.
        if (!textBackground_) {
            textBackground_ = std::make_shared<View>();
            card_->insertSubview(textBackground_, 0);
        }
        textBackground_->setBackgroundColor(cardColor());
        double textBottom = cardHeight;
        for (auto& button : buttons_) textBottom = std::min(textBottom, button->frame().minY() - 0.5);
        textBackground_->setFrame({0, 0, width, textBottom});
    }
    if (auto scroll = std::dynamic_pointer_cast<ScrollView>(card_)) scroll->setContentSize({width, cardHeight});
    if (popover) {
        // The popover as tall as its rows, as wide as it was made.
        setPreferredContentSize(*this, {width, cardHeight});
        card_->setFrame({0, 0, width, std::min(b.height(), cardHeight)});
        card_->setHidden(cardHeight <= 0);
        return;
    }
    const double x = b.minX() + (b.width() - width) / 2;
    const double top = b.minY() + std::max(safe.top, sheetMargin);
    if (sheet) {
        double bottom = b.maxY() - std::max(safe.bottom, sheetMargin);
        if (cancelButton_) {
            cancelButton_->setFrame({x, bottom - sheetRowHeight, width, sheetRowHeight});
            bottom -= sheetRowHeight + sheetMargin;
        }
        double shown = std::clamp(bottom - top, 0.0, cardHeight);
        if (shown < cardHeight && !buttons_.empty()) shown = scrollingSheetHeight(shown, buttons_.front()->frame().minY());
        card_->setFrame({x, bottom - shown, width, shown});
        card_->setHidden(cardHeight <= 0);
    } else {
        const double room = b.height() - std::max(safe.top, sheetMargin) - std::max(safe.bottom, sheetMargin);
        const double shown = std::clamp(room, 0.0, cardHeight);
        card_->setFrame({x, top + (room - shown) / 2, width, shown});
    }
}

} // namespace ui
