// The shared stream operators, the two error endings of request chains (on
// the virtual clock) and the error handlers with their toast presenters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Helper/Rx/ErrorRecovery.hpp"
#include "Core/Helper/Rx/StreamOperators.hpp"
#include "Core/Helper/Text/ErrorDescription.hpp"
#include "Core/Helper/ToastPresenter.hpp"
#include "Core/Manager/StreamErrorHandlers.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/Rx/PublishSubject.hpp"
#include "support/ShellTest.hpp"

namespace drovo::test {
namespace {

// Everything a subscription heard; the subscriptions end with it (a stream of
// relays that never ends would otherwise live on with its relays).
template <class T>
struct Heard {
    std::vector<T> values;
    std::vector<fnd::Error> errors;
    bool completed = false;
    std::vector<rx::Disposable> subscriptions;
    ~Heard() {
        // The destructor's body runs before the members are destroyed, so the callbacks are cut
        // off while the vectors they write to still exist.
        for (auto& subscription : subscriptions) subscription.dispose();
    }
    rx::Disposable listen(const rx::Observable<T>& stream) {
        // The callbacks hold a plain this pointer, so the object has to stay in place once it
        // listens. A source that sends everything while subscribing has already filled the fields
        // when this call returns.
        subscriptions.push_back(stream.subscribe([this](const T& v) { values.push_back(v); },
                                                 [this](const fnd::Error& e) { errors.push_back(e); },
                                                 [this] { completed = true; }));
        // The caller gets a handle to end the stream early; the destructor will then dispose the
        // same subscription again.
        return subscriptions.back();
    }
};

// The readable text is the domain itself and there is no description entry, so the toast has to
// take the domain.
const fnd::Error streamServerError("Operazione non consentita", 404);
// Here the text lies in the description entry and the domain is only technical, which covers the
// other way errorToastText finds its text.
const fnd::Error streamTransportError(fnd::Error::urlErrorDomain, -1009,
                                      {{fnd::Error::localizedDescriptionKey, fnd::Value("Connessione assente.")}});

// Records texts instead of drawing them and sorts them by style: the error style goes to toasts,
// any other style to legacyToasts. The two lists let a test tell showError() from
// showLegacyError().
class StreamRecordingToasts : public ToastPresenter {
public:
    void show(const std::string& text, ToastStyle style) override {
        (style == ToastStyle::error ? toasts : legacyToasts).push_back(text);
    }
    std::vector<std::string> toasts, legacyToasts;
};

class StreamHelpersTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // The handlers take no presenter as an argument; they find it in this shared slot, so it
        // must be filled before a handler runs.
        ToastPresenter::setShared(shown);
    }
    void TearDown() override {
        // Empties the slot so that later tests do not report to this test's recorder.
        ToastPresenter::setShared(nullptr);
        ShellTest::TearDown();
    }
    std::shared_ptr<StreamRecordingToasts> shown = std::make_shared<StreamRecordingToasts>();
    // These references are bound while the fixture is constructed, so shown must be declared
    // before them and must keep pointing to the same recorder.
    std::vector<std::string>& toasts = shown->toasts;
    std::vector<std::string>& legacyToasts = shown->legacyToasts;
};

TEST_F(StreamHelpersTest, UnwrapMapToVoidAndAsOptional) {
    Heard<int> unwrapped;
    unwrapped.listen(rx::Observable<std::optional<int>>::from({std::nullopt, std::nullopt}).unwrap());
    EXPECT_TRUE(unwrapped.values.empty());
    EXPECT_TRUE(unwrapped.completed) << "only absent values: empty, completed with the source";

    Heard<int> present;
    present.listen(rx::Observable<std::optional<int>>::from({1, std::nullopt, 3}).unwrap());
    EXPECT_EQ(present.values, (std::vector<int>{1, 3}));

    Heard<rx::Void> units;
    units.listen(rx::Observable<int>::from({1, 2, 3}).mapToVoid());
    EXPECT_EQ(units.values.size(), 3u);

    Heard<std::optional<int>> wrapped;
    wrapped.listen(asOptional(rx::Observable<int>::from({4, 5})));
    EXPECT_EQ(wrapped.values, (std::vector<std::optional<int>>{4, 5}));
    EXPECT_TRUE(wrapped.completed);
}

TEST_F(StreamHelpersTest, WithLatestFromPairIsSilentUntilTheOtherHasSent) {
    rx::PublishRelay<int> taps;
    rx::PublishRelay<std::string> names;
    Heard<std::pair<int, std::string>> pairs;
    pairs.listen(withLatestFromPair(taps.asObservable(), names));
    // No name has been sent yet, so tap 1 is dropped for good; it is not held back until a name
    // arrives.
    taps.accept(1);
    EXPECT_TRUE(pairs.values.empty());
    names.accept("a");
    EXPECT_TRUE(pairs.values.empty()) << "the other stream alone sends nothing";
    // A pair is made at the moment of the tap with the newest name: tap 2 takes "a", then "b"
    // replaces it silently, and tap 3 takes "b".
    taps.accept(2);
    names.accept("b");
    taps.accept(3);
    EXPECT_EQ(pairs.values, (std::vector<std::pair<int, std::string>>{{2, "a"}, {3, "b"}}));
}

