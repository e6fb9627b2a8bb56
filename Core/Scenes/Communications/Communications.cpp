/*
 * Creates the league's screens and returns them as plain ui::ViewController pointers, so that
 * callers depend on neither the concrete controllers nor their headers.
 */
#include "Core/Scenes/Communications/Communications.hpp"

#include "Core/Scenes/Communications/AdminLog/AdminLogController.hpp"
#include "Core/Scenes/Communications/Announcements/AnnouncementsCenterController.hpp"
#include "Core/Scenes/Communications/Documents/DocumentsListController.hpp"
#include "Core/Scenes/Communications/Notices/CommunicationsListController.hpp"

namespace drovo {

std::shared_ptr<ui::ViewController> makeCommunicationsListScreen() { return std::make_shared<CommunicationsListController>(); }

std::shared_ptr<ui::ViewController> makeDocumentsListScreen() { return std::make_shared<DocumentsListController>(); }

std::shared_ptr<ui::ViewController> makeAdminLogScreen() { return std::make_shared<AdminLogController>(); }

// Goes through the class's own make function, where the other screens are default-constructed with
// make_shared.
std::shared_ptr<ui::ViewController> makeAnnouncementsCenterScreen() { return AnnouncementsCenterController::make(); }

} // namespace drovo
