#pragma once
// A world card of the main menu strip: the component on each copy of
// "Prefab/UI/worldNode2". The strip makes three and hands them to the worlds
// around the one in view, filling each through the operations below; the
// world selection switches its window state, name colours, picture, lock and
// count-down. Widget references come from the template; an optional widget
// the template lacks is left alone.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/media/Material.h"
#include "engine/media/Renderer.h"
#include "engine/media/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tweens.h"
#include "state/SideModeLevels.h"

namespace game {

struct YouTubeRecommendItem;

class WorldNodeScript : public engine::Behaviour {
public:
    enum class WindowState { PERFECT = 0, DAFAULE = 1 };
    enum class TryMusicType { NotTry = 0, Try = 1 };
    enum class RecommendYoutubeType { Recommend = 0, NotRecommend = 1 };
    using ESpeedMode = shared::SpeedModeDataModule::ESpeedMode;

    // The payload of event 25 (CC_REFRESHSHOWWORLDNODE_STATE).
    struct WorldNodeStateData {
        int m_levelNumber = 0;
        WindowState m_state = WindowState::PERFECT;
        WorldNodeStateData() = default;
        WorldNodeStateData(int levelNumber, WindowState state) : m_levelNumber(levelNumber), m_state(state) {}
    };

    engine::Ref<ui::Label> m_levelName, m_score, m_diamond, m_diamondMax;
    engine::Ref<ui::Sprite> m_diamondSprite, m_lock;
    engine::Ref<engine::Renderer> m_textureRenderer, m_fontRenderer;
    engine::Ref<ui::Label> m_Label_flag;
    engine::Ref<engine::GameObject> m_Reward_Icon;
    engine::Ref<ui::Sprite> m_New_Icon;
    engine::Ref<engine::GameObject> m_musicRecommendBanner, m_musicNotRecommendBanner,
        m_noMusicRecommendBanner;
    engine::Ref<engine::GameObject> m_musicRecommendBtn, m_musicNotRecommendBtn, m_youTubeRecommendBtn,
        m_youTubeNoMusicRecommendBtn;
    engine::Ref<ui::Label> m_levelPageLabel, m_youTubeRecommendLabel, m_youTubeNoMusicRecommendLabel;
    engine::Ref<ui::Sprite> mCount_Down;
    engine::Ref<ui::Label> mCount_Down_Time;
    engine::Ref<engine::Transform> norm_currentscoreTrans, norm_diamondSpriteTrans, norm_currentdiamondTrans,
        norm_currentdiamondmaxTrans, norm_levelPageLabelTrans;
    engine::Ref<engine::Transform> music_currentscoreTrans, music_diamondSpriteTrans,
        music_currentdiamondTrans, music_currentdiamondmaxTrans, music_levelPageLabelTrans;
    engine::Ref<ui::TweenRotation> m_musicDiskRotation;
    engine::Ref<ui::TweenAlpha> m_musicalNoteAlpha;
    engine::Ref<ui::TweenPosition> m_musicalNotePosition;
    engine::Ref<ui::TweenRotation> m_musicDiskNotRecommendRotation;
    engine::Ref<ui::TweenAlpha> m_musicalNoteNotRecommendAlpha;
    engine::Ref<ui::TweenPosition> m_musicalNoteNotRecommendPosition;
    engine::Ref<ui::Sprite> ClownContainer;
    std::vector<engine::Ref<ui::Sprite>> Clowns, ClownBacks;
    engine::Ref<engine::GameObject> TimeShowObj;
    engine::Ref<ui::TweenPosition> TimeShowPos;
    engine::Ref<engine::GameObject> mGameObjSpeedMode;
    engine::Ref<ui::Button> mBtnLeft, mBtnRight;
    engine::Ref<ui::Label> mLabelSpeedMode;
    engine::Ref<engine::GameObject> mSmallLevelGrid, mSmallLevelObj;
    ESpeedMode mSpeedMode = ESpeedMode::Normal;
    std::vector<engine::Ref<engine::GameObject>> SmallList;
    std::string urlRecommend;
    float m_diamondDis = 10;
    bool m_YoutubeColorCloud = false;
    engine::Asset<engine::Material> m_material, m_fontMaterial;
    float finshfA = 0.5f, finshbA = 1, SelectionfA = 1, SelectionbA = 1, unFinshfA = 0.35f,
          unFinshLockA = 0.4f, unFinshbA = 0.2f;
    std::string mLabelColor = "4E78B1FF";
    WindowState m_windowState = WindowState::PERFECT;
    int musicPlayIndex = 1;
    int mLevelNumber = 0;