TEST_F(StreamHelpersTest, CombinedFlatMapsFollowTheOtherStreams) {
    rx::PublishRelay<int> source;
    // A behavior relay hands its current value to a new subscriber, so the first source value can
    // be combined at once with "x" and false.
    rx::BehaviorRelay<std::string> label("x");
    rx::BehaviorRelay<bool> flag(false);

    Heard<std::tuple<int, std::string, bool>> latest;
    latest.listen(flatMapLatestCombined(source.asObservable(), label, flag));
    source.accept(1);
    label.accept("y");
    // The value 2 replaces the combination made for 1, so the flag change that follows gives the
    // single row {2, "y", true} and none for 1.
    source.accept(2);
    flag.accept(true);
    using Row = std::tuple<int, std::string, bool>;
    EXPECT_EQ(latest.values, (std::vector<Row>{{1, "x", false}, {1, "y", false}, {2, "y", false}, {2, "y", true}}));

    Heard<std::tuple<int, std::string>> all;
    rx::PublishRelay<int> values;
    // The label already holds "y" from the first half, which is why the first two rows carry it
    // without another accept.
    all.listen(flatMapCombined(values.asObservable(), label));
    values.accept(1);
    values.accept(2);
    label.accept("z");
    // Both combinations stay alive: each hears the new label.
    EXPECT_EQ(all.values, (std::vector<std::tuple<int, std::string>>{{1, "y"}, {2, "y"}, {1, "z"}, {2, "z"}}));
}

TEST_F(StreamHelpersTest, JustCompleteRunsTheHandlerThenEndsOrPassesTheHandlersFailure) {
    std::vector<std::string> handled;
    Heard<int> quiet;
    // This handler returns nothing, so the error stops with it and the subscriber only sees
    // completion.
    quiet.listen(catchErrorJustComplete(rx::Observable<int>::error(streamServerError),
                                        [&](const fnd::Error& e) { handled.push_back(e.domain()); }));
    EXPECT_TRUE(quiet.completed);
    EXPECT_TRUE(quiet.errors.empty());
    EXPECT_EQ(handled, (std::vector<std::string>{"Operazione non consentita"}));

    Heard<int> failing;
    // An error returned by the handler takes the place of the original one: the subscriber
    // receives "handler" and no completion.
    failing.listen(catchErrorJustComplete(rx::Observable<int>::error(streamServerError),
                                          [](const fnd::Error&) { return std::optional(fnd::Error("handler", 2)); }));
    ASSERT_EQ(failing.errors.size(), 1u);
    EXPECT_EQ(failing.errors[0].domain(), "handler");
    EXPECT_FALSE(failing.completed);
}

TEST_F(StreamHelpersTest, AFailingSaveOnATapChainShowsOneToastAndTheNextTapSendsAgain) {
    rx::PublishRelay<rx::Void> saveTaps;
    int requests = 0;
    // The first save fails, later ones succeed; answers arrive on the main queue.
    auto save = [&requests] {
        ++requests;
        // Decided when the tap calls save() and captured by value, so the later answer does not
        // depend on how far the counter has moved by then.
        const bool fails = requests == 1;
        return rx::Observable<bool>::create([fails](const rx::Observer<bool>& o) {
            dispatch::Queue::main()->async([o, fails] {
                if (fails) {
                    o.onError(streamServerError);
                } else {
                    o.onNext(true);
                    o.onCompleted();
                }
            });
            return rx::Disposable();
        });
    };
    Heard<bool> saved;
    // An error inside flatMap ends the whole tap chain, not just the one save. The handler shows
    // its toast, then the retry subscribes to the taps again; the relay replays no old tap, so
    // subscribing again sends no request.
    saved.listen(catchErrorAndRetry(saveTaps.asObservable().flatMap([save](const rx::Void&) { return save(); }),
                                    StreamErrorHandlers::showError()));
    saveTaps.accept({});
    // The answer is only queued until the main queue is run, so nothing can be checked before
    // this.
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(toasts, (std::vector<std::string>{"Operazione non consentita"}));
    EXPECT_TRUE(saved.errors.empty());
    EXPECT_EQ(requests, 1) << "no new request without a tap";

    saveTaps.accept({});
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(requests, 2);
    EXPECT_EQ(saved.values, (std::vector<bool>{true}));
    EXPECT_EQ(toasts.size(), 1u);
}

