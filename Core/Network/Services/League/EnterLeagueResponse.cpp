#include "Core/Network/Services/League/EnterLeagueResponse.hpp"

#include <vector>

#include "Core/Persistence/JsonRecordReader.hpp"
#include "Platform/Foundation/CodingPath.hpp"
#include "Platform/Foundation/JsonDecoder.hpp"

namespace fnd::json {

bool Coder<drovo::EnterLeagueResponse>::decode(Node v, drovo::EnterLeagueResponse& out, Decoder& d) {
    if (!v.isObject()) return d.typeMismatch("an object", v);
    out = {};
    if (auto user = v.find("utente"); user && !user->isNull()) {
        CodingPathGuard guard(d.path(), std::string_view("utente"));
        if (!decodeNode(*user, out.user, d)) return false;
    }
    if (out.user) {
        if (auto leagues = v.find("drovo"); leagues && !leagues->isNull()) {
            CodingPathGuard guard(d.path(), std::string_view("drovo"));
            std::vector<std::shared_ptr<drovo::RLM_Drovo>> list;
            if (!decodeNode(*leagues, list, d)) return false;
            for (const auto& league : list) out.user->drovo.append(league);
        }
    }
    auto meta = v.find("meta");
    CodingPathGuard guard(d.path(), std::string_view("meta"));
    if (!meta || meta->isNull()) return d.keyNotFound();
    return decodeNode(*meta, out.meta, d);
}

} // namespace fnd::json
