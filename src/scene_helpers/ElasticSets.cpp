/*
 * Builds the springs of a set from one flat list of values and forwards shared operations to each
 * of them. InitializeSet fills one of two containers, and Element hides which one from the rest of
 * the code. Shared setters go through the per-element methods, while the state queries combine the
 * answers of the single springs.
 */
#include "scene_helpers/ElasticSets.h"

#include "numeric/MathUtilsIndexing.h"
#include "numeric/NumberText.h"

namespace game::Elastic {

namespace {
constexpr int partsPerSpring = 4;  // tension, starting value, friction, margin

std::string Joined(int count, const std::function<std::string(int)>& text) {
    std::string joined;
    for (int i = 0; i < count; ++i) {
        if (i > 0) joined += ", ";
        joined += text(i);
    }
    return joined;
}
}  // namespace

void ClassTypeSet::InitializeSet(int setSize_, std::string setSizeName_, bool useAdvancedElastics,
                                 const std::vector<float>& inputValues) {
    setSize = setSize_;
    setSizeName = std::move(setSizeName_);
    usingAdvancedElastics = useAdvancedElastics;
    // Both containers are emptied first, so a repeated call replaces the springs instead of adding
    // to them.
    elastics.clear();
    elasticsAdvanced.clear();
    // Gives, for each element, where its four parts stand in the list. For Trio(1, 2, 3, 5, 0,
    // 0.001) element 1 uses positions 1, 3, 4 and 5, that is tension 2, start 5, friction 0 and
    // margin 0.001.
    const auto positions =
        MathUtils::ToParamsIndices(static_cast<int>(inputValues.size()), setSize, partsPerSpring);
    for (int i = 0; i < setSize; ++i) {
        std::array<float, partsPerSpring> parts{};
        for (int p = 0; p < partsPerSpring; ++p) {
            const int at = positions[static_cast<size_t>(i)][static_cast<size_t>(p)];
            parts[static_cast<size_t>(p)] = inputValues.at(static_cast<size_t>(at));
        }
        if (usingAdvancedElastics)
            elasticsAdvanced.push_back(std::make_unique<Advanced>(parts[0], parts[1], parts[2], parts[3]));
        else
            elastics.push_back(std::make_unique<Single>(parts[0], parts[1], parts[2], parts[3]));
    }
}

// The index must lie between 0 and setSize - 1. A const set still hands out a changeable spring,
// because constness does not pass through the owning pointers.
Single& ClassTypeSet::Element(int elasticIndex) const {
    const auto at = static_cast<size_t>(elasticIndex);
    return usingAdvancedElastics ? *elasticsAdvanced[at] : *elastics[at];
}

void ClassTypeSet::Update() {
    for (int i = 0; i < setSize; ++i) Element(i).Update();
}
void ClassTypeSet::SetTarget(float newSharedTargetValue) {
    for (int i = 0; i < setSize; ++i) SetTargetFor(i, newSharedTargetValue);
}
void ClassTypeSet::SetTargetAndUpdate(float newSharedTargetValue) {
    for (int i = 0; i < setSize; ++i) SetTargetAndUpdateFor(i, newSharedTargetValue);
}
void ClassTypeSet::ForceSetTarget(float newSharedTargetValue) {
    for (int i = 0; i < setSize; ++i) ForceSetTargetFor(i, newSharedTargetValue);
}
void ClassTypeSet::SetTension(float newSharedTension) {
    // Uses the virtual SetTensionFor, so an override of it also governs shared changes.
    for (int i = 0; i < setSize; ++i) SetTensionFor(i, newSharedTension);
}
void ClassTypeSet::SetMargin(float newSharedMargin) {
    for (int i = 0; i < setSize; ++i) SetMarginFor(i, newSharedMargin);
}

// One moving spring is enough here, whereas IsCentered needs all of them. A set without springs
// counts as stopped and centred.
bool ClassTypeSet::IsMoving() const {
    for (int i = 0; i < setSize; ++i)
        if (GetIsMovingFor(i)) return true;
    return false;
}
bool ClassTypeSet::IsCentered() const {
    for (int i = 0; i < setSize; ++i)
        if (!GetIsCenteredFor(i)) return false;
    return true;
}

std::string ClassTypeSet::GetTargetValueAsStringFor(int elasticIndex) const {
    return NumberText::FormatPattern(GetTargetValueFor(elasticIndex), "0.00");
}
std::string ClassTypeSet::GetSmoothValueAsStringFor(int elasticIndex) const {
    return NumberText::FormatPattern(GetSmoothValueFor(elasticIndex), "0.00");
}

std::string ClassTypeSet::ToString(bool showAttributes) const {
    std::string text = "Elastic " + setSizeName + " - TargetValues (" +
                       Joined(setSize, [this](int i) { return GetTargetValueAsStringFor(i); }) + ")";
    // Left out when all springs rest, as each smooth value then equals its target. While one
    // moves, the resting ones are listed too.
    if (IsMoving())
        text += ", SmooothValues (" +
                Joined(setSize, [this](int i) { return GetSmoothValueAsStringFor(i); }) + ")";
    if (showAttributes)
        text += ", Attributes (" + Joined(setSize, [this](int i) { return GetAttributesStringFor(i); }) + ")";
    return text;
}

}  // namespace game::Elastic
