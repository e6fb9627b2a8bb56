#pragma once
// A competition's stored detail that may not be stored yet: its download
// failed or is still coming, and a later refresh stores it.
#include <cstdint>
#include <functional>
#include <memory>

#include "CoreExport.hpp"
#include "Platform/Rx/Observable.hpp"

namespace odb {
class Database;
} // namespace odb

namespace drovo {

class RLM_CompetizioniDettaglio;

using CompetitionDetailStream = rx::Observable<std::shared_ptr<RLM_CompetizioniDettaglio>>;

// Null at once, then `followStored(identifier)` once the detail with that
// identifier is stored in `database`.
CORE_EXPORT CompetitionDetailStream nullUntilCompetitionDetailStored(
    const odb::Database& database, std::int64_t identifier, std::function<CompetitionDetailStream(std::int64_t)> followStored);

} // namespace drovo
