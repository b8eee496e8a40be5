#pragma once
// The remotely tuned values, every key with its default and range in one place. They are
// read from the remote settings service at first use and again at each of its update events,
// after which the listeners hear of it, in the order they came. No rule of the game reads the
// tuning yet (it waits for the components that will); the leaderboard ids are read where
// scores are reported.
#include <functional>
#include <string>

#include "services/Listeners.h"

class RemoteTuningVariables {
public:
    struct Values {
        int endessGravokAdFrequency = 2;
        bool isChristmas = false;
        bool gravokThemeOnMainMenu = false;
        bool isShowingPellumiFullScreenAd = false;
        bool isShowingPellumiPopupAd = false;
        bool isForcingsUsersThroughShopInCampaign = true;
        std::string amazonLink = "None";  // a link to a store page when set
        // The board of the waves mode's best result.
        std::string siegeLeaderboardId = "siege";

        bool operator==(const Values&) const = default;
    };
    static constexpr int MAX_AD_FREQUENCY = 1000;

    static const Values& values();
    // Listens to the service's update event from now on (once a run; later calls do nothing).
    static void Start();
    static int AddListener(std::function<void()> listener);
    static void RemoveListener(int id);
    // Back to a fresh process's: defaults, not listening, no listeners (a new service, tests).
    static void Unload();

private:
    static void Apply();

    static Values current;
    static bool applied;
    static int subscription;  // 0 while not listening
    static Listeners listeners;
};
