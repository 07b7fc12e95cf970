#pragma once
// Finds the upward hooks the game's headers declare: the static members of a
// class that a higher library sets at install, a std::function slot or an
// interface held by pointer (a std::shared_ptr or plain pointer to a class
// named I<Name>). Only public members of named classes in
// named namespaces count: a template's or a local class's member cannot be
// read from another file, and a private one is set by its own class.
// The scan reads tokens, not a full grammar: comments, literals and
// preprocessor lines are skipped, and braces are matched to follow the
// namespaces and classes.

#include <string>
#include <string_view>
#include <vector>

namespace hooks {

struct Hook {
    std::string name;    // qualified: game::shared::GameManager::KillBallHandler
    std::string header;  // as included: state/GameManagerShared.h
    int line = 0;        // of the member's name, 1-based
    // Defined in the header with no initializer, so empty until set; a
    // member defined in a source file may start with a value there.
    bool emptyDefault = false;
};

// The hooks of one header's text, in file order.
std::vector<Hook> ScanHeader(std::string_view text, const std::string& header);

// A source file that includes every header of the hooks and defines
// `const std::vector<HookSlot>& HookSlots()` in the namespace given, one entry
// per hook ({name, where it is declared, whether it is set, a reset to its
// empty default or null where the default is not known to be empty}), in the
// order given. tableHeader is the include that declares HookSlot.
std::string WriteTable(const std::vector<Hook>& hooks, const std::string& tableHeader,
                       const std::string& nameSpace);

}  // namespace hooks
