#include "Platform/UI/SearchBar.hpp"

#include <algorithm>
#include <cmath>

#include "Platform/UI/GraphicsContext.hpp"
#include "Platform/UI/SystemTexts.hpp"

namespace ui {

// Forwards the field's questions and events to the bar. The bar clears
// `bar` when it goes, so a field kept elsewhere never reaches a dead bar.
class SearchBar::FieldDelegate : public TextFieldDelegate {
public:
    SearchBar* bar = nullptr;
    std::shared_ptr<SearchBarDelegate> outer() const { return bar ? bar->delegate.lock() : nullptr; }

    bool textFieldShouldBeginEditing(TextField&) override {
        auto d = outer();
        return !d || d->searchBarShouldBeginEditing(*bar);
    }
    void textFieldDidBeginEditing(TextField&) override {
        if (auto d = outer()) d->searchBarTextDidBeginEditing(*bar);
    }
    bool textFieldShouldEndEditing(TextField&) override {
        auto d = outer();
        return !d || d->searchBarShouldEndEditing(*bar);
    }
    void textFieldDidEndEditing(TextField&) override {
        if (!bar) return;
        if (auto d = outer()) d->searchBarTextDidEndEditing(*bar);
        bar->textChanged_.accept(bar->text());
    }
    // The search key tells the delegate; the bar stays first responder until
    // the program resigns it.
    bool textFieldShouldReturn(TextField&) override {
        if (!bar) return false;
        auto keep = bar->shared_from_this();
        if (auto d = outer()) d->searchBarSearchButtonClicked(*bar);
        bar->searchClicked_.accept({});
        return false;
    }
    void changed() {
        if (!bar) return;
        auto keep = bar->shared_from_this();
        if (auto d = outer()) d->textDidChange(*bar, bar->text());
        bar->textChanged_.accept(bar->text());
    }
};

SearchBar::SearchBar() { setUp(); }
SearchBar::SearchBar(Rect frame) : View(frame) { setUp(); }

SearchBar::~SearchBar() { fieldDelegate_->bar = nullptr; }

void SearchBar::setUp() {
    field_ = std::make_shared<TextField>();
    field_->returnKeyType = ReturnKeyType::search;
    field_->clearButtonMode = TextFieldViewMode::whileEditing;
    // The platform's search field is a rounded capsule, whatever its colour.
    field_->layer().cornerRadius = 10;
    fieldDelegate_ = std::make_shared<FieldDelegate>();
    fieldDelegate_->bar = this;
    field_->delegate = fieldDelegate_;
    std::weak_ptr<FieldDelegate> weak = fieldDelegate_;
    field_->addAction(editingChanged, [weak](Control&) {
        if (auto d = weak.lock()) d->changed();
    });
    addSubview(field_);
}

void SearchBar::layoutSubviews() {
    View::layoutSubviews();
    if (field_->superview().get() != this || !field_->translatesAutoresizingMaskIntoConstraints) return;
    constexpr double side = 8, fieldHeight = 36;
    const Size size = bounds().size;
    double trailing = side;
    if (showsCancel_) trailing += std::ceil(GraphicsContext::measureText(systemText::cancel, Font::system(17)).width) + side;
    const double height = std::min(fieldHeight, std::max(0.0, size.height - 2 * 2.0));
    field_->setFrame({side, std::round((size.height - height) / 2), std::max(0.0, size.width - side - trailing), height});
}

bool SearchBar::tapCancelButton() {
    if (!showsCancel_ || !isUserInteractionEnabled() || !isEffectivelyVisible()) return false;
    auto self = shared_from_this();
    if (auto d = delegate.lock()) d->searchBarCancelButtonClicked(*this);
    cancelClicked_.accept({});
    return true;
}

Rect SearchBar::cancelButtonFrame() const {
    if (!showsCancel_) return {};
    const double x = field_->frame().maxX();
    return {x, 0, std::max(0.0, bounds().width() - x), bounds().height()};
}

Rect SearchBar::clearButtonFrame() const {
    if (!field_->isEditing() || field_->text().empty() || field_->superview().get() != this) return {};
    const Size size = field_->bounds().size;
    const double icon = std::clamp(size.height - 18, 0.0, 17.0);
    if (icon <= 0) return {};
    // The mark and the room around it a fingertip needs, up to the field's end.
    return {size.width - 8 - icon - 6, 0, icon + 14, size.height};
}

bool SearchBar::touchPart(Point point) {
    if (cancelButtonFrame().contains(point)) return tapCancelButton();
    const auto clear = clearButtonFrame();
    if (!clear.contains(convert(point, field_.get()))) return false;
    auto self = shared_from_this();
    return field_->clear();
}

void SearchBar::clearOnCancel() {
    if (text().empty()) return;
    auto self = shared_from_this();
    setText("");
    fieldDelegate_->changed();
}

std::vector<std::string> SearchBar::visibleTexts() const {
    // The field shows its own text in the tree.
    if (showsCancel_) return {std::string("[") + systemText::cancel + "]"};
    return {};
}

std::vector<std::string> SearchBar::stateFlags() const {
    if (field_->isEditing()) return {"editing"};
    return {};
}

} // namespace ui
