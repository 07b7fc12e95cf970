/*
 * Describes a pickup tile as one string by following a chain: the tile, its addition, the
 * "offset/pickup" child, that child's mesh renderer and its material. getPickupMsg walks the chain
 * and getShaderMsg reads the material at its end. Text is added at each link that is found, so the
 * place where the string ends shows how far the chain held.
 */
#include "tiles/QvTestPrintTileOfPickup.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/media/Renderer.h"
#include "engine/media/Texture.h"
#include "framework/QvLog.h"
#include "framework/StringBuffer.h"
#include "tiles/Tile.h"

ENGINE_COMPONENT(game::QvTestPrintTileOfPickup, "QvTestPrintTileOfPickup") {}

namespace game {

namespace {

// The tile value of the pickup tiles the tool describes.
constexpr int kPickupTileValue = 81;

std::string TextureName(const engine::Asset<engine::Texture>& texture) {
    return texture ? texture->name : std::string("null");
}

// The text of the material's value of a refractive shader's property, by
// its place in the list.
std::string RefractiveValue(const engine::Material& material, size_t index, const std::string& name) {
    // Places 0 to 2 are colours, 4 and 5 are textures, and the rest (3, 6 and 7) are floats:
    // "_Gloss" at place 3 falls through to GetFloat. Reordering stticRefractive means changing
    // these tests too.
    if (index < 3) return material.GetColor(name).ToString();
    if (index == 4 || index == 5) return TextureName(material.GetTexture(name));
    return engine::text::FormatFloat(material.GetFloat(name));
}

}  // namespace

std::string QvTestPrintTileOfPickup::getPickupMsg(const Tile& tile) {
    StringBuffer sb;
    if (tile.TypeVal == kPickupTileValue) {
        sb.append("是拾取");
        if (const auto addition = tile.AdditionTransform()) {
            sb.append("拾取存在 " + addition->gameObject()->name);
            if (const auto pickup = addition->Find("offset/pickup")) {
                sb.append("子存在");
                if (const auto renderer = pickup->gameObject()->GetComponent<engine::MeshRenderer>()) {
                    sb.append("meshRenderer存在");
                    // Printing is off for this inner call, because its text becomes part of the
                    // message that is logged as a whole below.
                    sb.append(getShaderMsg(renderer->material(), stticRefractive, false));
                }
            } else {
                sb.append("offect不存在");
            }
        }
        if (QvLog::LOG_PICKUP_COLOR) engine::Log::Error(sb.getMessage());
    }
    return sb.getMessage();
}

std::string QvTestPrintTileOfPickup::getShaderMsg(const engine::Asset<engine::Material>& material,
                                                  const std::vector<std::string>& propertyList, bool print) {
    StringBuffer sb;
    if (!material || !material->shader) {
        sb.append("shader不存在");
    } else {
        const engine::Material& m = *material;
        const std::string& shaderName = m.shader->name;
        sb.append("m.shadername = " + shaderName);
        if (shaderName.find("Refractive") != std::string::npos) {
            // The name comes from the caller's list but the kind of value from its place, so a
            // caller has to keep the order of stticRefractive. The loop ends with the shorter
            // list, as places past the eighth have no known kind.
            for (size_t i = 0; i < propertyList.size() && i < stticRefractive.size(); ++i)
                sb.append(propertyList[i] + RefractiveValue(m, i, propertyList[i]));
        } else {
            sb.append("SpecularLevel= " + engine::text::FormatFloat(m.GetFloat(SpecularLevel)));
            sb.append("getGloss= " + engine::text::FormatFloat(m.GetFloat(Gloss)));
            sb.append("shader color = " + m.GetColor(colorName).ToString());
            sb.append("texture " + TextureName(m.GetTexture(textureName)));
        }
    }
    if (print) engine::Log::Error(sb.getMessage());
    return sb.getMessage();
}

}  // namespace game
