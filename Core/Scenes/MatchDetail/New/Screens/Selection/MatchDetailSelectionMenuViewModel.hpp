#pragma once
// One opening of the sheet's league or competition menu: its rows (fixed when
// made), the popover size they ask for (16 points of insets plus 44 a row, at
// most five rows) and the row it points at. A pick on `selectedItem` becomes
// `selectLeague` or `selectCompetition` on the sheet's channel, for as long as
// the menu's view model lives.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "Core/Model/Competition/Competition.hpp"
#include "Core/Model/League/League.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Selection/MatchDetailSelectionActions.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Selection/MatchDetailSelectionMenuCellViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Geometry.hpp"

namespace rx {
class DisposeBag;
}

namespace drovo {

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
