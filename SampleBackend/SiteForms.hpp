#pragma once
// The forms of the league's site pages, sent from the page and kept by the
// back-end for the life of its process: the extra points of the league's
// teams ("Punti extra", page code 11) and a competition's name ("Modifica
// competizione", page code 5) and the notes of the hall of fame's past
// competitions ("Albo d'oro", page code 17). A form is good only for the
// league whose page carried it and the account the page was shown to: the
// page holds the league's token and a key the back-end made for both (the web
// view posts a form without the session's headers), and a post whose key does
// not match keeps nothing. Who may send it is the site pages' to check.
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "support/LoopbackServer.hpp"

namespace drovo::sample {

struct League;

class SiteForms {
public:
    static constexpr const char* extraPointsPath = "sito/v1_utente/punti_extra";
    static constexpr const char* competitionPath = "sito/v1_utente/competizione";
    static constexpr const char* honoursPath = "sito/v1_utente/albo";
    struct ExtraPoints {
        int teamId = 0;
        double points = 0;
        std::string reason;
    };
    // What a post answered: the notice to show, and whether it was kept.
    struct Outcome {
        std::string notice;
        bool kept = false;
    };

    // What a post whose key is not one of the league's answers.
    static constexpr const char* refusedNotice = "Il modulo non è valido per questa lega: ricarica la pagina e riprova.";

    SiteForms();

    // The key a league's form carries on the page shown to the account.
    std::string formKey(const std::string& leagueToken, int account) const;
    // The account whose page carried the post's form of that league; none
    // when its key is not one this run of the back-end made for the league.
    std::optional<int> accountOf(const League& league, const std::string& body) const;
    // A post of the extra-points form (its urlencoded body) for that league.
    Outcome sendExtraPoints(const League& league, const std::string& body);
    // A post of a competition's form: its new name.
    Outcome sendCompetitionName(const League& league, const std::string& body);
    // The name last sent for a competition of the league, none before.
    std::optional<std::string> competitionName(const std::string& leagueToken, int competitionId) const;
    // The competition page's form, for the account the page is shown to.
    std::string competitionSection(const League& league, int account, int competitionId, const std::string& notice) const;
    // A post of the hall of fame's form: the note of a past season's competition.
    Outcome sendHonoursNote(const League& league, const std::string& body);
    // The note last sent for that competition of that past season, none before.
    std::optional<std::string> honoursNote(const std::string& leagueToken, int seasonId, int competitionId) const;
    // The hall of fame page's form, for the account the page is shown to.
    std::string honoursSection(const League& league, int account, const std::string& notice) const;
    // What was kept for a league, oldest first.
    std::vector<ExtraPoints> extraPoints(const std::string& leagueToken) const;
    // The league token a post names ("lega"), empty when none.
    static std::string leagueOf(const std::string& body);
    // The page's section: the points kept so far and the form, for the account the page is shown to.
    std::string extraPointsSection(const League& league, int account, const std::string& notice) const;

private:
    std::string secret_;
    mutable std::mutex mutex_;
    std::vector<std::pair<std::string, ExtraPoints>> kept_;
    std::map<std::pair<std::string, int>, std::string> names_;
    std::map<std::tuple<std::string, int, int>, std::string> notes_;
};

} // namespace drovo::sample
