/*
 * Keeps one typed snapshot of the remote settings and tells listeners when it is refilled. Apply
 * does the filling: on the first read through values(), at Start, and at each update event once
 * Start has subscribed. Unload has to run while the service subscribed to is still the current
 * one, because the listener id means something only to that service.
 */
#include "services/RemoteTuningVariables.h"

#include "services/Services.h"

RemoteTuningVariables::Values RemoteTuningVariables::current;
bool RemoteTuningVariables::applied = false;
int RemoteTuningVariables::subscription = 0;
Listeners RemoteTuningVariables::listeners;

const RemoteTuningVariables::Values& RemoteTuningVariables::values() {
    if (!applied) Apply();
    return current;
}

void RemoteTuningVariables::Start() {
    if (subscription != 0) return;
    subscription = Services::remoteSettings().AddUpdateListener(Apply);
    Apply();
}

void RemoteTuningVariables::Apply() {
    const RemoteSettingsService& settings = Services::remoteSettings();
    // Reading starts from fresh defaults, not from the current values, so a key that vanished from
    // the settings falls back to its default.
    const Values defaults;
    Values read;
    read.endessGravokAdFrequency = settings.GetInt("endessGravokAdFrequency", defaults.endessGravokAdFrequency, 0, MAX_AD_FREQUENCY);
    read.isChristmas = settings.GetBool("isChristmas", defaults.isChristmas);
    read.gravokThemeOnMainMenu = settings.GetBool("gravokThemeOnMainMenu", defaults.gravokThemeOnMainMenu);
    read.isShowingPellumiFullScreenAd = settings.GetBool("isShowingPellumiFullScreenAd", defaults.isShowingPellumiFullScreenAd);
    read.isShowingPellumiPopupAd = settings.GetBool("isShowingPellumiPopupAd", defaults.isShowingPellumiPopupAd);
    read.isForcingsUsersThroughShopInCampaign =
        settings.GetBool("isForcingsUsersThroughShopInCampaign", defaults.isForcingsUsersThroughShopInCampaign);
    read.amazonLink = settings.GetString("amazonLink", defaults.amazonLink);
    read.siegeLeaderboardId = settings.GetString("siegeLeaderboardId", defaults.siegeLeaderboardId);
    current = std::move(read);
    // Set before the listeners run, so one that calls values() gets the new snapshot and does not
    // enter Apply again.
    applied = true;
    listeners.CallAll();
}

int RemoteTuningVariables::AddListener(std::function<void()> listener) { return listeners.Add(std::move(listener)); }

void RemoteTuningVariables::RemoveListener(int id) { listeners.Remove(id); }

void RemoteTuningVariables::Unload() {
    // Without a subscription the service is not touched, since asking for it would create one.
    if (subscription != 0) Services::remoteSettings().RemoveUpdateListener(subscription);
    current = Values();
    applied = false;
    subscription = 0;
    listeners = Listeners();
}
