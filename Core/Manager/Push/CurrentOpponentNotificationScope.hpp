#pragma once
// Who and when the opponent-notification queries ask for at this moment: the
// session's user and the server clock's season and match day.
#include "Core/Persistence/Objects/OpponentNotificationObject.hpp"
#include "CoreExport.hpp"

namespace drovo {

CORE_EXPORT OpponentNotificationScope currentOpponentNotificationScope();

} // namespace drovo
