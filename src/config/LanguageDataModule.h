#pragma once
// The language choice: event 0 carries the chosen language, which is stored
// under "Chosen Language" and announced again as event 21. The texts by id
// stay simplified Chinese: CurrentLanguage always answers that.

#include <string>

#include "config/LanguageType.h"
#include "screen_registry/DataModule.h"

namespace game {

class LanguageDataModule : public DataModule {
public:
    std::string GetName() override;
    void SubscribeEvents(EventSystem& eventSystem) override;
    void HandleEvent(const EventObject& event) override;

    // True once per installation: reading it marks the first login handled.
    bool IsFirstLogin();
    LanguageType CurrentLanguage() const { return LanguageType::ChineseSimplified; }
    void SetCurrentLanguage(LanguageType language);
};

}  // namespace game
