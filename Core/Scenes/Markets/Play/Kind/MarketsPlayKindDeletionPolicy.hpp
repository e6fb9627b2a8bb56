#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/View/Components/Feedback/ToastView.hpp"
#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/Rx/ReplaySubject.hpp"

namespace drovo {

// A row's cancellation: asked in a popup, then, on its confirmation, one
// request at a time behind the overlay, the markets error or the success
// toast, and the list reloaded. The kind keeps which row was asked.
struct MarketsPlayKindDeletionPolicy {
    // The popup's destructive style, its title and its message.
    bool destructive = false;
    std::string title;
    std::string message;
    std::function<void(const std::shared_ptr<PopupViewModel>&)> showPopup;
    // The request for the row asked last, answered with its failure if any; none sends nothing.
    std::function<std::optional<rx::Observable<std::optional<fnd::Error>>>()> send;
    std::function<std::string(const fnd::Error&)> errorText;
    std::function<void()> reload;
    bool reloadsAfterFailure = false;
};

} // namespace drovo
