#pragma once
// The system's tracking question as the program asks it: an alert on top of
// the key window, which the console answers ("Consenti" or "Chiedi di non
// tracciare"). The answer is kept in the data folder, so the next run starts
// with it.
#include <filesystem>
#include <optional>
#include <string>

#include "Platform/Services/TrackingAuthorization.hpp"

namespace drovo::app {

class ConsoleTrackingAuthorization : public services::TrackingAuthorization {
public:
    static constexpr const char* allowTitle = "Consenti";
    static constexpr const char* denyTitle = "Chiedi di non tracciare";

    // Reads the kept answer from the file (not determined without one).
    explicit ConsoleTrackingAuthorization(std::filesystem::path file);

    services::TrackingAuthorizationStatus status() const override { return status_; }
    void requestAuthorization(Completion completion) override;
    // Sets and keeps the answer.
    void setStatus(services::TrackingAuthorizationStatus status);

    static std::optional<services::TrackingAuthorizationStatus> parse(const std::string& name);
    static const char* name(services::TrackingAuthorizationStatus status);

private:
    std::filesystem::path file_;
    services::TrackingAuthorizationStatus status_ = services::TrackingAuthorizationStatus::notDetermined;
};

} // namespace drovo::app
