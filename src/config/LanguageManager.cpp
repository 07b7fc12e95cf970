/*
 * Looks up texts by id, and logograms and logo paths by language number, in the loaded config
 * tables. Text lookups throw when a row is absent and the Or variants turn that into a logged
 * fallback, while logogram and logo lookups return a default. The current language comes from the
 * language module, and the first-login step hands its choice to that module through the language
 * event, not by calling its setter.
 */
#include "config/LanguageManager.h"

#include "config/LanguageDataModule.h"
#include "config/LocalModelManager.h"
#include "engine/core/Log.h"
#include "engine/io/ApplicationInfo.h"
#include "engine/ui/Label.h"
#include "framework/Debuger.h"
#include "framework/Singleton.h"
#include "persistence/DataNames.h"
#include "screen_registry/DataModuleManager.h"
#include "services/bridge/NativeUtils.h"

namespace game {

namespace {
LocalModelManager& Models() {
    return Singleton<LocalModelManager>::GetSingleton();
}

}  // namespace

// The callers here test the result for null before they use it, and new ones must do the same.
LanguageDataModule* LanguageManager::GetLanguageDataModule() {
    return Singleton<DataModuleManager>::GetSingleton().GetDataModule<LanguageDataModule>(
        DataNames::LanguageDataModule);
}

std::string LanguageManager::GetInfoByID(int id) {
    return GetInfoByID(GetCurrentLanguage(), id);
}

// The language goes only into the error message: the text is the chinesesimplified cell whatever
// languageType says, so French with id 7 and English with id 7 give the same text.
std::string LanguageManager::GetInfoByID(LanguageType languageType, int id) {
    const auto* row = Models().GetLanguage_languagetableModelInstance().GetElementById(id);
    if (!row)
        throw LanguageTextMissing("LanguageManager.GetInfoByID------>\n(" +
                                  std::string(ToString(languageType)) + "," + std::to_string(id) +
                                  ")\nno row " + std::to_string(id) + " in Language_languagetable");
    return row->chinesesimplified;
}

// A text missing from the shipped table is damage: logged whatever the
// logging gate says.
std::string LanguageManager::GetInfoByIDOr(int id, std::string_view fallback, std::string_view logTag) {
    // Every std::exception from the lookup ends in the fallback, not just LanguageTextMissing. The
    // tag is joined directly to the message, so it has to bring its own separator.
    try {
        return GetInfoByID(id);
    } catch (const std::exception& error) {
        engine::Log::Error(std::string(logTag) + error.what());
        return std::string(fallback);
    }
}

std::string LanguageManager::GetCnInfoByID(int id) {
    return GetCnInfoByID(GetCurrentLanguage(), id);
}

std::string LanguageManager::GetCnInfoByIDOr(int id, std::string_view fallback, std::string_view logTag) {
    try {
        return GetCnInfoByID(id);
    } catch (const std::exception& error) {
        engine::Log::Error(std::string(logTag) + error.what());
        return std::string(fallback);
    }
}

// Reads LanguageCn_languagetable, a different table from the one GetInfoByID uses, so an id may
// have a row in one and not in the other. The language is ignored, even in the message.
std::string LanguageManager::GetCnInfoByID(LanguageType, int id) {
    const auto* row = Models().GetLanguageCn_languagetableModelInstance().GetElementById(id);
    if (!row) throw LanguageTextMissing("no row " + std::to_string(id) + " in LanguageCn_languagetable");
    return row->chinesesimplified;
}

LanguageType LanguageManager::GetCurrentLanguage() {
    auto* module = GetLanguageDataModule();
    // Start-up registers the module before any screen asks; without it the
    // texts are still the simplified-Chinese ones.
    return module ? module->CurrentLanguage() : LanguageType::ChineseSimplified;
}

// Asks for simplified Chinese outright, without going through the module as GetLogoPath does.
std::string LanguageManager::GetLogogram() {
    return GetLogogram(LanguageType::ChineseSimplified);
}

// A linear scan, since the table model is keyed by id while the language number sits in typeid_.
// The first matching row in file order wins: for French, the first with typeid_ 5.
std::string LanguageManager::GetLogogram(LanguageType languageType) {
    for (const auto& row : Models().GetLanguage_logogramtableModelInstance().GetAllElements())
        if (row.typeid_ == static_cast<int>(languageType)) return row.logogram;
    return "en";
}

std::string LanguageManager::GetLogoPath() {
    return GetLogoPath(GetCurrentLanguage());
}

// The same scan as GetLogogram, but a language without a row gives an empty path.
std::string LanguageManager::GetLogoPath(LanguageType languageType) {
    for (const auto& row : Models().GetLanguage_logogramtableModelInstance().GetAllElements())
        if (row.typeid_ == static_cast<int>(languageType)) return row.logopath;
    return "";
}

void LanguageManager::SetUILabelText(int languageId, const engine::Ref<ui::Label>& label) {
    if (!label) return;
    label->SetText(Singleton<LanguageManager>::GetSingleton().GetInfoByID(languageId));
}

LanguageType LanguageManager::FirstLoginLanguage(int systemLanguage) {
    using L = engine::SystemLanguage;
    // Matched name by name, because the device's languages are a separate enum from LanguageType.
    // A device language without a case gives English, so the result is never Normal.
    switch (static_cast<L>(systemLanguage)) {
        case L::Arabic:
            return LanguageType::Arabic;
        case L::Dutch:
            return LanguageType::Dutch;
        case L::English:
            return LanguageType::English;
        case L::French:
            return LanguageType::French;
        case L::German:
            return LanguageType::German;
        case L::Italian:
            return LanguageType::Italian;
        case L::Japanese:
            return LanguageType::Japanese;
        case L::Korean:
            return LanguageType::Korean;
        case L::Russian:
            return LanguageType::Russian;
        case L::Spanish:
            return LanguageType::Spanish;
        case L::ChineseSimplified:
            return LanguageType::ChineseSimplified;
        case L::ChineseTraditional:
            return LanguageType::ChineseTraditional;
        default:
            return LanguageType::English;
    }
}

void LanguageManager::SetLanguageForFirstLogin() {
    auto* module = GetLanguageDataModule();
    // The order of the tests matters: IsFirstLogin sets its mark as it answers, so when there is
    // no module nothing is marked and a later call can still count as the first.
    if (!module || !module->IsFirstLogin()) return;
    const engine::SystemLanguage system = engine::Application::systemLanguage();
    LanguageType type = FirstLoginLanguage(static_cast<int>(system));
    if (NativeUtils::Call<bool>("IsTapTapChannel")) type = LanguageType::ChineseSimplified;
    Debuger::Log("_type --------------->" + std::string(ToString(type)) + " ,system -----------------> " +
                 std::string(engine::ToString(system)));
    // LanguageDataModule stores the choice when it handles this event, so it has to be subscribed
    // by now for the language to be kept.
    Singleton<EventSystem>::GetSingleton().DispatchEvent(
        EventObject(LocalMessageType::CC_REFRESH_LANGUAGE, type));
}

}  // namespace game
