/*
 * Checks keyframe curves and the clips built from them. Curves are evaluated at chosen times in
 * each interpolation mode. Clip text goes through FromJson, which either returns a filled clip or
 * logs an error under the fallback name and returns nothing. An unknown property costs only its
 * own curve, while a malformed field refuses the whole clip. Property names are also parsed
 * directly, each giving a kind plus an axis index.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/media/AnimationClip.h"

using namespace engine;

namespace {

TEST(AnimationCurveTest, EvaluatesByInterpolation) {
    // Each key is time, value and two tangents. Zero tangents matter only to the cubic cases.
    std::vector<Keyframe> keys = {{0, 0, 0, 0}, {1, 2, 0, 0}, {2, 2, 0, 0}};
    struct Case {
        CurveInterpolation mode;
        float t, value;
    };
    // Times outside the keys clamp to the end values: -1 gives 0 and 9 gives 2. A step takes the
    // new value exactly at its key, so 0.99 still reads 0 and 1 reads 2. Cubic at 0.25 is 3 *
    // 0.0625 - 2 * 0.015625 = 0.15625, scaled by the rise of 2.
    const std::vector<Case> cases = {
        {CurveInterpolation::Linear, -1, 0},
        {CurveInterpolation::Linear, 0.25f, 0.5f},
        {CurveInterpolation::Linear, 1.5f, 2},
        {CurveInterpolation::Linear, 9, 2},
        {CurveInterpolation::Step, 0.99f, 0},
        {CurveInterpolation::Step, 1, 2},
        // Flat tangents: smoothstep between the keys.
        {CurveInterpolation::Cubic, 0.5f, 1},
        {CurveInterpolation::Cubic, 0.25f, 2 * 0.15625f},
    };
    for (const auto& c : cases) {
        AnimationCurve curve(keys, c.mode);
        EXPECT_FLOAT_EQ(curve.Evaluate(c.t), c.value) << static_cast<int>(c.mode) << " at " << c.t;
    }
    // Cubic with tangents matching a straight line reproduces the line.
    AnimationCurve line({{0, 0, 2, 2}, {1, 2, 2, 2}}, CurveInterpolation::Cubic);
    // Both tangents equal the slope (2 - 0) / (1 - 0) = 2, so the value at 0.3 is 0.6.
    EXPECT_FLOAT_EQ(line.Evaluate(0.3f), 0.6f);
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(3), 0);
}

TEST(AnimationClipTest, ReadsClipFile) {
    // Keys appear both with and without tangents, and the events are listed out of time order on
    // purpose.
    const char* text = R"({ "format": "anim1", "name": "Open", "length": 1.5, "wrap": "pingpong",
        "curves": [ { "path": "Door/Leaf", "property": "localEuler.y", "interpolation": "linear",
                      "keys": [[0, 0], [1.5, 90, 0, 0]] },
                    { "path": "", "property": "material._Alpha", "interpolation": "step", "keys": [[0, 1]] },
                    { "path": "", "property": "localWobble.q", "keys": [[0, 1]] } ],
        "events": [ { "time": 1.0, "function": "Late" }, { "time": 0.5, "function": "Early", "arg": "x" } ] })";
    test::LogCapture log;
    auto clip = AnimationClip::FromJson(text, "fallback");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name, "Open");
    EXPECT_FLOAT_EQ(clip->length, 1.5f);
    EXPECT_EQ(clip->wrapMode, WrapMode::PingPong);
    ASSERT_EQ(clip->curves.size(), 2u);  // the unknown property is skipped, logged
    EXPECT_EQ(log.Count(LogSeverity::Error, "localWobble.q"), 1);
    EXPECT_EQ(clip->curves[0].path, "Door/Leaf");
    EXPECT_EQ(clip->curves[0].property, (AnimatedProperty{AnimatedProperty::Kind::LocalEuler, 1, {}}));
    // Halfway through 1.5 seconds, hence half of 90.
    EXPECT_FLOAT_EQ(clip->curves[0].curve.Evaluate(0.75f), 45);
    EXPECT_EQ(clip->curves[1].property.materialName, "_Alpha");
    ASSERT_EQ(clip->events.size(), 2u);
    // Events come out sorted by time: 0.5 before 1.0, the reverse of the text.
    EXPECT_EQ(clip->events[0].functionName, "Early");
    EXPECT_EQ(clip->events[0].stringParameter, "x");
}

TEST(AnimationClipTest, RefusesMalformedFiles) {
    const char* bad[] = {
        "not json",
        R"({ "name": "NoFormat", "length": 1 })",
        R"({ "format": "anim2", "length": 1 })",
        R"({ "format": ["anim1"], "length": 1 })",
        R"({ "format": "anim1", "length": -1 })",
        R"({ "format": "anim1", "curves": [ { "property": "active", "keys": [[0]] } ] })",
        R"({ "format": "anim1", "curves": [ { "property": "active" } ] })",
        R"({ "format": "anim1", "events": [ { "time": "soon", "function": "F" } ] })",
    };
    for (const char* text : bad) {
        // A fresh capture for each input, so the count of one belongs to this text alone.
        test::LogCapture log;
        EXPECT_FALSE(AnimationClip::FromJson(text, "Broken")) << text;
        EXPECT_EQ(log.Count(LogSeverity::Error, "Broken"), 1) << text;
    }
}

TEST(AnimationClipTest, PropertyNames) {
    using Kind = AnimatedProperty::Kind;
    EXPECT_EQ(AnimatedProperty::Parse("localPosition.z"), (AnimatedProperty{Kind::LocalPosition, 2, {}}));
    EXPECT_EQ(AnimatedProperty::Parse("localRotation.w"), (AnimatedProperty{Kind::LocalRotation, 3, {}}));
    EXPECT_EQ(AnimatedProperty::Parse("localScale.x"), (AnimatedProperty{Kind::LocalScale, 0, {}}));
    EXPECT_EQ(AnimatedProperty::Parse("active"), (AnimatedProperty{Kind::Active, 0, {}}));
    EXPECT_EQ(AnimatedProperty::Parse("emit"), (AnimatedProperty{Kind::Emit, 0, {}}));
    // Only a rotation has a w axis; a vector needs exactly one axis letter, and a material
    // property needs a name after the dot.
    for (const char* bad : {"localPosition.w", "localPosition", "material.", "localScale.xy", "position.x"})
        EXPECT_FALSE(AnimatedProperty::Parse(bad)) << bad;
}

}  // namespace
