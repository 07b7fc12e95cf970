#pragma once
// The debugging lines world 93's key and gate write to the error log as
// part of their play: the key's set-up names its template, the picked-up
// key traces its flight into the ball, and the gate says which way it
// decided. A test that scans a log for problems takes these as play, and
// only where the key or the gate is in play; any other error still counts.

#include <array>
#include <string_view>

namespace content_test {

// The lines' fixed starts (the flight's and the gate's lines go on with a
// gap or the key slots; the catch is coloured green).
inline constexpr std::array<std::string_view, 9> kStageKeyLines = {
    "是吃的测试key",
    "强制设置prefabName类型",
    "产生碰撞",
    "进入钥匙的碰撞逻辑",
    "没有碰撞",
    "<color=#00FF00>产生碰撞钥匙 准备播放声音",
    "播放机关动画 ",
    "有得到钥匙不播放关门",
    "未得到钥匙 设置碰撞",
};

// The line the pillar family writes to the error log on every call, the
// trace of its theme lookup: play in every world with pillars.
inline constexpr std::string_view kPillarThemeLine =
    "LevelDesigner.CurrentWorldThemeNumber 这里根据的是主题ID";

// Whether a logged line is one of them.
inline bool IsStageKeyLine(std::string_view text) {
    for (std::string_view line : kStageKeyLines)
        if (text.starts_with(line)) return true;
    return false;
}

}  // namespace content_test
