#pragma once
// A stack of arranged subviews along an axis, laid out through the constraint
// solve: the visible ones follow one another with the spacing (or the custom
// spacing after a view), sized by the distribution and by their natural
// sizes, hugging and compression resistance, and placed across by the
// alignment; hidden ones collapse out of the arrangement. Arranged views are
// placed by constraints (translatesAutoresizingMaskIntoConstraints false).
#include <optional>
#include <string>

#include "Platform/UI/View.hpp"

namespace ui {

class UI_EXPORT StackView : public View {
public:
    enum class Axis { horizontal, vertical };
    enum class Alignment { fill, leading, top, firstBaseline, center, trailing, bottom, lastBaseline };
    enum class Distribution { fill, fillEqually, fillProportionally, equalSpacing, equalCentering };

    StackView() = default;
    explicit StackView(std::vector<ViewPtr> views);

    Axis axis = Axis::horizontal;
    Alignment alignment = Alignment::fill;
    Distribution distribution = Distribution::fill;
    double spacing = 0;
    bool isLayoutMarginsRelativeArrangement = false;

    const std::vector<ViewPtr>& arrangedSubviews() const { return arranged_; }
    void addArrangedSubview(ViewPtr view);
    void insertArrangedSubview(ViewPtr view, std::size_t index);
    // Stays a subview, as on the platform.
    void removeArrangedSubview(const ViewPtr& view);
    void setCustomSpacing(double spacing, const ViewPtr& after);
    std::optional<double> customSpacingAfter(const View& view) const;
    // What the arrangement depends on, to tell when it must be made again.
    std::string layoutSignature() const;

    void layoutSubviews() override;
    void willRemoveSubview(View* subview) override;

private:
    std::vector<ViewPtr> arranged_;
    std::vector<std::pair<std::weak_ptr<View>, double>> customSpacing_;
};

} // namespace ui
