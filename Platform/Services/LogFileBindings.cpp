/*
 * Builds one logging object for each service interface and registers it through that interface's
 * static setShared. The objects are given the same LogFile pointer, so their lines meet in one
 * file under that object's mutex. A service used before install() has run does not have its
 * logging object behind it yet.
 */
#include "Platform/Services/LogFileBindings.hpp"

#include "Platform/Services/LogFileAdServer.hpp"
#include "Platform/Services/LogFileAdvertisingIdentifier.hpp"
#include "Platform/Services/LogFileAnalytics.hpp"
#include "Platform/Services/LogFileAudienceMeasurement.hpp"
#include "Platform/Services/LogFileChatClient.hpp"
#include "Platform/Services/LogFileConsentManagement.hpp"
#include "Platform/Services/LogFileCrashReporting.hpp"
#include "Platform/Services/LogFileDynamicLinks.hpp"
#include "Platform/Services/LogFileEnrichingBidder.hpp"
#include "Platform/Services/LogFileLaunchAdNetwork.hpp"
#include "Platform/Services/LogFileMediatedNetworkMetadata.hpp"
#include "Platform/Services/LogFileMessaging.hpp"
#include "Platform/Services/LogFileSlotBidder.hpp"
#include "Platform/Services/LogFileTrackingAuthorization.hpp"
#include "Platform/Services/LogFileUserNotificationCenter.hpp"

namespace services {

// The pointer is passed on unchecked and must not be null, as the bindings dereference it when
// called. LogFile::open() returns a Result, so its failure has to be dealt with before coming
// here.
void LogFileBindings::install(const std::shared_ptr<LogFile>& file) {
    CrashReporting::setShared(std::make_shared<LogFileCrashReporting>(file));
    Analytics::setShared(std::make_shared<LogFileAnalytics>(file));
    Messaging::setShared(std::make_shared<LogFileMessaging>(file));
    DynamicLinks::setShared(std::make_shared<LogFileDynamicLinks>(file));
    AdServer::setShared(std::make_shared<LogFileAdServer>(file));
    SlotBidder::setShared(std::make_shared<LogFileSlotBidder>(file));
    EnrichingBidder::setShared(std::make_shared<LogFileEnrichingBidder>(file));
    LaunchAdNetwork::setShared(std::make_shared<LogFileLaunchAdNetwork>(file));
    MediatedNetworkMetadata::setShared(std::make_shared<LogFileMediatedNetworkMetadata>(file));
    // This binding holds state: its client list starts empty, so after a second install the
    // clients must be added again.
    AudienceMeasurement::setShared(std::make_shared<LogFileAudienceMeasurement>(file));
    ConsentManagement::setShared(std::make_shared<LogFileConsentManagement>(file));
    TrackingAuthorization::setShared(std::make_shared<LogFileTrackingAuthorization>(file));
    AdvertisingIdentifier::setShared(std::make_shared<LogFileAdvertisingIdentifier>(file));
    UserNotificationCenter::setShared(std::make_shared<LogFileUserNotificationCenter>(file));
    // Starts with no pending push token and a completion queue of its own; a repeated install
    // carries no token over from the earlier client.
    ChatClient::setShared(std::make_shared<LogFileChatClient>(file));
}

} // namespace services
