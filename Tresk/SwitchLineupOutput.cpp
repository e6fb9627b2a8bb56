/*
 * Hash and text form of the line-up answer, written so that either field may be absent.
 */
#include "Tresk/SwitchLineupOutput.hpp"

#include "Tresk/HashCode.hpp"
#include "Tresk/TextForm.hpp"

namespace tresk {

std::int32_t SwitchLineupOutput::hashCode() const {
    // An absent field counts as 0; the identifiers serve as their own hashes.
    const std::int32_t dataHash = data_ ? detail::listHash(*data_, [](std::int32_t v) { return v; }) : 0;
    const std::int32_t errorHash = errorCode_ ? detail::stringHash(*errorCode_) : 0;
    return detail::combine(dataHash, errorHash);
}

std::string SwitchLineupOutput::toString() const {
    return "SwitchLineupOutput(data=" + (data_ ? detail::intListText(*data_) : std::string("null")) +
           ", errorCode=" + errorCode_.value_or("null") + ")";
}

} // namespace tresk
