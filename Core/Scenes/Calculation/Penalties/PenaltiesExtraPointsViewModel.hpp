#pragma once
// The model of a competition's penalties and extra points: one section per
// fantasy team with its total and entries, the search and the competition
// choice.
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Core/Scenes/Shared/Penalties/PenaltiesListModel.hpp"
#include "Core/Scenes/Shared/Penalties/PenaltiesModels.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"

namespace ui {
class ViewController;
}

namespace drovo {

class CORE_EXPORT PenaltiesExtraPointsViewModelInput {
public:
    virtual ~PenaltiesExtraPointsViewModelInput() = default;
    virtual rx::PublishRelay<rx::Void> competitionsTabTapped() const = 0;
    virtual rx::BehaviorRelay<std::optional<std::string>> teamSearchText() const = 0;
};

class CORE_EXPORT PenaltiesExtraPointsViewModelOutput {
public:
    virtual ~PenaltiesExtraPointsViewModelOutput() = default;
    virtual rx::Observable<std::optional<std::string>> competitionName() const = 0;
    virtual rx::Observable<std::vector<PenaltiesSection>> sections() const = 0;
};

class CORE_EXPORT PenaltiesExtraPointsViewModel : public PenaltiesExtraPointsViewModelInput,
                                                  public PenaltiesExtraPointsViewModelOutput {
public:
    // Shows the league context's competition at this moment.
    PenaltiesExtraPointsViewModel();
    ~PenaltiesExtraPointsViewModel() override;

    rx::Observable<std::optional<std::string>> competitionName() const override;
    rx::Observable<std::vector<PenaltiesSection>> sections() const override;
    rx::PublishRelay<rx::Void> competitionsTabTapped() const override;
    rx::BehaviorRelay<std::optional<std::string>> teamSearchText() const override;
    rx::BehaviorRelay<std::optional<PenaltiesListModel>> addedModelRelay() const;
    rx::BehaviorRelay<std::int64_t> teamSwitchRelay() const;
    rx::BehaviorRelay<std::int64_t> currentCompetitionId() const;
    rx::PublishRelay<std::pair<std::int64_t, std::string>> editButtonRelay() const;
    rx::BehaviorRelay<std::set<std::int64_t>> expandedTeams() const;
    // Presents the competition choice and the add sheet.
    void setReferenceController(const std::shared_ptr<ui::ViewController>& controller);

    struct State;

private:
    std::shared_ptr<State> state_;
};

} // namespace drovo
