#pragma once
// A page of one team's or one player's movements: the subject's header over
// the rows, the empty state 116 points below the table's top (the header
// stays visible), a spinner under the rows while the next page loads, the
// frames set at each layout pass (the toolkit keeps constraints as data) and
// the navigation bar shown on a phone. A page states its names and frames
// and sets up its own rows; the shared detail page and the trades' team page
// derive from it.
#include <functional>
#include <memory>
#include <string>

#include "Platform/UI/Geometry.hpp"

namespace drovo {

class MarketsPlayMovementDetailHeader;

struct MarketsPlayKindMovementPageScreen {
    // The class name, and the outlets' prefix ("<outletPrefix>.tableView").
    const char* typeName = "";
    std::string outletPrefix;
    // The header's frame until its first layout pass.
    ui::Rect headerFrame;
    // Whether the header takes the page's width at each pass.
    bool headerTakesWidth = false;
    // Whether a phone's bar follows the page (shown as it comes, animated,
    // and hidden again as it goes), or is only shown, at once.
    bool barFollowsPage = false;
};

} // namespace drovo
