#pragma once
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "CoreExport.hpp"

namespace drovo {

// ---- the kinds' own options

// The live auction's teams: identifiers as decimal texts, or none chosen.
struct CORE_EXPORT MarketsCreateParticipantsType {
    bool hasParticipants = false;
    std::set<std::string> identifiers;

    static MarketsCreateParticipantsType participantsAdded(std::set<std::string> ids) { return {true, std::move(ids)}; }
    static MarketsCreateParticipantsType noParticipants() { return {}; }
    // The identifiers that read as whole numbers, by ascending number (ties by text).
    std::vector<std::int64_t> participantIdentifiers() const;
    // Those numbers written back in decimal; empty without participants.
    std::vector<std::string> participantIdentifierTexts() const;
    bool operator==(const MarketsCreateParticipantsType&) const = default;
};

} // namespace drovo
