#pragma once
// The credits-and-roster strip, built in code (identifiers
// "MarketsPlaySummaryView.<outlet>"): a tap on the roster strip asks for the
// roster rules, a tap on the players box for the user's roster. Each
// configuration replaces the bindings of the one before, so a tap reaches
// only the relay of the model shown last.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/View.hpp"

namespace drovo {

// What the hub's cells ask of a running market's module: the roster rules,
// the user's roster, the market's rules, or leaving the market.
enum class MarketsPlayHubAction { openRosterRules, openRoster, openMarketInfo, goBack };

// The running totals of a purchase cart: credits spent, players in the roster
// with the cart's and the players per role.
struct MarketsPlaySummaryLiveModel {
    std::int64_t creditsSpent = 0;
    std::int64_t playersInRoster = 0;
    std::vector<std::int64_t> playersPerRole;
    bool operator==(const MarketsPlaySummaryLiveModel&) const = default;
};

struct MarketsPlayRosterOptions;
struct MarketsPlayRosterMarketInfo;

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

// The roster strip's view: four role slots, each a container with a round
// badge, the role label and the count label.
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

// The strip of credits and roster counts inside a running market: the
// credits box, the players box and the per-role strip, with the relay its two
// taps go to. Five forms: empty ("-" twice), the hub's (the item's credits and
// roster), live on the item's roster rules (a cart's credits spent and
// projected roster), the release cart's (the roster market record's credits,
// never an error) and live on the roster market record. Colours are named
// colours resolved for light.
struct CORE_EXPORT MarketsPlaySummaryViewModel {
    ui::Color creditsContainerColor = assetColor("surface2");
    ui::Color creditsIconColor = assetColor("primary");
    ui::Color creditsTextColor = assetColor("onSurface");
    std::string creditsText = "-";
    ui::Color playersCountContainerColor = assetColor("surface2");
    ui::Color playersCountTextColor = assetColor("onSurface");
    ui::Color playersCountIconColor = assetColor("primary");
    std::string playersCountText = "-";
    MarketsPlayRosterSummaryViewModel rosterSummaryViewModel;
    rx::PublishRelay<MarketsPlayHubAction> actionRelay;

    // Empty: "-" in both boxes, no role boxes.
    MarketsPlaySummaryViewModel() = default;
    // The hub's: the remaining credits, the options' roster.
    MarketsPlaySummaryViewModel(std::int64_t credits, const MarketsPlayRosterOptions& rosterInfo, bool isVelandra,
                                rx::PublishRelay<MarketsPlayHubAction> actionRelay);
    // Live on the item's roster rules.
    MarketsPlaySummaryViewModel(std::int64_t credits, const MarketsPlayRosterOptions& rosterInfo, bool isVelandra,
                                std::int64_t creditsSpent, std::int64_t playersInRoster,
                                const std::vector<std::int64_t>& playersPerRole);
    // The release cart's.
    MarketsPlaySummaryViewModel(const MarketsPlayRosterMarketInfo& rosterMarketInfo, bool isVelandra,
                                std::int64_t playersInRoster, const std::vector<std::int64_t>& playersPerRole);
    // Live on the roster market record.
    MarketsPlaySummaryViewModel(const MarketsPlayRosterMarketInfo& rosterMarketInfo, bool isVelandra, std::int64_t creditsSpent,
                                std::int64_t playersInRoster, const std::vector<std::int64_t>& playersPerRole);
};

class CORE_EXPORT MarketsPlaySummaryView : public ui::View {
public:
    explicit MarketsPlaySummaryView(ui::Rect frame = {0, 0, 358, 56});
    ~MarketsPlaySummaryView() override;
    void configure(const MarketsPlaySummaryViewModel& model);

    std::shared_ptr<ui::View> creditsContainer;
    std::shared_ptr<ui::ImageView> creditsIcon;
    std::shared_ptr<LabelLarge> creditsLabel;
    std::shared_ptr<ui::View> playersCountContainer;
    std::shared_ptr<ui::ImageView> playersCountIcon;
    std::shared_ptr<LabelLarge> playersCountLabel;
    std::shared_ptr<MarketsPlayRosterSummaryView> rosterSummaryView;
    std::shared_ptr<ui::TapGestureRecognizer> rulesGestureRecognizer;
    std::shared_ptr<ui::TapGestureRecognizer> rosterGestureRecognizer;
    rx::DisposeBag disposeBag;

private:
    rx::PublishRelay<rx::Void> rulesTaps_;
    rx::PublishRelay<rx::Void> rosterTaps_;
};

} // namespace drovo
