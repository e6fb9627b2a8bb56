#pragma once
// Texts a person typed into a name or a message, checked before they are kept:
// what is stored and shown later must be text that reads as typed.
#include <string>
#include <string_view>

#include "CoreExport.hpp"

namespace drovo {

enum class TypedTextFault {
    none,
    // Bytes that are no UTF-8: they would be kept as replacement marks.
    notText,
    // Control characters (a message may still hold line breaks and tabs).
    controlCharacters,
    // Characters that turn the direction of what follows (embeddings,
    // overrides, isolates): the name or the message would read otherwise
    // than it is stored, and so would the text shown after it.
    directionOverride,
    // A name of nothing but spaces and invisible characters (zero-width,
    // joiners, direction marks): it reads as no name.
    onlyInvisible,
};

// A nickname in the chat is checked as a name; only its sentences differ.
enum class TypedTextKind { name, message, nickname };

CORE_EXPORT TypedTextFault typedTextFault(std::string_view text, TypedTextKind kind);
// The Italian sentence that tells the person why the text (a name unless
// told) was not kept.
CORE_EXPORT std::string typedTextFaultText(TypedTextFault fault, TypedTextKind kind = TypedTextKind::name);

} // namespace drovo
