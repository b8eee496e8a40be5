#pragma once
// The word that pops out of a unit that turned a hit away ("Block") or shrugged off poison
// ("Resist"): it rises while its effect lives.
#include <string>

#include "platform/Component.h"
#include "platform/ContentReader.h"

class BlockTick : public engine::ComponentOf<BlockTick> {
public:
    std::string text;
    float riseSpeed = 1;

    void ReadContent(const engine::ContentReader& reader);
    void Update() override;
};
