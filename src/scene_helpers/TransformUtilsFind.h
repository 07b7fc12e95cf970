#pragma once
// Hiding and showing by displacement, finds by name, prefix and tag, subtree
// listings, re-parenting and copies.
//
// Hidden is not stored: an object counts as hidden exactly while its
// parent-relative x is below hideCheckDistance. Hiding moves it by
// -hideDistance along that x, showing by +hideDistance; it stays active, and
// nothing but that x changes.
//
// The subtree list of a transform is the engine's listing of the transforms
// of the active objects below it, the transform itself first, depth first.
// "Nothing" results are none handles and std::nullopt lists (not empty ones).

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "scene_helpers/TransformSubject.h"

namespace game::TransformUtils {

inline constexpr float hideDistance = 100000.0f;
inline constexpr float hideCheckDistance = -50000.0f;

using TransformList = std::vector<engine::Ref<engine::Transform>>;

// A found transform and its sort key; the text form is "{number}. {name}".
struct NumberedTransform {
    engine::Ref<engine::Transform> Transform;
    int Number = 0;
    NumberedTransform() = default;
    NumberedTransform(engine::Ref<engine::Transform> transform, int number)
        : Transform(transform), Number(number) {}
    std::string ToString() const;
};

// ---- visibility ----
void SetVisibility(const engine::Ref<engine::Transform>& item, bool show, bool preVerified);
inline void SetVisibility(Subject item, bool show) {
    if (item) SetVisibility(item.transform(), show, true);
}
inline void Hide(Subject item) {
    SetVisibility(item, false);
}
inline void Show(Subject item) {
    SetVisibility(item, true);
}
template <class H>
void Hide(std::span<const H> items) {
    for (const auto& item : items) Hide(Subject(item));
}
template <class H>
void Show(std::span<const H> items) {
    for (const auto& item : items) Show(Subject(item));
}
template <class H>
void Hide(const std::vector<H>& items) {
    Hide(std::span<const H>(items));
}
template <class H>
void Show(const std::vector<H>& items) {
    Show(std::span<const H>(items));
}

// ---- walking the subtree list ----
// Calls visit on each transform of the subtree list of `root`, in its
// order, without making the list, until a call returns true; true then.
template <class Visit>
bool VisitSubtree(const engine::Ref<engine::Transform>& root, Visit&& visit) {
    if (!root || !root->gameObject()->activeInHierarchy()) return false;
    if (visit(root)) return true;
    for (int i = 0; i < root->childCount(); ++i)
        if (VisitSubtree(root->GetChild(i), visit)) return true;
    return false;
}

// ---- prefix tests (ordinal, case counts) ----
bool StartsWith(std::string_view text, std::string_view query, std::optional<std::string>& remaining);
bool StartsWith(std::string_view text, std::string_view query);
bool StartsNotWith(std::string_view text, std::string_view query, std::optional<std::string>& remaining);
bool StartsNotWith(std::string_view text, std::string_view query);

// ---- finds by name ----
// Scene-wide: the name as given, then lower case, then upper case.
bool TryFind(engine::Ref<engine::Transform>& foundTransform, std::string_view transformName);
// Under a parent: the first descendant whose name matches, both in lower
// case. No parent: as the scene-wide form.
bool TryFind(engine::Ref<engine::Transform>& foundTransform, std::string_view transformName,
             const engine::Ref<engine::Transform>& parent);
engine::Ref<engine::Transform> Find(std::string_view transformName);
engine::Ref<engine::Transform> Find(std::string_view transformName,
                                    const engine::Ref<engine::Transform>& parent);
// The parent itself or its first descendant with exactly that name.
engine::Ref<engine::Transform> FindChild(const engine::Ref<engine::Transform>& parentTransform,
                                         std::string_view childName);
// Every transform of the subtree list (the parent included) whose name
// begins with the prefix, in subtree order or by the number after it.
std::optional<TransformList> FindAll(std::string_view transformName,
                                     const engine::Ref<engine::Transform>& parent, bool sortByNumber);
std::optional<TransformList> SortedSearch(std::string_view transformName,
                                          const engine::Ref<engine::Transform>& parent);
std::optional<TransformList> UnsortedSearch(std::string_view transformName,
                                            const engine::Ref<engine::Transform>& parent);
std::optional<TransformList> UnsortedSearch(std::string_view transformName,
                                            std::span<const engine::Ref<engine::Transform>> transforms);

// ---- finds by tag ----
bool SearchForTagged(engine::Ref<engine::Transform>& foundTransform, std::string_view transformName,
                     std::optional<std::string> transformNameLower,
                     std::optional<std::string> transformNameUpper, std::string_view tag,
                     std::optional<std::string> tagLower, std::optional<std::string> tagUpper,
                     const engine::Ref<engine::Transform>& parent, bool matchCase);
bool TryFindChildWithTag(engine::Ref<engine::Transform>& foundTransform, std::string_view transformName,
                         std::string_view tag, const engine::Ref<engine::Transform>& parent, bool matchCase);
bool TryFindWithTag(engine::Ref<engine::Transform>& foundTransform, std::string_view transformName,
                    std::string_view tag, bool matchCase);
engine::Ref<engine::Transform> FindWithTag(std::string_view transformName, std::string_view tag);
engine::Ref<engine::Transform> FindChildWithTag(std::string_view transformName, std::string_view tag,
                                                const engine::Ref<engine::Transform>& parent);
std::optional<TransformList> FindAllTagged(std::string_view tag);

// ---- children ----
// The subtree list without its first entry: every active descendant.
std::optional<TransformList> GetChildren(const engine::Ref<engine::Transform>& parentTransform);
template <class T>
std::optional<std::vector<engine::Ref<T>>> GetChildrenAs(
    const engine::Ref<engine::Transform>& parentTransform) {
    auto children = GetChildren(parentTransform);
    if (!children) return std::nullopt;
    std::vector<engine::Ref<T>> out;
    for (const auto& child : *children)
        if (auto component = child->template GetComponent<T>()) out.push_back(component);
    return out;
}
bool IsBarren(const engine::Ref<engine::Transform>& parentTransform);
// Every descendant becomes a direct child of newParent: the moved subtree
// ends up flat.
void TransferChildren(const engine::Ref<engine::Transform>& oldParent,
                      const engine::Ref<engine::Transform>& newParent);
void SwitchParents(const engine::Ref<engine::Transform>& oldParent,
                   const engine::Ref<engine::Transform>& newParent, bool transferSiblings = true);

// ---- copies and conversions ----
// A new object from a template object (a prefab held as a scene object).
engine::Ref<engine::Transform> InstantiatePrefab(const engine::Ref<engine::GameObject>& prefab);
// A copy under the source's parent, aligned onto it, renamed when newName is
// not empty, with the source's local scale.
engine::Ref<engine::GameObject> Duplicate(const engine::Ref<engine::GameObject>& original,
                                          std::string_view newName = {});
engine::Ref<engine::Transform> Duplicate(const engine::Ref<engine::Transform>& existingTransform,
                                         std::string_view newName = {});
inline engine::Ref<engine::Transform> ToTransform(Subject item) {
    return item.transform();
}
template <class H>
std::optional<TransformList> ToTransforms(const std::optional<std::vector<H>>& items) {
    if (!items) return std::nullopt;
    TransformList out;
    out.reserve(items->size());
    for (const auto& item : *items) out.push_back(Subject(item).transform());
    return out;
}
template <class H>
TransformList ToTransforms(const std::vector<H>& items) {
    return *ToTransforms(std::optional<std::vector<H>>(items));
}
inline std::optional<TransformList> ToArray(const std::optional<TransformList>& transformsList) {
    return transformsList;
}

}  // namespace game::TransformUtils
