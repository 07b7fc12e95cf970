#pragma once
// The dissolving reveal of a world picture with its title, which the level
// result screen plays on the next world before it moves on to it: the
// screen sets the title sprite ("WorldTitle" + the world's number) and the
// world's full picture, resets the dissolve, sets its end action and plays
// it. The picture's shader takes the dissolve amount in "_Ammount" (1 fully
// covered, 0 fully revealed) and the picture in "_MainTex"; a full dissolve
// at 0.6 a second lasts about 1.67 s of scaled time.

#include <functional>
#include <string>

#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"
#include "engine/media/Material.h"
#include "engine/media/Renderer.h"
#include "engine/media/Texture.h"
#include "engine/ui/Sprite.h"

namespace game {

class DisplayGrid : public engine::Behaviour {
public:
    using OnFinished = std::function<void()>;

    static constexpr const char* kAmountName = "_Ammount";

    // The title picture, a sprite of the UI atlas.
    engine::Ref<ui::Sprite> m_name;
    // The world picture; its first child is its frame.
    engine::Ref<engine::Renderer> m_textureRenderer;
    OnFinished m_onFinished;
    float m_time = 1;
    float m_speed = 0.6f;
    bool m_isGo = false;
    // The picture's own material instance, taken on first use.
    engine::Asset<engine::Material> m_material;

    // The title becomes the atlas sprite `name` at its own pixel size.
    void SetName(const std::string& name);
    // The picture's own material shows `texture`. The depth has no effect.
    void SetTexture(engine::Asset<engine::Texture> texture, int depth);
    // The picture and its frame (the frame first) draw just before the first
    // widget of the panel that holds them: over the panels under it, as the
    // result screens' shared backdrop, and under the screen's own widgets
    // and every panel over it. Each frame follows the interface's draw list.
    void FollowPanel();
    void SetFinished(OnFinished finished) { m_onFinished = std::move(finished); }
    void Play() { m_isGo = true; }
    // Fully covered again, and stopped.
    void ResetToBeginning();

    // While playing, the amount falls by the scaled frame time times the
    // speed; at 0 the end action runs once and the dissolve stops. The
    // picture follows its panel first.
    void Update() override;

private:
    engine::Asset<engine::Material> Material();
};

}  // namespace game
