#pragma once
#include <cstddef>
#include <string>

namespace drovo {

// ---- typing

// How the wizard's fields take a keystroke or a paste. Number fields never
// let the platform change their text: each answers the text to show instead
// (none: the text stays as it was). The number fields read a keystroke one
// way and differ on purpose in a few values (bounds, what an emptied field
// shows, where too many digits read as 0), which each rule below names. Ranges are UTF-8 byte
// ranges of the current text; the digits of a text are its ASCII "0" to "9"
// in order, and digits beyond 64 bits count as out of range. The rules are
// defined with the cell kit that uses them (its .cpp).

struct MarketsCreateTextEdit {
    std::size_t location = 0;
    std::size_t length = 0;
    std::string replacement;
};

} // namespace drovo
