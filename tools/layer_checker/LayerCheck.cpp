/*
 * Checks a source tree against the layering its libraries declare and returns each breach as a
 * text for the reader. ReadManifest and ReadTierTable turn the two inputs into Library and TierRow
 * lists, which Check hands to a Checker together with the root folder. The Checker first looks at
 * the table and at the opening comments of the CMakeLists.txt files, then reads the include lines
 * of the sources into m_uses. Only then can it compare those uses with the listed dependencies and
 * search both for cycles, so the scan has to come before these two. Every step adds its findings
 * to m_problems, and an empty result means nothing was found.
 */
#include "LayerCheck.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>

namespace layering {

namespace fs = std::filesystem;

namespace {

// The carriage return is among the stripped characters, so files with Windows line ends read the
// same as others. Text of nothing but blanks gives an empty string.
std::string Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return std::string(text.substr(first, last - first + 1));
}

// A newline at the end of the text adds no empty last line, and empty text gives no lines. A
// carriage return stays on its line, so callers trim or split on white space.
std::vector<std::string> Lines(std::string_view text) {
    std::vector<std::string> lines;
    std::istringstream in{std::string(text)};
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// substr cuts the prefix length down to what the text has, so a text shorter than the prefix
// compares unequal instead of throwing.
bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

bool Contains(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

// Angle includes that only a backend may use.
const std::string_view kBackendOnly[] = {"SDL", "GL/", "epoxy/"};

// The backends' folder: only a program links a backend, so no other library
// includes one, whatever it lists.
constexpr std::string_view kBackendFolder = "engine/backend/";

// The target's name alone decides whether a library belongs to the game; its folder plays no part.
bool IsGame(const std::string& target) {
    return StartsWith(target, "game_");
}
bool IsGame(const Library& library) {
    return IsGame(library.target);
}

// Who a rule speaks of, in a problem's text.
std::string Subject(const Library& library) {
    return IsGame(library) ? "the game" : "a library below the game";
}

// Counts UTF-8 characters, not bytes, by leaving out continuation bytes, whose top two bits are
// 10. An é is the bytes C3 A9: C3 counts, A9 masked with C0 gives 80 and does not, so the width is
// 1.
int Characters(std::string_view text) {
    return static_cast<int>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// The comment lines a file opens with, without their "#".
std::vector<std::string> OpeningComment(const fs::path& file) {
    // A file that is missing or cannot be opened gives an empty list, which callers report as
    // having no description.
    std::vector<std::string> head;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        const std::string text = Trim(line);
        // A blank line ends the comment too, so text after a gap is not part of the description. A
        // bare "#" does not end it: it adds an empty string, which is why callers look for a line
        // that is not empty.
        if (text.empty() || text[0] != '#') break;
        head.push_back(Trim(std::string_view(text).substr(1)));
    }
    return head;
}

// How one library includes one other. ScanSources adds a file as soon as it makes an entry, so
// files is not empty wherever an entry exists and later code may call front() on it. The headers
// are those of the files that are headers themselves, not the headers they include.
struct Use {
    std::vector<std::string> files;  // includers, in scan order, each once
    std::vector<std::string> headers;
    std::string firstInclude;  // the included path of the first one
};

// Good for one Run. It keeps references to the caller's lists and pointers to their elements, so
// both must outlive it and stay unchanged meanwhile.
class Checker {
public:
    Checker(const fs::path& root, const std::vector<Library>& libraries, const std::vector<TierRow>& table,
            const std::string& tableName)
        : m_root(root), m_libraries(libraries), m_table(table), m_tableName(tableName) {
        // The game's folder is scanned even when the manifest lists no game library, so sources
        // there without an owner are still reported.
        m_tops.insert("src");
        for (const Library& library : m_libraries) {
            m_byTarget[library.target] = &library;
            // Takes the first part of the folder: engine/core gives engine. A folder with no slash
            // is kept whole, because find then returns npos and substr takes everything.
            if (!IsGame(library)) m_tops.insert(library.folder.substr(0, library.folder.find('/')));
        }
        // emplace keeps the first row of a target, so a second row, which CheckTable reports, does
        // not move the library in the order.
        for (size_t i = 0; i < m_table.size(); ++i) m_rowOf.emplace(m_table[i].target, i);
    }

    // ScanSources must run before CheckDependencies and CheckCycles, which read the uses it
    // collects. Run earlier, CheckDependencies would report every listed library as unused.
    std::vector<std::string> Run() {
        CheckTable();
        for (const Library& library : m_libraries) CheckHead(library);
        CheckProgramHeads();
        ScanSources();
        for (const Library& library : m_libraries) CheckDependencies(library);
        CheckCycles();
        return m_problems;
    }

private:
    void Problem(std::string text) { m_problems.push_back(std::move(text)); }

    bool IsKnown(const std::string& target) const { return m_byTarget.count(target) != 0; }

    std::string Where(const TierRow& row) const {
        return m_tableName + ":" + std::to_string(row.line) + ": ";
    }

    void CheckTable() {
        std::set<std::string> seen;
        // The game's rows and the layers' rows each go bottom tier first.
        std::map<bool, const TierRow*> previous;
        for (const TierRow& row : m_table) {
            if (!seen.insert(row.target).second) Problem(Where(row) + row.target + " has a second row");
            // A reference into the map, null until the group has its first row, so setting it
            // below updates the group's entry. The game's rows and the layers' rows may therefore
            // be mixed in the table without upsetting each other.
            const TierRow*& last = previous[IsGame(row.target)];
            if (last && row.tier < last->tier)
                Problem(Where(row) + row.target + " (tier " + std::to_string(row.tier) +
                        ") comes after a row of tier " + std::to_string(last->tier) +
                        ": rows go bottom tier first");
            // Each row is compared with the one just before it in its group, not with the highest
            // so far. Tiers 1, 3, 2, 2 give one problem, at the first 2; the second 2 follows an
            // equal tier and passes.
            last = &row;
            if (row.width > kMaxRowWidth) {
                // A row may name a target the manifest does not have, so the advice falls back to
                // general words when there is no folder to name.
                const auto library = m_byTarget.find(row.target);
                const std::string home = library != m_byTarget.end()
                                             ? library->second->folder + "/CMakeLists.txt"
                                             : "the library's CMakeLists.txt";
                Problem(Where(row) + "the row of " + row.target + " is " + std::to_string(row.width) +
                        " characters long: keep it to " + std::to_string(kMaxRowWidth) +
                        " and describe the library in the opening comment of " + home);
            }
        }
        // CheckInclude skips the order rule for a library without a row, so this report is what
        // tells the reader that the row is needed.
        for (const Library& library : m_libraries)
            if (!m_rowOf.count(library.target))
                Problem(library.target + " (" + library.folder + ") has no row in " + m_tableName +
                        ": add it to the tier table");
        // A folder is one library: a library inside another's folder hides
        // its tier from a reader of the tree.
        for (const Library& outer : m_libraries)
            for (const Library& inner : m_libraries)
                if (&outer != &inner && StartsWith(inner.folder, outer.folder + "/"))
                    Problem(inner.target + " (" + inner.folder + ") lies inside the folder of " +
                            outer.target + ": give it a folder of its own" +
                            (IsGame(inner) ? " under src/" : ""));
    }

    // A library's CMakeLists.txt opens with what it holds and may use; a
    // game library's also says which Install function answers the hooks it
    // declares.
    void CheckHead(const Library& library) {
        const std::string file = library.folder + "/CMakeLists.txt";
        const auto head = OpeningComment(m_root / file);
        const bool described =
            std::any_of(head.begin(), head.end(), [](const std::string& line) { return !line.empty(); });
        if (!described) {
            Problem(file + " opens with no description: start it with comment lines that say what " +
                    library.target + " holds and what it may use" +
                    (IsGame(library) ? ", and which Install function answers its hooks" : ""));
            // With no description at all, the message above already asks for the Install function,
            // so the missing "Hooks:" line is not reported a second time.
            return;
        }
        // The trimmed comment line has to begin with "Hooks:", in this spelling. "#   Hooks: none"
        // passes, while the word in the middle of a sentence does not count.
        if (IsGame(library) && std::none_of(head.begin(), head.end(), [](const std::string& line) {
                return StartsWith(line, "Hooks:");
            }))
            Problem(file +
                    ": its opening description has no \"Hooks:\" line: name the Install function "
                    "that answers the hooks " +
                    library.target + " declares, or say none");
    }

    // The programs' folders (app/ and each tool's under tools/) open with
    // their description too.
    void CheckProgramHeads() {
        std::vector<std::string> files;
        if (fs::is_regular_file(m_root / "app" / "CMakeLists.txt")) files.push_back("app/CMakeLists.txt");
        // directory_iterator throws on a folder that does not exist, so a tree without tools/ is
        // tested for first. Only the direct subfolders are looked at, and those without a
        // CMakeLists.txt are passed over.
        if (fs::is_directory(m_root / "tools"))
            for (const auto& entry : fs::directory_iterator(m_root / "tools"))
                if (fs::is_regular_file(entry.path() / "CMakeLists.txt"))
                    files.push_back(fs::relative(entry.path() / "CMakeLists.txt", m_root).generic_string());
        // The directory iterator promises no order; sorting keeps the problems in the same order
        // from run to run.
        std::sort(files.begin(), files.end());
        for (const std::string& file : files) {
            const auto head = OpeningComment(m_root / file);
            if (std::none_of(head.begin(), head.end(), [](const std::string& line) { return !line.empty(); }))
                Problem(file +
                        " opens with no description: start it with comment lines that say what its "
                        "programs do and what they use");
        }
    }

    // The library whose folder holds the path (relative to the root), the
    // deepest one when folders nest.
    const Library* OwnerOf(const std::string& path) const {
        const Library* owner = nullptr;
        for (const Library& library : m_libraries) {
            // The slash keeps folders with a common beginning apart: engine/core must not own
            // engine/core_extra/A.h.
            if (!StartsWith(path, library.folder + "/")) continue;
            if (!owner || library.folder.size() > owner->folder.size()) owner = &library;
        }
        return owner;
    }

    // The library an include names: by the folder of a layer below the game
    // ("engine/core/Log.h"), else by the file it finds beside the includer,
    // from the root or from src/; none for a generated header, or one the
    // compiler will report missing.
    std::optional<std::string> TargetOf(const Library& includer, const fs::path& path,
                                        const std::string& include, const std::string& file) {
        // Returns nothing both when it has reported a problem itself and when there is nothing to
        // report, so the caller only has to skip the include. Layers are matched by the include's
        // text alone, without asking whether the file exists.
        const Library* owner = nullptr;
        for (const Library& library : m_libraries)
            if (!IsGame(library) && StartsWith(include, library.folder + "/") &&
                (!owner || library.folder.size() > owner->folder.size()))
                owner = &library;
        if (!owner) {
            for (const std::string& top : m_tops)
                if (top != "src" && StartsWith(include, top + "/")) {
                    // The include starts with a layer's top folder, yet no library's folder
                    // matched above, as for a folder under engine/ that the manifest does not
                    // list.
                    Problem(file + " includes " + include + ", which belongs to no library");
                    return std::nullopt;
                }
            // The includer's own folder is tried before src/, the order in which a compiler
            // resolves a quoted include.
            fs::path found;
            if (fs::is_regular_file(path.parent_path() / include))
                found = fs::relative(path.parent_path() / include, m_root);
            else if (fs::is_regular_file(m_root / "src" / include))
                found = fs::path("src") / include;
            else
                return std::nullopt;
            // Normalising removes the ".." steps before the owner is looked up. From src/, the
            // include a/../b/X.h becomes src/b/X.h; left as it was, it would be counted for the
            // library in src/a.
            owner = OwnerOf(found.lexically_normal().generic_string());
            if (!owner) {
                Problem(file + " includes " + include + ", which belongs to no library");
                return std::nullopt;
            }
        }
        if (IsGame(*owner) && !IsGame(includer)) {
            Problem(file + " includes " + include + " of " + owner->target + ": " + Subject(includer) +
                    " never includes the game");
            // No target is returned, so the forbidden include is not recorded as a use. It gives
            // this one problem and no further ones about the CMake listing or a cycle.
            return std::nullopt;
        }
        return owner->target;
    }

    std::vector<fs::path> SourceFiles() const {
        std::vector<fs::path> files;
        for (const std::string& top : m_tops) {
            // recursive_directory_iterator throws on a missing folder, and a manifest may name a
            // top folder that the root does not have.
            if (!fs::is_directory(m_root / top)) continue;
            for (const auto& entry : fs::recursive_directory_iterator(m_root / top)) {
                const auto extension = entry.path().extension();
                if (entry.is_regular_file() && (extension == ".h" || extension == ".cpp"))
                    files.push_back(entry.path());
            }
        }
        // The order decides which file and include stand first in a Use, and so which ones the
        // messages quote.
        std::sort(files.begin(), files.end());
        return files;
    }

    void ScanSources() {
        // The first group holds the opening delimiter and the second the path. Spaces around the #
        // are allowed, but nothing else may stand before it, so an include behind // does not
        // match.
        static const std::regex includeLine(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
        for (const fs::path& path : SourceFiles()) {
            const std::string file = fs::relative(path, m_root).generic_string();
            const Library* owner = OwnerOf(file);
            if (!owner) {
                if (StartsWith(file, "src/"))
                    Problem(file +
                            " belongs to no game library: its folder needs a CMakeLists.txt with "
                            "game_library");
                else
                    Problem(file +
                            " belongs to no library: its folder needs a CMakeLists.txt with folder_library");
                // Without an owner there is no list of dependencies or table row to hold the
                // file's includes against.
                continue;
            }
            const bool header = path.extension() == ".h";
            // The added slash lets a library whose folder is engine/backend itself count as a
            // backend, like those below it.
            const bool backend = StartsWith(owner->folder + "/", kBackendFolder);
            std::ifstream in(path);
            for (std::string line; std::getline(in, line);) {
                std::smatch match;
                if (!std::regex_search(line, match, includeLine)) continue;
                const std::string include = match[2];
                // Angle includes are only tested for the backends' libraries and never recorded as
                // uses, so the manifest need not list what they name.
                if (match[1] == "<") {
                    if (backend) continue;
                    for (std::string_view prefix : kBackendOnly)
                        if (StartsWith(include, prefix))
                            Problem(file + " includes <" + include + ">: " + Subject(*owner) +
                                    " never includes SDL or OpenGL, only a backend does");
                    continue;
                }
                if (!backend && StartsWith(include, kBackendFolder)) {
                    Problem(file + " includes " + include + ": " + Subject(*owner) +
                            " never includes a backend, only a program does");
                    // The include is dropped here, so it does not count as a use: a library that
                    // also lists the backend is told by CheckDependencies that none of its files
                    // includes it.
                    continue;
                }
                if (StartsWith(include, "tests/") || StartsWith(include, "tools/")) {
                    Problem(file + " includes " + include + ": " + Subject(*owner) +
                            " never includes tests or tools");
                    continue;
                }
                const auto target = TargetOf(*owner, path, include, file);
                if (!target || *target == owner->target) continue;
                // Indexing creates the entry on first use, so an empty files list marks the first
                // include of this target by this library.
                Use& use = m_uses[owner->target][*target];
                if (use.files.empty()) use.firstInclude = include;
                // A file is recorded and checked once per target. Two includes of the same
                // unlisted library from one file give one problem, which names the first.
                if (!Contains(use.files, file)) {
                    use.files.push_back(file);
                    if (header) use.headers.push_back(file);
                    CheckInclude(*owner, *target, file, include, header);
                }
            }
        }
    }

    void CheckInclude(const Library& library, const std::string& target, const std::string& file,
                      const std::string& include, bool header) {
        // One include can break two rules, the listing in CMake and the order of the table, and is
        // then reported for both. A target in both lists counts as public. A header needs the
        // public listing because whoever includes the header takes in its includes as well.
        const bool listedPublic = Contains(library.publicDeps, target);
        const bool listedPrivate = Contains(library.privateDeps, target);
        if (!listedPublic && !listedPrivate)
            Problem(file + " includes " + include + " of " + target + ", which " + library.target +
                    " does not list in " + library.folder + "/CMakeLists.txt");
        else if (header && !listedPublic)
            Problem(file + " is a header and includes " + include + " of " + target + ", which " +
                    library.target + " lists PRIVATE: list it PUBLIC");
        // The game's rows and the layers' rows are each in their order; the
        // game sits on all the layers.
        if (IsGame(target) != IsGame(library)) return;
        // The position in the table decides, not the tier number: of two libraries in one tier,
        // the later may use the earlier but not the other way round. With used at row 1 and own at
        // row 4 the include passes; swapped, it is reported.
        const auto own = m_rowOf.find(library.target);
        const auto used = m_rowOf.find(target);
        if (own == m_rowOf.end() || used == m_rowOf.end() || used->second < own->second) return;
        Problem(file + " includes " + include + " of " + target + ", which comes after " + library.target +
                " in " + m_tableName +
                (IsGame(library) ? ": a lower library reaches a higher one through a hook or an event"
                                 : ": a library below the game uses only the rows before its own"));
    }

    // The counterpart of CheckInclude: that one finds includes that are not listed, this one finds
    // listings that no include backs, or that are wider than needed.
    void CheckDependencies(const Library& library) {
        const auto& uses = m_uses[library.target];
        auto check = [&](const std::string& dep, bool listedPublic) {
            // A name that is not in the manifest has no folder to match includes against, so
            // nothing can be said about its use.
            if (!IsKnown(dep) || dep == library.target) return;
            const auto found = uses.find(dep);
            if (found == uses.end()) {
                Problem(library.target + " lists " + dep + ", but none of its files includes a header of " +
                        dep + ": remove it from " + library.folder + "/CMakeLists.txt");
            } else if (listedPublic && found->second.headers.empty()) {
                Problem(library.target + " lists " + dep + " PUBLIC, but only its sources include it (" +
                        found->second.files.front() + "): list it PRIVATE");
            }
        };
        for (const std::string& dep : library.publicDeps) check(dep, true);
        // A library in both lists was already checked as public, so it is not reported twice.
        for (const std::string& dep : library.privateDeps)
            if (!Contains(library.publicDeps, dep)) check(dep, false);
    }

    // Why `from` reaches `to`: the first file that includes it, else the
    // listing in CMake.
    std::string Evidence(const std::string& from, const std::string& to) {
        const auto& uses = m_uses[from];
        const auto found = uses.find(to);
        if (found != uses.end()) {
            std::string text = found->second.files.front() + " includes " + found->second.firstInclude;
            if (found->second.files.size() > 1)
                text += " (and " + std::to_string(found->second.files.size() - 1) + " more files)";
            return text;
        }
        // An edge comes either from an include or from a listing, so without a recorded use it
        // must be the listing. The caller passes only libraries of a cycle, which m_byTarget is
        // sure to have.
        return m_byTarget[from]->folder + "/CMakeLists.txt lists it";
    }

    void CheckCycles() {
        // Edges between the libraries: what the files include and what
        // CMake lists, so that either closes a cycle.
        std::map<std::string, std::set<std::string>> edges;
        for (const Library& library : m_libraries) {
            // Makes a node even for a library without dependencies. As only known targets become
            // edges, each edge leads to a node that exists, and edges[node] in visit adds nothing
            // while the map is being walked.
            auto& out = edges[library.target];
            for (const auto& [target, use] : m_uses[library.target])
                if (IsKnown(target)) out.insert(target);
            for (const auto* deps : {&library.publicDeps, &library.privateDeps})
                for (const std::string& dep : *deps)
                    if (IsKnown(dep) && dep != library.target) out.insert(dep);
        }
        // Tarjan's strongly connected components.
        std::map<std::string, int> index, low;
        std::vector<std::string> stack;
        std::set<std::string> onStack;
        std::vector<std::vector<std::string>> components;
        int counter = 0;
        // A std::function, because the lambda has to call itself by name.
        std::function<void(const std::string&)> visit = [&](const std::string& node) {
            // index is the order of the first visit; low is the smallest index found to be
            // reachable from the node among those still on the stack.
            index[node] = low[node] = counter++;
            stack.push_back(node);
            onStack.insert(node);
            for (const std::string& next : edges[node]) {
                if (!index.count(next)) {
                    visit(next);
                    low[node] = std::min(low[node], low[next]);
                } else if (onStack.count(next)) {
                    // Only nodes still on the stack count. An edge into a component that is
                    // already finished would otherwise lower the value and join two groups that
                    // form no cycle.
                    low[node] = std::min(low[node], index[next]);
                }
            }
            // Equal values mark the first visited node of a component, and everything above it on
            // the stack belongs to it. For A -> B -> A, A gets 0 and B gets 1; B sees A and drops
            // to 0, so B returns here and A pops both.
            if (low[node] != index[node]) return;
            std::vector<std::string> component;
            std::string member;
            do {
                member = stack.back();
                stack.pop_back();
                onStack.erase(member);
                component.push_back(member);
            } while (member != node);
            // A single library is no cycle, since neither source of edges lets a library point at
            // itself.
            if (component.size() > 1) {
                std::sort(component.begin(), component.end());
                components.push_back(component);
            }
        };
        for (const auto& [node, out] : edges)
            if (!index.count(node)) visit(node);
        std::sort(components.begin(), components.end());
        for (const auto& component : components) ReportCycle(component, edges);
    }

    // One shortest cycle through the first library of the component, with
    // the files behind each of its steps.
    void ReportCycle(const std::vector<std::string>& component,
                     std::map<std::string, std::set<std::string>>& edges) {
        // A breadth-first search from the first name in the sorted component, so the first way
        // back to it is a shortest one. One cycle is reported per component, even when it holds
        // several.
        const std::set<std::string> members(component.begin(), component.end());
        const std::string& start = component.front();
        std::map<std::string, std::string> cameFrom;
        std::vector<std::string> queue{start};
        std::string last;
        for (size_t i = 0; i < queue.size() && last.empty(); ++i) {
            for (const std::string& next : edges[queue[i]]) {
                // A library outside the component cannot lead back to the start, so the search
                // does not follow it.
                if (!members.count(next)) continue;
                if (next == start) {
                    last = queue[i];
                    break;
                }
                // emplace fails for a library already reached, which keeps its earlier, shorter
                // way and puts it in the queue only once.
                if (cameFrom.emplace(next, queue[i]).second) queue.push_back(next);
            }
        }
        if (last.empty()) return;  // a component of two or more always has one
        std::vector<std::string> path{start};
        // Walks back from the last library and inserts each one right behind the start, which
        // turns the order forward again. For A -> B -> C -> A, last is C: the path grows from A to
        // A C, then A B C, and the start is added once more to close it.
        for (std::string node = last; node != start; node = cameFrom[node])
            path.insert(path.begin() + 1, node);
        path.push_back(start);
        std::string text = "cycle among the libraries:";
        for (size_t i = 0; i + 1 < path.size(); ++i)
            text += "\n  " + path[i] + " -> " + path[i + 1] + ": " + Evidence(path[i], path[i + 1]);
        Problem(text);
    }

    fs::path m_root;
    const std::vector<Library>& m_libraries;
    const std::vector<TierRow>& m_table;
    std::string m_tableName;
    std::set<std::string> m_tops;  // the top folders of the libraries: src, engine, platform
    std::map<std::string, const Library*> m_byTarget;
    // Target to index in m_table, which is its place in the order and not its tier.
    std::map<std::string, size_t> m_rowOf;
    std::map<std::string, std::map<std::string, Use>> m_uses;  // library -> included target
    std::vector<std::string> m_problems;
};

}  // namespace

// A line that does not fit the form is reported and left out, and reading goes on, so one bad line
// does not hide the rest.
std::vector<Library> ReadManifest(std::string_view text, std::vector<std::string>& problems) {
    std::vector<Library> libraries;
    int number = 0;
    for (const std::string& line : Lines(text)) {
        // Blank lines are counted as well, so the number in a message matches the line in the
        // manifest.
        ++number;
        if (Trim(line).empty()) continue;
        std::istringstream words(line);
        Library library;
        std::string mode, word;
        words >> library.target >> library.folder >> mode;
        if (library.folder.empty() || mode != "PUBLIC") {
            problems.push_back("manifest line " + std::to_string(number) +
                               " is not \"<target> <folder> "
                               "PUBLIC <deps...> PRIVATE <deps...>\": " +
                               line);
            continue;
        }
        // PUBLIC and PRIVATE switch the list that the following words go to. "a src/a PUBLIC b c
        // PRIVATE d" gives the public dependencies b and c and the private d.
        while (words >> word) {
            if (word == "PUBLIC" || word == "PRIVATE")
                mode = word;
            else
                (mode == "PUBLIC" ? library.publicDeps : library.privateDeps).push_back(word);
        }
        libraries.push_back(std::move(library));
    }
    return libraries;
}

std::vector<TierRow> ReadTierTable(std::string_view markdown) {
    std::vector<TierRow> rows;
    int number = 0;
    for (const std::string& line : Lines(markdown)) {
        ++number;
        if (!StartsWith(Trim(line), "|")) continue;
        std::vector<std::string> cells;
        // Dropping the first bar keeps an empty cell from coming first. "| 2 | `a_b` | text |"
        // splits into 2, `a_b` and text, and the closing bar adds no cell.
        std::istringstream in(Trim(line).substr(1));
        for (std::string cell; std::getline(in, cell, '|');) cells.push_back(Trim(cell));
        // The tier must be digits only, which also skips the table's heading and the dashed line
        // below it, without a message.
        if (cells.size() < 2 || cells[0].empty() ||
            !std::all_of(cells[0].begin(), cells[0].end(), [](char c) { return c >= '0' && c <= '9'; }))
            continue;
        std::string target = cells[1];
        if (target.size() > 2 && target.front() == '`' && target.back() == '`')
            target = target.substr(1, target.size() - 2);
        // Rows whose second cell is not made of small letters, digits and underscores are passed
        // over, so other numbered tables in the same document are not taken for tiers.
        if (target.empty() || !std::all_of(target.begin(), target.end(), [](char c) {
                return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
            }))
            continue;
        // The width is that of the trimmed line in characters, both outer bars included, so
        // indentation and a carriage return do not count towards the limit.
        rows.push_back({std::stoi(cells[0]), target, number, Characters(Trim(line))});
    }
    return rows;
}

std::vector<std::string> Check(const fs::path& root, const std::vector<Library>& libraries,
                               const std::vector<TierRow>& table, const std::string& tableName) {
    // The temporary Checker lives to the end of this statement and its problems are returned by
    // value, so nothing keeps pointing at the caller's lists.
    return Checker(root, libraries, table, tableName).Run();
}

}  // namespace layering
