/*
 * Walks a transform tree depth first, recording each object before its children; a null root gives
 * an empty list, and SetActive does nothing for a null object.
 */
#include "engine/ui/Collect.h"

namespace ui {

using engine::GameObject;
using engine::Ref;

namespace {
void Visit(const engine::Transform& node, std::vector<Ref<GameObject>>& out) {
    out.push_back(node.gameObject());
    for (int i = 0; i < node.childCount(); ++i) Visit(*node.GetChild(i), out);
}
}  // namespace

std::vector<Ref<GameObject>> CollectDescendants(Ref<GameObject> root) {
    std::vector<Ref<GameObject>> out;
    if (root) Visit(*root->transform(), out);
    return out;
}

void SetActive(Ref<GameObject> object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace ui
