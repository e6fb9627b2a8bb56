#pragma once
// Fixture of the quotation market's request tests: the markets store fixture
// (real database file in a temporary folder, loopback markets host under
// "/ms/market/", the virtual clock) with a login, the texts the requests'
// outcomes read, and helpers that answer a path, take the first value of a
// stream and read what a stream ended with.
#include <optional>
#include <string>
#include <vector>

#include "Core/Manager/Timer/TimerManager.hpp"
#include "Core/Scenes/Markets/MarketsTestSupport.hpp"
#include "Platform/Foundation/LocalizationTable.hpp"
#include "Platform/Rx/Rx.hpp"

namespace drovo::test {

class MarketsQuotationTest : public MarketsStoreTest {
protected:
    void SetUp() override {
        MarketsStoreTest::SetUp();
        TimerManager::shared().setServerDate(std::nullopt);
        TimerManager::shared().setServerDateRelativeUptime(std::nullopt);
        fnd::LocalizationTable::main().addTexts({
            {"markets.error_message", "Errore %@"},
            {"general.error", "Errore generico"},
        });
        storeLogin("league", "T");
    }
    void TearDown() override {
        fnd::LocalizationTable::main().removeAll();
        MarketsStoreTest::TearDown();
    }

    template <class T>
    std::optional<T> first(rx::Observable<T> stream) {
        std::optional<T> got;
        auto subscription = stream.subscribe([&](const T& value) {
            if (!got) got = value;
        });
        pumpUntil([&] { return got.has_value(); });
        subscription.dispose();
        return got;
    }
    // The error a stream ended with; none when it delivered a value first.
    template <class T>
    std::optional<fnd::Error> endedWith(rx::Observable<T> stream) {
        std::optional<fnd::Error> error;
        bool delivered = false;
        auto subscription = stream.subscribe([&](const T&) { delivered = true; }, [&](const fnd::Error& e) { error = e; });
        pumpUntil([&] { return error.has_value() || delivered; });
        subscription.dispose();
        return error;
    }

    static std::string marketPath(const std::string& path) { return "/ms/market/" + path; }
    void answer(const std::string& path, int status, const std::string& body) {
        server.route(marketPath(path), Route(status, {}, body, "application/json"));
    }
    std::vector<RecordedRequest> requestsTo(const std::string& path) const {
        std::vector<RecordedRequest> out;
        for (const auto& r : server.requests())
            if (r.path == marketPath(path)) out.push_back(r);
        return out;
    }
};

} // namespace drovo::test
