#include "app/VisualKinds.h"

#include "app/visuals/AnimateAfterLoad.h"
#include "app/visuals/AnimationActions.h"
#include "app/visuals/AnimationTimeOffset.h"
#include "app/visuals/AnimationTimeOffsetForAnimations.h"
#include "app/visuals/Blood.h"
#include "app/visuals/CloudMoveMaterial.h"
#include "app/visuals/CloudMovePosition.h"
#include "app/visuals/CorrectDepth.h"
#include "app/visuals/Destroyer.h"
#include "app/visuals/ExplosionScorch.h"
#include "app/visuals/FadeIn.h"
#include "app/visuals/Follow.h"
#include "app/visuals/GotoRandomAndStop.h"
#include "app/visuals/GutSpinner.h"
#include "app/visuals/SceletonGraphicRandomize.h"
#include "app/visuals/SetCanvasCameraToMain.h"
#include "app/visuals/SetInActiveAfterTime.h"
#include "app/visuals/SetInActiveAfterTimeOnDemand.h"
#include "app/visuals/ShowOrHideEnglish.h"
#include "app/visuals/SkeletonAnimationOffset.h"
#include "app/visuals/SkeletonAnimationRandomator.h"
#include "app/visuals/SkeletonAnimatorWhenGamePaused.h"
#include "app/visuals/SkeletonSlots.h"
#include "app/visuals/SortingOrder.h"
#include "app/visuals/StoneParticleSystem.h"
#include "app/visuals/SunSetAnimator.h"
#include "app/visuals/TitleFadeIn.h"
#include "battle/TemplateReader.h"

namespace {
struct Kind {
    std::string name;
    TemplateReader::ClassReader read;
};

const std::vector<Kind>& Kinds() {
    static const std::vector<Kind> kinds = {
        {"AnimateAfterLoad", &TemplateReader::AddAndRead<AnimateAfterLoad>},
        {"AnimationActions", &TemplateReader::AddAndRead<AnimationActions>},
        {"AnimationTimeOffset", &TemplateReader::AddAndRead<AnimationTimeOffset>},
        {"AnimationTimeOffsetForAnimations", &TemplateReader::AddAndRead<AnimationTimeOffsetForAnimations>},
        {"Blood", &TemplateReader::AddAndRead<Blood>},
        {"CloudMoveMaterial", &TemplateReader::AddAndRead<CloudMoveMaterial>},
        {"CloudMovePosition", &TemplateReader::AddAndRead<CloudMovePosition>},
        {"CorrectDepth", &TemplateReader::AddAndRead<CorrectDepth>},
        {"Destroyer", &TemplateReader::AddAndRead<Destroyer>},
        {"ExplosionScorch", &TemplateReader::AddAndRead<ExplosionScorch>},
        {"FadeIn", &TemplateReader::AddAndRead<FadeIn>},
        {"Follow", &TemplateReader::AddAndRead<Follow>},
        {"GotoRandomAndStop", &TemplateReader::AddAndRead<GotoRandomAndStop>},
        {"GutSpinner", &TemplateReader::AddAndRead<GutSpinner>},
        {"SceletonGraphicRandomize", &TemplateReader::AddAndRead<SceletonGraphicRandomize>},
        {"SetCanvasCameraToMain", &TemplateReader::AddAndRead<SetCanvasCameraToMain>},
        {"SetInActiveAfterTime", &TemplateReader::AddAndRead<SetInActiveAfterTime>},
        {"SetInActiveAfterTimeOnDemand", &TemplateReader::AddAndRead<SetInActiveAfterTimeOnDemand>},
        {"ShowOrHideEnglish", &TemplateReader::AddAndRead<ShowOrHideEnglish>},
        {"SkeletonAnimationOffset", &TemplateReader::AddAndRead<SkeletonAnimationOffset>},
        {"SkeletonAnimationRandomator", &TemplateReader::AddAndRead<SkeletonAnimationRandomator>},
        {"SkeletonAnimatorWhenGamePaused", &TemplateReader::AddAndRead<SkeletonAnimatorWhenGamePaused>},
        {"SkeletonSlots", &TemplateReader::AddAndRead<SkeletonSlots>},
        {"SortingOrder", &TemplateReader::AddAndRead<SortingOrder>},
        {"StoneParticleSystem", &TemplateReader::AddAndRead<StoneParticleSystem>},
        {"SunSetAnimator", &TemplateReader::AddAndRead<SunSetAnimator>},
        {"TitleFadeIn", &TemplateReader::AddAndRead<TitleFadeIn>},
    };
    return kinds;
}
}  // namespace

void VisualKinds::Register() {
    for (const Kind& kind : Kinds()) TemplateReader::RegisterClass(kind.name, kind.read);
}

std::vector<std::string> VisualKinds::Names() {
    std::vector<std::string> names;
    for (const Kind& kind : Kinds()) names.push_back(kind.name);
    return names;
}
