#pragma once
// The floating "+25" of the gold income effects ("GoldIncome", "GoldIncomeSash"): it rises,
// fades over its life and then puts itself back in its pool.
#include <string>

#include "platform/Component.h"
#include "platform/ContentReader.h"
#include "platform/Math.h"

class IncomeText : public engine::ComponentOf<IncomeText> {
public:
    std::string text;
    engine::Color color{1, 0.86f, 0.2f, 1};
    float riseSpeed = 0.8f;
    float lifeTime = 1.2f;

    // Takes the named effect from the asset cache, puts it under the battle's screen-space
    // canvas at `at` and shows `message`; nothing when there is no such effect.
    static IncomeText* Show(const std::string& effectName, engine::Vec3 at, const std::string& message);

    // "color", "riseSpeed", "lifeTime".
    void ReadContent(const engine::ContentReader& reader);
    void OnEnable() override;
    void Update() override;

private:
    float elapsedTime = 0;
};
