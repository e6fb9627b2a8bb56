#pragma once
// The league's communications, documents, log and inbox, as the shell and the
// push routes open them.
#include <memory>

#include "CoreExport.hpp"

namespace ui {
class NavigationController;
class ViewController;
} // namespace ui

namespace drovo {

// The league's communications.
CORE_EXPORT std::shared_ptr<ui::ViewController> makeCommunicationsListScreen();
// The league's documents.
CORE_EXPORT std::shared_ptr<ui::ViewController> makeDocumentsListScreen();
// The administrator's log of the league.
CORE_EXPORT std::shared_ptr<ui::ViewController> makeAdminLogScreen();
// The inbox of the user's announcements.
CORE_EXPORT std::shared_ptr<ui::ViewController> makeAnnouncementsCenterScreen();

} // namespace drovo
