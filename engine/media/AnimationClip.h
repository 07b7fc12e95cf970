#pragma once
// Animation clip data: a length, a wrap mode, float curves addressed by a
// child path and a property, and timed events. Clips are content, read from
// ".anim.json" files of the form
//
//   { "format": "anim1", "name": "Open", "length": 1.0, "wrap": "once",
//     "curves": [ { "path": "Door", "property": "localPosition.y",
//                   "interpolation": "linear", "keys": [[0, 0], [1, 2, 0, 0]] } ],
//     "events": [ { "time": 0.5, "function": "OnHit", "arg": "x" } ] }
//
// Keys are [time, value] or [time, value, inTangent, outTangent].
// Properties: localPosition.x|y|z, localEuler.x|y|z, localRotation.x|y|z|w,
// localScale.x|y|z, active, material.<float name>, emit.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/media/AnimationCurve.h"

namespace engine {

// ClampForever holds the last pose while the state keeps playing.
enum class WrapMode { Default, Once, Loop, PingPong, ClampForever };

// What a curve drives on its target object.
struct AnimatedProperty {
    enum class Kind { LocalPosition, LocalEuler, LocalRotation, LocalScale, Active, MaterialFloat, Emit };
    Kind kind = Kind::LocalPosition;
    int axis = 0;              // x, y, z, w for the vector kinds
    std::string materialName;  // MaterialFloat only

    // "localPosition.y" and the like; none for an unknown property.
    static std::optional<AnimatedProperty> Parse(std::string_view property);
    bool operator==(const AnimatedProperty&) const = default;
};

struct AnimationEvent {
    float time = 0;
    std::string functionName;
    std::string stringParameter;
};

class AnimationClip : public AssetObject {
public:
    static constexpr const char* kResourceKind = "AnimationClip";

    struct Curve {
        std::string path;  // from the animated object, "" for itself
        std::string propertyName;
        AnimatedProperty property;
        AnimationCurve curve;
    };

    std::string name;
    float length = 0;
    WrapMode wrapMode = WrapMode::Once;
    std::vector<Curve> curves;
    std::vector<AnimationEvent> events;  // sorted by time

    // Adds a curve; an unknown property is logged and the curve skipped.
    bool SetCurve(std::string path, std::string_view property, AnimationCurve curve);
    void AddEvent(AnimationEvent event);

    // Reads a clip file; a malformed file gives none and one error, an
    // unknown property or wrap mode is logged and skipped (defaulted).
    // `name` is used when the file names no clip.
    static std::optional<AnimationClip> FromJson(std::string_view text, std::string_view name);
};

}  // namespace engine
