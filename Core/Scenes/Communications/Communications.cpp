#include "Core/Scenes/Communications/Communications.hpp"

#include "Core/Scenes/Communications/AdminLogController.hpp"
#include "Core/Scenes/Communications/AnnouncementsCenterController.hpp"
#include "Core/Scenes/Communications/CommunicationsListController.hpp"
#include "Core/Scenes/Communications/DocumentsListController.hpp"

namespace drovo {

std::shared_ptr<ui::ViewController> makeCommunicationsListScreen() { return std::make_shared<CommunicationsListController>(); }

std::shared_ptr<ui::ViewController> makeDocumentsListScreen() { return std::make_shared<DocumentsListController>(); }

std::shared_ptr<ui::ViewController> makeAdminLogScreen() { return std::make_shared<AdminLogController>(); }

std::shared_ptr<ui::ViewController> makeAnnouncementsCenterScreen() { return AnnouncementsCenterController::make(); }

} // namespace drovo
