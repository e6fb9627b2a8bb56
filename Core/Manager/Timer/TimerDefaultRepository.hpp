#pragma once
// The server clock's answers, read from TimerManager::shared() at each call.
#include "Core/Manager/Timer/TimerRepository.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT TimerDefaultRepository final : public TimerRepository {
public:
    MatchdayPhase matchdayPhase() const override;
    std::optional<ServerDates> serverDates() const override;
    std::int64_t currentDay() const override;
};

} // namespace drovo
