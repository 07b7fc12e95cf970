/*
 * Registers the "dialog" effect, which picks the strings out of a call's arguments and shows them
 * in a one-button SDL box, holding the caller until it closes.
 */
#include "DesktopEffects.h"

#include <SDL.h>

#include <string>
#include <variant>
#include <vector>

#include "engine/core/Log.h"
#include "platform/Desktop.h"

namespace app {

namespace {
// The call's text arguments in order: title, message, button.
std::vector<std::string> Texts(platform::Bridge::Args args) {
    std::vector<std::string> texts;
    // Arguments of other types are skipped and later texts move up: ("Hi", 5, "Yes") makes "Yes"
    // the message, not the button.
    for (const auto& arg : args)
        if (const auto* text = std::get_if<std::string>(&arg)) texts.push_back(*text);
    return texts;
}
}  // namespace

void InstallWindowEffects() {
    platform::Desktop::SetEffectHandler("dialog", [](platform::Bridge::Args args) {
        auto texts = Texts(args);
        std::string title = texts.size() > 0 ? texts[0] : "";
        std::string message = texts.size() > 1 ? texts[1] : "";
        std::string button = texts.size() > 2 && !texts[2].empty() ? texts[2] : "OK";
        // Return and Escape both press this button; its label borrows from the local string, which
        // outlives the blocking call.
        SDL_MessageBoxButtonData buttons[1] = {
            {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0,
             button.c_str()}};
        // Without a current GL window the parent is null and the box stands alone.
        SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION,
                               SDL_GL_GetCurrentWindow(),
                               title.c_str(),
                               message.c_str(),
                               1,
                               buttons,
                               nullptr};
        int pressed = 0;
        if (SDL_ShowMessageBox(&box, &pressed) != 0)
            engine::Log::Warning(std::string("dialog: no message box: ") + SDL_GetError());
    });
}

}  // namespace app
