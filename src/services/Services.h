#pragma once
// Holds the services the game talks to: analytics, the leaderboards and the remote settings.
// Game code knows only their interfaces; the ones made here keep everything on this machine
// (LocalAnalytics, LocalLeaderboard, LocalRemoteSettings), each made on first use with the
// folder given to UseFolder, and an online one takes its place with Use. Without a folder
// (headless runs without --data-dir, tests) analytics writes nothing and every remote setting
// keeps its default; the leaderboards' bests go to the store, which then keeps to memory too.
#include <filesystem>
#include <memory>

#include "services/AnalyticsService.h"
#include "services/LeaderboardService.h"
#include "services/RemoteSettingsService.h"

class Services {
public:
    static AnalyticsService& analytics();
    static LeaderboardService& leaderboard();
    static RemoteSettingsService& remoteSettings();

    // Where the next services made keep their files; drops the current ones.
    static void UseFolder(const std::filesystem::path& folder);
    static void Use(std::shared_ptr<AnalyticsService> service);
    static void Use(std::shared_ptr<LeaderboardService> service);
    static void Use(std::shared_ptr<RemoteSettingsService> service);

    // What a run the player sees starts with, once its engine runs: the opening is counted
    // for the rating invitation, the player signs in to the leaderboards, and the tuning
    // listens for updates of the remote settings.
    static void StartPlayerRun();

private:
    static std::filesystem::path folder;
    // Shared: the remote settings watch the file from the engine's loop through a weak
    // reference, which lets go of a service that was replaced.
    static std::shared_ptr<AnalyticsService> analyticsService;
    static std::shared_ptr<LeaderboardService> leaderboardService;
    static std::shared_ptr<RemoteSettingsService> remoteSettingsService;
};
