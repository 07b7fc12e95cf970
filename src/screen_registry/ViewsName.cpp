/*
 * Copies the listed texts into a vector once; its elements are not the fields, so IdOf gives -1
 * for them.
 */
#include "screen_registry/ViewsName.h"

namespace game {

const std::vector<std::string>& ViewsName::AllNames() {
#define VIEWS_NAME_TEXT(field, text) text,
    static const std::vector<std::string> names{VIEWS_NAME_LIST(VIEWS_NAME_TEXT)};
#undef VIEWS_NAME_TEXT
    return names;
}

}  // namespace game
