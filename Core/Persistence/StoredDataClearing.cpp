/*
 * Builds three fixed lists of class names: for the league reset, for its deep option and for the
 * logout. No class stands in two of them, so a caller that wants the effect of several has to go
 * through each one. Nothing is deleted here; the lists only say what to empty, and their order is
 * the order of the writes. All names but one come from a schema's className constant, so removing
 * a listed class breaks the build here instead of leaving a stale name.
 */
#include "Core/Persistence/StoredDataClearing.hpp"

#include "Core/Persistence/Objects/MatchDetailFavouriteObject.hpp"
#include "Core/Persistence/Objects/OpponentNotificationObject.hpp"
#include "Core/Persistence/Objects/ServiceStateObject.hpp"
#include "Core/Persistence/Objects/WinnedMatchVisualizedObject.hpp"
#include "Core/Persistence/Schemas/App/RLM_Login.hpp"
#include "Core/Persistence/Schemas/App/RLM_Timer.hpp"
#include "Core/Persistence/Schemas/App/RLM_Utenti.hpp"
#include "Core/Persistence/Schemas/App/RLM_Utenti_Social.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Calendario.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Calendario_Incontri.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Calendario_Incontri_Incontri.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Competizioni.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_CompetizioniDettaglio.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_CompetizioniDettaglio_SchedinaOpzioni.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Competizioni_BattleRoyale.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Competizioni_BattleRoyale_Giornata.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Competizioni_BattleRoyale_Giornata_Squadra.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Competizioni_Squadre.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Drovo.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_DrovoUpdateCheck.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre_All.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre_Anagrafiche.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre_Meta.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre_Ruoli.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Lega.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Lega_Admins.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Lega_Completamento.hpp"
#include "Core/Persistence/Schemas/Options/RLM_DrovoOpzioni.hpp"
#include "Core/Persistence/Schemas/Options/RLM_DrovoOpzioni_OpzioniCalcolo.hpp"
#include "Core/Persistence/Schemas/Options/RLM_DrovoOpzioni_OpzioniCalcolo_AssegnaVotoSv.hpp"
#include "Core/Persistence/Schemas/Options/RLM_DrovoOpzioni_OpzioniCalcolo_BonusMalus.hpp"
#include "Core/Persistence/Schemas/Options/RLM_DrovoOpzioni_OpzioniCalcolo_Fonte.hpp"
#include "Core/Persistence/Schemas/Options/RLM_DrovoOpzioni_OpzioniCalcolo_Modificatori.hpp"
#include "Core/Persistence/Schemas/Options/RLM_DrovoOpzioni_OpzioniCalcolo_SconfittaTavolino.hpp"
#include "Core/Persistence/Schemas/Options/RLM_DrovoOpzioni_OpzioniCalcolo_Soglie.hpp"
#include "Core/Persistence/Schemas/Options/RLM_DrovoOpzioni_OpzioniCalcolo_Sostituzioni.hpp"
#include "Core/Persistence/Schemas/Options/RLM_DrovoOpzioni_OpzioniFormazioni.hpp"
#include "Core/Persistence/Schemas/Options/RLM_DrovoOpzioni_OpzioniRose.hpp"
#include "Core/Persistence/Schemas/Options/RLM_DrovoOpzioni_OpzioniRose_CalciatoriRuolo.hpp"

namespace drovo {

// The stored replies go with the league's data: a ServiceStateObject holds a body and its time
// stamp in one record, so emptying that class drops both together and no stamp is left without its
// body.
const std::vector<std::string>& leagueResetClassNames() {
    // Built on the first call and then shared by reference; C++ runs the initialisation of a local
    // static once even when several threads arrive together. A new stored class that belongs to a
    // league has to be added to this list, or its records outlive the reset.
    static const std::vector<std::string> names = {
        RLM_Fantasquadre_Anagrafiche::className,
        RLM_Fantasquadre_Meta::className,
        RLM_Fantasquadre_Ruoli::className,
        RLM_Fantasquadre_All::className,
        RLM_Fantasquadre::className,
        RLM_Drovo::className,
        RLM_DrovoOpzioni::className,
        RLM_DrovoOpzioni_OpzioniRose::className,
        RLM_DrovoOpzioni_OpzioniRose_CalciatoriRuolo::className,
        RLM_DrovoOpzioni_OpzioniFormazioni::className,
        RLM_DrovoOpzioni_OpzioniCalcolo::className,
        RLM_DrovoOpzioni_OpzioniCalcolo_AssegnaVotoSv::className,
        RLM_DrovoOpzioni_OpzioniCalcolo_BonusMalus::className,
        RLM_DrovoOpzioni_OpzioniCalcolo_Fonte::className,
        RLM_DrovoOpzioni_OpzioniCalcolo_Modificatori::className,
        RLM_DrovoOpzioni_OpzioniCalcolo_SconfittaTavolino::className,
        RLM_DrovoOpzioni_OpzioniCalcolo_Soglie::className,
        RLM_DrovoOpzioni_OpzioniCalcolo_Sostituzioni::className,
        RLM_Lega::className,
        RLM_Lega_Admins::className,
        RLM_Lega_Completamento::className,
        RLM_DrovoUpdateCheck::className,
        RLM_Competizioni::className,
        RLM_Competizioni_Squadre::className,
        RLM_CompetizioniDettaglio::className,
        RLM_CompetizioniDettaglio_SchedinaOpzioni::className,
        RLM_Calendario::className,
        RLM_Calendario_Incontri::className,
        RLM_Calendario_Incontri_Incontri::className,
        ServiceStateObject::className,
        RLM_Competizioni_BattleRoyale::className,
        RLM_Competizioni_BattleRoyale_Giornata::className,
        RLM_Competizioni_BattleRoyale_Giornata_Squadra::className,
        WinnedMatchVisualizedObject::className,
        RLM_Timer::className,
    };
    return names;
}

// Holds only the additional names, so emptying these alone leaves the league's teams, options and
// calendars stored.
const std::vector<std::string>& leagueResetDeepClassNames() {
    // The last name is plain text, so no header of that class is needed to compile this list. In
    // exchange the compiler does not catch a misspelling: the text has to stay equal to the name
    // the class is stored under.
    static const std::vector<std::string> names = {
        OpponentNotificationObject::className,
        MatchDetailFavouriteObject::className,
        // Followed auctions are kept per user and league, so a logout keeps them.
        "MarketsPlaySmartAuctionObject",
    };
    return names;
}

// Only the account's own records. The league's data is not repeated here, so a logout that is to
// drop it as well has to go through leagueResetClassNames too.
const std::vector<std::string>& logoutClassNames() {
    static const std::vector<std::string> names = {
        RLM_Login::className,
        RLM_Utenti::className,
        RLM_Utenti_Social::className,
    };
    return names;
}

} // namespace drovo
