/*
 * Gives a movements list's screen read-only streams over channels that the list's state writes.
 * The view model and that state share one channels object, so what the state sends reaches the
 * screen's subscribers without passing through further code here.
 */
#pragma once
#include <memory>

#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindListChannels.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayEmptyViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/Rx/ReplaySubject.hpp"
#include "Platform/UI/IndexPath.hpp"

namespace drovo {

class CORE_EXPORT MarketsPlayKindMovementsListViewModel {
public:
    using Toast = MarketsPlayKindListChannels::Toast;
    // `channels` must not be null: the getters below read through it unchecked.
    explicit MarketsPlayKindMovementsListViewModel(std::shared_ptr<MarketsPlayKindListChannels> channels);
    virtual ~MarketsPlayKindMovementsListViewModel();
    MarketsPlayKindMovementsListViewModel(const MarketsPlayKindMovementsListViewModel&) = delete;
    MarketsPlayKindMovementsListViewModel& operator=(const MarketsPlayKindMovementsListViewModel&) = delete;

    // Handing out an observable rather than the subject keeps sending values to the holders of the
    // channels.
    rx::Observable<MarketsPlayEmptyViewModel> emptyViewModel() const { return channels_->emptyViewModel.asObservable(); }
    rx::Observable<bool> showActivityIndicator() const { return channels_->showActivityIndicator.asObservable(); }
    rx::Observable<bool> showFullScreenActivityIndicator() const {
        return channels_->showFullScreenActivityIndicator.asObservable();
    }
    rx::Observable<Toast> toastMessage() const { return channels_->toastMessage.asObservable(); }

protected:
    // The pointer is const, so every getter reads the same channels for the view model's whole
    // life.
    const std::shared_ptr<MarketsPlayKindListChannels> channels_;
};

} // namespace drovo
