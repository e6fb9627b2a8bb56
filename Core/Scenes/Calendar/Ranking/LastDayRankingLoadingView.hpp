#pragma once
// The card the loading screen shows after a completed matchday of a
// one-versus-all, formula-one or battle-royale competition: the competition's
// name, the user's shirt, a sponsor picture and three rows of the standings
// around the user's team. Its layout is the file "LastDayRankingLoadingView";
// the table's header is the first view of "LastDayLoadingViewTableHeader".
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Core/ViewControllers/Base/BaseXIBTableCell.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/UI/TableView.hpp"

namespace pictoran {
class DownloadableImageView;
}
namespace ui {
class Label;
class LayoutConstraint;
} // namespace ui

namespace drovo {

class RLM_Competizioni;
class RLM_Competizioni_Squadre;
class RLM_Fantasquadre;
class RLM_Sponsor;

class CORE_EXPORT LastDayRankingLoadingViewTableCell : public BaseXIBTableCell {
public:
    static constexpr const char* typeName = "LastDayRankingLoadingViewTableCell";
    explicit LastDayRankingLoadingViewTableCell(ui::FromNib nib, ui::Rect frame = {}) : BaseXIBTableCell(nib, frame) {}
    std::string className() const override { return typeName; }

    std::weak_ptr<ui::View> mainContainer;
    std::weak_ptr<ui::Label> pointsLabel;
    std::weak_ptr<ui::Label> teamLabel;
    std::weak_ptr<ui::Label> positionLabel;

    // Points are the sum `s_p` when `usesSumPoints`, else `p`, always with a
    // fraction ("12.0"); the user's team in "azul", the others in RGB 85, 85, 85.
    void configure(const std::string& teamName, const RLM_Competizioni_Squadre& row, bool isMyTeam, bool usesSumPoints);
};

class CORE_EXPORT LastDayRankingLoadingView : public ui::View {
public:
    static constexpr const char* typeName = "LastDayRankingLoadingView";
    struct Entry {
        std::string teamName;
        std::shared_ptr<RLM_Competizioni_Squadre> teamCompetition;
    };

    explicit LastDayRankingLoadingView(ui::Rect frame = {});
    ~LastDayRankingLoadingView() override;
    std::string className() const override { return typeName; }

    std::weak_ptr<pictoran::DownloadableImageView> shirtImageView;
    std::weak_ptr<ui::TableView> tableView;
    std::weak_ptr<pictoran::DownloadableImageView> sponsorImageView;
    std::weak_ptr<ui::Label> competitionLabel;
    std::weak_ptr<ui::LayoutConstraint> tableViewHeightConstraint;
    std::weak_ptr<ui::LayoutConstraint> shirtBottomConstraint;

    std::vector<Entry> dataModel;
    bool isVersusAll = false;
    std::int64_t myTeamIdentifier = 0;
    rx::DisposeBag disposeBag;

    // A filled card: the competition's name; then, when the team is in its
    // standings, the rows around it and the two pictures.
    static std::shared_ptr<LastDayRankingLoadingView> make(const RLM_Sponsor* sponsor, const RLM_Fantasquadre& team,
                                                           const RLM_Competizioni& competition);

    static void registerLayout();

private:
    void setUp();
    // The rows of `dataModel`.
    std::shared_ptr<ui::TableViewDataSource> rows_;
};

// The positions (from 0, both ends included) of the rows a card of `count`
// rows shows for the user's position `pos` (from 1).
CORE_EXPORT std::pair<std::int64_t, std::int64_t> lastDayRankingWindow(std::int64_t pos, std::int64_t count);
// A number always with a fraction, in its shortest form: 12 gives "12.0", 12.5 "12.5".
CORE_EXPORT std::string lastDayRankingPointsText(double points);

} // namespace drovo
