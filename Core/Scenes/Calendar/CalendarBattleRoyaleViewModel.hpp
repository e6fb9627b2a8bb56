#pragma once
// The battle-royale day of one team: that team's matches of the day, both
// sides shown, in one section under the day's header, rebuilt on every value
// of the competition stream. A tapped match opens its detail.
#include <cstdint>
#include <memory>
#include <vector>

#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"

namespace ui {
class ViewController;
}

namespace drovo {

struct CalendarCellType;
class RLM_Calendario_Incontri;
class RLM_CompetizioniDettaglio;
struct CalendarSection;

class CORE_EXPORT CalendarBattleRoyaleViewModelInput {
public:
    virtual ~CalendarBattleRoyaleViewModelInput() = default;
    virtual rx::PublishRelay<CalendarCellType> selectedItem() const = 0;
};

class CORE_EXPORT CalendarBattleRoyaleViewModelOutput {
public:
    virtual ~CalendarBattleRoyaleViewModelOutput() = default;
    virtual rx::Observable<std::vector<CalendarSection>> data() const = 0;
};

class CORE_EXPORT CalendarBattleRoyaleViewModel : public CalendarBattleRoyaleViewModelInput,
                                                  public CalendarBattleRoyaleViewModelOutput {
public:
    CalendarBattleRoyaleViewModel(std::shared_ptr<RLM_Calendario_Incontri> day, std::int64_t teamId,
                                  rx::Observable<std::shared_ptr<RLM_CompetizioniDettaglio>> competition);
    ~CalendarBattleRoyaleViewModel() override;

    rx::PublishRelay<CalendarCellType> selectedItem() const override;
    rx::Observable<std::vector<CalendarSection>> data() const override;

    std::weak_ptr<ui::ViewController> referenceController;

private:
    struct State;
    std::shared_ptr<State> state_;
};

// The day's section for the team (none without a detail).
CORE_EXPORT std::vector<CalendarSection> makeCalendarBattleRoyaleDay(const RLM_Calendario_Incontri& day, std::int64_t teamId,
                                                                     const RLM_CompetizioniDettaglio* competition);

// Opens the match detail of a tapped team row from `from`; nothing for other
// rows, a match not stored, or a resting match.
CORE_EXPORT void openCalendarMatchDetail(ui::ViewController& from, const CalendarCellType& row);

} // namespace drovo
