#pragma once
// The activity log as the screen shows it: entries grouped under their day
// label (a run of equal labels is one group; the same label later starts
// another), and an entry's sentence with its placeholders filled in bold.
#include <memory>
#include <string>
#include <vector>

#include "CoreExport.hpp"
#include "Platform/UI/AttributedString.hpp"

namespace drovo {

struct AdminLogEvent;

class CORE_EXPORT AdminLogDateEvents {
public:
    AdminLogDateEvents(std::string date, std::vector<AdminLogEvent> events);
    ~AdminLogDateEvents();
    std::string date;
    std::vector<AdminLogEvent> events;
};

using AdminLogGroups = std::vector<std::shared_ptr<AdminLogDateEvents>>;

// In server order; only the last group is compared with the next entry.
CORE_EXPORT AdminLogGroups groupAdminLogEvents(const std::vector<AdminLogEvent>& events);

// The template in Lato medium 15; the first occurrence of each placeholder
// replaced by its value in Lato bold 15 (later ones stay literal). "{na}" is
// the coach of the stored teams of the entry's league when the entry names a
// user, else the administrator's name.
CORE_EXPORT ui::AttributedString adminLogMessage(const AdminLogEvent& event);

// The coach with that identifier among the league's stored teams (by team
// name, coaches in their order); "" when none or without a database.
CORE_EXPORT std::string adminLogCoachName(std::int64_t leagueId, std::int64_t userId);

} // namespace drovo
