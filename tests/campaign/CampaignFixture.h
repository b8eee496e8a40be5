#pragma once
// A test of the campaign record: a new empty store in memory before and after, no language
// (a term shows as itself), and helpers to put a slot's text in the store as a player's file
// would hold it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../FreshSaves.h"
#include "campaign/core/CampaignData.h"
#include "platform/Localization.h"
#include "storage/Save.h"

class CampaignFixture : public testing::Test {
protected:
    void SetUp() override {
        fresh_saves::Use();
        engine::Localization::Reset();
    }
    void TearDown() override { fresh_saves::Use(); }

    static void Store(int slot, const std::string& text) { Save::provider().SetString(SlotKey(slot), text); }
    static std::string Stored(int slot) { return Save::provider().GetString(SlotKey(slot), "(none)"); }
    static bool HasRecord(int slot) { return Save::provider().HasKey(SlotKey(slot)); }
    static std::string SlotKey(int slot) { return "campaign" + std::to_string(slot); }
    // A folder of this test process's own, emptied.
    static std::filesystem::path TempFolder(const std::string& name) { return fresh_saves::EmptyFolder(name); }
};
