#pragma once
// A match's progress on a row of the live list: a bar that fills from empty
// at kick-off to half at minute 45 and full at 90, with a box showing the
// minute or the match's state. Its layout is the file "LiveSerieATimeBar":
// the trailing edge of `filledView` sits `barTrailingConstraint`'s constant
// from the bar's centre (−h empty, 0 half, +h full; h is half of the bar's
// width: on a phone, of the screen's less 20 points).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "CoreExport.hpp"
#include "Platform/UI/View.hpp"

namespace ui {
class Label;
class LayoutConstraint;
} // namespace ui

namespace drovo {

enum class LiveSerieAStatus;

class CORE_EXPORT LiveSerieATimeBar : public ui::View {
public:
    static constexpr const char* typeName = "LiveSerieATimeBar";
    explicit LiveSerieATimeBar(ui::Rect frame = {});
    explicit LiveSerieATimeBar(ui::FromNib nib, ui::Rect frame = {});
    ~LiveSerieATimeBar() override;
    std::string className() const override { return typeName; }

    std::weak_ptr<ui::View> barView;
    std::weak_ptr<ui::View> labelContainer;
    std::weak_ptr<ui::Label> label;
    std::weak_ptr<ui::View> filledView;
    std::weak_ptr<ui::LayoutConstraint> barTrailingConstraint;

    void update(std::int64_t minute, LiveSerieAStatus status);
    // Half of the bar's own width (the row's less its margins; on a phone,
    // the screen's width less 20).
    double halfWidth() const;
    void layoutSubviews() override;
    // "30'", "45 + 2'", "90 + 3'" (the bar's own form of the minute).
    static std::string minuteText(std::int64_t minute, bool firstHalf);

    static void registerLayout();

private:
    // What the bar shows, drawn again when the row's width changes.
    std::optional<std::pair<std::int64_t, LiveSerieAStatus>> shown_;
    double shownWidth_ = -1;
};

} // namespace drovo
