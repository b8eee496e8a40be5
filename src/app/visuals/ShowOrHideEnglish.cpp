/*
 * Each frame the picture that is active may switch the other one on; nothing here switches a
 * picture off, so both can stay shown.
 */
#include "app/visuals/ShowOrHideEnglish.h"

#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Localization.h"

void ShowOrHideEnglish::Describe(engine::Fields& f) {
    f.child("english", english);
    f.child("alternate", alternate);
}

void ShowOrHideEnglish::Update() {
    if (!english || !alternate) return;
    // A substring search, so a longer name such as "English (US)" counts too.
    const bool isEnglish = engine::Localization::CurrentLanguageName().find("English") != std::string::npos;
    if (isEnglish && alternate->activeSelf()) english->SetActive(true);
    else if (!isEnglish && english->activeSelf()) alternate->SetActive(true);
}
