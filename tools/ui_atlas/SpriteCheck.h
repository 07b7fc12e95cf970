#pragma once
// The check that every sprite a screen template names has a picture: a
// ui::Sprite's spriteName must be a sprite of its atlas, and so must the
// state sprites of a ui::Button drawing on it (normal, hover, pressed,
// disabled). A name whose atlas is not built or lacks it is a problem; so
// is a name without an atlas, except in the templates on the list of
// unfinished ones, whose such names are only reported (a template on that
// list that names every sprite from an atlas is a problem too: the list
// only shrinks). A sprite with no name draws its colour and needs none.

#include <string>
#include <vector>

namespace tools::ui_atlas {

struct SpriteCheckInput {
    std::vector<std::string> templateRoots;  // folders whose .tpl.json files are checked
    std::vector<std::string> atlasRoots;     // resource folders searched for <path>.atlas.json, in order
    std::vector<std::string> unfinished;     // template paths (e.g. "Prefab/UI/ShoppingUI")
};

struct SpriteCheckResult {
    std::vector<std::string> problems;
    std::vector<std::string>
        reported;  // an unfinished template's names without an atlas, a line each template
    int templates = 0;
};

SpriteCheckResult CheckSprites(const SpriteCheckInput& input);

// The template paths of a list file: a path a line; '#' starts a comment.
std::vector<std::string> ReadTemplateList(const std::string& text);

}  // namespace tools::ui_atlas
