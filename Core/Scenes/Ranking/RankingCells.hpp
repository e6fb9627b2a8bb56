#pragma once
// The rows of the standings and the footer that closes every section. The
// cells are the standings screen's prototypes ("baseCell", "extendedCell",
// "battleRoyaleCell"); they only copy a row model onto their outlets.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Core/View/Components/Lists/XIBUITableViewHeaderFooterView.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace ui {
class Label;
class TableView;
} // namespace ui

namespace drovo {

class RoundedView;
struct RankingCellViewModel;

class CORE_EXPORT RankingBaseCell : public ui::TableViewCell {
public:
    static constexpr const char* typeName = "RankingBaseCell";
    static constexpr const char* prototypeIdentifier = "baseCell";
    RankingBaseCell();
    std::string className() const override { return typeName; }

    std::weak_ptr<ui::Label> positionLabel;
    std::weak_ptr<ui::Label> nameLabel;
    std::weak_ptr<ui::Label> playedGamesLabel;
    std::weak_ptr<ui::Label> pointsLabel;
    std::weak_ptr<ui::Label> totalPointsLabel;
    std::weak_ptr<ui::Label> bonusLabel;
    std::weak_ptr<ui::View> bonusContainer;
    std::weak_ptr<ui::View> teamIndicator;
    // The row's shade, on the section's card.
    std::weak_ptr<ui::View> rowBackgroundView;

    // Odd rows #F5F7FA, even rows white; the user's team marked in blue.
    virtual void configure(const RankingCellViewModel& row, int index);
    void prepareForReuse() override;
    // The figures under the header's titles at any width; the name takes the rest.
    void layoutSubviews() override;

protected:
    explicit RankingBaseCell(const std::string& prefix);
    // A figure column (0..6) or the total (7).
    std::shared_ptr<ui::Label> addColumn(const std::string& prefix, const std::string& name, int column);

private:
    std::vector<std::pair<std::weak_ptr<ui::Label>, int>> columnLabels_;
};

class CORE_EXPORT RankingExtendedCell : public RankingBaseCell {
public:
    static constexpr const char* typeName = "RankingExtendedCell";
    static constexpr const char* prototypeIdentifier = "extendedCell";
    RankingExtendedCell();
    std::string className() const override { return typeName; }

    std::weak_ptr<ui::Label> nullGamesLabel;
    std::weak_ptr<ui::Label> wonGamesLabel;
    std::weak_ptr<ui::Label> lostGamesLabel;
    std::weak_ptr<ui::Label> goalDoneLabel;
    std::weak_ptr<ui::Label> goalReceivedLabel;

    void configure(const RankingCellViewModel& row, int index) override;
};

class CORE_EXPORT RankingBattleRoyaleCell : public RankingBaseCell {
public:
    static constexpr const char* typeName = "RankingBattleRoyaleCell";
    static constexpr const char* prototypeIdentifier = "battleRoyaleCell";
    RankingBattleRoyaleCell();
    std::string className() const override { return typeName; }

    std::weak_ptr<ui::Label> nullGamesLabel;
    std::weak_ptr<ui::Label> wonGamesLabel;
    std::weak_ptr<ui::Label> lostGamesLabel;

    void configure(const RankingCellViewModel& row, int index) override;
};

class CORE_EXPORT RankingFooterView : public XIBUITableViewHeaderFooterView {
public:
    static constexpr const char* typeName = "RankingFooterView";
    RankingFooterView();
    std::string className() const override { return typeName; }
    // The rounded foot as wide as the rows' card.
    void layoutSubviews() override;

    std::weak_ptr<RoundedView> roundedView;
};

// The three prototype cells, the placeholder cell and the footer, on the table.
CORE_EXPORT void registerRankingCells(ui::TableView& table);

// The colour of an odd row (and of the footer after an even number of rows).
CORE_EXPORT ui::Color rankingOddRowColor();

} // namespace drovo
