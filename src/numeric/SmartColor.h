/*
 * Wraps one engine colour and offers its operations in several forms that share one
 * implementation. Constructors and alpha setters read an int as 0..255 and a float as 0..1, so the
 * argument type picks the scale. Static functions work on engine colours, const members pass the
 * stored colour to them, and the Copy forms wrap the result in a new object. Saturate, Desaturate,
 * Lighten and Darken instead write the result back, so call them on a GetCopy when the object is
 * shared.
 */
#pragma once
// A colour object: one engine colour (never clamped), built from 0..255 ints
// or 0..1 floats, with blended, saturated, desaturated, lightened, darkened,
// burnt, halved and multiplied variants returned as engine colours or as new
// SmartColors. The named colours are shared objects: never change them in
// place.

#include <memory>
#include <string>

#include "engine/core/Vector.h"

namespace game {

class SmartColor {
public:
    engine::Color color;

    // Overloads differ by type alone: SmartColor(1) is a grey of 1/255, nearly black, while
    // SmartColor(1.0f) is white. The fifth argument, 255, divides all four channels.
    explicit SmartColor(int value) { ConfigureColorFloat(value, value, value, 255, 255); }
    SmartColor(int value, int alpha) { ConfigureColorFloat(value, value, value, alpha, 255); }
    SmartColor(int red, int green, int blue) { ConfigureColorFloat(red, green, blue, 255, 255); }
    SmartColor(int red, int green, int blue, int alpha) { ConfigureColorFloat(red, green, blue, alpha, 255); }
    explicit SmartColor(float value) { ConfigureColorFloat(value, value, value, 1); }
    SmartColor(float value, float alpha) { ConfigureColorFloat(value, value, value, alpha); }
    SmartColor(float red, float green, float blue) { ConfigureColorFloat(red, green, blue, 1); }
    SmartColor(float red, float green, float blue, float alpha) {
        ConfigureColorFloat(red, green, blue, alpha);
    }
    // Alpha is already 0..1 here but shares the divider with the colour, so it is first scaled up:
    // 0.5 becomes 127.5, and dividing by 255 brings it back to 0.5.
    SmartColor(int value, float alpha) { ConfigureColorFloat(value, value, value, alpha * 255.0f, 255); }
    SmartColor(int red, int green, int blue, float alpha) {
        ConfigureColorFloat(red, green, blue, alpha * 255.0f, 255);
    }
    SmartColor(float value, int alpha) {
        ConfigureColorFloat(value, value, value, static_cast<float>(alpha) / 255.0f);
    }
    SmartColor(float red, float green, float blue, int alpha) {
        ConfigureColorFloat(red, green, blue, 1);
        // Only alpha is on the 0..255 scale, so it replaces the placeholder 1 after the floats are
        // stored.
        color.a = static_cast<float>(alpha) / 255.0f;
    }
    // Explicit, so an engine colour does not silently become a SmartColor and the overloads taking
    // one or the other stay distinct.
    explicit SmartColor(engine::Color colorInput) { ConfigureColorFloat(colorInput); }
    // Weight 0 gives color1, 1 gives color2, and the default mixes them evenly. The overloads
    // below unwrap their SmartColors and delegate here.
    SmartColor(engine::Color color1, engine::Color color2, float weight = 0.5f);
    SmartColor(const SmartColor& color1, engine::Color color2, float weight = 0.5f)
        : SmartColor(color1.color, color2, weight) {}
    SmartColor(engine::Color color1, const SmartColor& color2, float weight = 0.5f)
        : SmartColor(color1, color2.color, weight) {}
    SmartColor(const SmartColor& color1, const SmartColor& color2, float weight = 0.5f)
        : SmartColor(color1.color, color2.color, weight) {}

    void ConfigureColorFloat(float redInput, float greenInput, float blueInput, float alphaInput);
    void ConfigureColorFloat(float redInput, float greenInput, float blueInput, float alphaInput,
                             float divider);
    void ConfigureColorFloat(engine::Color colorInput) { color = colorInput; }

    // ---- named colours (shared) ----
    static const std::shared_ptr<SmartColor> Black, Gray, White, Red, Green, Blue, Cyan, Yellow, Magenta,
        Null;

    // ---- accessors ----
    float red() const { return color.r; }
    float r() const { return color.r; }
    float green() const { return color.g; }
    float g() const { return color.g; }
    float blue() const { return color.b; }
    float b() const { return color.b; }
    float alpha() const { return color.a; }
    float a() const { return color.a; }
    engine::Color rgb() const { return color; }
    engine::Color Get() const { return color; }
    bool HasAlpha() const { return color.a < 1.0f; }
    bool HasNotAlpha() const { return !HasAlpha(); }
    void MakeOpaque() { color.a = 1; }
    void MakeInvisible() { color.a = 0; }
    void SetAlphaTo(float alphaWeight) { color.a = alphaWeight; }
    // SetAlphaTo(1) stores 1/255 while SetAlphaTo(1.0f) stores 1. A double literal such as 0.5
    // matches both overloads equally and does not compile.
    void SetAlphaTo(int alphaValue) { color.a = static_cast<float>(alphaValue) / 255.0f; }

