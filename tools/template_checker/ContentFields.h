#pragma once
// The content check of the fields the game reads from its content: for
// every component type that some template or scene under the folders
// carries, each field that refers to another object or to an asset (an
// object, a component, a list of them, a material, a clip, a sound) must be
// set in at least one of them, unless the list of fields left unset names it
// with its reason. A field no content sets is a part of the design that
// reaches no player (an effect group never shown, a sound never played).
//
// The list's lines: "Type.field  reason", '#' starting a comment; a listed
// field that content does set is reported too, so that the list stays true.

#include <string>
#include <vector>

namespace tools::checker {

// Every problem, one a line; empty when the content and the list agree.
std::vector<std::string> CheckContentFields(const std::vector<std::string>& folders,
                                            const std::string& listText);

}  // namespace tools::checker
