#pragma once
// The paragraph attributes of attributed text: alignment, spacing, indents,
// line heights and line breaking.
#include "Platform/UI/TextAlignment.hpp"

namespace ui {

struct ParagraphStyle {
    TextAlignment alignment = TextAlignment::natural;
    LineBreakMode lineBreakMode = LineBreakMode::byWordWrapping;
    double lineSpacing = 0;
    double paragraphSpacing = 0, paragraphSpacingBefore = 0;
    double firstLineHeadIndent = 0, headIndent = 0, tailIndent = 0;
    double minimumLineHeight = 0, maximumLineHeight = 0, lineHeightMultiple = 0;
    bool operator==(const ParagraphStyle&) const = default;
};

} // namespace ui
