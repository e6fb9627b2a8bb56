#pragma once
// A kind's purchases or released-players list page by page over its list
// paths (`MarketsPlayKindListPaths`), and one team's or player's first page of
// the same list. The kind gives how a movement is cancelled; a kind that
// cancels none gives a hook answering its error at once, without a request.
// A list whose own type has no pages may ask them of another type's
// (`pagesListType`), and its dates may come under another key.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovement.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayPagedMovementsRepository.hpp"
#include "CoreExport.hpp"

namespace drovo {

class MarketsPlayKindMovementsService;

class CORE_EXPORT MarketsPlayKindMovementsRepository : public MarketsPlayPagedMovementsRepository {
public:
    using Cancel = std::function<rx::Observable<fnd::VoidResult>(const std::string& division, const std::string& marketId,
                                                                 const std::string& movementId)>;
    MarketsPlayKindMovementsRepository(std::shared_ptr<MarketsPlayKindMovementsService> service, Cancel cancel,
                                       std::optional<MarketsPlayMovementsListType> pagesListType = std::nullopt,
                                       std::string dateKey = "date");
    ~MarketsPlayKindMovementsRepository() override;

    rx::Observable<fnd::VoidResult> deleteMovement(const std::string& division, const std::string& marketId,
                                                   const std::string& movementId) override;

private:
    Cancel cancel_;
};

} // namespace drovo
