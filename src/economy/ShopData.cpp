#include "economy/ShopData.h"

int ShopData::gems = 0;

void ShopData::GiveGems(int amount, const std::string& /*achievement*/, bool /*showEffect*/,
                        const std::string& /*source*/) {
    gems += amount;
}

int ShopData::GenerateGems(int /*difficulty*/, int /*level*/, bool /*hasWon*/) { return 0; }
