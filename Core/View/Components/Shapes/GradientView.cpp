/*
 * Keeps a gradient layer behind the view's content and feeds it in two steps: layout passes size
 * it, draw copies the end points, colours and stops into it. Settings changed through the plain
 * fields therefore show only once the view draws again. Stops given as text are parsed into
 * gradientLocations, which draw reads.
 */
#include "Core/View/Components/Shapes/GradientView.hpp"

#include <charconv>

namespace drovo {

namespace {
// A stop of the text, 0 when it is no number (blanks around it are allowed).
double gradientStopValue(std::string_view piece) {
    while (!piece.empty() && piece.front() == ' ') piece.remove_prefix(1);
    while (!piece.empty() && piece.back() == ' ') piece.remove_suffix(1);
    double value = 0;
    auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    // The whole piece must parse, so "0.7x" gives 0 rather than 0.7, and so does "+0.5", as
    // from_chars takes no plus sign.
    if (error != std::errc() || end != piece.data() + piece.size()) return 0;
    return value;
}
} // namespace

GradientView::GradientView(ui::Rect frame) : ui::View(frame) { setUpGradient(); }
GradientView::GradientView(ui::FromNib nib, ui::Rect frame) : ui::View(nib, frame) { setUpGradient(); }
GradientView::GradientView(ui::Rect frame, std::vector<ui::Color> colors, ui::Point startPoint, ui::Point endPoint)
    : GradientView(frame) {
    // The parameters hide the fields of the same names, hence this->; the layer gets the values at
    // the first draw.
    this->colors = std::move(colors);
    this->startPoint = startPoint;
    this->endPoint = endPoint;
}

void GradientView::setUpGradient() {
    setBackgroundColor(ui::Color::clear());
    gradientLayer_->frame = bounds();
    layer().insertSublayer(gradientLayer_, 0);
}

void GradientView::setLocations(std::string text) {
    locations_ = std::move(text);
    if (locations_.empty()) return;
    std::vector<double> stops;
    // This view points into locations_, which must stay unchanged until the loop ends.
    std::string_view rest = locations_;
    while (true) {
        auto comma = rest.find(',');
        auto piece = rest.substr(0, comma);
        // "0,,1" gives {0, 1}, while "0, ,1" gives {0, 0, 1}: a blank piece is not empty.
        if (!piece.empty()) stops.push_back(gradientStopValue(piece));
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    gradientLocations = std::move(stops);
}

void GradientView::setColors(std::vector<ui::Color> newColors) {
    colors = std::move(newColors);
    gradientLayer_->colors = colors;
}

void GradientView::draw(ui::Rect rect) {
    ui::View::draw(rect);
    gradientLayer_->startPoint = startPoint;
    gradientLayer_->endPoint = endPoint;
    // The two-colour form is a fallback, so a filled list hides firstColor and secondColor.
    gradientLayer_->colors = colors.empty() ? std::vector<ui::Color>{firstColor, secondColor} : colors;
    gradientLayer_->locations = gradientLocations;
}

void GradientView::layoutSubviews() {
    ui::View::layoutSubviews();
    gradientLayer_->frame = bounds();
}

} // namespace drovo
