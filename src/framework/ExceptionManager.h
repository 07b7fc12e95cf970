#pragma once
// The shared handler of storage failures, reached through
// Singleton<ExceptionManager>::GetSingleton(). Every file operation of the
// level repository calls Handle when it catches an error, before it raises
// its own: the handler shows the storage-permission or low-space notice of
// the phone's side when one is due.
//
// So far only the call itself is here: the notices need the error table and
// the dialog screens, and the library that has them sets HandleHandler.
// Without a handler a failure is only logged by its caller.

#include <functional>

namespace game {

class ExceptionManager {
public:
    // Shows the notice a storage failure calls for, if any. Never throws.
    void Handle();

    static inline std::function<void()> HandleHandler;
};

}  // namespace game
