/*
 * Puts up the debug panel and carries settings between its widgets and DebugConfig. Open loads and
 * instantiates the template; Start then fills the widgets from the current settings and hooks up
 * the two buttons. Changing a widget does nothing by itself: OnClickApply reads them all at once,
 * and OnClickClose drops the panel without applying. Widgets are looked up through Refs that may
 * be empty, so a template without some of them still works.
 */
#include "devtools/DebugView.h"

#include <string>

#include "config/LocalModelManager.h"
#include "devtools/Install.h"
#include "engine/assets/Template.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "framework/DebugConfig.h"
#include "framework/Debuger.h"
#include "framework/Singleton.h"
#include "repository/ResourcesManager.h"
#include "state/PropUtil.h"

ENGINE_COMPONENT(game::DebugView, "DebugView") {
    using game::DebugView;
    type.Field("DebugLog", &DebugView::DebugLog);
    type.Field("NotDeath", &DebugView::NotDeath);
    type.Field("LevelUnlock", &DebugView::LevelUnlock);
    type.Field("DebugDeath100", &DebugView::DebugDeath100);
    type.Field("DisableInterstitial", &DebugView::DisableInterstitial);
    type.Field("DisableNeitui", &DebugView::DisableNeitui);
    type.Field("DisableSupersonic", &DebugView::DisableSupersonic);
    type.Field("ChangeRole", &DebugView::ChangeRole);
    type.Field("AddProp", &DebugView::AddProp);
    type.Field("ChangeLevelData", &DebugView::ChangeLevelData);
    type.Field("ID", &DebugView::ID);
    type.Field("Num", &DebugView::Num);
    type.Field("DebugSpeed", &DebugView::DebugSpeed);
    type.Field("Close", &DebugView::Close);
    type.Field("Apply", &DebugView::Apply);
    type.Field("_debugView", &DebugView::_debugView);
}

namespace game {

namespace {
void Show(const engine::Ref<ui::Toggle>& toggle, bool value) {
    if (toggle) toggle->SetValue(value);
}

// A toggle missing from the template reads as off.
bool IsOn(const engine::Ref<ui::Toggle>& toggle) {
    return toggle && toggle->value();
}

// Clearing the input matters, because an empty one has a meaning at Apply: no edit for ID and Num,
// normal speed for DebugSpeed.
void Prepare(const engine::Ref<ui::Input>& input, ui::Validation validation) {
    if (!input) return;
    input->validation = validation;
    input->SetValue("");
}

std::string ValueOf(const engine::Ref<ui::Input>& input) {
    return input ? input->value() : std::string();
}
}  // namespace

engine::Ref<DebugView> DebugView::Open(engine::Ref<engine::Transform> parent) {
    auto source = ResourcesManager::Load<engine::Template>(TemplatePath);
    if (!source) {
        Debuger::LogError("DebugView: no panel template at " + std::string(TemplatePath));
        return {};
    }
    auto root = engine::Instantiate(source, parent);
    // A failed instantiation and a template without this component both give an empty Ref, so the
    // caller must test the result.
    return root ? root->GetComponent<DebugView>() : engine::Ref<DebugView>();
}

// AddProp and ChangeLevelData are actions of one Apply rather than stored settings, so they are
// not filled in here and keep the template's state.
void DebugView::Start() {
    Show(DebugLog, DebugConfig::DebugLog());
    Show(NotDeath, DebugConfig::NotDeath());
    Show(LevelUnlock, DebugConfig::LevelUnlock());
    Show(DebugDeath100, DebugConfig::DebugDeath100());
    Show(DisableInterstitial, DebugConfig::DisableInterstitial());
    Show(DisableNeitui, DebugConfig::DisableNeitui());
    Show(DisableSupersonic, DebugConfig::DisableSupersonic());
    Show(ChangeRole, DebugConfig::RoleDebug);
    Prepare(ID, ui::Validation::Integer);
    Prepare(Num, ui::Validation::Integer);
    Prepare(DebugSpeed, ui::Validation::Float);
    // The handlers capture a Ref and test it at each click; a bare this pointer would dangle if a
    // button outlived the panel.
    const engine::Ref<DebugView> self(this);
    if (Close)
        Close->onClick.Add([self] {
            if (self) self->OnClickClose();
        });
    if (Apply)
        Apply->onClick.Add([self] {
            if (self) self->OnClickApply();
        });
}

void DebugView::OnClickApply() {
    DebugConfig::SetDebugLog(IsOn(DebugLog));
    DebugConfig::SetNotDeath(IsOn(NotDeath));
    DebugConfig::SetLevelUnlock(IsOn(LevelUnlock));
    DebugConfig::SetDebugDeath100(IsOn(DebugDeath100));
    DebugConfig::SetDisableInterstitial(IsOn(DisableInterstitial));
    DebugConfig::SetDisableNeitui(IsOn(DisableNeitui));
    DebugConfig::SetDisableSupersonic(IsOn(DisableSupersonic));
    DebugConfig::RoleDebug = IsOn(ChangeRole);

    // Not a one-time grant: each Apply with the toggle on adds AddPropCount of every prop in the
    // table again.
    if (IsOn(AddProp))
        for (const auto& row :
             Singleton<LocalModelManager>::GetSingleton().GetProp_propModelInstance().GetAllElements())
            PropUtil::addProp(row.id, AddPropCount);

    // The same two inputs serve both edits, and the toggle picks which. With ChangeLevelData on,
    // ID "2" and Num "50" set the gems to 50, while ID "7" is in range of no case and changes
    // nothing, yet still counts as success.
    const std::string key = ValueOf(ID), num = ValueOf(Num);
    const bool edited =
        IsOn(ChangeLevelData) ? DebugConfig::ApplyLevelData(key, num) : DebugConfig::ApplyProps(key, num);
    // A rejected edit ends the Apply here and leaves the game speed alone, but the toggles and
    // props above have already taken effect.
    if (!edited) return;

    const std::string speed = ValueOf(DebugSpeed);
    // An empty speed is a request for normal speed, so clearing the input and applying undoes an
    // earlier change.
    if (speed.empty()) {
        DebugConfig::SetDebugTimeScale(false);
        engine::Time::setScale(NormalTimeScale);
        return;
    }
    DebugConfig::SetDebugTimeScale(true);
    const auto scale = engine::text::ParseFloat(speed);
    if (!scale) {
        Debuger::LogError("DebugView: the speed \"" + speed + "\" is not a number; the game speed stays");
        return;
    }
    engine::Time::setScale(*scale);
}

void DebugView::OnClickClose() {
    if (_debugView) {
        _debugView->SetActive(false);
        engine::Destroy(_debugView);
    }
    _debugView = {};
    // Gives back the template that Open loaded, under the same path.
    ResourcesManager::Unload({std::string(TemplatePath)});
}

// Does nothing when called; a reference to it makes a linker take this object file, and the
// registration above with it, from a static library.
void detail::LinkDebugView() {}

}  // namespace game
