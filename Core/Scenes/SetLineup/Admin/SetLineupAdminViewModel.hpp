#pragma once
// The administrator's line-ups: for a competition and one of its matchdays
// the server has not calculated yet, every team with whether its line-up is
// set, filtered by a search text; a tap opens that team's line-up editor in
// administrator mode. Requests that a newer competition or matchday replaced
// are ignored; failed ones give an empty list.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/SetLineup/Admin/SetLineupAdminCellViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"

namespace rx {
struct Void;
}
namespace ui {
class ViewController;
}

namespace drovo {

class SetLineupAdminViewModelInput {
public:
    virtual ~SetLineupAdminViewModelInput() = default;
    virtual rx::PublishRelay<rx::Void> competitionsTabTapped() const = 0;
    virtual rx::PublishRelay<rx::Void> leagueDayTabTapped() const = 0;
    virtual rx::PublishRelay<std::int64_t> teamTapped() const = 0;
    virtual rx::BehaviorRelay<std::optional<std::string>> teamSearchText() const = 0;
};

class SetLineupAdminViewModelOutput {
public:
    virtual ~SetLineupAdminViewModelOutput() = default;
    virtual rx::Driver<std::vector<SetLineupAdminCellViewModel>> teams() const = 0;
    virtual rx::Observable<std::optional<std::string>> competitionName() const = 0;
    virtual rx::Observable<std::string> leagueDay() const = 0;
    virtual rx::PublishRelay<bool> noLegaueDay() const = 0;
};

class CORE_EXPORT SetLineupAdminViewModel : public SetLineupAdminViewModelInput, public SetLineupAdminViewModelOutput {
public:
    // For the current league's competition; its matchdays load at once.
    SetLineupAdminViewModel();
    ~SetLineupAdminViewModel() override;
    SetLineupAdminViewModel(const SetLineupAdminViewModel&) = delete;
    SetLineupAdminViewModel& operator=(const SetLineupAdminViewModel&) = delete;

    rx::PublishRelay<rx::Void> competitionsTabTapped() const override;
    rx::PublishRelay<rx::Void> leagueDayTabTapped() const override;
    rx::PublishRelay<std::int64_t> teamTapped() const override;
    rx::BehaviorRelay<std::optional<std::string>> teamSearchText() const override;
    rx::Driver<std::vector<SetLineupAdminCellViewModel>> teams() const override;
    rx::Observable<std::optional<std::string>> competitionName() const override;
    rx::Observable<std::string> leagueDay() const override;
    rx::PublishRelay<bool> noLegaueDay() const override;

    // Fed by the screen on each appearance; the statuses load after the first.
    rx::PublishRelay<rx::Void> viewDidAppear() const;
    const std::vector<std::int64_t>& leagueDays() const;
    rx::BehaviorRelay<std::int64_t> currentCompetitionId() const;
    rx::BehaviorRelay<std::optional<std::int64_t>> selectedLeagueDay() const;
    // A competition chosen in the picker: ignored when it is the one chosen
    // last time; otherwise the matchday goes to 0, then the competition changes.
    void pickCompetition(std::int64_t competitionId);

    std::shared_ptr<ui::ViewController> referenceController() const;
    void setReferenceController(const std::shared_ptr<ui::ViewController>& controller);

    // "n° giornata di lega"; "-" for none.
    static std::string leagueDayText(std::optional<std::int64_t> day);

    struct Impl;

private:
    std::shared_ptr<Impl> impl_;
};

} // namespace drovo
