// Cost of the stream library's hot paths.
#include <benchmark/benchmark.h>

#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/PublishRelay.hpp"

// One relay emission through map -> filter -> distinctUntilChanged to one subscriber.
static void BM_RelayEmissionThroughMapFilterDistinct(benchmark::State& state) {
    rx::PublishRelay<int> relay;
    long received = 0;
    auto d = relay.asObservable()
                 .map([](int v) { return v * 2; })
                 .filter([](int v) { return v >= 0; })
                 .distinctUntilChanged()
                 .subscribe([&](const int& v) { received += v; });
    int i = 0;
    for (auto _ : state) {
        relay.accept(i++); // always a new value, so every emission reaches the subscriber
    }
    benchmark::DoNotOptimize(received);
    d.dispose();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RelayEmissionThroughMapFilterDistinct);

// Subscribing to that chain on a behaviour relay (current value delivered) and disposing again.
static void BM_SubscriptionSetUpAndTearDown(benchmark::State& state) {
    rx::BehaviorRelay<int> relay(1);
    auto chain =
        relay.asObservable().map([](int v) { return v * 2; }).filter([](int v) { return v >= 0; }).distinctUntilChanged();
    long received = 0;
    for (auto _ : state) {
        auto d = chain.subscribe([&](const int& v) { received += v; });
        d.dispose();
    }
    benchmark::DoNotOptimize(received);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SubscriptionSetUpAndTearDown);
