/*
 * Keeps a button's titles, colours and images by control state and shows those of the current
 * state. Setters store a value and call refresh, which hands the current content to the title
 * label and the image view and asks for a layout; layoutSubviews then frames the two. Both views
 * are made when first asked for, so the other methods must work without them.
 */
#include "Platform/UI/Button.hpp"

#include <algorithm>
#include <cmath>

#include "Platform/UI/GraphicsContext.hpp"
#include "Platform/UI/LayoutEngine.hpp"

namespace ui {

Button::Button(ButtonType type) : type_(type) {
    accessibilityTraits = accessibilityTraitButton;
    isAccessibilityElement = true;
    // Other types start without a title colour, and refresh then leaves the label's own colour
    // alone.
    if (type == ButtonType::system) titleColors_[controlStateNormal] = Color::systemBlue();
}

Button::Button(FromNib nib, Rect frame, ButtonType type) : Control(nib, frame), type_(type) {
    accessibilityTraits = accessibilityTraitButton;
    isAccessibilityElement = true;
    if (type == ButtonType::system) titleColors_[controlStateNormal] = Color::systemBlue();
}

// An empty value stored for a state counts as none, so clearing a state's title brings back the
// fallback. With "A" for normal and "B" for selected, highlighted and selected together give "B",
// and highlighted alone gives "A".
template <class M>
auto Button::lookup(const M& map, unsigned state) -> typename M::mapped_type {
    auto it = map.find(state);
    if (it != map.end() && it->second) return it->second;
    // Highlighted and selected together fall back to selected, then normal.
    if (state & controlStateSelected) {
        it = map.find(controlStateSelected);
        if (it != map.end() && it->second) return it->second;
    }
    it = map.find(controlStateNormal);
    if (it != map.end()) return it->second;
    return {};
}

void Button::setTitle(std::optional<std::string> title, unsigned state) {
    titles_[state] = std::move(title);
    refresh();
}
std::optional<std::string> Button::title(unsigned state) const {
    // Attributed titles are searched first with their whole fallback, so one set for normal hides
    // a plain title set for selected.
    if (auto a = lookup(attributedTitles_, state)) return a->string;
    return lookup(titles_, state);
}
void Button::setAttributedTitle(std::optional<AttributedString> t, unsigned state) {
    attributedTitles_[state] = std::move(t);
    refresh();
}
std::optional<AttributedString> Button::attributedTitle(unsigned state) const { return lookup(attributedTitles_, state); }
void Button::setTitleColor(std::optional<Color> c, unsigned state) {
    // The colour it has already changes nothing shown: a layoutSubviews that
    // sets its colours would otherwise ask for another layout at every pass.
    if (auto it = titleColors_.find(state); it != titleColors_.end() && it->second == c) return;
    titleColors_[state] = std::move(c);
    refresh();
}
std::optional<Color> Button::titleColor(unsigned state) const { return lookup(titleColors_, state); }
void Button::setImage(ImagePtr image, unsigned state) {
    images_[state] = std::move(image);
    refresh();
}
ImagePtr Button::image(unsigned state) const { return lookup(images_, state); }
void Button::setBackgroundImage(ImagePtr image, unsigned state) {
    backgroundImages_[state] = std::move(image);
    refresh();
}
ImagePtr Button::backgroundImage(unsigned state) const { return lookup(backgroundImages_, state); }

std::optional<std::string> Button::currentTitle() const { return title(state()); }
std::optional<Color> Button::currentTitleColor() const { return titleColor(state()); }
ImagePtr Button::currentImage() const { return image(state()); }

const std::shared_ptr<Label>& Button::titleLabel() {
    if (!titleLabel_) {
        titleLabel_ = std::make_shared<Label>();
        // Touches on the title or the image are the button's, as on the platform.
        titleLabel_->setUserInteractionEnabled(false);
        // Asking for the label changes the view tree. The member is set before refresh runs, so
        // the new label gets its title and colour at once.
        addSubview(titleLabel_);
        refresh();
    }
    return titleLabel_;
}

const std::shared_ptr<ImageView>& Button::imageView() {
    if (!imageView_) {
        imageView_ = std::make_shared<ImageView>();
        imageView_->setUserInteractionEnabled(false);
        // Index 0 puts the image behind the other subviews, the title included.
        insertSubview(imageView_, 0);
        refresh();
    }
    return imageView_;
}

void Button::refresh() {
    if (titleLabel_) {
        if (auto a = attributedTitle(state())) titleLabel_->setAttributedText(a);
        else titleLabel_->setText(title(state()));
        // Without a colour for the state or its fallbacks, the label keeps the one it had last.
        if (auto c = currentTitleColor()) titleLabel_->textColor = *c;
    }
    if (imageView_) imageView_->image = currentImage();
    setNeedsLayout(); // the image view and title label are framed to the new content
    // A new title or image can change the natural size, which constraints have to read again.
    if (layout_engine::enabled()) invalidateIntrinsicContentSize();
}

// Takes the font of the attributed title's first run, then the label's, then the system font at 15
// points. It reads the member directly, since titleLabel() would add a subview during a
// measurement.
Font Button::titleFont() const {
    if (auto a = attributedTitle(state()))
        if (const Font* own = a->lookFont()) return *own;
    return titleLabel_ ? titleLabel_->effectiveFont() : Font::system(15);
}

// Image and title stand side by side, so widths add up and the larger height counts. A 15-point
// title measuring 40.3 wide, a 20 by 20 image and content insets of 8 on each side give 41 + 20 +
// 16 = 77 by 20 + 16 = 36. The title's and the image's own insets are not counted.
Size Button::intrinsicContentSize() const {
    std::string text;
    const Font font = titleFont();
    if (auto a = attributedTitle(state())) text = a->string;
    else if (auto t = title(state())) text = *t;
    ImagePtr shown = currentImage();
    if (text.empty() && !shown) return {-1, -1};
    Size titleSize;
    if (!text.empty()) titleSize = {std::ceil(GraphicsContext::measureText(text, font).width), font.pointSize() * 1.2};
    Size imageSize = shown ? shown->size() : Size{};
    const EdgeInsets& insets = contentEdgeInsets;
    return {titleSize.width + imageSize.width + insets.left + insets.right,
            std::max(titleSize.height, imageSize.height) + insets.top + insets.bottom};
}

void Button::layoutSubviews() {
    Control::layoutSubviews();
    // A part placed by constraints keeps its frame here, but its size still counts when the other
    // one is placed.
    const bool placeImage = imageView_ && imageView_->translatesAutoresizingMaskIntoConstraints;
    const bool placeTitle = titleLabel_ && titleLabel_->translatesAutoresizingMaskIntoConstraints;
    if (!placeImage && !placeTitle) return;
    const Rect box = Rect{0, 0, frame().width(), frame().height()}.insetBy(contentEdgeInsets);
    const ImagePtr image = currentImage();
    Size imageSize;
    // The image takes its room beside the title whether its view was asked for
    // or the button draws it itself.
    if (image && (!imageView_ || !imageView_->isHidden())) imageSize = image->size();
    Size titleSize;
    if (titleLabel_ && !titleLabel_->isHidden()) {
        // Read from the label and not from the title maps, so that text set directly on the label
        // is measured too.
        const std::string text =
            titleLabel_->attributedText() ? titleLabel_->attributedText()->string : titleLabel_->text().value_or("");
        if (!text.empty()) {
            const Size natural = titleLabel_->intrinsicContentSize();
            // The title gets what the image and its own side insets leave: in a box 100 wide with
            // a 20-wide image and insets of 5 and 5, a title of 90 is cut to 70.
            const double room = std::max(0.0, box.width() - imageSize.width - titleEdgeInsets.left - titleEdgeInsets.right);
            titleSize = {std::min(std::max(0.0, natural.width), room),
                         std::min(std::max(0.0, natural.height), std::max(0.0, box.height()))};
            // Only the title widens to fill; the image keeps its width.
            if (contentHorizontalAlignment == ContentHorizontalAlignment::fill) titleSize.width = room;
        }
    }
    const double total = imageSize.width + titleSize.width;
    // Image and title are centred as one group: widths of 20 and 40 in a box from 0 to 100 start
    // at 20, with the title at 40.
    double x = box.midX() - total / 2;
    // How far an edge inset moves its part: in full from the side it is
    // aligned to, half of it when centred.
    double leadShare = 0.5, trailShare = 0.5;
    switch (contentHorizontalAlignment) {
    case ContentHorizontalAlignment::left:
    case ContentHorizontalAlignment::leading:
    case ContentHorizontalAlignment::fill:
        x = box.minX();
        leadShare = 1;
        trailShare = 0;
        break;
    case ContentHorizontalAlignment::right:
    case ContentHorizontalAlignment::trailing:
        x = box.maxX() - total;
        leadShare = 0;
        trailShare = 1;
        break;
    case ContentHorizontalAlignment::center: break;
    }
    // Insets shift a part without resizing it. A left inset of 10 moves it right by 5 when
    // centred, by 10 when aligned to the leading edge and not at all when aligned to the trailing
    // one.
    auto place = [&](double left, double width, double height, const EdgeInsets& insets) {
        double y = box.midY() - height / 2;
        double topShare = 0.5, bottomShare = 0.5;
        switch (contentVerticalAlignment) {
        case ContentVerticalAlignment::top:
            y = box.minY();
            topShare = 1;
            bottomShare = 0;
            break;
        case ContentVerticalAlignment::bottom:
            y = box.maxY() - height;
            topShare = 0;
            bottomShare = 1;
            break;
        case ContentVerticalAlignment::fill:
            y = box.minY();
            // Vertical fill stretches the image as well as the title to the height of the box.
            height = box.height();
            topShare = 1;
            bottomShare = 0;
            break;
        case ContentVerticalAlignment::center: break;
        }
        return Rect{left + insets.left * leadShare - insets.right * trailShare,
                    y + insets.top * topShare - insets.bottom * bottomShare, std::max(0.0, width), std::max(0.0, height)};
    };
    if (placeImage) imageView_->setFrame(place(x, imageSize.width, imageSize.height, imageEdgeInsets));
    if (placeTitle) titleLabel_->setFrame(place(x + imageSize.width, titleSize.width, titleSize.height, titleEdgeInsets));
    // Views constrained to the title or the image follow their new frames in this same pass.
    layout_engine::applyToSubviews(*this, false);
}

// The base setter runs first because refresh picks the content by state(); the two setters below
// keep the same order.
void Button::setEnabled(bool e) {
    Control::setEnabled(e);
    refresh();
}
void Button::setSelected(bool s) {
    Control::setSelected(s);
    refresh();
}
void Button::setHighlighted(bool h) {
    Control::setHighlighted(h);
    refresh();
}

bool Button::showContextMenu() {
    if (contextMenuVisible_ || !isTouchable()) return false;
    // Keeps the button alive should the hook drop its last other owner. The button must already be
    // held by a shared pointer.
    auto self = shared_from_this();
    contextMenuWillDisplay();
    contextMenuVisible_ = true;
    return true;
}

void Button::dismissContextMenu() {
    // Without a menu on show the end hook is not run.
    if (!contextMenuVisible_) return;
    auto self = shared_from_this();
    contextMenuWillEnd();
    contextMenuVisible_ = false;
}

// An attributed title is reported as its plain string, and an empty title is left out.
std::vector<std::string> Button::visibleTexts() const {
    std::vector<std::string> out;
    // The title label (when made) is a subview and reports itself.
    if (!titleLabel_)
        if (auto t = currentTitle(); t && !t->empty()) out.push_back(*t);
    return out;
}

} // namespace ui
