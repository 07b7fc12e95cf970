/*
 * Finds transforms by name, name prefix or tag, and lists, reparents and copies parts of the scene
 * tree. Searches under a parent go over its subtree, either through VisitSubtree, whose visitor
 * returns true to stop, or through SubtreeList, a list that starts with the parent itself.
 * Searches without a parent use GameObject's scene-wide lookups, retried in lower and upper case
 * where case may differ. When nothing matches, single finds give an empty reference and list finds
 * nullopt. The reparenting functions save the list or parent they need first, because SetParent
 * changes the tree they read it from.
 */
#include "scene_helpers/TransformUtilsFind.h"

#include <cctype>
#include <utility>

#include "collections/Lists.h"
#include "engine/core/Text.h"
#include "framework/Debuger.h"
#include "framework/ErrorStrings.h"
#include "scene_helpers/TransformUtilsAlign.h"

namespace game::TransformUtils {

using engine::GameObject;
using engine::Ref;
using engine::Transform;

namespace {
// Invariant-culture case mapping of the ASCII letters; other bytes (the
// UTF-8 of non-Latin names) pass unchanged.
std::string Lower(std::string_view text) {
    std::string out(text);
    // The cast keeps bytes above 127 from reaching tolower as negative values, for which it is not
    // defined.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}
std::string Upper(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

// The subtree list: the transform first, then its active descendants depth
// first, as the engine lists them.
TransformList SubtreeList(const Ref<Transform>& root) {
    if (!root) return {};
    return root->gameObject()->GetComponentsInChildren<Transform>();
}

// Whether the two names are equal once both are in lower case.
bool SameLowerCase(std::string_view a, std::string_view b) {
    // Folding byte by byte never changes a length, so names of different size cannot match, and
    // one index serves both below.
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Needs a set reference, since nothing is tested here. The result refers to the object's own
// string and lasts no longer than that object.
const std::string& NameOf(const Ref<Transform>& t) {
    return t->gameObject()->name;
}
}  // namespace

std::string NumberedTransform::ToString() const {
    // Number 3 with an object named Door gives "3. Door"; an empty reference leaves just "3. ".
    return std::to_string(Number) + ". " + (Transform ? NameOf(Transform) : std::string());
}

// The local x itself tells whether the item is hidden, so no flag is stored: show moves it only
// from below hideCheckDistance, hide only from above. An item exactly at that distance is moved by
// neither. Other code that changes the local x can therefore change what the next call does.
void SetVisibility(const Ref<Transform>& item, bool show, bool preVerified) {
    if (!preVerified && !item) return;
    auto p = item->localPosition();
    if (show) {
        if (p.x < hideCheckDistance)
            p.x += hideDistance;
        else
            return;
    } else {
        if (p.x > hideCheckDistance)
            p.x -= hideDistance;
        else
            return;
    }
    item->SetLocalPosition(p);
}

// "Slot12" with query "Slot" returns true and leaves "12" in remaining; "Slot" alone returns true
// and leaves it empty. remaining is filled by length before the prefix is compared, so "Lamp12"
// leaves "12" too but returns false: read it only after a true result. An empty text or query
// never matches.
bool StartsWith(std::string_view text, std::string_view query, std::optional<std::string>& remaining) {
    remaining.reset();
    if (text.empty() || query.empty()) return false;
    if (text.size() > query.size()) remaining = std::string(text.substr(query.size()));
    return text.starts_with(query);
}
bool StartsWith(std::string_view text, std::string_view query) {
    std::optional<std::string> remaining;
    return StartsWith(text, query, remaining);
}
bool StartsNotWith(std::string_view text, std::string_view query, std::optional<std::string>& remaining) {
    // An empty text or query counts as not starting with it and gives true. Here remaining has a
    // meaning only when the result is false.
    return !StartsWith(text, query, remaining);
}
bool StartsNotWith(std::string_view text, std::string_view query) {
    return !StartsWith(text, query);
}

bool TryFind(Ref<Transform>& foundTransform, std::string_view transformName) {
    foundTransform = {};
    // For "Door" this tries "Door", "door" and "DOOR" in that order; an object named "dOOR" is not
    // found. An empty name gives three empty spellings, which are all skipped, and so false.
    for (const std::string& name : {std::string(transformName), Lower(transformName), Upper(transformName)}) {
        if (name.empty()) continue;
        if (auto found = GameObject::Find(name)) {
            foundTransform = found->transform();
            return true;
        }
    }
    return false;
}

bool TryFind(Ref<Transform>& foundTransform, std::string_view transformName, const Ref<Transform>& parent) {
    // Without a parent the search widens to the whole scene instead of failing.
    if (!parent) return TryFind(foundTransform, transformName);
    // Cleared only after the test of parent. Both are references, so the caller must not pass one
    // variable as both.
    foundTransform = {};
    const std::string_view wanted = transformName;
    if (parent->childCount() == 0) Debuger::Log("Woo");
    // The subtree list without its first entry (the parent), walked in place.
    bool first = true;
    return VisitSubtree(parent, [&](const Ref<Transform>& t) {
        // exchange returns true on the first visit only, which drops the parent whatever its name.
        // The names after it match in any mix of case, so "dOOR" is found for "Door" here.
        if (std::exchange(first, false)) return false;
        if (!SameLowerCase(NameOf(t), wanted)) return false;
        foundTransform = t;
        return true;
    });
}

Ref<Transform> Find(std::string_view transformName) {
    Ref<Transform> found;
    TryFind(found, transformName);
    return found;
}

Ref<Transform> Find(std::string_view transformName, const Ref<Transform>& parent) {
    Ref<Transform> found;
    TryFind(found, transformName, parent);
    return found;
}

// Unlike TryFind with a parent, this compares the name exactly and does not skip the first entry,
// so the parent itself is returned when it bears the name.
Ref<Transform> FindChild(const Ref<Transform>& parentTransform, std::string_view childName) {
    Ref<Transform> found;
    VisitSubtree(parentTransform, [&](const Ref<Transform>& t) {
        if (NameOf(t) != childName) return false;
        found = t;
        return true;
    });
    return found;
}

// transformName is a prefix, and the parent itself is listed too if its name starts with it. A
// list that is returned holds at least one entry; nullopt stands for both a null parent, which is
// logged, and no match.
std::optional<TransformList> FindAll(std::string_view transformName, const Ref<Transform>& parent,
                                     bool sortByNumber) {
    if (!parent) {
        Debuger::LogError("TFUT: ERROR: Null transform passed to FindAll");
        return std::nullopt;
    }
    return sortByNumber ? SortedSearch(transformName, parent) : UnsortedSearch(transformName, parent);
}

std::optional<TransformList> UnsortedSearch(std::string_view transformName, const Ref<Transform>& parent) {
    TransformList found;
    VisitSubtree(parent, [&](const Ref<Transform>& t) {
        if (StartsWith(NameOf(t), transformName)) found.push_back(t);
        // Returning false even after a match keeps the walk going through the whole subtree.
        return false;
    });
    if (found.empty()) return std::nullopt;
    return found;
}

std::optional<TransformList> UnsortedSearch(std::string_view transformName,
                                            std::span<const Ref<Transform>> transforms) {
    TransformList found;
    // Empty entries are passed over, as NameOf needs a set reference. The result keeps the order
    // of the span.
    for (const auto& t : transforms)
        if (t && StartsWith(NameOf(t), transformName)) found.push_back(t);
    if (found.empty()) return std::nullopt;
    return found;
}

std::optional<TransformList> SortedSearch(std::string_view transformName, const Ref<Transform>& parent) {
    const TransformList subtree = SubtreeList(parent);
    ArrayUtils::List<NumberedTransform> working(static_cast<int32_t>(subtree.size()));
    for (size_t i = 0; i < subtree.size(); ++i) {
        std::optional<std::string> remaining;
        if (!StartsWith(NameOf(subtree[i]), transformName, remaining)) continue;
        // An unnumbered match sorts after every plausible number, in subtree order.
        std::optional<int32_t> number = remaining ? engine::text::ParseInt(*remaining) : std::nullopt;
        // With the prefix "Slot" and a subtree of the parent, "Slot10", "Slot2" and "Slot", the
        // keys are 10, 2 and 3 + 1000 = 1003, which sorts to Slot2, Slot10, Slot. The index i
        // counts non-matching entries as well, so the keys of unnumbered matches still rise in
        // subtree order.
        working.Add(NumberedTransform(subtree[i], number ? *number : static_cast<int>(i) + 1000));
    }
    if (working.IsEmpty()) return std::nullopt;
    // A bubble sort that swaps only on a strictly smaller later number, so
    // equal numbers keep their subtree order.
    const int32_t n = working.Length();
    // Each pass carries the largest remaining number to the end, so n - 1 passes are enough: 30,
    // 20, 10 becomes 20, 10, 30 and then 10, 20, 30. A single match skips the loop.
    for (int32_t pass = 0; pass < n - 1; ++pass) {
        for (int32_t j = 0; j < n - 1; ++j) {
            // Both entries are copied out before either slot is written, so the swap loses
            // neither.
            NumberedTransform a = working.Item(j), b = working.Item(j + 1);
            if (b.Number < a.Number) {
                working.SetItem(j, b);
                working.SetItem(j + 1, a);
            }
        }
    }
    TransformList sorted;
    for (int32_t j = 0; j < n; ++j) sorted.push_back(working.Item(j).Transform);
    return sorted;
}

// Has two ways of matching. Without a parent it looks up the tag scene-wide and compares names
// with the given spellings; with one it goes through the parent's descendants and folds both sides
// to lower case unless matchCase is set, leaving the spelling arguments unused.
bool SearchForTagged(Ref<Transform>& foundTransform, std::string_view transformName,
                     std::optional<std::string> transformNameLower,
                     std::optional<std::string> transformNameUpper, std::string_view tag,
                     std::optional<std::string> tagLower, std::optional<std::string> tagUpper,
                     const Ref<Transform>& parent, bool matchCase) {
    foundTransform = {};
    if (!parent) {
        auto tagged = GameObject::FindAllWithTag(tag);
        // The other spellings of the tag are tried only while no object at all was found. If the
        // tag as given finds objects but none has the name, the search ends there.
        if (!matchCase && tagged.empty() && tagLower) tagged = GameObject::FindAllWithTag(*tagLower);
        if (!matchCase && tagged.empty() && tagUpper) tagged = GameObject::FindAllWithTag(*tagUpper);
        for (const auto& object : tagged) {
            const std::string& name = object->name;
            // matchCase is not asked here: the caller turns the extra spellings off by leaving
            // them empty, as TryFindChildWithTag does.
            if (name == transformName || (transformNameLower && name == *transformNameLower) ||
                (transformNameUpper && name == *transformNameUpper)) {
                foundTransform = object->transform();
                return true;
            }
        }
        return false;
    }
    auto children = GetChildren(parent);
    if (!children) return false;
    const std::string wantedTag = matchCase ? std::string(tag) : Lower(tag);
    const std::string wantedName = matchCase ? std::string(transformName) : Lower(transformName);
    for (const auto& child : *children) {
        const auto& object = *child->gameObject();
        // An object without a tag is never a match, even when the wanted tag is empty too.
        if (object.tag.empty()) continue;
        const std::string childTag = matchCase ? object.tag : Lower(object.tag);
        const std::string childName = matchCase ? object.name : Lower(object.name);
        if (childTag == wantedTag && childName == wantedName) {
            foundTransform = child;
            return true;
        }
    }
    return false;
}

bool TryFindChildWithTag(Ref<Transform>& foundTransform, std::string_view transformName, std::string_view tag,
                         const Ref<Transform>& parent, bool matchCase) {
    std::optional<std::string> nameLower, nameUpper, tagLower, tagUpper;
    if (!matchCase) {
        nameLower = Lower(transformName);
        nameUpper = Upper(transformName);
        tagLower = Lower(tag);
        tagUpper = Upper(tag);
    }
    return SearchForTagged(foundTransform, transformName, nameLower, nameUpper, tag, tagLower, tagUpper,
                           parent, matchCase);
}

bool TryFindWithTag(Ref<Transform>& foundTransform, std::string_view transformName, std::string_view tag,
                    bool matchCase) {
    // The empty parent is what selects the scene-wide search in SearchForTagged.
    return TryFindChildWithTag(foundTransform, transformName, tag, {}, matchCase);
}

Ref<Transform> FindWithTag(std::string_view transformName, std::string_view tag) {
    Ref<Transform> found;
    TryFindWithTag(found, transformName, tag, false);
    return found;
}

// Ignores case. A null parent does not fail but searches the whole scene.
Ref<Transform> FindChildWithTag(std::string_view transformName, std::string_view tag,
                                const Ref<Transform>& parent) {
    Ref<Transform> found;
    TryFindChildWithTag(found, transformName, tag, parent, false);
    return found;
}

// Takes the tag as spelled, without the retries in other cases that SearchForTagged makes.
std::optional<TransformList> FindAllTagged(std::string_view tag) {
    return ToTransforms(GameObject::FindAllWithTag(tag));
}

// Lists active descendants at every depth, not only direct children: a child A with a child B of
// its own gives A, B.
std::optional<TransformList> GetChildren(const Ref<Transform>& parentTransform) {
    if (!parentTransform) return std::nullopt;
    TransformList subtree = SubtreeList(parentTransform);
    // The first entry is the parent itself, so fewer than two entries mean no descendants. This
    // also guards the erase below against an empty list.
    if (subtree.size() < 2) return std::nullopt;
    subtree.erase(subtree.begin());
    return subtree;
}

bool IsBarren(const Ref<Transform>& parentTransform) {
    int listed = 0;
    // The first visit is the transform itself; a second one proves a descendant and stops the
    // walk, so a large subtree is not counted through.
    return !VisitSubtree(parentTransform, [&listed](const Ref<Transform>&) { return ++listed == 2; });
}

void TransferChildren(const Ref<Transform>& oldParent, const Ref<Transform>& newParent) {
    if (!oldParent || !newParent) {
        Debuger::LogError(ErrorStrings::ValueNull(oldParent, "oldParent", newParent, "newParent"));
        return;
    }
    if (oldParent == newParent) return;
    // The list is complete before the first SetParent, so moving entries does not disturb the
    // loop. As it holds every depth, grandchildren also end up directly under newParent.
    auto children = GetChildren(oldParent);
    if (!children) return;
    for (const auto& child : *children) child->SetParent(newParent, true);
}

void SwitchParents(const Ref<Transform>& oldParent, const Ref<Transform>& newParent, bool transferSiblings) {
    if (!oldParent || !newParent) {
        Debuger::LogError(ErrorStrings::ValueNull(oldParent, "oldParent", newParent, "newParent"));
        return;
    }
    // Two transforms under the same parent have nothing to exchange; transferSiblings is then
    // ignored as well.
    if (oldParent->parent() == newParent->parent()) return;
    // Saved before oldParent moves, since its parent is needed again for newParent. With oldParent
    // under A and newParent under B, oldParent ends under B and newParent under A.
    auto formerParent = oldParent->parent();
    oldParent->SetParent(newParent->parent(), true);
    // What moves here are the descendants of oldParent, not the objects beside it.
    if (transferSiblings) TransferChildren(oldParent, newParent);
    newParent->SetParent(formerParent, true);
}

Ref<Transform> InstantiatePrefab(const Ref<GameObject>& prefab) {
    auto copy = engine::Instantiate(prefab);
    return copy ? copy->transform() : Ref<Transform>();
}

Ref<GameObject> Duplicate(const Ref<GameObject>& original, std::string_view newName) {
    auto copy = engine::Instantiate(original);
    if (!copy) return {};
    copy->transform()->SetParent(original->transform()->parent(), true);
    // An empty newName keeps the name that Instantiate gave the copy.
    if (!newName.empty()) copy->name = std::string(newName);
    // Runs after the copy has its final parent, because Align parents it to the original for a
    // moment and then returns it to the parent it had on entry.
    Align(copy->transform(), original->transform(), engine::Vector3::zero(), 0, false);
    // Comes last, because the reparenting above, here and inside Align, can change the local
    // scale.
    const auto scale = original->transform()->localScale();
    if (!(copy->transform()->localScale() == scale)) copy->transform()->SetLocalScale(scale);
    return copy;
}

Ref<Transform> Duplicate(const Ref<Transform>& existingTransform, std::string_view newName) {
    if (!existingTransform) return {};
    auto copy = Duplicate(existingTransform->gameObject(), newName);
    return copy ? copy->transform() : Ref<Transform>();
}

}  // namespace game::TransformUtils
