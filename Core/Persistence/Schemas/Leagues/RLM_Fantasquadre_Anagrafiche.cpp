/*
 * Decodes a user's name record by letting the reader fill the plain fields, and returns null once
 * the decoder has failed.
 */
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre_Anagrafiche.hpp"

#include "Core/Persistence/JsonRecordReader.hpp"

namespace drovo {

std::shared_ptr<RLM_Fantasquadre_Anagrafiche> RLM_Fantasquadre_Anagrafiche::decodeJson(fnd::json::Node json,
                                                                                       fnd::json::Decoder& d) {
    auto o = std::make_shared<RLM_Fantasquadre_Anagrafiche>();
    JsonRecordReader(json, d).plainFields(*o);
    return d.failed() ? nullptr : o;
}

} // namespace drovo
