#include "framework/ExceptionManager.h"

#include <exception>
#include <string>

#include "framework/Debuger.h"

namespace game {

void ExceptionManager::Handle() {
    if (!HandleHandler) return;
    try {
        HandleHandler();
    } catch (const std::exception& e) {
        // The caller is already handling one failure: a second must not
        // replace its error.
        Debuger::LogError(std::string("ExceptionManager.Handle: ") + e.what());
    }
}

}  // namespace game
