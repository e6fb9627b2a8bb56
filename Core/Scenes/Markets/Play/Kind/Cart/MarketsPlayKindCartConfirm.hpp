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
#include <type_traits>
#include <utility>

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/Markets/List/MarketsErrorMessage.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayUnsettledTap.hpp"
#include "Core/View/Components/Feedback/ToastView.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/Rx/Rx.hpp"

namespace drovo {

// What the server holds of a change whose reply never came, read by the
// cart: true when it holds the change, a failure when the read got no answer.
using MarketsPlayCartHeld = std::function<rx::Observable<fnd::Result<bool>>()>;

// With `held` (a change answered without a payload): a change whose reply
// never came is settled by that read before anything is told. Found done, it
// takes the success path; not done, the failure path; a tap meanwhile waits
// for it under the overlay, and goes only once the change is known not done.
template <class Result, class Outputs>
void marketsPlayBindCartConfirm(const rx::PublishRelay<rx::Void>& taps, std::shared_ptr<Outputs> outputs,
                                std::function<rx::Observable<Result>()> send, std::function<void()> failed,
                                std::function<void(const Result&)> done,
                                std::shared_ptr<const MarketsPlayRefreshFantaTeamsUseCase> refreshTeams, rx::DisposeBag& bag,
                                std::function<bool()> canSend = nullptr, MarketsPlayCartHeld held = nullptr) {
    // A tap that waits for the settle shows the overlay until then.
    auto unsettled = std::make_shared<MarketsPlayUnsettledTap>([outputs](bool waiting) { outputs->overlay.accept(waiting); });
    std::weak_ptr<MarketsPlayUnsettledTap> weakUnsettled = unsettled;
    const auto succeeded = [outputs, done, refreshTeams](const Result& result) {
        done(result);
        if (refreshTeams) refreshTeams->execute().take(1).subscribe([](const rx::Void&) {}).disposed(outputs->refreshes);
        outputs->toasts.accept({ToastView::ToastType::marketsSuccess, localizedString("markets.toast_success_message")});
    };
    const auto refused = [outputs, failed](const fnd::Error& error) {
        outputs->toasts.accept({ToastView::ToastType::marketsError, marketsErrorMessage(error)});
        failed();
    };
    const auto settle = [weakUnsettled, held, succeeded, refused](const fnd::Error& error) {
        auto state = weakUnsettled.lock();
        if (!state || !held) return false;
        return state->failed(
            error, held,
            [succeeded] {
                if constexpr (std::is_constructible_v<Result, fnd::Unit>) succeeded(Result(fnd::Unit{}));
            },
            [refused, error] { refused(error); });
    };
    rx::PublishRelay<rx::Void> go;
    taps.asObservable()
        .filter([outputs, canSend](const rx::Void&) { return !outputs->isSending && (!canSend || canSend()); })
        .subscribe([unsettled, go](const rx::Void&) { unsettled->tap([go] { go.accept(rx::Void{}); }); })
        .disposed(bag);
    go.asObservable()
        .flatMap([outputs, send](const rx::Void&) {
            outputs->isSending = true;
            outputs->enabled.accept(false);
            outputs->overlay.accept(true);
            return send();
        })
        .subscribe([outputs, succeeded, refused, settle, failed](const Result& result) {
            outputs->isSending = false;
            outputs->overlay.accept(false);
            if (result.isSuccess()) return succeeded(result);
            if (settle(result.error())) return failed();
            refused(result.error());
        })
        .disposed(bag);
}

} // namespace drovo
