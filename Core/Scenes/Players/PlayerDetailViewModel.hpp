#pragma once
// The player card's model, built once from the stored player (a frozen copy
// serves as well as the live record): the navigation title (the name as
// stored), the header, the season figures and the charts, each a stream that
// emits once and completes. The card takes no input but scrolling and back.
#include <cstdint>
#include <memory>
#include <string>

#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"

namespace drovo {

class RLM_Calciatori;
class PlayerDetailChartsViewModel;
struct PlayerDetailHeaderViewModel;
struct PlayerDetailStatsViewModel;

class CORE_EXPORT PlayerDetailViewModelOutput {
public:
    virtual ~PlayerDetailViewModelOutput() = default;
    virtual rx::Observable<PlayerDetailHeaderViewModel> headerViewModel() const = 0;
    virtual rx::Observable<PlayerDetailStatsViewModel> statsViewModel() const = 0;
    virtual rx::Observable<std::shared_ptr<const PlayerDetailChartsViewModel>> chartsViewModel() const = 0;
};

class CORE_EXPORT PlayerDetailViewModelInput {
public:
    virtual ~PlayerDetailViewModelInput() = default;
};

class CORE_EXPORT PlayerDetailViewModel : public PlayerDetailViewModelOutput, public PlayerDetailViewModelInput {
public:
    // Reads the league type of the current league and the player's stored statistics at once.
    explicit PlayerDetailViewModel(const RLM_Calciatori& player);
    ~PlayerDetailViewModel() override;

    std::int64_t playerId() const { return playerId_; }
    const std::string& playerName() const { return playerName_; }

    rx::Observable<PlayerDetailHeaderViewModel> headerViewModel() const override;
    rx::Observable<PlayerDetailStatsViewModel> statsViewModel() const override;
    rx::Observable<std::shared_ptr<const PlayerDetailChartsViewModel>> chartsViewModel() const override;

    // The built parts as they are.
    const PlayerDetailHeaderViewModel& header() const { return *header_; }
    const PlayerDetailStatsViewModel& stats() const { return *stats_; }
    const std::shared_ptr<const PlayerDetailChartsViewModel>& charts() const { return charts_; }

private:
    std::int64_t playerId_;
    std::string playerName_;
    std::unique_ptr<PlayerDetailHeaderViewModel> header_;
    std::unique_ptr<PlayerDetailStatsViewModel> stats_;
    std::shared_ptr<const PlayerDetailChartsViewModel> charts_;
};

} // namespace drovo
