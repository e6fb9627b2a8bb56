/*
 * Closes the shared send endpoint into a final class that names itself as `Self`, so the requests
 * call this class, with its path, method, body and three constructors all taken from the base.
 */
#pragma once
#include "Core/Scenes/Markets/Create/Options/MarketsCreateWizardOptions.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindRecordSendOf.hpp"

namespace drovo {

// `Tail` comes before `Method`, as in the base, so a kind that sends with another method must
// spell out the tail too, even an empty one.
template <MarketsCreateKeyText Prefix, MarketsCreateKeyText Words, class BodyType, class Response, MarketsCreateKeyText Tail = "",
          http::HTTPMethod Method = http::HTTPMethod::post>
class MarketsPlayKindRecordSend final
    : public MarketsPlayKindRecordSendOf<MarketsPlayKindRecordSend<Prefix, Words, BodyType, Response, Tail, Method>, Prefix,
                                         Words, BodyType, Response, Tail, Method> {
public:
    using MarketsPlayKindRecordSendOf<MarketsPlayKindRecordSend, Prefix, Words, BodyType, Response, Tail,
                                      Method>::MarketsPlayKindRecordSendOf;
};

} // namespace drovo
