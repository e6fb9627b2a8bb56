#pragma once
// What the legend explains, computed once from the options stored when it is
// made: the live pills (live matches only), then the event icons by section,
// each with the league's bonus when it is one value for every role.
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/MatchDetail/New/Screens/Legend/MatchDetailLegendEventCellViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"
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
