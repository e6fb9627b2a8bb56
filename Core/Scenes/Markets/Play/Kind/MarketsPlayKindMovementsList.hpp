#pragma once
// What a movements list's screen reads besides its rows (main thread, each
// replaying its latest value): the empty view, the footer's spinner while a
// page loads, the loading overlay while a single request runs, the toasts.
// The kind's state derives from the channels and writes them.
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "Core/Scenes/Shared/Markets/MarketsPlayEmptyViewModel.hpp"
#include "Core/View/Components/ToastView.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/ReplaySubject.hpp"

namespace drovo {

struct MarketsPlayKindListChannels {
    using Toast = std::optional<std::pair<ToastView::ToastType, std::string>>;
    rx::ReplaySubject<MarketsPlayEmptyViewModel> emptyViewModel = rx::ReplaySubject<MarketsPlayEmptyViewModel>::create(1);
    rx::ReplaySubject<bool> showActivityIndicator = rx::ReplaySubject<bool>::create(1);
    rx::ReplaySubject<bool> showFullScreenActivityIndicator = rx::ReplaySubject<bool>::create(1);
    rx::ReplaySubject<Toast> toastMessage = rx::ReplaySubject<Toast>::create(1);
};

class CORE_EXPORT MarketsPlayKindMovementsListViewModel {
public:
    using Toast = MarketsPlayKindListChannels::Toast;
    explicit MarketsPlayKindMovementsListViewModel(std::shared_ptr<MarketsPlayKindListChannels> channels);
    virtual ~MarketsPlayKindMovementsListViewModel();
    MarketsPlayKindMovementsListViewModel(const MarketsPlayKindMovementsListViewModel&) = delete;
    MarketsPlayKindMovementsListViewModel& operator=(const MarketsPlayKindMovementsListViewModel&) = delete;

    rx::Observable<MarketsPlayEmptyViewModel> emptyViewModel() const { return channels_->emptyViewModel.asObservable(); }
    rx::Observable<bool> showActivityIndicator() const { return channels_->showActivityIndicator.asObservable(); }
    rx::Observable<bool> showFullScreenActivityIndicator() const {
        return channels_->showFullScreenActivityIndicator.asObservable();
    }
    rx::Observable<Toast> toastMessage() const { return channels_->toastMessage.asObservable(); }

protected:
    const std::shared_ptr<MarketsPlayKindListChannels> channels_;
};

} // namespace drovo
