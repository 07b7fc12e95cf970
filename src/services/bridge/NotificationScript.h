#pragma once
// Local notifications. The game schedules none, so there is nothing to cancel.

namespace game::NotificationScript {

inline void CancelledNotification(int /*id*/) {}

}  // namespace game::NotificationScript
