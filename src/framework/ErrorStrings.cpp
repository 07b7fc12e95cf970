/*
 * Assembles the messages whose arguments are plain numbers and texts, which need no template,
 * along with two small text helpers that the header's templates call. Each builder joins its fixed
 * wording with whatever arguments it takes and returns a new string. None checks that the fault
 * happened: an even number passed to ValueUneven is still reported as uneven.
 */
#include "framework/ErrorStrings.h"

namespace game {

namespace {
// Keeps the caller's order: ("Door", "Open") gives 'Door.Open', quotes included.
std::string Quoted(std::string_view first, std::string_view second) {
    return "'" + std::string(first) + "." + std::string(second) + "'";
}
}  // namespace

std::string ErrorStrings::NullButton() {
    return "Error UHB - attempt to activate a null button";
}

std::string ErrorStrings::IndexOutOfRange(int outOfRangeIndexValue, std::string_view indexVariableName,
                                          int minValidIndex, int arrayLength) {
    std::string text = "Error OOR - recieved an ";
    // The overloads without a name pass an empty one, and the quoted part is then left out.
    if (!indexVariableName.empty()) text += "'" + std::string(indexVariableName) + "' ";
    // The last valid index is arrayLength - 1, so an empty array with minimum 0 shows "0 to -1".
    // Widening to 64 bits before the subtraction keeps the smallest int from overflowing.
    return text + "index with an invalid value of " + std::to_string(outOfRangeIndexValue) +
           "(outside range of " + std::to_string(minValidIndex) + " to " +
           std::to_string(static_cast<int64_t>(arrayLength) - 1) + ")";
}

std::string ErrorStrings::ValueUneven(int unevenInteger, std::string_view nameOfInteger) {
    return "Error UEI - recieved uneven integer value of " + std::to_string(unevenInteger) + " for '" +
           std::string(nameOfInteger) + "'";
}

std::string ErrorStrings::ValueUneven(float unevenFloat, std::string_view nameOfFloat) {
    return "Error UEV - recieved uneven integer value of " + engine::text::FormatFloat(unevenFloat) +
           " for '" + std::string(nameOfFloat) + "'";
}

std::string ErrorStrings::FunctionAlreadyInitialized(std::string_view nameOfFunction) {
    return "Error AIN - attempt to initalize '" + std::string(nameOfFunction) + "' more than once";
}

// The class comes first here and in FunctionNotOverriden, the function first
// in FunctionNotInitialized.
std::string ErrorStrings::FunctionAlreadyInitialized(std::string_view nameOfFunction,
                                                     std::string_view nameOfClass) {
    return "Error AIN - attempt to initalize " + Quoted(nameOfClass, nameOfFunction) + " more than once";
}

std::string ErrorStrings::FunctionNotInitialized(std::string_view nameOfFunction) {
    return "Error NIN - attempt to call function '" + std::string(nameOfFunction) +
           "' befores it was full initialized";
}

std::string ErrorStrings::FunctionNotInitialized(std::string_view nameOfFunction,
                                                 std::string_view nameOfClass) {
    return "Error NIN - attempt to call function " + Quoted(nameOfFunction, nameOfClass) +
           " befores it was full initialized";
}

std::string ErrorStrings::FunctionNotOverriden(std::string_view nameOfFunction) {
    return "Error NOR - the function '" + std::string(nameOfFunction) +
           "' was NOT overriden by a subclass as expected";
}

std::string ErrorStrings::FunctionNotOverriden(std::string_view nameOfFunction,
                                               std::string_view nameOfClass) {
    return "Error NOR - the function " + Quoted(nameOfClass, nameOfFunction) +
           " was NOT overriden by a subclass as expected";
}

std::string ErrorStrings::Impossible() {
    return "Error IMP - the impossible has happened!  REPENT!!";
}

std::string ErrorStrings::An(std::string_view text) {
    // The empty test has to come first, because front() on an empty view is undefined. An empty
    // text gets "a ".
    const bool vowel =
        !text.empty() && std::string_view("aeiou").find(text.front()) != std::string_view::npos;
    return (vowel ? "an " : "a ") + std::string(text);
}

std::string ErrorStrings::ShortTypeName(const std::string& fullName) {
    // "ui/panel/Button" gives "Button"; a name without a slash comes back whole.
    const size_t slash = fullName.rfind('/');
    return slash == std::string::npos ? fullName : fullName.substr(slash + 1);
}

}  // namespace game
