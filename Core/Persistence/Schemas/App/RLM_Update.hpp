#pragma once
// The server's update stamps: one text per kind of shared data (players,
// player images, the start-up check, the timer, the season, video categories,
// videos) and the number of matchdays. One record at most, id 0.
#include <cstdint>
#include <memory>
#include <optional>

#include "CoreExport.hpp"
#include "Platform/Foundation/Value.hpp"
#include "Platform/ObjectStore/Database.hpp"
#include "Platform/ObjectStore/Model.hpp"

namespace fnd::json {
class Decoder;
class Node;
} // namespace fnd::json

namespace drovo {

class CORE_EXPORT RLM_Update : public odb::Model<RLM_Update> {
public:
    static constexpr const char* className = "RLM_Update";
    odb::Int id{this, "id", 0, odb::primaryKey};
    odb::Text calciatori{this, "calciatori"};
    odb::Text campioncini{this, "campioncini"};
    odb::Text check{this, "check"};
    odb::Text timer{this, "timer"};
    odb::Text seasonId{this, "seasonId"};
    odb::Text matchDays{this, "matchDays"};
    odb::Text videoCategories{this, "videoCategories"};
    odb::Text videos{this, "videos"};

    // The stamps endpoint's body: a JSON array of texts read by position; the
    // first six are required, the seventh and eighth optional, any further
    // ignored. A shorter array, or an element that is not a text, fails.
    static std::shared_ptr<RLM_Update> decodeJson(fnd::json::Node json, fnd::json::Decoder& decoder);

    // `seasonId` as a whole decimal number (optional sign, digits only, 64 bits); 0 otherwise.
    std::int64_t seasonIdValue() const;

    // The stored stamps (primary key 0); none without a handle or a record.
    static std::shared_ptr<RLM_Update> stored(std::optional<odb::Database> realm = std::nullopt);
};

} // namespace drovo
