/*
 * Builds colours and derives variants of them on the 0..1 channel scale. Constructors funnel into
 * ConfigureColorFloat, which writes the one stored colour, while the static functions take engine
 * colours by value and return new ones. Saturating and desaturating pivot on the channel average
 * and return alpha 1, dropping the input's alpha. Lightening and darkening hand negative amounts
 * to each other.
 */
#include "numeric/SmartColor.h"

#include "numeric/MathUtilsBounds.h"
#include "numeric/NumberText.h"

namespace game {

// The int literals select the constructor that divides by 255, so 128 becomes about 0.502. Only
// the pointer is const: a setter called through it compiles and changes the colour for every
// holder.
const std::shared_ptr<SmartColor> SmartColor::Black = std::make_shared<SmartColor>(0, 0, 0);
const std::shared_ptr<SmartColor> SmartColor::Gray = std::make_shared<SmartColor>(128, 128, 128);
const std::shared_ptr<SmartColor> SmartColor::White = std::make_shared<SmartColor>(255, 255, 255);
const std::shared_ptr<SmartColor> SmartColor::Red = std::make_shared<SmartColor>(255, 0, 0);
const std::shared_ptr<SmartColor> SmartColor::Green = std::make_shared<SmartColor>(0, 255, 0);
const std::shared_ptr<SmartColor> SmartColor::Blue = std::make_shared<SmartColor>(0, 0, 255);
const std::shared_ptr<SmartColor> SmartColor::Cyan = std::make_shared<SmartColor>(0, 255, 255);
const std::shared_ptr<SmartColor> SmartColor::Yellow = std::make_shared<SmartColor>(255, 255, 0);
const std::shared_ptr<SmartColor> SmartColor::Magenta = std::make_shared<SmartColor>(255, 0, 255);
// A real object holding transparent black, not an empty pointer, so it can be dereferenced.
const std::shared_ptr<SmartColor> SmartColor::Null = std::make_shared<SmartColor>(0, 0, 0, 0);

SmartColor::SmartColor(engine::Color color1, engine::Color color2, float weight) {
    ConfigureColorFloat(GetBlended(color1, color2, weight));
}

void SmartColor::ConfigureColorFloat(float redInput, float greenInput, float blueInput, float alphaInput) {
    color = {redInput, greenInput, blueInput, alphaInput};
}

void SmartColor::ConfigureColorFloat(float redInput, float greenInput, float blueInput, float alphaInput,
                                     float divider) {
    ConfigureColorFloat(redInput / divider, greenInput / divider, blueInput / divider, alphaInput / divider);
}

float SmartColor::GetAverage(engine::Color c) {
    return ((c.r + c.g) + c.b) / 3.0f;
}
float SmartColor::GetLuminosity(engine::Color c) {
    return c.b + (c.r + c.g);
}

float SmartColor::Lerp(float firstValue, float secondValue, float weight) {
    // The exact ends return untouched, free of rounding. Other weights may extrapolate: from 10 to
    // 20, weight 0.25 gives 12.5 and weight 2 gives 30.
    if (weight == 0) return firstValue;
    if (weight == 1) return secondValue;
    return secondValue * weight + (1.0f - weight) * firstValue;
}

// Pushes value away from comparisonValue by weight times their distance: 0.75 against 0.5 gives
// 0.875 at weight 0.5 and 1 at weight 1. Clamping applies at weight 0 as well.
float SmartColor::Diverge(float value, float comparisonValue, float weight, bool clamp) {
    float result;
    if (weight == 0)
        result = value;
    else if (weight == 1)
        result = value + value - comparisonValue;
    else
        result = (value - comparisonValue) * weight + value;
    return clamp ? MathUtils::Clamp01(result) : result;
}

engine::Color SmartColor::GetSaturated(engine::Color c, float ammount, bool clamp) {
    // The average is the fixed point: (0.75, 0.5, 0.25) averages 0.5, so amount 1 gives (1, 0.5,
    // 0).
    const float average = GetAverage(c);
    return {Diverge(c.r, average, ammount, clamp), Diverge(c.g, average, ammount, clamp),
            Diverge(c.b, average, ammount, clamp), 1};
}

engine::Color SmartColor::GetDesaturated(engine::Color c, float ammount) {
    if (ammount == 0) return {c.r, c.g, c.b, 1};
    const float average = GetAverage(c);
    if (ammount == 1) return {average, average, average, 1};
    const float keep = 1.0f - ammount;
    return {c.r * keep + average * ammount, c.g * keep + average * ammount, c.b * keep + average * ammount,
            1};
}

engine::Color SmartColor::GetLightened(engine::Color c, float ammount) {
    if (ammount == 0) return c;
    // The sign flips on the hand-over, so -0.25 becomes darkening by 0.25 and the two functions
    // cannot bounce back and forth.
    if (ammount < 0) return GetDarkened(c, -ammount);
    return GetBlended(c, engine::Color::white(), ammount);
}

engine::Color SmartColor::GetDarkened(engine::Color c, float ammount) {
    // Amount 0 keeps the input's alpha, while a positive amount sets it to 1. Darkening 0.8 by
    // 0.25 gives 0.6.
    if (ammount == 0) return c;
    if (ammount < 0) return GetLightened(c, -ammount);
    const float keep = 1.0f - ammount;
    return {c.r * keep, c.g * keep, c.b * keep, 1};
}

engine::Color SmartColor::GetLightest(engine::Color firstColor, engine::Color secondColor) {
    return GetLuminosity(secondColor) > GetLuminosity(firstColor) ? secondColor : firstColor;
}

const std::shared_ptr<SmartColor>& SmartColor::GetLightest(const std::shared_ptr<SmartColor>& firstColor,
                                                           const std::shared_ptr<SmartColor>& secondColor) {
    // Both pointers must be non-null. The result refers to one of the arguments, so a caller
    // passing temporaries must copy it before the full expression ends. A tie keeps firstColor.
    return GetLuminosity(*secondColor) > GetLuminosity(*firstColor) ? secondColor : firstColor;
}

engine::Color SmartColor::GetBlended(engine::Color firstColor, engine::Color secondColor,
                                     float blendPercent) {
    return engine::Color::Lerp(firstColor, secondColor, blendPercent);
}

SmartColor SmartColor::GetBlended(const SmartColor& firstColor, const SmartColor& secondColor,
                                  float blendPercent) {
    return SmartColor(GetBlended(firstColor.color, secondColor.color, blendPercent));
}

engine::Color SmartColor::GetMultAsColor(float multiplier, bool multiplyAlpha) const {
    return {color.r * multiplier, color.g * multiplier, color.b * multiplier,
            multiplyAlpha ? color.a * multiplier : color.a};
}

std::string SmartColor::ToString() const {
    auto channel = [](float v) { return NumberText::FormatPattern(v * 255.0f, "0.0"); };
    std::string text = channel(color.r) + ", " + channel(color.g) + ", " + channel(color.b);
    if (color.a < 1.0f) text += ", " + channel(color.a);
    return text;
}

}  // namespace game
