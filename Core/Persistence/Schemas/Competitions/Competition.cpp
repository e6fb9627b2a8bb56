// The competition value from its stored detail: kept beside the stored class it reads.
#include "Core/Model/Competition/Competition.hpp"

#include "Core/Persistence/Schemas/Competitions/RLM_CompetizioniDettaglio.hpp"

namespace drovo {

Competition::Competition(const RLM_CompetizioniDettaglio& realmObject)
    : name(realmObject.nome()),
      id(realmObject.id()),
      leagueId(realmObject.id_lega()),
      // Only 2 and 3 name a kind of their own; every other code is the Italian calendar.
      calendarType(realmObject.tipo_calendario() == 3   ? CalendarType::asymmetrical
                   : realmObject.tipo_calendario() == 2 ? CalendarType::mirror
                                                        : CalendarType::italian),
      type(competitionTypeFromRaw(realmObject.tipo()).value_or(CompetitionType::none)),
      numberOfPaticipants(realmObject.partecipanti()),
      numberOfGroups(realmObject.gironi()),
      homeFactor(realmObject.fattore_campo()),
      finalHomeFactor(realmObject.fattore_campo_finale()),
      isOddHomeFactor(realmObject.a_fattore_campo_dispari()),
      isDeleted(realmObject.eliminata()),
      startDay(realmObject.giornata_inizio()),
      endingDay(realmObject.giornata_fine()) {}

} // namespace drovo
