#pragma once
// The fields both game modes' statistics records share: a player's season
// figures matchday by matchday (parallel lists, one element per matchday).
// The lists are packed: 500 players of 16 lists each, read and written whole.
#include <cstdint>

#include "Platform/ObjectStore/Model.hpp"

namespace drovo {

template <class Record>
class RLM_CalciatoriStatistiche : public odb::Model<Record> {
public:
    odb::Int id{this, "id", 0, odb::primaryKey};
    odb::ValueList<std::int64_t> p{this, "p", odb::packed};
    odb::ValueList<std::int64_t> g{this, "g", odb::packed};
    odb::ValueList<std::int64_t> q{this, "q", odb::packed};
    odb::ValueList<double> v{this, "v", odb::packed};
    odb::ValueList<double> f{this, "f", odb::packed};
    odb::ValueList<double> b{this, "b", odb::packed};
    odb::ValueList<double> m{this, "m", odb::packed};
    odb::ValueList<std::int64_t> amm{this, "amm", odb::packed};
    odb::ValueList<std::int64_t> esp{this, "esp", odb::packed};
    odb::ValueList<std::int64_t> gols{this, "gols", odb::packed};
    odb::ValueList<std::int64_t> golf{this, "golf", odb::packed};
    odb::ValueList<std::int64_t> rigp{this, "rigp", odb::packed};
    odb::ValueList<std::int64_t> rigs{this, "rigs", odb::packed};
    odb::ValueList<std::int64_t> rigf{this, "rigf", odb::packed};
    odb::ValueList<std::int64_t> ass{this, "ass", odb::packed};
    odb::ValueList<std::int64_t> assi{this, "assi", odb::packed};
};

} // namespace drovo
