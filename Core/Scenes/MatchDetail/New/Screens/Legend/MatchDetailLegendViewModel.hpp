#pragma once
// What the legend explains, computed once from the options stored when it is
// made: the live pills (live matches only), then the event icons by section,
// each with the league's bonus when it is one value for every role.
#include <optional>
#include <string>
#include <vector>

#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/SectionModel.hpp"

namespace drovo {

enum class LiveSerieAPlayerEventType;

struct MatchDetailLegendSectionType {
    enum class Kind { indicators, switchEvents, goal, penalty, discipline, events, assist, goalkeeper, velandra };
    Kind kind = Kind::goal;
    // The localised "<case>_legend_description".
    std::string title() const;
    static std::string name(Kind kind);
    bool operator==(const MatchDetailLegendSectionType&) const = default;
};

struct CORE_EXPORT MatchDetailLegendEventCellViewModel {
    MatchDetailLegendEventCellViewModel(LiveSerieAPlayerEventType eventType, double bonus, bool isBonusHidden);
    std::string description;
    std::string imageName;
    bool isBonusHidden = true;
    std::string bonusText;
    ui::Color bonusTextColor;
    bool operator==(const MatchDetailLegendEventCellViewModel& o) const {
        return description == o.description && imageName == o.imageName && isBonusHidden == o.isBonusHidden &&
               bonusText == o.bonusText && bonusTextColor.resolved(ui::UserInterfaceStyle::light) ==
                                               o.bonusTextColor.resolved(ui::UserInterfaceStyle::light);
    }
    // The legend's text of an event ("" for one it does not explain).
    static std::string eventDescription(LiveSerieAPlayerEventType eventType);
};

struct MatchDetailLegendCellType {
    enum class Kind { events, indicators };
    Kind kind = Kind::events;
    std::optional<MatchDetailLegendEventCellViewModel> event;
    bool operator==(const MatchDetailLegendCellType&) const = default;
};

using MatchDetailLegendSection = ui::SectionModel<MatchDetailLegendSectionType, MatchDetailLegendCellType>;

class CORE_EXPORT MatchDetailLegendViewModel {
public:
    explicit MatchDetailLegendViewModel(bool isLive);
    ~MatchDetailLegendViewModel();

    // One value, on the main thread.
    rx::Driver<std::vector<MatchDetailLegendSection>> dataModel() const;
    const std::vector<MatchDetailLegendSection>& sections() const { return sections_; }
    const bool isLive;

    static std::vector<MatchDetailLegendSection> makeSections(bool isLive);

private:
    std::vector<MatchDetailLegendSection> sections_;
};

} // namespace drovo
