/*
 * Builds hashes and text forms from the inside out: the answer combines the results of its bench
 * players, and each of those uses its formation set.
 */
#include "Tresk/SwitchBenchwarmersOutput.hpp"

#include "Tresk/HashCode.hpp"
#include "Tresk/TextForm.hpp"

namespace tresk {

std::int32_t SwitchBenchwarmersOutput::AvailableBenchwarmer::hashCode() const {
    return detail::combine(id_, tactics_.hashCode());
}

std::string SwitchBenchwarmersOutput::AvailableBenchwarmer::toString() const {
    return "AvailableBenchwarmer(id=" + std::to_string(id_) + ", tactics=" + tactics_.toString() + ")";
}

std::int32_t SwitchBenchwarmersOutput::hashCode() const {
    // An absent list hashes to 0 and an empty one to 1, the start value of listHash(), so the two
    // differ here as they do in equality.
    const std::int32_t dataHash =
        data_ ? detail::listHash(*data_, [](const AvailableBenchwarmer& b) { return b.hashCode(); }) : 0;
    const std::int32_t errorHash = errorCode_ ? detail::stringHash(*errorCode_) : 0;
    return detail::combine(dataHash, errorHash);
}

// Absent fields print as null, an empty list as whatever listText() gives for no elements.
std::string SwitchBenchwarmersOutput::toString() const {
    const std::string dataText =
        data_ ? detail::listText(*data_, [](const AvailableBenchwarmer& b) { return b.toString(); }) : "null";
    return "SwitchBenchwarmersOutput(data=" + dataText + ", errorCode=" + errorCode_.value_or("null") + ")";
}

} // namespace tresk
