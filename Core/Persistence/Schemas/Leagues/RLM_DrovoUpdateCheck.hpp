#pragma once
// Per league, the versions of the league data last stored: profile, rosters,
// options (and the markets' version, decoded only). Requests of those data
// send the stored version so the server can answer that nothing changed.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "CoreExport.hpp"
#include "Platform/Foundation/Value.hpp"
#include "Platform/ObjectStore/Database.hpp"
#include "Platform/ObjectStore/Model.hpp"

namespace fnd::json {
class Decoder;
class Node;
} // namespace fnd::json

namespace drovo {

class CORE_EXPORT RLM_DrovoUpdateCheck : public odb::Model<RLM_DrovoUpdateCheck> {
public:
    static constexpr const char* className = "RLM_DrovoUpdateCheck";
    odb::Int id_lega{this, "id_lega", 0, odb::primaryKey};
    odb::Double profilo{this, "profilo"};
    odb::Double rose{this, "rose"};
    odb::Double opzioni{this, "opzioni"};
    odb::Double mercato{this, "mercato"};

    // Every key required, under the field's own name.
    static std::shared_ptr<RLM_DrovoUpdateCheck> decodeJson(fnd::json::Node json, fnd::json::Decoder& decoder);

    static std::shared_ptr<RLM_DrovoUpdateCheck> find(std::int64_t leagueId, std::optional<odb::Database> realm = std::nullopt);
    // The record of the stored login's league; none without login or record.
    static std::shared_ptr<RLM_DrovoUpdateCheck> current(std::optional<odb::Database> realm = std::nullopt);
    // The record of a league identifier of at least 1, else the current one.
    static std::shared_ptr<RLM_DrovoUpdateCheck> forLeague(std::int64_t leagueId,
                                                           std::optional<odb::Database> realm = std::nullopt);

    // An unmanaged copy of the league's record; when none is stored, a new one
    // with every version 0 is stored (write failures to RealmManager::logError)
    // and a copy of it answered. Without a database: the new record, unsaved.
    static std::shared_ptr<RLM_DrovoUpdateCheck> getOrCreate(std::int64_t leagueId);

    // Sets `profilo` in the field-update form on the given handle or a new
    // one (none can be opened: nothing), after the league profile was refreshed.
    void setProfileStamp(double stamp, std::optional<odb::Database> realm = std::nullopt);

    // The league data a version stands for.
    enum class Data { profile, rosters, options };

    // Stores a new download of league data with its version: detached copies
    // of `objects`, and `state` into the version of `data` of the league's
    // record (forLeague), in one write transaction. The version is only ever
    // written with the data it stands for: with nothing to store nothing is
    // written, and a failed write (to RealmManager::logError) keeps the old
    // data and the old version, so the next request asks for the data again.
    // Without a record the data are stored alone. Answers whether the data
    // were stored.
    static bool storeWithData(std::int64_t leagueId, Data data, double state,
                              const std::vector<std::shared_ptr<odb::Object>>& objects);
};

} // namespace drovo
