/*
 * Makes the visual components known by name to two readers: the one for battle templates and the
 * one for screen layouts. A single table pairs each name with a reading function for either use;
 * Register feeds the table to both registries, and Names lists its entries. Adding a kind takes
 * its include and one row, and both registries then receive it.
 */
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
#include "platform/ui/UiLayout.h"

namespace {
// One component type under the name that data uses for it, with a reader for templates and another
// for screens.
struct Kind {
    std::string name;
    TemplateReader::ClassReader read;
    engine::UiLayout::ComponentReader readOnScreen;
};

// Takes both readers from the same type, so a row cannot pair a template reader of one class with
// a screen reader of another. T must suit both reader templates or the row does not compile.
template <class T>
Kind Of(std::string name) {
    return {std::move(name), &TemplateReader::AddAndRead<T>, &engine::UiLayout::ReadComponent<T>};
}

const std::vector<Kind>& Kinds() {
    // Built on the first call and kept for the rest of the run, so the table is ready even if it
    // is asked for during static initialization. The strings, not the C++ types, are what gets
    // registered: renaming a class must leave its string alone, or data using the old name no
    // longer matches.
    static const std::vector<Kind> kinds = {
        Of<AnimateAfterLoad>("AnimateAfterLoad"),
        Of<AnimationActions>("AnimationActions"),
        Of<AnimationTimeOffset>("AnimationTimeOffset"),
        Of<AnimationTimeOffsetForAnimations>("AnimationTimeOffsetForAnimations"),
        Of<Blood>("Blood"),
        Of<CloudMoveMaterial>("CloudMoveMaterial"),
        Of<CloudMovePosition>("CloudMovePosition"),
        Of<CorrectDepth>("CorrectDepth"),
        Of<Destroyer>("Destroyer"),
        Of<ExplosionScorch>("ExplosionScorch"),
        Of<FadeIn>("FadeIn"),
        Of<Follow>("Follow"),
        Of<GotoRandomAndStop>("GotoRandomAndStop"),
        Of<GutSpinner>("GutSpinner"),
        Of<SceletonGraphicRandomize>("SceletonGraphicRandomize"),
        Of<SetCanvasCameraToMain>("SetCanvasCameraToMain"),
        Of<SetInActiveAfterTime>("SetInActiveAfterTime"),
        Of<SetInActiveAfterTimeOnDemand>("SetInActiveAfterTimeOnDemand"),
        Of<ShowOrHideEnglish>("ShowOrHideEnglish"),
        Of<SkeletonAnimationOffset>("SkeletonAnimationOffset"),
        Of<SkeletonAnimationRandomator>("SkeletonAnimationRandomator"),
        Of<SkeletonAnimatorWhenGamePaused>("SkeletonAnimatorWhenGamePaused"),
        Of<SkeletonSlots>("SkeletonSlots"),
        Of<SortingOrder>("SortingOrder"),
        Of<StoneParticleSystem>("StoneParticleSystem"),
        Of<SunSetAnimator>("SunSetAnimator"),
        Of<TitleFadeIn>("TitleFadeIn"),
    };
    return kinds;
}
}  // namespace

void VisualKinds::Register() {
    for (const Kind& kind : Kinds()) {
        TemplateReader::RegisterClass(kind.name, kind.read);
        engine::UiLayout::RegisterComponent(kind.name, kind.readOnScreen);
    }
}

// Returns copies in the table's order, whether or not Register has run.
std::vector<std::string> VisualKinds::Names() {
    std::vector<std::string> names;
    for (const Kind& kind : Kinds()) names.push_back(kind.name);
    return names;
}
