/*
 * Reads a linked account from JSON and hands it out only if the reader is still ok after the last
 * field, so no half-filled record leaves.
 */
#include "Core/Persistence/Schemas/App/RLM_Utenti_Social.hpp"

#include "Core/Persistence/JsonRecordReader.hpp"

namespace drovo {

std::shared_ptr<RLM_Utenti_Social> RLM_Utenti_Social::decodeJson(fnd::json::Node json, fnd::json::Decoder& d) {
    auto o = std::make_shared<RLM_Utenti_Social>();
    JsonRecordReader r(json, d);
    r.req(o->id, "id").req(o->username, "username").req(o->provider, "provider").req(o->picture, "picture");
    return r.ok() ? o : nullptr;
}

} // namespace drovo
