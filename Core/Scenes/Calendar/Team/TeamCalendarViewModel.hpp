#pragma once
// The calendar page of a team's detail: every league day of the current
// competition with the team's match and result, built once from the store
// when the page is made; days not stored yet are not-available rows, and a
// team that left the competition gets one eliminated row. Only the
// competition's name follows a switch of competition. A chosen match opens
// its detail; in a battle royale the team's row opens that day's table.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Shared/Competitions/CompetitionError.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"

namespace ui {
class ViewController;
}

namespace drovo {

struct CalendarCellType;
class RLM_Fantasquadre;
struct CalendarSection;
struct CalendarTeamCellViewModel;

class CORE_EXPORT TeamCalendarViewModelInput {
public:
    virtual ~TeamCalendarViewModelInput() = default;
    virtual rx::PublishRelay<CalendarCellType> selectedItem() const = 0;
};

class CORE_EXPORT TeamCalendarViewModelOutput {
public:
    virtual ~TeamCalendarViewModelOutput() = default;
    virtual rx::Observable<std::vector<CalendarSection>> data() const = 0;
    virtual rx::Observable<std::string> competitionName() const = 0;
    virtual rx::BehaviorRelay<std::optional<CompetitionError>> competitionError() const = 0;
};

class CORE_EXPORT TeamCalendarViewModel : public TeamCalendarViewModelInput, public TeamCalendarViewModelOutput {
public:
    explicit TeamCalendarViewModel(const std::shared_ptr<RLM_Fantasquadre>& team);
    ~TeamCalendarViewModel() override;
    TeamCalendarViewModel(const TeamCalendarViewModel&) = delete;
    TeamCalendarViewModel& operator=(const TeamCalendarViewModel&) = delete;

    rx::PublishRelay<CalendarCellType> selectedItem() const override;
    rx::Observable<std::vector<CalendarSection>> data() const override;
    rx::Observable<std::string> competitionName() const override;
    rx::BehaviorRelay<std::optional<CompetitionError>> competitionError() const override;

    // The calendar page, which opens what a tap chooses (held weakly).
    std::weak_ptr<ui::ViewController> referenceController;

    // The sections of the current competition for the team; sets the error
    // when there are none to show.
    std::vector<CalendarSection> buildSections(std::int64_t teamId);
    void openMatch(const CalendarTeamCellViewModel& row);

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace drovo