    // ---- static operations on engine colours ----
    static float GetAverage(engine::Color c);
    // The plain sum of the three channels, 0..3.
    static float GetLuminosity(engine::Color c);
    static float GetLuminosity(const SmartColor& c) { return GetLuminosity(c.color); }
    // Unclamped.
    static float Lerp(float firstValue, float secondValue, float weight);
    static float Diverge(float value, float comparisonValue, float weight, bool clamp);
    static engine::Color GetSaturated(engine::Color c, float ammount, bool clamp);
    static engine::Color GetSaturated(engine::Color c) { return GetSaturated(c, 1, true); }
    // The second argument's type chooses between clamping and strength. An int such as 1 converts
    // equally well to bool and float, so the call is ambiguous; write true or 1.0f.
    static engine::Color GetSaturated(engine::Color c, bool clamp) { return GetSaturated(c, 1, clamp); }
    static engine::Color GetSaturated(engine::Color c, float ammount) {
        return GetSaturated(c, ammount, true);
    }
    static engine::Color GetDesaturated(engine::Color c, float ammount);
    static engine::Color GetDesaturated(engine::Color c) { return GetDesaturated(c, 1.0f); }
    static engine::Color GetLightened(engine::Color c, float ammount);
    static engine::Color GetDarkened(engine::Color c, float ammount);
    static engine::Color GetLightest(engine::Color firstColor, engine::Color secondColor);
    static const std::shared_ptr<SmartColor>& GetLightest(const std::shared_ptr<SmartColor>& firstColor,
                                                          const std::shared_ptr<SmartColor>& secondColor);
    // The clamped engine blend.
    static engine::Color GetBlended(engine::Color firstColor, engine::Color secondColor, float blendPercent);
    static SmartColor GetBlended(const SmartColor& firstColor, const SmartColor& secondColor,
                                 float blendPercent);

    // ---- derived colours of this one ----
    engine::Color GetSaturated(float ammount, bool clamp) const {
        return GetSaturated(color, ammount, clamp);
    }
    engine::Color GetSaturated(float ammount) const { return GetSaturated(color, ammount, true); }
    engine::Color GetSaturated(bool clamp) const { return GetSaturated(color, 1, clamp); }
    engine::Color GetSaturated() const { return GetSaturated(color, 1, true); }
    engine::Color GetDesaturated(float ammount) const { return GetDesaturated(color, ammount); }
    engine::Color GetDesaturated() const { return GetDesaturated(color, 1.0f); }
    engine::Color GetLightened(float ammount) const { return GetLightened(color, ammount); }
    engine::Color GetDarkened(float ammount) const { return GetDarkened(color, ammount); }
    engine::Color GetBurnt(float ammount) const {
        // Saturates first, then darkens the clamped result by the same amount. With 0.5, (0.75,
        // 0.5, 0.25) goes to (0.875, 0.5, 0.125) and then to (0.4375, 0.25, 0.0625). The
        // saturating step sets alpha to 1.
        return GetDarkened(GetSaturated(color, ammount, true), ammount);
    }
    engine::Color GetBlended(engine::Color blendedColor, float blendPercent) const {
        return GetBlended(color, blendedColor, blendPercent);
    }
    engine::Color GetBlended(const SmartColor& blendedColor, float blendPercent) const {
        return GetBlended(color, blendedColor.color, blendPercent);
    }

    // Overwrites the stored colour and returns the new value. Alpha becomes 1 even at amount 0,
    // unlike Darken(0), which leaves the colour as it was.
    engine::Color Saturate(float ammount = 1) { return color = GetSaturated(ammount, true); }
    engine::Color Desaturate(float ammount = 1) { return color = GetDesaturated(ammount); }
    engine::Color Lighten(float ammount) { return color = GetLightened(ammount); }
    engine::Color Darken(float ammount) { return color = GetDarkened(ammount); }

    engine::Color GetHalfAsColor(bool halveAlpha = false) const { return GetMultAsColor(0.5f, halveAlpha); }
    // Scales without clamping, so a multiplier above 1 can push channels past 1: 0.75 doubled is
    // 1.5. Alpha stays as stored unless multiplyAlpha is set.
    engine::Color GetMultAsColor(float multiplier, bool multiplyAlpha = false) const;
    engine::Color GetAlphaMultAsColor(float alphaMultiplier) const {
        return {color.r, color.g, color.b, color.a * alphaMultiplier};
    }

    SmartColor GetCopy() const { return SmartColor(color); }
    template <class... Args>
    SmartColor GetSaturatedCopy(Args... args) const {
        // Passes the arguments on with their types unchanged, so the overload rules of
        // GetSaturated apply. An engine colour as first argument would reach the static overload
        // and saturate that colour instead of this one.
        return SmartColor(GetSaturated(args...));
    }
    template <class... Args>
    SmartColor GetDesaturatedCopy(Args... args) const {
        return SmartColor(GetDesaturated(args...));
    }
    SmartColor GetLightenedCopy(float ammount) const { return SmartColor(GetLightened(ammount)); }
    SmartColor GetDarkenedCopy(float ammount) const { return SmartColor(GetDarkened(ammount)); }
    SmartColor GetBurntCopy(float ammount) const { return SmartColor(GetBurnt(ammount)); }
    // C may be an engine colour or a SmartColor, as GetBlended has an overload for each. This
    // object's colour is the one at blendPercent 0.
    template <class C>
    SmartColor GetBlendedCopy(const C& blendedColor, float blendPercent) const {
        return SmartColor(GetBlended(blendedColor, blendPercent));
    }
    SmartColor GetHalf(bool halveAlpha = false) const { return SmartColor(GetHalfAsColor(halveAlpha)); }
    SmartColor GetMult(float multiplier, bool multiplyAlpha = false) const {
        return SmartColor(GetMultAsColor(multiplier, multiplyAlpha));
    }
    SmartColor GetAlphaMult(float alphaMultiplier) const {
        return SmartColor(GetAlphaMultAsColor(alphaMultiplier));
    }

    // The channels × 255 with one decimal, alpha only when below 1.
    std::string ToString() const;
};

}  // namespace game
