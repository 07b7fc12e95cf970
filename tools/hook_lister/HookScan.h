#pragma once
// Finds the upward hooks the game's headers declare: the static members of a
// class that a higher library sets at install, a std::function slot (or an
// alias the header made of one) or an interface held by pointer (a
// std::shared_ptr or plain pointer to a class named I<Name>), and each slot of
// a static member whose type is a struct named <...>Answers (one installer's
// answers, set together). Only public members of named classes in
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
    // qualified: game::PropTime::RoutineHostSource, or for a slot of an
    // answers struct game::shared::GameManager::answers.KillBallHandler
    std::string name;
    std::string header;  // as included: state/GameManagerShared.h
    int line = 0;        // of the member's name, 1-based
    // Defined in the header with no initializer, so empty until set; a
    // member defined in a source file may start with a value there.
    bool emptyDefault = false;
    // A slot of an answers struct, whose default is the struct's own.
    bool inAnswers = false;
};

// The hooks of one header's text, in file order.
std::vector<Hook> ScanHeader(std::string_view text, const std::string& header);

// A source file that includes every header of the hooks and defines
// `const std::vector<HookSlot>& HookSlots()` in the namespace given, one entry
// per hook ({name, where it is declared, whether it is set, a reset to its
// default or null where the default is not known}), in the order given. A
// slot of an answers struct is reset to the slot of a value-initialised
// struct, a plain slot to empty. tableHeader is the include that declares HookSlot.
std::string WriteTable(const std::vector<Hook>& hooks, const std::string& tableHeader,
                       const std::string& nameSpace);

// An assignment to a hook slot in a source file: what it sets (a slot, or
// for a whole answers struct its member, game::shared::GameManager::answers)
// and where.
struct Assignment {
    std::string slot;
    std::string file;
    int line = 0;
};

// The statements of a source file that assign one of the slots given (fully
// qualified, as Hook::name), however the file names them: qualified in part,
// through a `using` alias of the class, or unqualified inside the class's own
// members. An answers struct assigned whole counts once, for its member.
std::vector<Assignment> FindAssignments(std::string_view text, const std::string& file,
                                        const std::vector<std::string>& slots);

}  // namespace hooks
