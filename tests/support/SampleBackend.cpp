/*
 * Loads a folder's manifest and reply files, fills in the server's own address and scripts one
 * route per path. The constructor, applyScenario() and reset() all go through load(), which
 * replaces the routes its manifest names and leaves the others as they are.
 */
#include "support/SampleBackend.hpp"

#include <fstream>
#include <iterator>
#include <map>
#include <optional>

#include "Platform/Foundation/JsonParser.hpp"
#include "support/FixturesDir.hpp"

namespace drovo::test {

namespace {

std::optional<std::string> sampleBackendRead(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string sampleBackendReplace(std::string text, const std::string& base) {
    const std::string marker = "{base}";
    // The search resumes after the inserted text, so a base that contained the marker would not be
    // replaced again endlessly.
    for (auto at = text.find(marker); at != std::string::npos; at = text.find(marker, at + base.size()))
        text.replace(at, marker.size(), base);
    return text;
}

} // namespace

// Loads from the member because the parameter has been moved from. A failed load is not reported
// here: the server then runs without these routes and answers 404.
SampleBackend::SampleBackend(std::filesystem::path folder) : folder_(std::move(folder)) { load(folder_); }

std::filesystem::path SampleBackend::defaultFolder() {
    return std::filesystem::path(fixturesDir()) / "backend";
}

std::string SampleBackend::base() const { return "http://127.0.0.1:" + std::to_string(server_.port()); }

bool SampleBackend::load(const std::filesystem::path& folder) {
    auto manifest = sampleBackendRead(folder / "routes.json");
    if (!manifest) return false;
    auto parsed = fnd::json::parse(*manifest);
    if (parsed.isFailure() || !parsed.value().asObject()) return false;
    // Replies are collected first and routed only once every file has been read, so a failure
    // halfway leaves the current routes untouched.
    std::map<std::string, std::string> replies;
    for (const auto& [path, file] : *parsed.value().asObject()) {
        if (!file.asString()) return false;
        auto body = sampleBackendRead(folder / *file.asString());
        if (!body) return false;
        replies[path] = sampleBackendReplace(*body, base());
    }
    for (auto& [path, body] : replies) server_.route(path, Route(200, {}, std::move(body), "application/json"));
    return true;
}

bool SampleBackend::applyScenario(const std::string& name) {
    // Accepts a plain folder name only, so that a scenario stays below the base folder.
    if (name.empty() || name.find('/') != std::string::npos || name.find("..") != std::string::npos) return false;
    return load(folder_ / name);
}

bool SampleBackend::reset() { return load(folder_); }

std::string SampleBackend::configurationJson() const {
    return "{\n  \"API_KEY\": \"sample-backend-key\",\n  \"BASE_HOST\": \"" + base() + "/\",\n  \"CHECK_URL\": \"" + base() +
           "/check.json\",\n  \"MINI_CHECK_URL\": \"" + base() + "/mini.json\"\n}\n";
}

} // namespace drovo::test
