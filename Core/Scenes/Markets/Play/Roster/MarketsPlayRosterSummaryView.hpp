#pragma once
// The roster strip's view, built in code: four role slots, each a container
// with a round badge, the role label and the count label.
#include <array>
#include <memory>

#include "CoreExport.hpp"
#include "Platform/UI/View.hpp"

namespace drovo {

class LabelSmall;
struct MarketsPlayRosterSummaryViewModel;

class CORE_EXPORT MarketsPlayRosterSummaryView : public ui::View {
public:
    struct SlotViews {
        std::shared_ptr<ui::View> container;
        std::shared_ptr<ui::View> roundView;
        std::shared_ptr<LabelSmall> roleLabel;
        std::shared_ptr<LabelSmall> playersNumbersLabel;
    };

    explicit MarketsPlayRosterSummaryView(ui::Rect frame = {});
    ~MarketsPlayRosterSummaryView() override;

    // Per slot: hidden flag, badge colour, role text, count text and colour.
    void configure(const MarketsPlayRosterSummaryViewModel& model);

    // first, second, third, fourth.
    std::array<SlotViews, 4> slots;
};

} // namespace drovo
