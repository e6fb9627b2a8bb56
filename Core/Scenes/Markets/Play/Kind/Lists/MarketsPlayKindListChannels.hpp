#pragma once
#include <optional>
#include <string>
#include <utility>

#include "Core/Scenes/Shared/Markets/MarketsPlayEmptyViewModel.hpp"
#include "Core/View/Components/Feedback/ToastView.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/Rx/ReplaySubject.hpp"

namespace drovo {

// What a movements list's screen reads besides its rows (main thread, each
// replaying its latest value): the empty view, the footer's spinner while a
// page loads, the loading overlay while a single request runs, the toasts.
// The kind's state derives from the channels and writes them.
struct MarketsPlayKindListChannels {
    using Toast = std::optional<std::pair<ToastView::ToastType, std::string>>;
    rx::ReplaySubject<MarketsPlayEmptyViewModel> emptyViewModel = rx::ReplaySubject<MarketsPlayEmptyViewModel>::create(1);
    rx::ReplaySubject<bool> showActivityIndicator = rx::ReplaySubject<bool>::create(1);
    rx::ReplaySubject<bool> showFullScreenActivityIndicator = rx::ReplaySubject<bool>::create(1);
    rx::ReplaySubject<Toast> toastMessage = rx::ReplaySubject<Toast>::create(1);
};

} // namespace drovo
