#pragma once
// The last start-up check received from the server; at most one is stored (id 0).
// Its configuration entries fill ConfigurationValues, its version entries feed
// the update screen, and its resource entries name the reference data sets
// (championships, provinces, sponsors) with the version of each.
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "Core/Persistence/Schemas/App/RLM_Check_Data.hpp"
#include "Core/Persistence/Schemas/App/RLM_Check_Update.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Value.hpp"
#include "Platform/ObjectStore/Database.hpp"
#include "Platform/ObjectStore/Model.hpp"

namespace fnd::json {
class Decoder;
class Node;
} // namespace fnd::json

namespace drovo {

class CORE_EXPORT RLM_Check : public odb::Model<RLM_Check> {
public:
    static constexpr const char* className = "RLM_Check";
    odb::Int id{this, "id", 0, odb::primaryKey};
    odb::List<RLM_Check_Update> update_version{this, "update_version"};
    odb::List<RLM_Check_Data> configuration{this, "configuration"};
    odb::List<RLM_Check_Data> resources{this, "resources"};

    // The platforms an entry is kept for (exact, case-sensitive).
    static bool isOwnPlatform(const std::string& platform) { return platform == "IOS" || platform == "ALL"; }

    // The whole body of the check endpoint (no envelope): "update_version",
    // "configuration" and "resources", each a required list decoded whole,
    // then cut to this platform's entries. `id` is always 0.
    static std::shared_ptr<RLM_Check> decodeJson(fnd::json::Node json, fnd::json::Decoder& decoder);

    // The stored check (the first stored record); none without a handle or a
    // check, and none when it was downloaded from another check address than
    // the configuration file's CHECK_URL (kept under `sourceDefaultsKey` when stored).
    static std::shared_ptr<RLM_Check> stored(std::optional<odb::Database> realm = std::nullopt);
    static constexpr const char* sourceDefaultsKey = "check_source";
    // The first resource entry with this code, or none.
    std::shared_ptr<RLM_Check_Data> resource(const std::string& code) const;

    // Whether the local reference data are complete enough to skip the check:
    // a handle opens; the listed (active) players are not empty and the first
    // stored player has `e` of at least 1; the classic statistics of player
    // 2610 exist with a non-empty `v`; at least one sponsor, one club and one
    // championship are stored. Provinces are not looked at.
    static bool storedDataIsComplete();

    // The stored check (a detached copy, the previous one) paired with the new check.
    static std::pair<std::shared_ptr<RLM_Check>, std::shared_ptr<RLM_Check>> pairWithStoredCheck(
        std::shared_ptr<RLM_Check> current);

    // Whether a reference data set must be downloaded: its version differs
    // between the previous and the new check, or there is no previous check,
    // or its class holds no record (no handle counts as no record).
    static bool resourceNeedsDownload(const RLM_Check* previous, const RLM_Check& current, const std::string& code,
                                      const std::string& storedClassName);

    // Writes the new check over the stored one in one transaction. A data set
    // whose download failed (`failedCodes`) keeps the previous check's version
    // (its entry is left out when the previous check had none), so the next
    // check asks for it again. No handle: nothing; a failed write is logged.
    static void storeCheck(const RLM_Check& check, const RLM_Check* previous = nullptr,
                           const std::set<std::string>& failedCodes = {});
};

} // namespace drovo
