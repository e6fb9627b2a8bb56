#pragma once
// One clip of a live player event shown to the user on a Serie A day. The key
// is "<season>_<day>_<clip identifier>", so the same clip on another day (or
// season) is a record of its own.
#include "CoreExport.hpp"
#include "Platform/ObjectStore/Model.hpp"

namespace drovo {

class CORE_EXPORT MatchLiveVideoStateObject : public odb::Model<MatchLiveVideoStateObject> {
public:
    static constexpr const char* className = "MatchLiveVideoStateObject";
    odb::Text key{this, "key", "", odb::primaryKey};
    odb::Int season{this, "season"};
    odb::Int day{this, "day"};
    odb::Text eventIdentifier{this, "eventIdentifier"};
};

} // namespace drovo
