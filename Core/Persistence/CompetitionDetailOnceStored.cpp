#include "Core/Persistence/CompetitionDetailOnceStored.hpp"

#include "Core/Persistence/Schemas/Competitions/RLM_CompetizioniDettaglio.hpp"
#include "Platform/ObjectStore/RxChanges.hpp"

namespace drovo {

CompetitionDetailStream nullUntilCompetitionDetailStored(const odb::Database& database, std::int64_t identifier,
                                                         std::function<CompetitionDetailStream(std::int64_t)> followStored) {
    return odb::RxChanges::objects<RLM_CompetizioniDettaglio>(database)
        .filter([database, identifier](const odb::TypedResults<RLM_CompetizioniDettaglio>&) {
            return database.object<RLM_CompetizioniDettaglio>(odb::PropertyValue(identifier)) != nullptr;
        })
        .take(1)
        .flatMap(
            [identifier, followStored](const odb::TypedResults<RLM_CompetizioniDettaglio>&) { return followStored(identifier); })
        .startWith(std::shared_ptr<RLM_CompetizioniDettaglio>(nullptr))
        .catchAndReturn(nullptr);
}

} // namespace drovo
