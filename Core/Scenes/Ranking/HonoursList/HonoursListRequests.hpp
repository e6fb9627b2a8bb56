#pragma once
// The hall of fame's loads as the screens run them: processing on a global
// utility queue, the one result on the main queue. A success carries the
// envelope's payload, none when the server sent none.
#include <functional>
#include <optional>
#include <vector>

#include "Core/Scenes/Ranking/HonoursList/HonoursListRecords.hpp"
#include "Core/Scenes/Ranking/HonoursListPalmares.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Result.hpp"

namespace drovo {

template <class T>
using HonoursListResult = fnd::Result<std::optional<T>>;

CORE_EXPORT void requestHonoursListSeasons(std::function<void(HonoursListResult<std::vector<HonoursListSeason>>)> completion);
CORE_EXPORT void requestHonoursListCompetition(HonoursListCompetitionRequest request,
                                               std::function<void(HonoursListResult<HonoursListCompetition>)> completion);
// With the policy that ignores every cache and nothing stored.
CORE_EXPORT void requestHonoursListPalmares(std::function<void(HonoursListResult<std::vector<HonoursListPalmares>>)> completion);

// The text of a failure's toast: the system's description for a URL-loading
// error, else the domain (the server's message).
CORE_EXPORT std::string honoursListErrorText(const fnd::Error& error);

} // namespace drovo
