/*
 * Supplies what the board template asks of the notice board: where a page keeps its items, the
 * deletion request, and the two screens to open. The header only forward-declares the records and
 * services, so these bodies sit here, where the types are complete.
 */
#include "Core/Scenes/Communications/Notices/CommunicationsListController.hpp"

#include "Core/Scenes/Communications/Board/CommunicationsBoardControllerBody.hpp"
#include "Core/Scenes/Communications/Notices/CommunicationDetailsController.hpp"
#include "Core/Scenes/Communications/Notices/CommunicationNewController.hpp"
#include "Core/Scenes/Communications/Notices/CommunicationRecords.hpp"
#include "Core/Scenes/Communications/Notices/CommunicationServices.hpp"

namespace drovo {

std::vector<Communication> CommunicationListResponse::*CommunicationsListControllerKind::pageItems() {
    return &CommunicationListResponse::coms;
}

CommunicationDeleteService CommunicationsListControllerKind::deleteService(const Communication& communication) {
    return CommunicationDeleteService(communication.date);
}

std::shared_ptr<ui::ViewController> CommunicationsListControllerKind::newScreen(
    std::shared_ptr<CommunicationNewControllerDelegate> list) {
    return std::make_shared<CommunicationNewController>(std::move(list));
}

std::shared_ptr<ui::ViewController> CommunicationsListControllerKind::detailsScreen(const Communication& communication) {
    return std::make_shared<CommunicationDetailsController>(communication);
}

// Pairs with the header's extern declaration: the board's members are compiled here, from the body
// header included above, and other files link to them.
template class CommunicationsBoardController<CommunicationsListControllerKind>;

} // namespace drovo
