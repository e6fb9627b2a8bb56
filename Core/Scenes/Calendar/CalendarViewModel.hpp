#pragma once
// The calendar tab's model: the current competition's stored calendar, one
// section per league day, rebuilt whenever the stored detail, the current
// competition or the user's stored team changes; the empty state when there
// is no competition; the day to scroll to, once per competition; and what a
// tapped row opens (the match detail, or in a battle royale the team's day).
// With no league selected nothing is emitted.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/UI/IndexPath.hpp"

namespace ui {
class ViewController;
}

namespace drovo {

struct CalendarCellType;
class RLM_CompetizioniDettaglio;
struct CalendarSection;

// The latest stored detail of the current competition (null: none), live.
using CalendarCompetitionStream = rx::Observable<std::shared_ptr<RLM_CompetizioniDettaglio>>;

class CORE_EXPORT CalendarViewModelInput {
public:
    virtual ~CalendarViewModelInput() = default;
    virtual rx::PublishRelay<CalendarCellType> selectedItem() const = 0;
    virtual rx::PublishRelay<rx::Void> viewAppeared() const = 0;
};

class CORE_EXPORT CalendarViewModelOutput {
public:
    virtual ~CalendarViewModelOutput() = default;
    virtual rx::Observable<std::vector<CalendarSection>> data() const = 0;
    virtual rx::Driver<ui::IndexPath> scrollToIndexPath() const = 0;
    // (visible, message); first (false, none).
    virtual rx::BehaviorRelay<std::pair<bool, std::optional<std::string>>> emptyViewVisible() const = 0;
};

class CORE_EXPORT CalendarViewModel : public CalendarViewModelInput, public CalendarViewModelOutput {
public:
    CalendarViewModel();
    ~CalendarViewModel() override;

    rx::PublishRelay<CalendarCellType> selectedItem() const override;
    rx::PublishRelay<rx::Void> viewAppeared() const override;
    rx::Observable<std::vector<CalendarSection>> data() const override;
    rx::Driver<ui::IndexPath> scrollToIndexPath() const override;
    rx::BehaviorRelay<std::pair<bool, std::optional<std::string>>> emptyViewVisible() const override;

    // The screen that presents what a tap opens (held weakly).
    std::weak_ptr<ui::ViewController> referenceController;

    // The stream of the current competition's stored detail the calendar follows.
    CalendarCompetitionStream competition() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

// Opens the battle-royale day of a tapped team row: the day at the row's
// `matchDay` of the competition's calendar, for the row's team, pushed on
// `from`'s navigation stack; nothing when the day or the stack is missing.
CORE_EXPORT void openCalendarBattleRoyaleDay(ui::ViewController& from, const CalendarCellType& row,
                                             const RLM_CompetizioniDettaglio& competition,
                                             const CalendarCompetitionStream& competitionStream);

} // namespace drovo
