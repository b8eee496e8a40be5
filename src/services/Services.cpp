/*
 * Owns the three services, creates a local one when a getter finds none, and starts the parts that
 * depend on them. References from the getters last only until Use or UseFolder replaces the
 * service, so callers should ask again. Replacing the remote settings also resets the tuning,
 * which then hears no updates until StartPlayerRun is called again.
 */
#include "services/Services.h"

#include "services/LocalAnalytics.h"
#include "services/LocalLeaderboard.h"
#include "services/LocalRemoteSettings.h"
#include "services/RateMenu.h"
#include "services/RemoteTuningVariables.h"

std::filesystem::path Services::folder;
std::shared_ptr<AnalyticsService> Services::analyticsService;
std::shared_ptr<LeaderboardService> Services::leaderboardService;
std::shared_ptr<RemoteSettingsService> Services::remoteSettingsService;

AnalyticsService& Services::analytics() {
    if (!analyticsService) analyticsService = std::make_shared<LocalAnalytics>(folder);
    return *analyticsService;
}

LeaderboardService& Services::leaderboard() {
    if (!leaderboardService) leaderboardService = std::make_shared<LocalLeaderboard>();
    return *leaderboardService;
}

RemoteSettingsService& Services::remoteSettings() {
    if (!remoteSettingsService) remoteSettingsService = std::make_shared<LocalRemoteSettings>(folder);
    return *remoteSettingsService;
}

void Services::UseFolder(const std::filesystem::path& folder_) {
    folder = folder_;
    analyticsService.reset();
    leaderboardService.reset();
    // The typed null pointer selects the remote settings overload, so the tuning is unloaded too,
    // which a plain reset would skip.
    Use(std::shared_ptr<RemoteSettingsService>());
}

void Services::Use(std::shared_ptr<AnalyticsService> service) { analyticsService = std::move(service); }

void Services::Use(std::shared_ptr<LeaderboardService> service) { leaderboardService = std::move(service); }

void Services::Use(std::shared_ptr<RemoteSettingsService> service) {
    // The tuning listened to the service that goes.
    RemoteTuningVariables::Unload();
    // Comes after Unload, which must still find the old service here to remove its listener.
    remoteSettingsService = std::move(service);
}

void Services::StartPlayerRun() {
    RateMenu::CountOpening();
    leaderboard().SignIn({});
    RemoteTuningVariables::Start();
}
