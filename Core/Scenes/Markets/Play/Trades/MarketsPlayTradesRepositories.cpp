#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesRepositories.hpp"

#include "Core/Helper/CursorPages.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesItemService.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesServices.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindRequests.hpp"

namespace drovo {

namespace {

using MarketsTradesPage = fnd::Result<MarketsPlayTradesProposalsListResponseDTO>;

fnd::VoidResult marketsTradesDropRecord(const fnd::Result<MarketsPlayTradesProposalDTO>& result) {
    if (result.isFailure()) return result.error();
    return fnd::Unit{};
}

} // namespace

rx::Observable<MarketsPlayTradesItem> DefaultMarketsPlayTradesRepository::item(const std::string& division,
                                                                               const std::string& marketId) const {
    return marketsPlayItemRequest<MarketsPlayTradesItem>(MarketsPlayTradesItemService(division, marketId));
}

// The cursor is the service's too: its request carries it.
struct DefaultMarketsPlayTradesProposalsListRepository::State : CursorPages<MarketsPlayTradesProposalDTO> {
    // The service's page after a cursor, as the paging helper reads it; none without a service.
    static auto fetch(std::weak_ptr<MarketsPlayTradesProposalsListService> weak) {
        return [weak](const std::optional<std::string>& cursor) {
            using Answer = fnd::Result<Page>;
            auto service = weak.lock();
            if (!service) return rx::Observable<Answer>::never();
            service->lastId = cursor;
            return service->requestPage().map([](const MarketsTradesPage& page) -> Answer {
                if (page.isFailure()) return page.error();
                return Page{page.value().oprs, page.value().lstid};
            });
        };
    }
};

DefaultMarketsPlayTradesProposalsListRepository::DefaultMarketsPlayTradesProposalsListRepository(
    std::shared_ptr<MarketsPlayTradesProposalsListService> listService, Records records)
    : service(std::move(listService)), state_(std::make_shared<State>()) {
    state_->items = std::move(records);
    if (!service) return;
    state_->lastId = service->lastId;
    state_->onCursor = [held = std::weak_ptr(service)](const std::optional<std::string>& cursor) {
        if (auto listService = held.lock()) listService->lastId = cursor;
    };
}

DefaultMarketsPlayTradesProposalsListRepository::DefaultMarketsPlayTradesProposalsListRepository(
    std::shared_ptr<MarketsPlayTradesProposalsListService> listService)
    : DefaultMarketsPlayTradesProposalsListRepository(std::move(listService), Records{}) {}

DefaultMarketsPlayTradesProposalsListRepository::~DefaultMarketsPlayTradesProposalsListRepository() = default;

const DefaultMarketsPlayTradesProposalsListRepository::Records& DefaultMarketsPlayTradesProposalsListRepository::items() const {
    return state_->items;
}

void DefaultMarketsPlayTradesProposalsListRepository::setItems(Records records) { state_->items = std::move(records); }

bool DefaultMarketsPlayTradesProposalsListRepository::hasNextPage() const { return service && state_->lastId.has_value(); }

bool DefaultMarketsPlayTradesProposalsListRepository::isLoading() const { return state_->isLoading; }

void DefaultMarketsPlayTradesProposalsListRepository::setLoading(bool loading) { state_->isLoading = loading; }

rx::Observable<fnd::Result<DefaultMarketsPlayTradesProposalsListRepository::Records>>
DefaultMarketsPlayTradesProposalsListRepository::loadFirstPage() {
    // The restart happens at the call, the request at subscription.
    return State::restartAndLoadFirstPage(state_, State::fetch(service));
}

rx::Observable<DefaultMarketsPlayTradesProposalsListRepository::Records>
DefaultMarketsPlayTradesProposalsListRepository::loadNextPage() {
    state_->isLoading = true;
    return State::loadNextPage(state_, State::fetch(service));
}

rx::Observable<fnd::Result<MarketsPlayTradesProposalsListResponseDTO>>
DefaultMarketsPlayTradesMovementsListRepository::teamMovements(const std::string& division, const std::string& marketId,
                                                               std::int64_t teamId) {
    return MarketsPlayTradesTeamMovementsService(marketId, division, teamId).requestPage();
}

rx::Observable<fnd::Result<MarketsPlayTradesProposalDTO>> DefaultMarketsPlayTradesProposalDetailRepository::createProposal(
    const std::string& division, const std::string& marketId, const MarketsPlayTradesCreateProposalRequest& request) const {
    return marketsPlayRequest(MarketsPlayTradesCreateProposalService(http::HTTPMethod::post, division, marketId, request));
}

rx::Observable<fnd::VoidResult> DefaultMarketsPlayTradesProposalDetailRepository::acceptProposal(
    const std::string& division, const std::string& marketId, const std::string& proposalId) const {
    return marketsPlayRequest(
               MarketsPlayTradesAcceptProposalService(http::HTTPMethod::post, division, marketId, proposalId))
        .map(&marketsTradesDropRecord);
}

rx::Observable<fnd::VoidResult> DefaultMarketsPlayTradesProposalDetailRepository::rejectProposal(
    const std::string& division, const std::string& marketId, const std::string& proposalId) const {
    return marketsPlayRequest(MarketsPlayTradesRejectProposalService(http::HTTPMethod::put, division, marketId, proposalId))
        .map(&marketsTradesDropRecord);
}

rx::Observable<fnd::VoidResult> DefaultMarketsPlayTradesProposalDetailRepository::deleteProposal(
    const std::string& division, const std::string& marketId, const std::string& proposalId) const {
    return marketsPlayRequest(
               MarketsPlayTradesDeleteProposalService(http::HTTPMethod::delete_, division, marketId, proposalId))
        .map([](const fnd::Result<bool>& result) -> fnd::VoidResult {
            if (result.isFailure()) return result.error();
            // false: the server kept the proposal; never shown as done.
            if (!result.value()) return fnd::Error("Errore Generico", 1001);
            return fnd::Unit{};
        });
}

rx::Observable<fnd::Result<std::vector<MarketsPlayTradesTeamRosterItemDTO>>>
DefaultMarketsPlayTradesProposalDetailRepository::teamRoster(const std::string& division, const std::string& marketId,
                                                             std::int64_t teamId) const {
    return marketsPlayRequest(MarketsPlayTradesTeamRosterService(division, marketId, teamId));
}

} // namespace drovo
