#pragma once
// A label: text or attributed text, font, colour, alignment, lines and shrink to fit.
#include <optional>

#include "Platform/UI/AttributedString.hpp"
#include "Platform/UI/SizingValue.hpp"
#include "Platform/UI/TextAlignment.hpp"
#include "Platform/UI/View.hpp"

namespace ui {

// A label's line-break mode, and whether its screen chose it: the default
// cuts the tail as well, but only a cut the screen asked for is meant.
class LineBreakSetting {
public:
    LineBreakSetting& operator=(LineBreakMode mode) {
        mode_ = mode;
        chosen_ = true;
        return *this;
    }
    operator LineBreakMode() const { return mode_; }
    bool chosen() const { return chosen_; }

private:
    LineBreakMode mode_ = LineBreakMode::byTruncatingTail;
    bool chosen_ = false;
};

// Where a shrunk text's baseline goes.
enum class BaselineAdjustment { alignBaselines, alignCenters, none };

class UI_EXPORT Label : public View {
public:
    using View::View;
    // Labels of layout files hug their text a little more (251) than other views.
    explicit Label(FromNib nib, Rect frame = {});

    const std::optional<std::string>& text() const { return text_; }
    // Setting the text replaces the attributed text with a plain one.
    void setText(std::optional<std::string> text);
    const std::optional<AttributedString>& attributedText() const { return attributedText_; }
    void setAttributedText(std::optional<AttributedString> text);

    SizingValue<Font> font{this, Font::system(Font::defaultPointSize)};
    Color textColor = Color::label();
    std::optional<Color> highlightedTextColor;
    TextAlignment textAlignment = TextAlignment::natural;
    SizingValue<int> numberOfLines{this, 1};
    LineBreakSetting lineBreakMode;
    bool adjustsFontSizeToFitWidth = false;
    double minimumScaleFactor = 0;
    BaselineAdjustment baselineAdjustment = BaselineAdjustment::alignBaselines;
    // With a font from FontMetrics, the label scales it again whenever its
    // content-size category changes (see Font::rescaled).
    bool adjustsFontForContentSizeCategory = false;
    bool isHighlighted = false;
    bool isEnabled = true;
    // The width a multi-line label wraps at for its natural size; 0: the
    // width the layout gives it (a second solve measures it there).
    SizingValue<double> preferredMaxLayoutWidth{this, 0};

    // One line per paragraph at its unwrapped width, or a multi-line label
    // wrapped at preferredMaxLayoutWidth.
    Size intrinsicContentSize() const override;
    // The text wrapped at `width` (as many lines as numberOfLines allows,
    // 0 for all): the widest line and the lines' height.
    Size textSizeFitting(double width) const;
    // The font the text draws with, and is measured in (its natural size, its
    // wrapped size, its baseline): an attributed text's first run's, else `font`.
    const Font& effectiveFont() const;
    void traitCollectionDidChange(const TraitCollection& previous) override;
    std::vector<std::string> visibleTexts() const override;
    std::vector<std::string> stateFlags() const override;

private:
    // The last measurement of each kind, for the text, font, line count and
    // width it was made with: a layout pass asks again and again, and the
    // text's measure (the renderer's) is the expensive part.
    struct Measured {
        bool valid = false;
        std::string text;
        Font font;
        int lines = 0;
        double width = 0;
        Size size;
        bool matches(const std::string& t, const Font& f, int n, double w) const {
            return valid && lines == n && width == w && font == f && text == t;
        }
    };
    Size measure(Measured& slot, const Font& f, double width, bool wrapped) const;

    std::optional<std::string> text_;
    std::optional<AttributedString> attributedText_;
    mutable Measured intrinsicMeasured_, fittingMeasured_;
};

} // namespace ui
