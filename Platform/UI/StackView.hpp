#pragma once
// A stack of arranged subviews along an axis, laid out through the constraint
// solve: the visible ones follow one another with the spacing (or the custom
// spacing after a view), sized by the distribution and by their natural
// sizes, hugging and compression resistance, and placed across by the
// alignment; hidden ones collapse out of the arrangement. Arranged views are
// placed by constraints (translatesAutoresizingMaskIntoConstraints false).
// Every change to the arrangement tells the layout engine, as a view's
// sizing settings do: its settings are told values, and its methods (and an
// arranged view shown or hidden) tell it too.
#include <cstdint>
#include <optional>

#include "Platform/UI/View.hpp"

namespace ui {

namespace layout_engine {
// `stack` (a StackView) arranges its views anew at its tree's next layout pass.
UI_EXPORT void arrangementChanged(View& stack);
} // namespace layout_engine

template <class T>
using ArrangementValue = ToldValue<T, &layout_engine::arrangementChanged>;

class UI_EXPORT StackView : public View {
public:
    enum class Axis { horizontal, vertical };
    enum class Alignment { fill, leading, top, firstBaseline, center, trailing, bottom, lastBaseline };
    enum class Distribution { fill, fillEqually, fillProportionally, equalSpacing, equalCentering };

    StackView() = default;
    explicit StackView(std::vector<ViewPtr> views);

    ArrangementValue<Axis> axis{this, Axis::horizontal};
    ArrangementValue<Alignment> alignment{this, Alignment::fill};
    ArrangementValue<Distribution> distribution{this, Distribution::fill};
    ArrangementValue<double> spacing{this, 0};
    ArrangementValue<bool> isLayoutMarginsRelativeArrangement{this, false};

    const std::vector<ViewPtr>& arrangedSubviews() const { return arranged_; }
    void addArrangedSubview(ViewPtr view);
    void insertArrangedSubview(ViewPtr view, std::size_t index);
    // Stays a subview, as on the platform.
    void removeArrangedSubview(const ViewPtr& view);
    void setCustomSpacing(double spacing, const ViewPtr& after);
    std::optional<double> customSpacingAfter(const View& view) const;
    // Moves with every change the arrangement tells (its margins aside: a
    // view's margins are a plain field, which the layout compares itself).
    std::uint64_t arrangementStamp() const { return arrangementStamp_; }

    void layoutSubviews() override;
    void willRemoveSubview(View* subview) override;

private:
    friend void layout_engine::arrangementChanged(View& stack);
    std::uint64_t arrangementStamp_ = 0;
    std::vector<ViewPtr> arranged_;
    std::vector<std::pair<std::weak_ptr<View>, double>> customSpacing_;
};

} // namespace ui
