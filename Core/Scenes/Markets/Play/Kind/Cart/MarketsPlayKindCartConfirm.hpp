#pragma once
// The confirm of a market cart over its model's outputs (a
// `MarketsPlayKindCartModel`'s): one change at a time, a tap while one runs
// being ignored. The button goes off and the overlay shows while `send()`
// runs; at its answer the overlay hides, then a failure toasts its markets
// text and runs `failed`, a success runs `done` with the answer, refreshes
// the league's teams and toasts; `canSend`, when given, may turn a tap down
// before anything changes. Included by .cpp files only.
#include <functional>
#include <memory>

#include "Core/Helper/LocalizedString.hpp"
#include "Core/Scenes/Markets/List/MarketsErrorMessage.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"
#include "Core/View/Components/ToastView.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/Rx/Rx.hpp"

namespace drovo {

template <class Result, class Outputs>
void marketsPlayBindCartConfirm(const rx::PublishRelay<rx::Void>& taps, std::shared_ptr<Outputs> outputs,
                                std::function<rx::Observable<Result>()> send, std::function<void()> failed,
                                std::function<void(const Result&)> done,
                                std::shared_ptr<const MarketsPlayRefreshFantaTeamsUseCase> refreshTeams, rx::DisposeBag& bag,
                                std::function<bool()> canSend = nullptr) {
    taps.asObservable()
        .filter([outputs, canSend](const rx::Void&) { return !outputs->isSending && (!canSend || canSend()); })
        .flatMap([outputs, send](const rx::Void&) {
            outputs->isSending = true;
            outputs->enabled.accept(false);
            outputs->overlay.accept(true);
            return send();
        })
        .subscribe([outputs, failed, done, refreshTeams](const Result& result) {
            outputs->isSending = false;
            outputs->overlay.accept(false);
            if (result.isFailure()) {
                outputs->toasts.accept({ToastView::ToastType::marketsError, marketsErrorMessage(result.error())});
                failed();
                return;
            }
            done(result);
            if (refreshTeams) refreshTeams->execute().take(1).subscribe([](const rx::Void&) {}).disposed(outputs->refreshes);
            outputs->toasts.accept({ToastView::ToastType::marketsSuccess, localizedString("markets.toast_success_message")});
        })
        .disposed(bag);
}

} // namespace drovo
