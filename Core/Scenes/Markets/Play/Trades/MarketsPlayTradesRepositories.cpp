#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesRepositories.hpp"

#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesItemService.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesServices.hpp"
#include "Platform/Rx/Rx.hpp"

namespace drovo {

namespace {

using MarketsTradesPage = fnd::Result<MarketsPlayTradesProposalsListResponseDTO>;

template <class Service>
rx::Observable<fnd::Result<typename Service::ResponseModel>> marketsTradesRequest(const Service& service) {
    return service.requestResultObservable(marketsPlayTradesQueue(), dispatch::Queue::main());
}

fnd::VoidResult marketsTradesDropRecord(const fnd::Result<MarketsPlayTradesProposalDTO>& result) {
    if (result.isFailure()) return result.error();
    return fnd::Unit{};
}

} // namespace

rx::Observable<MarketsPlayTradesItem> DefaultMarketsPlayTradesRepository::item(const std::string& division,
                                                                               const std::string& marketId) const {
    return marketsTradesRequest(MarketsPlayTradesItemService(division, marketId))
        .flatMap([](const fnd::Result<MarketsPlayTradesItemDTO>& result) {
            if (result.isFailure()) return rx::Observable<MarketsPlayTradesItem>::error(result.error());
            return rx::Observable<MarketsPlayTradesItem>::just(MarketsPlayTradesItem(result.value()));
        });
}

struct DefaultMarketsPlayTradesProposalsListRepository::State {
    Records items;
    std::uint64_t generation = 0;
};

DefaultMarketsPlayTradesProposalsListRepository::DefaultMarketsPlayTradesProposalsListRepository(
    std::shared_ptr<MarketsPlayTradesProposalsListService> listService, Records records)
    : service(std::move(listService)), state_(std::make_unique<State>()) {
    state_->items = std::move(records);
}

DefaultMarketsPlayTradesProposalsListRepository::DefaultMarketsPlayTradesProposalsListRepository(
    std::shared_ptr<MarketsPlayTradesProposalsListService> listService)
    : DefaultMarketsPlayTradesProposalsListRepository(std::move(listService), Records{}) {}

DefaultMarketsPlayTradesProposalsListRepository::~DefaultMarketsPlayTradesProposalsListRepository() = default;

const DefaultMarketsPlayTradesProposalsListRepository::Records& DefaultMarketsPlayTradesProposalsListRepository::items() const {
    return state_->items;
}

void DefaultMarketsPlayTradesProposalsListRepository::setItems(Records records) { state_->items = std::move(records); }

bool DefaultMarketsPlayTradesProposalsListRepository::hasNextPage() const { return service && service->lastId.has_value(); }

rx::Observable<fnd::Result<DefaultMarketsPlayTradesProposalsListRepository::Records>>
DefaultMarketsPlayTradesProposalsListRepository::loadFirstPage() {
    using Answer = fnd::Result<Records>;
    // The restart happens at the call, the request at subscription.
    state_->items.clear();
    if (service) service->lastId.reset();
    isLoading_ = true;
    const auto generation = ++state_->generation;
    std::weak_ptr<DefaultMarketsPlayTradesProposalsListRepository> weak = weak_from_this();
    return rx::Observable<Answer>::deferred([weak, generation]() -> rx::Observable<Answer> {
        auto self = weak.lock();
        if (!self || !self->service) return rx::Observable<Answer>::never();
        return self->service->requestPage().map([weak, generation](const MarketsTradesPage& page) -> Answer {
            auto repository = weak.lock();
            const bool current = repository && repository->state_->generation == generation;
            if (page.isFailure()) {
                if (current) {
                    repository->state_->items.clear();
                    repository->isLoading_ = false;
                }
                return page.error();
            }
            auto records = page.value().oprs.value_or(Records{});
            if (current) {
                repository->state_->items = records;
                repository->service->lastId = page.value().lstid;
                repository->isLoading_ = false;
            }
            return records;
        });
    });
}

rx::Observable<DefaultMarketsPlayTradesProposalsListRepository::Records>
DefaultMarketsPlayTradesProposalsListRepository::loadNextPage() {
    isLoading_ = true;
    const auto generation = state_->generation;
    std::weak_ptr<DefaultMarketsPlayTradesProposalsListRepository> weak = weak_from_this();
    return rx::Observable<Records>::deferred([weak, generation]() -> rx::Observable<Records> {
        auto self = weak.lock();
        if (!self || !self->service) return rx::Observable<Records>::just(Records{});
        return self->service->requestPage().map([weak, generation](const MarketsTradesPage& page) {
            auto repository = weak.lock();
            if (!repository) return Records{};
            // Asked before the latest first page: the restarted list is not touched.
            if (repository->state_->generation != generation) return repository->state_->items;
            if (page.isSuccess()) {
                if (page.value().oprs)
                    repository->state_->items.insert(repository->state_->items.end(), page.value().oprs->begin(),
                                                     page.value().oprs->end());
                repository->service->lastId = page.value().lstid;
            }
            repository->isLoading_ = false;
            return repository->state_->items;
        });
    });
}

rx::Observable<fnd::Result<MarketsPlayTradesProposalsListResponseDTO>>
DefaultMarketsPlayTradesMovementsListRepository::teamMovements(const std::string& division, const std::string& marketId,
                                                               std::int64_t teamId) {
    return MarketsPlayTradesTeamMovementsService(marketId, division, teamId).requestPage();
}

rx::Observable<fnd::Result<MarketsPlayTradesProposalDTO>> DefaultMarketsPlayTradesProposalDetailRepository::createProposal(
    const std::string& division, const std::string& marketId, const MarketsPlayTradesCreateProposalRequest& request) const {
    return marketsTradesRequest(MarketsPlayTradesCreateProposalService(http::HTTPMethod::post, division, marketId, request));
}

rx::Observable<fnd::VoidResult> DefaultMarketsPlayTradesProposalDetailRepository::acceptProposal(
    const std::string& division, const std::string& marketId, const std::string& proposalId) const {
    return marketsTradesRequest(
               MarketsPlayTradesAcceptProposalService(http::HTTPMethod::post, division, marketId, proposalId))
        .map(&marketsTradesDropRecord);
}

rx::Observable<fnd::VoidResult> DefaultMarketsPlayTradesProposalDetailRepository::rejectProposal(
    const std::string& division, const std::string& marketId, const std::string& proposalId) const {
    return marketsTradesRequest(MarketsPlayTradesRejectProposalService(http::HTTPMethod::put, division, marketId, proposalId))
        .map(&marketsTradesDropRecord);
}

rx::Observable<fnd::VoidResult> DefaultMarketsPlayTradesProposalDetailRepository::deleteProposal(
    const std::string& division, const std::string& marketId, const std::string& proposalId) const {
    return marketsTradesRequest(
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
    return marketsTradesRequest(MarketsPlayTradesTeamRosterService(division, marketId, teamId));
}

} // namespace drovo
