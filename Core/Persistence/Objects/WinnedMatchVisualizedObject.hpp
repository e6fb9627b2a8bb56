#pragma once
// A league matchday whose won-match view was shown; deleted with the league context.
#include "CoreExport.hpp"
#include "Platform/ObjectStore/Model.hpp"

namespace drovo {

class CORE_EXPORT WinnedMatchVisualizedObject : public odb::Model<WinnedMatchVisualizedObject> {
public:
    static constexpr const char* className = "WinnedMatchVisualizedObject";
    odb::Text key{this, "key", "", odb::primaryKey};
    odb::Int league{this, "league"};
    odb::Int day{this, "day"};
};

} // namespace drovo
