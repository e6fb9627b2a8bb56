#pragma once
// The current league's notice board: every page of communications in the
// server's order, each with a menu (view; delete for administrators), and the
// administrator's create button. The pages come one after the other on the
// paging helper; a reload (after a deletion or a creation) starts a new first
// page: pages of older loads still arriving are dropped, so no row shows twice.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Communications/Board/CommunicationsBoardController.hpp"
#include "Core/Scenes/Communications/Notices/CommunicationCell.hpp"
#include "Core/Scenes/Communications/Notices/CommunicationNewControllerDelegate.hpp"

namespace drovo {

struct Communication;
struct CommunicationListResponse;
class CommunicationDeleteService;
class CommunicationListService;

// What the notice board's list of communications holds, reads and opens.
struct CORE_EXPORT CommunicationsListControllerKind {
    using Item = Communication;
    using Cell = CommunicationCell;
    using CellDelegate = CommunicationCellDelegate;
    using NewDelegate = CommunicationNewControllerDelegate;
    using ListService = CommunicationListService;
    using DeleteService = CommunicationDeleteService;
    static constexpr const char* className = "CommunicationsListController";
    static constexpr CommunicationsBoardControllerTexts texts{"Communications",
                                                              "no_communications",
                                                              "communications_header",
                                                              "communication_deleted",
                                                              "communication_success",
                                                              10,
                                                              false};
    static std::vector<Communication> CommunicationListResponse::*pageItems();
    static CommunicationDeleteService deleteService(const Communication& communication);
    static std::shared_ptr<ui::ViewController> newScreen(std::shared_ptr<CommunicationNewControllerDelegate> list);
    static std::shared_ptr<ui::ViewController> detailsScreen(const Communication& communication);
};

extern template class CommunicationsBoardController<CommunicationsListControllerKind>;

class CORE_EXPORT CommunicationsListController : public CommunicationsBoardController<CommunicationsListControllerKind> {
public:
    std::optional<std::string> screenName() const override { return "communication_league_list"; }

    void communicationCellDidTapMenu(CommunicationCell& cell) override { showMenu(cell); }
    void communicationCreated() override { itemCreated(); }
    const std::vector<Communication>& communications() const { return items(); }
};

} // namespace drovo
