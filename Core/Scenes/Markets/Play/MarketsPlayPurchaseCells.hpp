#pragma once
// Rows the market lists share, built in code (identifiers "<Class>.<outlet>")
// and dequeued under their class names: a free agent's purchase row (badge,
// name, club, games, average fantasy mark, the quotation the list sorts by,
// the sealed-bid envelope and the under-age badge), a framed line of text
// shown instead of rows, and the plain section header, whose text the list sets.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayGenericFreeAgent.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayPlayerViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayUnderViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace drovo {

// What a market's free-agent list is sorted by, every criterion larger
// values first: the XEV value, the current quotation, the average fantasy
// mark, the games played, the availability index (none counting as 0).
enum class MarketsPlayFreeAgentsSortingCriteria { xevp, quotation, averageFantasyMark, gamesPlayed, availabilityIndex };

inline constexpr std::array<MarketsPlayFreeAgentsSortingCriteria, 5> marketsPlayFreeAgentsSortingCriteriaAll{
    MarketsPlayFreeAgentsSortingCriteria::xevp, MarketsPlayFreeAgentsSortingCriteria::quotation,
    MarketsPlayFreeAgentsSortingCriteria::averageFantasyMark, MarketsPlayFreeAgentsSortingCriteria::gamesPlayed,
    MarketsPlayFreeAgentsSortingCriteria::availabilityIndex};

struct CORE_EXPORT MarketsPlayTableInfoCellViewModel {
    std::string labelText;
    ui::Color labelTextColor;
    ui::Color containerColor;
    ui::Color borderColor;

    // "onSurface" on "surface5", bordered "inversePrimary", resolved for light.
    explicit MarketsPlayTableInfoCellViewModel(std::string labelText);
    bool operator==(const MarketsPlayTableInfoCellViewModel&) const = default;
};

struct CORE_EXPORT MarketsPlayGenericPurchaseCellViewModel {
    MarketsPlayGenericFreeAgent player;
    MarketsPlayPlayerViewModel playerViewModel;
    std::string name;
    // The player's club by name.
    std::string teamAbbreviation;
    std::string firstStatisticsText;
    std::string secondStatisticsText;
    std::string thirdStatisticsText;
    // Shown only by the sealed-bid list, for a player in one of the user's offers.
    bool isEnvelopeIconHidden = true;
    std::optional<MarketsPlayUnderViewModel> underViewModel;

    // The third column: the XEV value when sorted by it, the current
    // quotation when sorted by that, otherwise the default sorting's one
    // (XEV for `xevp`, else the quotation). The under-age badge for a player
    // at most `underAge` years old, none without a limit.
    MarketsPlayGenericPurchaseCellViewModel(const MarketsPlayGenericFreeAgent& player, bool isVelandra,
                                            MarketsPlayFreeAgentsSortingCriteria currentSorting,
                                            MarketsPlayFreeAgentsSortingCriteria defaultSorting,
                                            std::optional<std::int64_t> underAge);
    bool operator==(const MarketsPlayGenericPurchaseCellViewModel&) const = default;
};

// A mark as a row writes it: "%.0f" when whole, else the shortest text that reads back the same.
CORE_EXPORT std::string marketsPlayMarkText(double mark);

class CORE_EXPORT MarketsPlayGenericPurchaseCell : public ui::TableViewCell {
public:
    static constexpr const char* typeName = "MarketsPlayGenericPurchaseCell";
    MarketsPlayGenericPurchaseCell();
    std::string className() const override { return typeName; }
    // Drops the previous player's photo and its pending download.
    void prepareForReuse() override;
    void configure(const MarketsPlayGenericPurchaseCellViewModel& model);

    std::shared_ptr<MarketsPlayPlayerView> playerView;
    std::shared_ptr<TitleMedium> nameLabel;
    std::shared_ptr<LabelMedium> teamLabel;
    std::shared_ptr<ui::ImageView> envelopeIcon;
    std::shared_ptr<LabelLarge> firstStatisticsLabel;
    std::shared_ptr<LabelLarge> secondStatisticsLabel;
    std::shared_ptr<LabelLarge> thirdStatisticsLabel;
    std::shared_ptr<MarketsPlayUnderView> underView;
};

// The framed text of a list's or a hub's information row, its outlets named "<owner>.<outlet>".
struct CORE_EXPORT MarketsPlayInfoRow {
    // The frame 16 points inside the row, the text as high as its lines.
    void makeInfo(ui::View& content, const std::string& owner);
    void configure(const MarketsPlayTableInfoCellViewModel& model);

    std::shared_ptr<ui::View> labelContainer;
    std::shared_ptr<ui::Label> label;
};

class CORE_EXPORT MarketsPlayTableInfoCell : public ui::TableViewCell, public MarketsPlayInfoRow {
public:
    static constexpr const char* typeName = "MarketsPlayTableInfoCell";
    MarketsPlayTableInfoCell() { makeInfo(*contentView(), typeName); }
    std::string className() const override { return typeName; }
};

class CORE_EXPORT MarketsPlayGenericTableViewHeader : public ui::TableViewHeaderFooterView {
public:
    static constexpr const char* typeName = "MarketsPlayGenericTableViewHeader";
    MarketsPlayGenericTableViewHeader();
    std::string className() const override { return typeName; }

    std::shared_ptr<LabelMedium> label;
};

} // namespace drovo
