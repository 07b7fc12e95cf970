/*
 * Compares a desired screen ratio with the actual one, once, at construction.
 */
#include "scene_helpers/AspectRatio.h"

#include "engine/Screen.h"

namespace game {

// Members initialise in declaration order, so both ratios must stay declared before the quotients.
AspectRatio::AspectRatio(float desired)
    : m_desired(desired),
      m_current(static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height())),
      m_divider(m_desired / m_current),
      m_multiplier(m_current / m_desired) {}

}  // namespace game
