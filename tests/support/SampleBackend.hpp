#pragma once
// A sample back-end for both APIs on the loopback server, serving the replies
// of tests/fixtures/backend: routes.json maps each path to a reply file, and
// "{base}" in a reply becomes the server's address, so the start-up check
// points both hosts back at it. A scenario (a folder beside routes.json with
// its own routes.json: "maintenance", "forced-update", "no-league") lays its
// replies over the base ones; tests may script routes of their own and stop it.
#include <filesystem>
#include <memory>
#include <string>

#include "support/LoopbackServer.hpp"

namespace drovo::test {

class SampleBackend {
public:
    // The demo user the login reply stands for.
    static constexpr const char* demoUsername = "demo";
    static constexpr const char* demoPassword = "demo1234";

    // The fixtures under `folder`; the project's tests/fixtures/backend by default.
    explicit SampleBackend(std::filesystem::path folder = defaultFolder());

    static std::filesystem::path defaultFolder();

    // "http://127.0.0.1:<port>"
    std::string base() const;
    LoopbackServer& server() { return server_; }
    const LoopbackServer& server() const { return server_; }

    // Lays the scenario's replies over the current ones; false (with nothing
    // changed) when it has no routes.json or a reply file is missing.
    bool applyScenario(const std::string& name);
    // Back to the base replies.
    bool reset();

    // The application's configuration file for this server: the application
    // key and the addresses of the check and of the update stamps.
    std::string configurationJson() const;

    void stop() { server_.stop(); }

private:
    bool load(const std::filesystem::path& folder);

    std::filesystem::path folder_;
    LoopbackServer server_;
};

} // namespace drovo::test
