#pragma once
// The wizard's save (a new market or a change) whose reply never came: it
// stays unsettled until the server's markets say whether they hold it. Done,
// the save's success is told; not done, its failure, with every option kept.
// Nothing is told before. Until then a new tap of Salva waits under the
// overlay and goes only once the save is known not done, so a market is not
// made twice and a change is not refused for the version it made itself.
// Main thread only.
#include <functional>
#include <memory>

#include "CoreExport.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Rx/Forward.hpp"

namespace drovo {

class CORE_EXPORT MarketsCreateWizardSaveSettle {
public:
    // Whether the server holds the save; a failure when the read got no answer.
    using Held = std::function<rx::Observable<fnd::Result<bool>>()>;
    // The save's outcome as the person is told it: success, or the error.
    using Told = std::function<void(const fnd::VoidResult&)>;
    // True while a tap waits for the settle.
    using Waiting = std::function<void(bool)>;

    explicit MarketsCreateWizardSaveSettle(Waiting waiting);
    ~MarketsCreateWizardSaveSettle();
    MarketsCreateWizardSaveSettle(const MarketsCreateWizardSaveSettle&) = delete;
    MarketsCreateWizardSaveSettle& operator=(const MarketsCreateWizardSaveSettle&) = delete;

    // After the save failed with `error`: true when the server may hold it;
    // `told` then runs once the server has said. False for a failure that
    // never left: the caller tells it.
    bool failed(const fnd::Error& error, Held held, Told told);
    // A tap of Salva: `send` runs now when nothing is unsettled, otherwise
    // once the save is known not done (never when it is done). A tap given up
    // on because the server still answers nothing is told the save's error.
    void tap(std::function<void()> send);
    bool isUnsettled() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace drovo
