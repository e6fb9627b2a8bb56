#pragma once
// Hears a league cell's check box: the new state, after the box changed.

namespace drovo {

class SideMenuLeagueCell;

class SideMenuLeagueCellDelegate {
public:
    virtual ~SideMenuLeagueCellDelegate() = default;
    virtual void sideMenuLeagueCell(SideMenuLeagueCell& cell, bool didChangeVisibility) = 0;
};

} // namespace drovo
