/*
 * Reads and writes one sponsor resource as a small JSON object.
 */
#include "Core/Persistence/Schemas/Leagues/RLM_SponsorRisorsa.hpp"

#include "Core/Persistence/JsonRecordReader.hpp"

namespace drovo {

std::shared_ptr<RLM_SponsorRisorsa> RLM_SponsorRisorsa::decodeJson(fnd::json::Node json, fnd::json::Decoder& d) {
    auto o = std::make_shared<RLM_SponsorRisorsa>();
    JsonRecordReader(json, d).plainFields(*o);
    // Asks the decoder, since the reader was a temporary and is already gone.
    return d.failed() ? nullptr : o;
}

void RLM_SponsorRisorsa::encodeJson(const RLM_SponsorRisorsa& s, fnd::json::Encoder& e) {
    // Opens and closes its own object, which lets RLM_Sponsor::encodeJson call this for each array
    // element.
    e.beginObject();
    e.writeKey("id");
    e.writeString(s.id());
    e.writeKey("img");
    e.writeString(s.img());
    e.writeKey("thumb");
    e.writeString(s.thumb());
    e.endObject();
}

} // namespace drovo
