// The members of ExceptionManager (framework/ExceptionManager.h) but Handle:
// its dialogs need the screens, the tables and the repository's settings.

#include "framework/ExceptionManager.h"

#include <cmath>

#include "config/LanguageManager.h"
#include "config/LocalModelManager.h"
#include "dialogs/ViewToolsPopUps.h"
#include "engine/core/Application.h"
#include "engine/core/Mathf.h"
#include "engine/core/Text.h"
#include "framework/Debuger.h"
#include "framework/Singleton.h"
#include "framework/TextFormat.h"
#include "repository/ConfigManager.h"
#include "repository/StorageSpace.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewsName.h"
#include "services/bridge/NativeUtils.h"

namespace game {

namespace {
constexpr std::string_view kTag = "ExceptionManager: ";
constexpr std::string_view kMemoryFullLine = "打开通知界面内存已满！！！";
constexpr std::string_view kGameQuitLine = "---------------------->Game Quit!!!";

// Logs a missing row and returns null; callers then return without showing a dialog.
const Error_errorTable* ErrorRow(int id) {
    const auto* row =
        Singleton<LocalModelManager>::GetSingleton().GetError_errorTableModelInstance().GetElementById(id);
    if (!row)
        Debuger::LogError(std::string(kTag) + "the error table has no row " + std::to_string(id) +
                          "; no dialog shown");
    return row;
}

// A text missing from the language table leaves its part of the dialog
// empty: the dialog must still show, above all the one that ends the game.
std::string Text(int id) {
    return Singleton<LanguageManager>::GetSingleton().GetInfoByIDOr(id, "", kTag);
}
}  // namespace

// Runs its checks in a fixed order and shows at most one window per call. An open yes dialog ends
// the check at once. Permission comes before space, so the free amount is measured only once the
// permission is granted.
void ExceptionManager::CheckStorage() {
    if (Singleton<ViewModuleManager>::GetSingleton().IsOpened(ViewsName::DialogYesViewModule)) return;
    if (!IsHavePermissions()) {
        ShowOpenPermissionsWindow();
        return;
    }
    int64_t missing = 0;
    // IsCanMem writes missing only when it returns false, which is the one path that reads it
    // below.
    if (IsCanMem(ConfigManager::m_needMem, missing)) return;
    Debuger::Log(kMemoryFullLine);
    ShowUnCanMemWindow(missing);
}

bool ExceptionManager::IsHavePermissions() {
    return NativeUtils::Call_bool("checkSelfPermission");
}

// Despite its name, freedMem receives the shortage in megabytes, and it is left untouched when the
// result is true. With mb 50 and 31981568 free bytes (30.5 MB), the floor gives 30, so freedMem
// becomes 20 and the result is false. Exactly mb megabytes free is enough.
bool ExceptionManager::IsCanMem(int mb, int64_t& freedMem) {
    const int64_t bytes = StorageSpace::PathMemory();
    // Single precision throughout, as the free amount has always been
    // measured: bytes / 1024 / 1024, rounded down.
    const float kilobytes = static_cast<float>(bytes) * 0.0009765625f;
    const float megabytes = std::floor(kilobytes * 0.0009765625f);
    const int64_t freeMb = engine::SaturateToInt64(megabytes);
    if (static_cast<float>(freeMb) < static_cast<float>(mb)) {
        // A negative byte count floors to -1 or lower; counting it as 0 keeps the reported
        // shortage from exceeding mb.
        const float counted = freeMb < 1 ? 0.0f : static_cast<float>(freeMb);
        freedMem = engine::SaturateToInt64(static_cast<float>(mb) - counted);
        return false;
    }
    return true;
}

void ExceptionManager::ShowOpenPermissionsWindow() {
    ShowWindowById(OpenPermissionsId, std::nullopt);
}

void ExceptionManager::ShowUnCanMemWindow(int64_t needMem) {
    Debuger::Log(kMemoryFullLine);
    ShowWindowById(UnCanMemId, needMem);
}

void ExceptionManager::ShowErrorWindow(int id) {
    ShowWindowById(id, std::nullopt);
}

// Common path of the native dialogs: the row supplies the text ids, and IsCanShow may hold the
// dialog back. The id travels along as text because the answer comes back to HanleErrorWindow as
// that same text, where it is parsed and counted.
void ExceptionManager::ShowWindowById(int id, std::optional<int64_t> missingMb) {
    const auto* row = ErrorRow(id);
    if (!row || !IsCanShow(id, row->count)) return;
    std::string content = Text(row->contentId);
    // Without an amount the content skips the formatter and goes out exactly as the language table
    // has it.
    if (missingMb) content = TextFormat::Format(content, {std::to_string(*missingMb)});
    ShowErrorActive(Text(row->titleId), content, Text(row->yesId), std::to_string(id));
}

// Unlike the overload without an event, this one uses the game's own dialog, takes its text
// straight from the row's notes and neither checks nor raises the acknowledgement count. The
// callback owns copies of the id and the event, since it runs after this call has returned; an
// empty event is allowed.
void ExceptionManager::ShowErrorWindow(int errorId, ErrorEvent errorEvent) {
    const auto* row = ErrorRow(errorId);
    if (!row) return;
    ViewTools::ShowYesDialog(
        TextFormat::Format(row->notes, {std::to_string(errorId)}), Text(ErrorYesTextId),
        [errorId, errorEvent = std::move(errorEvent)] {
            if (errorEvent) errorEvent(errorId);
        },
        false);
}

// The limit is inclusive and compares answers, not showings: with count 2 the dialog still shows
// after 0, 1 or 2 answers and stops after the third. An id that was never answered passes whatever
// its count is.
bool ExceptionManager::IsCanShow(int id, int count) const {
    auto it = m_counts.find(id);
    return it == m_counts.end() || it->second <= count;
}

void ExceptionManager::ShowErrorActive(const std::string& title, const std::string& content,
                                       const std::string& button, const std::string& id) {
    NativeUtils::Call("showDialog", {title, content, button, id});
}

void ExceptionManager::HanleErrorWindow(std::string_view id) {
    const auto parsed = engine::text::ParseInt(id);
    if (!parsed) {
        Debuger::LogError(std::string(kTag) + "the dialog answer \"" + std::string(id.substr(0, 40)) +
                          "\" is not a dialog id; not counted");
        return;
    }
    // A first answer starts from 0 and becomes 1. Counting comes before the branches, so ids
    // without an action of their own are counted too.
    ++m_counts[*parsed];
    if (*parsed == OpenPermissionsId) {
        Debuger::Log(kGameQuitLine);
    } else if (*parsed == UnCanMemId) {
        Debuger::Log(kGameQuitLine);
        // The phone's side is told and the downloads are stopped before Quit, while the game is
        // still running. The stop handler is optional.
        NativeUtils::Call("onGameExit");
        if (StopDownloadsHandler) StopDownloadsHandler();
        engine::Application::Quit();
    }
}

// Looks up with find, so asking about an unknown id gives 0 and adds no entry.
int ExceptionManager::AcknowledgementsOf(int id) const {
    auto it = m_counts.find(id);
    return it == m_counts.end() ? 0 : it->second;
}

}  // namespace game
