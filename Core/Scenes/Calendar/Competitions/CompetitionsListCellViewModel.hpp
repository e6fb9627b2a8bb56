#pragma once
#include <cstdint>
#include <string>

#include "Core/Model/Competition/CompetitionStatus.hpp"
#include "Core/Scenes/Calendar/Competitions/CompetitionsMenuItem.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/Image.hpp"

namespace drovo {

class RLM_Competizioni;

struct CORE_EXPORT CompetitionsListCellViewModel {
    std::int64_t competitionId = 0;
    std::string competitonName;
    ui::Color competitonTextColor = ui::Color::black();
    ui::ImagePtr competitionImage;
    float startDay = 0;
    float endDay = 0;
    std::string startDayText;
    std::string endDayText;
    std::string calendarText;
    bool isMenuButtonHidden = true;
    rx::PublishRelay<std::int64_t> menuRelay;

    CompetitionsListCellViewModel(const RLM_Competizioni& competition, CompetitionStatus status,
                                  rx::PublishRelay<std::int64_t> menuRelay, bool isMenuButtonHidden);
};

} // namespace drovo
