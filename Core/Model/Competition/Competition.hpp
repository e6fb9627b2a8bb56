/*
 * Holds a competition's data as a plain value, either with the defaults below or made from the
 * stored object by the converting constructor.
 */
#pragma once
// One competition as a value, built from its stored detail.
#include <cstdint>
#include <string>

#include "Core/Model/Competition/CalendarType.hpp"
#include "Core/Model/Competition/CompetitionType.hpp"
#include "CoreExport.hpp"

namespace drovo {

// Declared only, since a reference needs no definition; this header does not pull in the storage
// schema.
class RLM_CompetizioniDettaglio;

struct CORE_EXPORT Competition {
    std::string name;
    std::int64_t id = 0;
    std::int64_t leagueId = 0;
    CalendarType calendarType = CalendarType::italian;
    CompetitionType type = CompetitionType::none;
    std::int64_t numberOfPaticipants = 0;
    std::int64_t numberOfGroups = 0;
    double homeFactor = 0;
    double finalHomeFactor = 0;
    bool isOddHomeFactor = false;
    bool isDeleted = false;
    std::int64_t startDay = 0;
    std::int64_t endingDay = 0;

    Competition() = default;
    explicit Competition(const RLM_CompetizioniDettaglio& realmObject);

    // Compares every field, the two home factors as exact doubles.
    bool operator==(const Competition&) const = default;
};

} // namespace drovo
