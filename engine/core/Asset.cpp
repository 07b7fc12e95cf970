/*
 * Logs the dereference of an empty or destroyed asset, then throws NullAsset with the same
 * message.
 */
#include "engine/core/Asset.h"

#include "engine/core/Log.h"

namespace engine::detail {

void ThrowNullAsset(const std::type_info& type) {
    std::string message = std::string("use of a missing or destroyed asset (") + type.name() + ")";
    Log::Error(message);
    throw NullAsset(message);
}

}  // namespace engine::detail
