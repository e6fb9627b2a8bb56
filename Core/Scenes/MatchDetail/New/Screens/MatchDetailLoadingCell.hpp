#pragma once
// The loading item of both match-detail tabs while the match is not yet
// there: a large spinner, always spinning, its centre 180 points above the
// cell's centre, on a white card whose two top corners are rounded (10).
// Built in code; the tabs register it under its class name.
#include <memory>
#include <string>

#include "CoreExport.hpp"
#include "Platform/UI/CollectionReusableView.hpp"

namespace ui {
class ActivityIndicatorView;
}

namespace drovo {

class CORE_EXPORT MatchDetailLoadingCell : public ui::CollectionViewCell {
public:
    static constexpr const char* typeName = "MatchDetailLoadingCell";
    static constexpr double spinnerOffset = -180;
    static constexpr double spinnerSide = 37;
    explicit MatchDetailLoadingCell(ui::Rect frame = {});
    explicit MatchDetailLoadingCell(ui::FromNib nib, ui::Rect frame = {});
    std::string className() const override { return typeName; }

    std::shared_ptr<ui::ActivityIndicatorView> activityIndicatorView;

    // No solver: the spinner's frame from its two centre constraints.
    void layoutSubviews() override;

private:
    void setUp();
};

} // namespace drovo