    // Hooks the click handlers once and sets the render queues of the
    // picture's frame (2000), the picture (2001) and the front layer (2002).
    void OnEnable() override;

    int levelNumber() const { return mLevelNumber; }
    // A different value is stored and the speed-mode selector follows it.
    void setLevelNumber(int value);

    void SetTexture(engine::Asset<engine::Texture> texture);
    void SetFrontRendererActive(bool active);
    void SetFrontRendererColor(engine::Color color);
    void SetWindowActive(WindowState state);
    void setFlag(engine::Color color, const std::string& flag);
    void SetLevelName(const std::string& info, int fontSize);
    void SetLevelNameColor(engine::Color color, engine::Color effectColor);
    void SetScore(int score);
    void SetDiamond(const std::string& diamond, const std::string& maxDiamond);
    void SetColorScore(engine::Color color);
    void SetColorDiamond(engine::Color color);
    void SetColorDiamondSprite(engine::Color color);
    void setLockState(bool active);
    void SetLockActive(bool active);
    void setCountDownActive(bool active);
    void setRewardLevel(bool isShow);
    void SetLevelPageLabel(int key, int worldNodes);
    void SetLevelPageLabelActive(bool isShow);
    void SetNewIconActive(bool isShow, bool isCrownLevel);
    void SetCrownNum(int currentNum, int maxNum);
    void SetCrownColorByWorld(int index);

    // The speed-mode selector of the speed-mode worlds.
    void SetSpeedMode(int levelNumber);
    void RefreshButtonState();
    void OnClickSpeedLeft(engine::Ref<engine::GameObject> go);
    void OnClickSpeedRight(engine::Ref<engine::GameObject> go);

    // The sub-level row of the worlds with sub-levels: one node
    // "item_" + world + sub-level each.
    void InitSmallLevel(int levelnum);
    void SetItemInfo(engine::Ref<engine::GameObject> go);
    void ResetSmallCollider();
    void SetSmallCollider(engine::Ref<engine::GameObject> go);
    void OnClickSmallLevel(engine::Ref<engine::GameObject> go);
    // The world and sub-level a node's name carries: the sub-level is its last
    // character, the world the digits of the rest; false when it ends in no
    // digit 1 to 9.
    static bool ReadSmallLevelName(const std::string& name, int& world, int& smallLevel);

    // The music preview and recommendation layout.
    void UpdateUITransform(TryMusicType tryMusicType, RecommendYoutubeType recommendYoutubeType);
    void SetRecommendInfo(const YouTubeRecommendItem* item);
    void SetRecommendMusicDisk(bool ifActive);
    void SetSingleMusicDisk(bool ifActive);
    void StopMusicAnim();
    void OnMusicPlayBtnClick(engine::Ref<engine::GameObject> obj);
    void OnMusicPlayNotRecommendBtnClick(engine::Ref<engine::GameObject> obj);
    void OnRecommendBtnClick(engine::Ref<engine::GameObject> obj);

    engine::Vector3 GetTopRightPos(engine::Vector3 deltaPos) const;

private:
    void PlayPreview(const engine::Ref<ui::TweenRotation>& disk, const engine::Ref<ui::TweenAlpha>& noteAlpha,
                     const engine::Ref<ui::TweenPosition>& notePosition);
    void ApplySpeedLabel(int textId);
    bool m_hooked = false;
};

}  // namespace game
