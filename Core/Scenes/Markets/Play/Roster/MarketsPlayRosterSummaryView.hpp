#pragma once
// The roster strip's view, built in code: four role slots, each a container
// with a round badge, the role label and the count label.
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/View.hpp"

namespace drovo {

struct MarketsPlayRosterMarketInfo;
struct MarketsPlayRosterOptions;
struct MarketsPlaySummaryLiveModel;

// The roster strip above the market lists: per role of the league's system a
// badge in the role's colour, its abbreviation and the count against the
// role's limit (classic P, D, C, A; Velandra Por and MOV, two slots hidden),
// and whether a shown role is over its limit.
struct CORE_EXPORT MarketsPlayRosterSummaryViewModel {
    struct Slot {
        bool isHidden = true;
        ui::Color color = ui::Color::clear();
        std::string text;
        std::string playersNumberText;
        ui::Color playersNumberColor = ui::Color::clear();
        bool operator==(const Slot&) const = default;
    };
    Slot first;
    Slot second;
    Slot third;
    Slot fourth;
    bool hasPlayersError = false;

    // Every slot hidden, clear and empty; no error.
    MarketsPlayRosterSummaryViewModel() = default;
    // The live model's counts, when given, replace the options'.
    MarketsPlayRosterSummaryViewModel(const MarketsPlayRosterOptions& rosterOptions, bool isVelandra,
                                      const std::optional<MarketsPlaySummaryLiveModel>& liveModel);
    // A team's roster-market information; `showsErrors` false draws every
    // number in "onSurface" (alphas kept) and never reports an error.
    MarketsPlayRosterSummaryViewModel(const MarketsPlayRosterMarketInfo& rosterInfo, bool isVelandra,
                                      const std::optional<MarketsPlaySummaryLiveModel>& liveModel, bool showsErrors);
    bool operator==(const MarketsPlayRosterSummaryViewModel&) const = default;
};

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
