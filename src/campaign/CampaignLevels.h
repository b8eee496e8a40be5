#pragma once
// Makes the campaign's level classes nameable by a level file's "class".
class CampaignLevels {
public:
    static void Register();
};
