#pragma once
// One row of the level list: the level's picture, name, difficulty stars,
// lock mark, best progress, gems and crowns. The list keeps four of them and
// recycles them as it scrolls; an idle row has level and index -1. A tap
// moves the main menu strip to the level's card.

#include <array>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/media/Texture.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "state/WorldNode.h"

namespace game {

class LevelListItem : public engine::Behaviour {
public:
    // The resource pictures a row falls back on.
    static constexpr const char* kWorld94Texture = "world94";
    static constexpr const char* kDefaultWorldTexture = "Base/Texture/default_world";

    std::shared_ptr<WorldNode> mData;
    int m_Level = -1;
    int m_index = -1;
    int m_allCount = 0;
    // The row's own picture, filled by the native texture loader, and the
    // shared one shown instead.
    engine::Asset<engine::Texture> m_texture, m_defaultTexture;

    engine::Ref<ui::TextureWidget> mLevel_Icon;
    engine::Ref<engine::GameObject> mNewLogo, mLock;
    std::array<engine::Ref<engine::GameObject>, 6> mStart;
    engine::Ref<ui::Label> mLevelName, mDiamond, mProgress, m_indexLabel;
    engine::Ref<engine::GameObject> mDiamondSprite;
    engine::Ref<engine::GameObject> mCrownGroup, mCrownGroupBg, mCrown1, mCrown2, mCrown3;
    engine::Ref<ui::Widget> m_bgLight;
    engine::Ref<engine::GameObject> m_buttonEffect;

    // Finds the row's widgets by name under its object and hooks the tap
    // and the press feedback.
    void Bind();
    void SetData(std::shared_ptr<WorldNode> data);
    void OnBtnClick();
    // Drops the picture's native-loader cache entries of the row's level,
    // for a downloaded world.
    void UnloadPicture() const;

private:
    void ShowPicture(int level);
};

}  // namespace game
