#include "Core/Manager/LeagueInfo/LeagueInfo.hpp"

namespace drovo {

LeagueInfo& LeagueInfo::shared() {
    static LeagueInfo info;
    return info;
}

} // namespace drovo
