#pragma once
// The roster market's two carts, over the selection of the list that opened
// them. The purchase cart takes a cost per free agent, the release cart a
// release value per roster player (typed, or for everybody at once by a
// preset); both project the team's roster in the summary strip, send one
// request for the whole cart (taps while it runs are ignored), and on
// success empty the selection, reload the roster and the league's teams and
// show a toast, after which the screen pops. A failure keeps cart and values.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Core/Model/LeagueType.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlaySummaryViewModel.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterMarketInfo.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterPurchaseCartCell.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterPurchaseCartCellViewModel.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterReleaseCartSetValueCellViewModel.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterRoute.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayEmptyViewModel.hpp"
#include "Core/View/Components/ToastView.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/UI/CollectionReusableView.hpp"

namespace ui {
class Font;
class Label;
} // namespace ui

namespace drovo {

using MarketsPlayRosterCartValues = std::map<std::int64_t, std::optional<std::int64_t>>;
using MarketsPlayRosterCartToast = std::optional<std::pair<ToastView::ToastType, std::string>>;

// The cart's players per role: P, D, C, A in a classic league; Por and the
// others in a Velandra league.
CORE_EXPORT std::vector<std::int64_t> marketsPlayRosterCountPerRole(
    const std::vector<std::vector<MarketsPlayerRole>>& playersRoles, bool isVelandra);

struct MarketsRosterCartOutputs;

// What both carts' screens read (on main but the roster infos).
class CORE_EXPORT MarketsPlayRosterCartViewModel {
public:
    using Rows = std::vector<MarketsPlayRosterPurchaseCartCellViewModel>;
    virtual ~MarketsPlayRosterCartViewModel();

    rx::Observable<Rows> dataSource() const;
    rx::Observable<MarketsPlayEmptyViewModel> emptyViewModel() const;
    rx::Observable<bool> isButtonEnabled() const;
    rx::Observable<std::optional<MarketsPlayRosterMarketInfo>> rosterInfo() const;
    rx::Observable<bool> showActivityIndicator() const;
    rx::Observable<MarketsPlaySummaryViewModel> summaryViewModel() const;
    rx::Observable<MarketsPlayRosterCartToast> toastMessage() const;

protected:
    MarketsPlayRosterCartViewModel();
    const std::shared_ptr<MarketsRosterCartOutputs> outputs_;
};

enum class MarketsPlayRosterReleaseCartPreset { fullPurchaseValue, halfPurchaseValue, fullXEVp, halfXEVp, zero, one };

// The preset of a chip's position; none past the last.
CORE_EXPORT std::optional<MarketsPlayRosterReleaseCartPreset> marketsPlayRosterReleaseCartPreset(std::int64_t raw);
// The preset's localised description.
CORE_EXPORT std::string description(MarketsPlayRosterReleaseCartPreset preset);
// What the preset gives a player: his cost or XEV quotation (0 without one)
// in full or halved toward zero, 0 or 1. Not capped at 999.
CORE_EXPORT std::int64_t presetValue(MarketsPlayRosterReleaseCartPreset preset, const MarketsPlayReleasablePlayer& player,
                                     LeagueType leagueType);

class CORE_EXPORT MarketsPlayRosterReleaseCartSetValueCell : public ui::CollectionViewCell {
public:
    static constexpr const char* typeName = "MarketsPlayRosterReleaseCartSetValueCell";
    MarketsPlayRosterReleaseCartSetValueCell();
    std::string className() const override { return typeName; }
    void configure(const MarketsPlayRosterReleaseCartSetValueCellViewModel& model);
    // A chip's size: its text whole, between the chip's padding.
    static ui::Size fittingSize(const std::string& text);
    static constexpr double chipPadding = 12;
    static ui::Font chipFont();
    std::shared_ptr<ui::Label> label;
};

} // namespace drovo
