/*
 * Decodes the creation reply in a fixed order, the user before the leagues, because the leagues
 * are appended to the decoded profile. The first failure ends the decoding.
 */
#include "Core/Scenes/CreateLeague/CreateLeagueService.hpp"

#include "Core/Persistence/JsonRecordReader.hpp"
#include "Platform/Foundation/CodingPath.hpp"
#include "Platform/Foundation/JsonDecoder.hpp"

namespace fnd::json {

bool Coder<drovo::CreateLeagueResponse>::decode(Node v, drovo::CreateLeagueResponse& out, Decoder& d) {
    if (!v.isObject()) return d.typeMismatch("an object", v);
    out = {};
    {
        auto user = v.find("utente");
        // Opened before the check, so a missing key is reported under its own name; the block's
        // end removes it before "meta" is read.
        CodingPathGuard guard(d.path(), std::string_view("utente"));
        if (!user || user->isNull()) return d.keyNotFound();
        if (!decodeNode(*user, out.user, d)) return false;
        // The append below dereferences the user, so a null one stops here.
        if (!out.user) return d.keyNotFound();
    }
    {
        auto meta = v.find("meta");
        CodingPathGuard guard(d.path(), std::string_view("meta"));
        if (!meta || meta->isNull()) return d.keyNotFound();
        if (!decodeNode(*meta, out.meta, d)) return false;
    }
    auto leagues = v.find("drovo");
    CodingPathGuard guard(d.path(), std::string_view("drovo"));
    if (!leagues || leagues->isNull()) return d.keyNotFound();
    std::vector<std::shared_ptr<drovo::RLM_Drovo>> list;
    if (!decodeNode(*leagues, list, d)) return false;
    // Runs only once the whole list has decoded.
    for (const auto& league : list) out.user->drovo.append(league);
    return true;
}

} // namespace fnd::json
