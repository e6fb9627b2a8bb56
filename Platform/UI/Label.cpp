#include "Platform/UI/Label.hpp"

#include <algorithm>
#include <cmath>

#include "Platform/UI/GraphicsContext.hpp"

namespace ui {

Label::Label(FromNib nib, Rect frame) : View(nib, frame) { contentHuggingPriority[0] = contentHuggingPriority[1] = 251; }

void Label::setText(std::optional<std::string> text) {
    text_ = std::move(text);
    attributedText_.reset();
    // A plain text carries no font or colour of its own: it shows in the
    // label's font and colour as they are when drawn, so a colour or font set
    // after the text (a reused row's) applies, as on the platform.
    if (text_) attributedText_ = AttributedString(*text_, TextAttributes{});
    setNeedsLayout();
    invalidateIntrinsicContentSize();
}

void Label::setAttributedText(std::optional<AttributedString> text) {
    attributedText_ = std::move(text);
    if (attributedText_) text_ = attributedText_->string;
    else text_.reset();
    invalidateIntrinsicContentSize();
}

void Label::traitCollectionDidChange(const TraitCollection& previous) {
    View::traitCollectionDidChange(previous);
    if (!adjustsFontForContentSizeCategory || !font->scalingStyle()) return;
    auto category = traitCollection().preferredContentSizeCategory;
    font = font->rescaled(category);
    if (attributedText_)
        for (auto& run : attributedText_->runs)
            if (run.attributes.font && run.attributes.font->scalingStyle())
                run.attributes.font = run.attributes.font->rescaled(category);
    invalidateIntrinsicContentSize();
}

const Font& Label::effectiveFont() const {
    if (const Font* own = attributedText_ ? attributedText_->lookFont() : nullptr) return *own;
    return font;
}

Size Label::measure(Measured& slot, const Font& f, double width, bool wrapped) const {
    if (slot.matches(*text_, f, numberOfLines, width)) return slot.size;
    Size size;
    if (wrapped) {
        auto lines = GraphicsContext::wrapText(*text_, f, std::max(0.0, width));
        if (numberOfLines > 0 && lines.size() > static_cast<std::size_t>(numberOfLines))
            lines.resize(static_cast<std::size_t>(numberOfLines));
        double widest = 0;
        for (auto& line : lines) widest = std::max(widest, GraphicsContext::measureText(line, f).width);
        // Never shorter than the lines the picture draws in that height.
        const double line = std::max(f.pointSize() * 1.2, GraphicsContext::measureText("Ag", f).height);
        size = {std::ceil(widest), line * static_cast<double>(lines.size())};
    } else {
        double widest = 0;
        for (std::size_t start = 0; start <= text_->size();) {
            const auto end = std::min(text_->find_first_of("\r\n", start), text_->size());
            widest = std::max(widest, GraphicsContext::measureText(text_->substr(start, end - start), f).width);
            start = end + 1;
        }
        // A line as tall as a wrapped one: the face may draw taller than 1.2 em.
        const double line = std::max(f.pointSize() * 1.2, GraphicsContext::measureText("Ag", f).height);
        size = {std::ceil(widest), line};
    }
    slot = Measured{true, *text_, f, numberOfLines, width, size};
    return size;
}

Size Label::textSizeFitting(double width) const {
    if (!text_ || text_->empty()) return {0, 0};
    return measure(fittingMeasured_, effectiveFont(), width, true);
}

Size Label::intrinsicContentSize() const {
    // The width the picture draws the text in (the same faces), so a label laid
    // out at its own size shows its whole text.
    if (!text_ || text_->empty()) return {0, 0};
    if (numberOfLines != 1 && preferredMaxLayoutWidth > 0) return textSizeFitting(preferredMaxLayoutWidth);
    return measure(intrinsicMeasured_, effectiveFont(), -1, false);
}

std::vector<std::string> Label::visibleTexts() const {
    if (text_ && !text_->empty()) return {*text_};
    return {};
}

std::vector<std::string> Label::stateFlags() const {
    if (!isEnabled) return {"disabled"};
    return {};
}

} // namespace ui
