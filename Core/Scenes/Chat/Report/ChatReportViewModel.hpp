/*
 * Declares the report form's view model as three interfaces over one object: inputs a screen
 * writes, outputs it observes, and the use cases behind them. Text and category go in through the
 * relays, `sendReport` consumes them, and its progress comes back through the output streams. The
 * mutable state sits behind `impl_`.
 */
#pragma once
// The report form's state: the chosen category (suspicious at first), the
// description (valid from 50 characters as a person counts them) and the
// sending, which publishes loading, then loaded or the error. A send while
// one runs, or with a short description, does nothing.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Chat/Report/ChatReportCase.hpp"
#include "Core/Scenes/Chat/Report/ChatReportUseCases.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Error.hpp"
#include "Platform/Rx/Forward.hpp"

namespace drovo {

// The result of one step of a send. `sendReport` fills `error` only together with `Kind::error`;
// loading and loaded carry none.
struct ChatReportState {
    enum class Kind { loading, loaded, error };
    Kind kind = Kind::loading;
    std::optional<fnd::Error> error; // error
};

// Inclusive, and compared with a character count, not with the byte length of the string.
inline constexpr std::size_t chatReportMinimumCharacters = 50;

class CORE_EXPORT ChatReportViewModelInput {
public:
    virtual ~ChatReportViewModelInput();
    virtual rx::BehaviorRelay<ChatReportCase> selectedOptionRelay() const = 0;
    virtual rx::BehaviorRelay<std::string> reportTextRelay() const = 0;
    virtual void sendReport() = 0;
    virtual void goBack() = 0;
};

class CORE_EXPORT ChatReportViewModelOutput {
public:
    virtual ~ChatReportViewModelOutput();
    virtual rx::Observable<bool> isReportTextValid() const = 0;
    virtual rx::Observable<std::vector<ChatReportCase>> reportOptions() const = 0;
    virtual rx::Observable<bool> isLoading() const = 0;
    virtual rx::Observable<fnd::Error> error() const = 0;
    virtual rx::Observable<bool> needToShowSuccessPopup() const = 0;
};

class CORE_EXPORT ChatReportViewModelDependencies {
public:
    virtual ~ChatReportViewModelDependencies();
    virtual std::shared_ptr<ChatReportUseCases> useCases() const = 0;
};

class CORE_EXPORT ChatReportViewModel : public ChatReportViewModelInput,
                                        public ChatReportViewModelOutput,
                                        public ChatReportViewModelDependencies {
public:
    using State = ChatReportState;

    // The use cases must not be null: `sendReport` and `goBack` call through them without a check.
    explicit ChatReportViewModel(std::shared_ptr<ChatReportUseCases> useCases);
    ~ChatReportViewModel() override;

    rx::BehaviorRelay<ChatReportCase> selectedOptionRelay() const override;
    rx::BehaviorRelay<std::string> reportTextRelay() const override;
    void sendReport() override;
    void goBack() override;
    rx::Observable<bool> isReportTextValid() const override;
    rx::Observable<std::vector<ChatReportCase>> reportOptions() const override;
    rx::Observable<bool> isLoading() const override;
    rx::Observable<fnd::Error> error() const override;
    rx::Observable<bool> needToShowSuccessPopup() const override;
    std::shared_ptr<ChatReportUseCases> useCases() const override;
    rx::PublishRelay<State> stateRelay() const;

    // The one rule behind both `isReportTextValid` and the guard in `sendReport`, so what the form
    // displays and what can be sent agree. Static, as it depends on the text alone.
    static bool isValidReportText(const std::string& text);

    struct Impl;

private:
    // Shared rather than unique so that a pending answer can hold a weak pointer to the state and
    // notice that it is gone.
    std::shared_ptr<Impl> impl_;
};

} // namespace drovo
