/*
 * Builds animation clips from JSON text and keeps their curves and events in the form that
 * playback expects. FromJson reads the header fields first, then passes curves through SetCurve,
 * which resolves the property text once, and events through AddEvent, which keeps them in time
 * order. Broken structure abandons the whole clip with one error. An unknown wrap mode or
 * interpolation is logged and replaced by a default, and a curve with an unknown property is
 * logged and left out.
 */
#include "engine/media/AnimationClip.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/JsonText.h"
#include "engine/core/Log.h"

namespace engine {

// Tries the two whole words first, since they have no dot, then splits at the first dot. Matching
// is exact, including case.
std::optional<AnimatedProperty> AnimatedProperty::Parse(std::string_view property) {
    using Kind = AnimatedProperty::Kind;
    if (property == "active") return AnimatedProperty{Kind::Active, 0, {}};
    if (property == "emit") return AnimatedProperty{Kind::Emit, 0, {}};
    auto dot = property.find('.');
    if (dot == std::string_view::npos) return std::nullopt;
    std::string_view head = property.substr(0, dot), tail = property.substr(dot + 1);
    if (head == "material") {
        if (tail.empty()) return std::nullopt;
        // Everything after the first dot is the material name, further dots included:
        // "material.a.b" gives "a.b".
        return AnimatedProperty{Kind::MaterialFloat, 0, std::string(tail)};
    }
    struct Vectorial {
        std::string_view name;
        Kind kind;
        int axes;
    };
    static constexpr Vectorial kinds[] = {{"localPosition", Kind::LocalPosition, 3},
                                          {"localEuler", Kind::LocalEuler, 3},
                                          {"localRotation", Kind::LocalRotation, 4},
                                          {"localScale", Kind::LocalScale, 3}};
    for (const auto& v : kinds) {
        if (head != v.name || tail.size() != 1) continue;
        static constexpr std::string_view axes = "xyzw";
        auto axis = axes.find(tail[0]);
        // The position in "xyzw" is the axis number, checked against the axes of the kind. For w
        // it is 3, which passes for localRotation with 4 axes but gives none for localPosition
        // with 3.
        if (axis == std::string_view::npos || static_cast<int>(axis) >= v.axes) return std::nullopt;
        return AnimatedProperty{v.kind, static_cast<int>(axis), {}};
    }
    return std::nullopt;
}

bool AnimationClip::SetCurve(std::string path, std::string_view property, AnimationCurve curve) {
    auto parsed = AnimatedProperty::Parse(property);
    if (!parsed) {
        Log::Error("AnimationClip '" + name + "': unknown property '" + std::string(property) + "'");
        return false;
    }
    // The parsed property is stored beside its text, so that players need not parse it again.
    curves.push_back({std::move(path), std::string(property), *parsed, std::move(curve)});
    return true;
}

void AnimationClip::AddEvent(AnimationEvent event) {
    // Searching for the first later event puts a new one behind those of equal time: adding 0.5 to
    // 0.5, 0.5, 1.0 inserts at index 2. Events at the same time thus keep the order in which they
    // were added.
    auto at = std::upper_bound(events.begin(), events.end(), event.time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    events.insert(at, std::move(event));
}

namespace {

std::optional<WrapMode> ParseWrap(std::string_view text) {
    if (text == "once") return WrapMode::Once;
    if (text == "loop") return WrapMode::Loop;
    if (text == "pingpong") return WrapMode::PingPong;
    if (text == "clamp") return WrapMode::ClampForever;
    return std::nullopt;
}

std::optional<CurveInterpolation> ParseInterpolation(std::string_view text) {
    if (text == "step") return CurveInterpolation::Step;
    if (text == "linear") return CurveInterpolation::Linear;
    if (text == "cubic") return CurveInterpolation::Cubic;
    return std::nullopt;
}

}  // namespace

std::optional<AnimationClip> AnimationClip::FromJson(std::string_view text, std::string_view fallbackName) {
    using nlohmann::json;
    // Names the clip in messages: the fallback until the file's own name has been read. The lambda
    // below captures it by reference, so later errors use the new name.
    std::string label(fallbackName);
    auto fail = [&](const std::string& why) -> std::optional<AnimationClip> {
        Log::Error("AnimationClip '" + label + "': " + why);
        return std::nullopt;
    };
    json doc = jsontext::Parse(text);
    if (doc.is_discarded() || !doc.is_object()) return fail("not a JSON object");
    if (!jsontext::HasFormat(doc, "anim1")) return fail("unknown format (expected \"anim1\")");

    AnimationClip clip;
    try {
        // Must come before the curves, because SetCurve puts the clip's name into its error. A
        // field of the wrong type throws and ends in the catch below.
        clip.name = doc.value("name", label);
        label = clip.name;
        clip.length = doc.value("length", 0.0f);
        // Written as a negated comparison so that NaN would be refused too. A length of 0, also
        // the default when the field is absent, is accepted.
        if (!(clip.length >= 0.0f)) return fail("negative length");
        std::string wrap = doc.value("wrap", std::string("once"));
        if (auto mode = ParseWrap(wrap))
            clip.wrapMode = *mode;
        else
            Log::Error("AnimationClip '" + label + "': unknown wrap mode '" + wrap + "', using once");

        for (const json& c : doc.value("curves", json::array())) {
            std::string mode = c.value("interpolation", std::string("cubic"));
            auto interpolation = ParseInterpolation(mode);
            if (!interpolation) {
                Log::Error("AnimationClip '" + label + "': unknown interpolation '" + mode +
                           "', using cubic");
                interpolation = CurveInterpolation::Cubic;
            }
            std::vector<Keyframe> keys;
            // The keys are required: at() throws when they are absent, which rejects the clip,
            // whereas a missing path or interpolation falls back to a default.
            for (const json& k : c.at("keys")) {
                if (!k.is_array() || (k.size() != 2 && k.size() != 4))
                    return fail("a key is not [t, v] or [t, v, in, out]");
                // A two-element key gets zero tangents, so [1, 2] reads the same as [1, 2, 0, 0].
                Keyframe key{k[0].get<float>(), k[1].get<float>(), 0, 0};
                if (k.size() == 4) {
                    key.inTangent = k[2].get<float>();
                    key.outTangent = k[3].get<float>();
                }
                keys.push_back(key);
            }
            // The result is not needed: SetCurve has already logged an unknown property, and the
            // remaining curves are still read.
            clip.SetCurve(c.value("path", std::string()), c.at("property").get<std::string>(),
                          AnimationCurve(std::move(keys), *interpolation));
        }
        // Time and function are required and arg is optional. The file may list events in any
        // order, since AddEvent sorts them in.
        for (const json& e : doc.value("events", json::array()))
            clip.AddEvent({e.at("time").get<float>(), e.at("function").get<std::string>(),
                           e.value("arg", std::string())});
    } catch (const json::exception& error) {
        // Everything was read into a local clip, so a failure halfway leaves the caller with none
        // instead of a partial one.
        return fail(std::string("malformed clip: ") + error.what());
    }
    return clip;
}

}  // namespace engine
