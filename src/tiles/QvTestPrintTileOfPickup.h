#pragma once
// The developer tool that describes the look of a pickup tile as text:
// whether its addition and pickup mesh exist, and the shader and material
// values of that mesh. The tiles ask it for every tile each frame while
// cloneMaterial is on, which nothing in the game sets. Each piece of a
// description is followed by the text builder's line mark "--->".

#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"
#include "engine/media/Material.h"

namespace game {

class Tile;

class QvTestPrintTileOfPickup : public engine::Behaviour {
public:
    static inline bool cloneMaterial = false;
    static inline const std::string colorName = "_Color";
    static inline const std::string Gloss = "_Gloss";
    static inline const std::string SpecularLevel = "_Specular";
    static inline const std::string textureName = "_MainTex";
    // The values of a refractive shader, in the order they are described:
    // three colours, a float, two textures, two floats.
    static inline const std::vector<std::string> stticRefractive = {
        "_ColorD", "_ColorS", "_ColorR", "_Gloss", "_ReflectTex", "_RefractTex", "_Refraction", "_Opacity"};

    // Not read.
    std::vector<std::string> Refractive = stticRefractive;
    engine::Asset<engine::Material> theM;

    // The description of a pickup tile (tile value 81): its addition, the
    // addition's "offset/pickup" part and that part's material; empty for
    // any other tile. Written to the error log too under
    // QvLog::LOG_PICKUP_COLOR.
    static std::string getPickupMsg(const Tile& tile);
    // The description of a material: its shader's name and, for a
    // refractive shader, the values of the names listed (else its specular
    // level, gloss, colour and main texture). Written to the error log too
    // when print is set.
    static std::string getShaderMsg(const engine::Asset<engine::Material>& material,
                                    const std::vector<std::string>& propertyList, bool print);
};

}  // namespace game
