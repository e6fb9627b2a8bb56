#pragma once
// One opening of the sheet's league or competition menu: its rows (fixed when
// made), the popover size they ask for (16 points of insets plus 44 a row, at
// most five rows) and the row it points at. A pick on `selectedItem` becomes
// `selectLeague` or `selectCompetition` on the sheet's channel, for as long as
// the menu's view model lives.
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "Core/Model/Competition.hpp"
#include "Core/Model/League.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Selection/MatchDetailSelectionActions.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/URL.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/Geometry.hpp"

namespace rx {
class DisposeBag;
}

namespace drovo {

struct MatchDetailSelectionLeaugeMenuCellViewModel {
    std::string itemName{};
    bool isCheckHidden = true;
    ui::Color backgroundColor = ui::Color::clear();
    std::optional<fnd::URL> logoURL{};
    bool isLogoHidden = false;
    bool isLeague = true;
    std::int64_t id = 0;
    double logoWidth = 28;
};

struct MatchDetailSelectionCompetitionMenuCellViewModel {
    std::string itemName{};
    bool isCheckHidden = true;
    ui::Color backgroundColor = ui::Color::clear();
    CompetitionType competitionType = CompetitionType::none;
    bool isLogoHidden = false;
    bool isLeague = false;
    std::int64_t id = 0;
    double logoWidth = 20;
};

struct MatchDetailSelectionMenuCellViewModel {
    enum class Kind { leauge, competition };
    Kind kind = Kind::leauge;
    MatchDetailSelectionLeaugeMenuCellViewModel leauge{};
    MatchDetailSelectionCompetitionMenuCellViewModel competition{};
    std::int64_t id() const { return kind == Kind::leauge ? leauge.id : competition.id; }
    bool isLeague() const { return kind == Kind::leauge; }
};

struct CORE_EXPORT MatchDetailSelectionMenuViewModel {
    MatchDetailSelectionMenuViewModel(const std::vector<League>& leagues, std::int64_t selectedLeagueId,
                                      rx::PublishRelay<MatchDetailSelectionActions> actionsRelay,
                                      const std::shared_ptr<ui::View>& sourceView);
    MatchDetailSelectionMenuViewModel(const std::vector<Competition>& competitions, std::int64_t selectedCompetitionId,
                                      rx::PublishRelay<MatchDetailSelectionActions> actionsRelay,
                                      const std::shared_ptr<ui::View>& sourceView);
    ~MatchDetailSelectionMenuViewModel();
    MatchDetailSelectionMenuViewModel(const MatchDetailSelectionMenuViewModel&) = delete;
    MatchDetailSelectionMenuViewModel& operator=(const MatchDetailSelectionMenuViewModel&) = delete;

    static constexpr double rowHeight = 44;
    static constexpr double verticalInsets = 16;
    static constexpr std::size_t visibleRows = 5;

    const std::vector<MatchDetailSelectionMenuCellViewModel>& rows() const { return rows_; }
    rx::Driver<std::vector<MatchDetailSelectionMenuCellViewModel>> dataSource() const;
    ui::Size preferredSize{};
    std::weak_ptr<ui::View> sourceView{};
    // (id, isLeague) of the picked row.
    rx::PublishRelay<std::pair<std::int64_t, bool>> selectedItem{};

private:
    void wire(rx::PublishRelay<MatchDetailSelectionActions> actionsRelay, const std::shared_ptr<ui::View>& source);
    std::vector<MatchDetailSelectionMenuCellViewModel> rows_;
    std::unique_ptr<rx::DisposeBag> disposeBag_;
};

} // namespace drovo