TEST_F(StreamHelpersTest, ARequestThatKeepsFailingIsAskedAgainAfterOneTwoFourSeconds) {
    std::vector<double> asked;
    int answersBeforeSuccess = 4;
    // The block runs anew for each subscription, so asked holds the virtual time of every attempt,
    // the first one included.
    auto newsRequest = rx::Observable<int>::deferred([&] {
        asked.push_back(dispatch::Clock::uptime());
        // The counter is compared before it is lowered: 4, 3, 2 and 1 fail, and the fifth attempt
        // finds 0 and answers 7.
        if (answersBeforeSuccess-- > 0) return rx::Observable<int>::error(streamTransportError);
        return rx::Observable<int>::just(7);
    });
    Heard<int> news;
    // Unlike the tap chain, this source sends its request on subscribing. Without a delay a
    // lasting failure would be asked again at once, so this chain gets a backoff.
    auto subscription = news.listen(catchErrorAndRetry(newsRequest, StreamErrorHandlers::showLegacyError(), RetryBackoff{}));
    const double start = asked.at(0);
    dispatch::TestMode::advance(0.99);
    EXPECT_EQ(asked.size(), 1u) << "not before a second";
    dispatch::TestMode::advance(20);
    // The waits of 1, 2, 4 and 8 seconds add up to attempts at 1, 3, 7 and 15 seconds after the
    // first; 0.99 + 20 seconds covers them all.
    ASSERT_EQ(asked.size(), 5u);
    EXPECT_EQ((std::vector<double>{asked[1] - start, asked[2] - start, asked[3] - start, asked[4] - start}),
              (std::vector<double>{1, 3, 7, 15}));
    EXPECT_EQ(news.values, (std::vector<int>{7}));
    EXPECT_EQ(legacyToasts, std::vector<std::string>(4, "Connessione assente.")) << "transport: the system's text";
    subscription.dispose();
}

TEST_F(StreamHelpersTest, TheBackoffIsCappedResetBySuccessAndEndsWithTheSubscription) {
    rx::PublishSubject<int> feed;
    int subscriptions = 0;
    // Built on each subscription so that a retry picks up the subject that feed holds at that
    // time, not the one that failed.
    auto source = rx::Observable<int>::deferred([&] {
        ++subscriptions;
        return feed.asObservable();
    });
    Heard<int> heard;
    // The delays start at 1 second and grow to at most 2.
    auto subscription = heard.listen(catchErrorAndRetry(source, StreamErrorHandlers::ignoreError(), RetryBackoff{1, 2}));
    auto failOnce = [&] {
        // A subject that has failed is finished and would pass its error to a new subscriber at
        // once. It is replaced right after the error, which is early enough because the retry
        // waits on the virtual clock.
        feed.onError(streamServerError);
        feed = rx::PublishSubject<int>();
    };
    failOnce();
    dispatch::TestMode::advance(1);
    EXPECT_EQ(subscriptions, 2);
    failOnce();
    dispatch::TestMode::advance(2);
    EXPECT_EQ(subscriptions, 3);
    // Doubling again would make this wait 4 seconds; with the cap, advancing by 2 is enough.
    failOnce();
    dispatch::TestMode::advance(2);
    EXPECT_EQ(subscriptions, 4) << "capped at the longest delay";
    // Sent on the fourth subscription, which is running by now. The next wait falls from 2 seconds
    // back to 1.
    feed.onNext(1);
    failOnce();
    dispatch::TestMode::advance(1);
    EXPECT_EQ(subscriptions, 5) << "a value resets the delay";
    failOnce();
    // The last failure has left a retry waiting, so this checks that disposal also cancels a delay
    // already under way.
    subscription.dispose();
    dispatch::TestMode::advance(10);
    EXPECT_EQ(subscriptions, 5) << "nothing after disposal";
    EXPECT_EQ(heard.values, (std::vector<int>{1}));
}

TEST_F(StreamHelpersTest, HandlersShowTheRightTextLogWithTheTagOrFallBackToALine) {
    EXPECT_EQ(errorToastText(streamServerError), "Operazione non consentita");
    EXPECT_EQ(errorToastText(streamTransportError), "Connessione assente.");

    StreamErrorHandlers::logError("Core/Scenes/Calendar/CalendarViewModel")(streamServerError);
    // This is a copy, so its size can be compared with the log after the next handler has run.
    auto lines = crash->lines();
    ASSERT_FALSE(lines.empty());
    // Searching backwards from position 0 can only match at the start, so this is a prefix test;
    // the rest of the line is left open.
    EXPECT_EQ(lines.back().rfind("[Core/Scenes/Calendar/CalendarViewModel] Error Domain=Operazione non consentita", 0), 0u)
        << lines.back();

    StreamErrorHandlers::ignoreError()(streamServerError);
    EXPECT_EQ(crash->lines().size(), lines.size());
    EXPECT_TRUE(toasts.empty() && legacyToasts.empty());

    // Only the shared slot is emptied; the fixture still owns the recorder, so the references to
    // its lists stay valid.
    ToastPresenter::setShared(nullptr);
    StreamErrorHandlers::showError()(streamServerError);
    EXPECT_NE(crash->lines().back().find("Operazione non consentita"), std::string::npos) << "no presenter: a log line";
}

} // namespace
} // namespace drovo::test
