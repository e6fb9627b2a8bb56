#pragma once
// A stack of arranged subviews along an axis. Layout places the visible ones
// one after another by their current sizes (no constraint solver): fill
// stretches them across the other axis.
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

    void layoutSubviews() override;
    void willRemoveSubview(View* subview) override;

private:
    std::vector<ViewPtr> arranged_;
    std::vector<std::pair<std::weak_ptr<View>, double>> customSpacing_;
};

} // namespace ui
