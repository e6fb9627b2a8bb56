#pragma once
// Lookups the two developer screens share: the stored names behind a record.
#include <cstdint>
#include <optional>
#include <string>

namespace drovo {

class OpponentNotificationObject;

namespace debugmenu {

// "<home> - <away>" of the stored match (a missing team "-"); none without the match.
std::optional<std::string> matchTeams(const std::string& matchPk);
// The stored competition's name, "-" when absent.
std::string competitionName(std::int64_t competitionId);
// The stored league's name, "Lega ?" when absent.
std::string leagueName(std::int64_t leagueId);
// "<name> (<id>)" of the stored player named by the topic's last "_" part; "" otherwise.
std::string topicPlayer(const std::string& topicIdentifier);

} // namespace debugmenu
} // namespace drovo
