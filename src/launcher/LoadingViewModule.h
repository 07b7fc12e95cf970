#pragma once
// The loading screen: a background picture, an award line, a notice label
// and a horizontal progress bar that event 15 (CC_LOADING_AMMOUNT) drives.
// Its root is built from "Prefab/UI/LoadingUI" each time it opens and
// destroyed, with its picture, when it closes.

#include <string>

#include "BuildSettings.h"
#include "engine/core/Asset.h"
#include "engine/core/Vector.h"
#include "engine/media/Texture.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "screen_registry/ViewModule.h"

namespace game {

class LoadingViewModule : public ViewModule {
public:
    static constexpr const char* kTemplatePath = "Prefab/UI/LoadingUI";
    static constexpr const char* EN_PATH = "Icon/en_tupo";
    static constexpr const char* CN_PATH = "Icon/cn_tupo";
    // Large enough to read in a landscape window, where the UI's column
    // shows a design pixel at a little over half a pixel.
    static constexpr int kNoticeFontSize = 22;
    // The notice shown in simplified Chinese only: the publication notice of
    // the rights holder and publisher, as the build sets it
    // (ROLLING_PUBLICATION_NOTICE); empty, the screen shows no notice line.
    static inline std::string m_noticeText{BuildSettings::PUBLICATION_NOTICE};
    static constexpr const char* kPrizeTextChinese = "2016年Google Play 年度最佳游戏";
    static constexpr const char* kPrizeText = "Google Play「Best Game of 2016」";

    std::string GetName() override;
    void SubscribeEvents(EventSystem& eventSystem) override;
    void HandleEvent(const EventObject& event) override;
    engine::Ref<engine::GameObject> OnCreate() override;
    void OnOpen() override;
    void OnClose() override;

    // The bar's scale; only x changes, to the progress kept at most 1.
    engine::Vector3 mProcesslocscale{0, 1, 1};

private:
    engine::Ref<engine::GameObject> m_root;
    engine::Ref<ui::TextureWidget> IconSprite_EN;
    engine::Ref<ui::Label> mCNWarning;
    engine::Ref<ui::Sprite> mProcessSprite;
    engine::Ref<ui::Label> mLabel_prize;
    std::string mCurrentPath;
    engine::Asset<engine::Texture> mTexture2D;
};

}  // namespace game
