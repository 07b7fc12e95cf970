/*
 * Tests the checker that keeps the libraries in layers, by running it on a small repository
 * written to a temporary folder. A Tree holds three things that must agree: the files, the
 * dependency lists of the libraries, and the tier table. One test expects no problem from the
 * untouched Tree, and another breaks a fresh copy per case and looks for the messages. The last
 * test covers the two readers that turn the manifest and the table into data.
 */
#include "LayerCheck.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>

#include "tests/support/TempFolder.h"

namespace {

using layering::Library;

// A small repository that follows its tables: below the game the engine's
// core, its UI toolkit and the platform; above them three game libraries, c
// at the bottom, a above it, b on top. Each case breaks it in one way.
struct Tree {
    // Paths are relative to the repository root. The untouched files also hold forms that must
    // pass without complaint: a header named without its folder ("B.h"), a system header, and
    // BuildSettings.h, which lies in no library's folder.
    std::map<std::string, std::string> files = {
        {"engine/core/CMakeLists.txt", "# The core.\nfolder_library(engine_core)\n"},
        {"engine/core/Log.h", "#pragma once\n"},
        {"engine/ui/CMakeLists.txt", "# The toolkit.\n#\n# It uses the core.\nfolder_library(engine_ui)\n"},
        {"engine/ui/Label.h", "#pragma once\n#include \"engine/core/Log.h\"\n"},
        {"platform/CMakeLists.txt", "# The stand-in.\nfolder_library(platform)\n"},
        {"platform/Bridge.h", "#pragma once\n#include \"engine/core/Log.h\"\n"},
        {"src/c/CMakeLists.txt", "# The bottom.\n# Hooks: none.\ngame_library(c)\n"},
        {"src/c/C.h", "#pragma once\n"},
        {"src/a/CMakeLists.txt", "# The middle.\n# Hooks: none.\ngame_library(a)\n"},
        {"src/a/A.h", "#pragma once\n#include \"c/C.h\"\n"},
        {"src/a/A.cpp", "#include \"a/A.h\"\n#include \"engine/core/Log.h\"\n#include \"BuildSettings.h\"\n"},
        {"src/b/CMakeLists.txt", "# The top.\n# Hooks: none.\ngame_library(b)\n"},
        {"src/b/B.h", "#pragma once\n#include \"a/A.h\"\n"},
        {"src/b/B.cpp", "#include \"B.h\"\n#include <vector>\n#include \"engine/ui/Label.h\"\n"},
    };
    // Each entry is target, folder, PUBLIC dependencies, PRIVATE dependencies. They mirror the
    // includes above: A.h includes c/C.h, so game_a lists game_c as PUBLIC, while only A.cpp needs
    // engine_core, so that one is PRIVATE. A case that adds an include usually has to change this
    // list too, or it breaks a second rule.
    std::vector<Library> libraries = {
        {"engine_core", "engine/core", {}, {}},           {"engine_ui", "engine/ui", {"engine_core"}, {}},
        {"platform", "platform", {"engine_core"}, {}},    {"game_c", "src/c", {}, {}},
        {"game_a", "src/a", {"game_c"}, {"engine_core"}}, {"game_b", "src/b", {"game_a"}, {"engine_ui"}},
    };
    std::string table =
        "| tier | library | folder | holds |\n|---|---|---|---|\n"
        "| 0 | `engine_core` | `engine/core/` | the core |\n"
        "| 1 | `engine_ui` | `engine/ui/` | the toolkit |\n"
        "| 2 | `platform` | `platform/` | the stand-in |\n"
        "\n"
        "| tier | library | folder | holds |\n|---|---|---|---|\n"
        "| 0 | `game_c` | `c/` | the bottom |\n"
        "| 1 | `game_a` | `a/` | the middle |\n"
        "| 1 | `game_future` | `future/` | *(to come)* |\n"
        "| 2 | `game_b` | `b/` | the top |\n";

    // Returns a reference into the vector, so it must not be kept across a push_back on libraries.
    Library& Lib(const std::string& target) {
        for (Library& library : libraries)
            if (library.target == target) return library;
        // A misspelt target stops the test instead of leaving the Tree unbroken without notice.
        throw std::runtime_error("no library " + target);
    }

    // Writes the files to disk and runs the checker on them. Libraries and table are passed from
    // memory, so the CMakeLists.txt texts do not define dependencies here; src/README.md is only
    // the name used in messages and is not written.
    std::vector<std::string> Check() {
        test::TempFolder root;
        for (const auto& [path, text] : files) {
            // The stream cannot create missing folders, so the parents of each path must exist
            // first.
            std::filesystem::create_directories((root / path).parent_path());
            // The temporary stream closes at the end of this statement, so the text is on disk
            // before the check reads it.
            std::ofstream(root / path) << text;
        }
        return layering::Check(root.path(), libraries, layering::ReadTierTable(table), "src/README.md");
    }
};

// Ends each problem with a line break, which lets an expected text that ends in one pin the end of
// a message.
std::string Joined(const std::vector<std::string>& problems) {
    std::string text;
    for (const std::string& problem : problems) text += problem + "\n";
    return text;
}

TEST(LayerCheckTest, ATreeThatFollowsItsTableHasNoProblems) {
    Tree tree;
    // Comparing joined text instead of testing for emptiness makes a failure print the unexpected
    // problems.
    EXPECT_EQ(Joined(tree.Check()), "");
}

TEST(LayerCheckTest, EachBrokenRuleIsReportedWithItsFiles) {
    struct Case {
        const char* what;
        std::function<void(Tree&)> breakIt;
        std::vector<std::string> expected;  // each appears in the report
    } cases[] = {
        {"a cycle through an upward include",
         [](Tree& t) {
             // Closes the ring c to b to a to c. The dependency is listed as well, so the report
             // concerns the cycle and the order of the rows, not an unlisted include.
             t.files["src/c/C.cpp"] = "#include \"b/B.h\"\n";
             t.Lib("game_c").privateDeps.push_back("game_b");
         },
         {"cycle among the libraries:\n"
          "  game_a -> game_c: src/a/A.h includes c/C.h\n"
          "  game_c -> game_b: src/c/C.cpp includes b/B.h\n"
          "  game_b -> game_a: src/b/B.h includes a/A.h",
          "src/c/C.cpp includes b/B.h of game_b, which comes after game_c in src/README.md"}},
        {"a cycle closed by a listed dependency alone",
         [](Tree& t) { t.Lib("game_c").publicDeps.push_back("game_a"); },
         {"  game_c -> game_a: src/c/CMakeLists.txt lists it",
          "game_c lists game_a, but none of its files includes a header of game_a"}},
        {"an include the target does not list",
         [](Tree& t) { t.files["src/b/B.cpp"] += "#include \"c/C.h\"\n"; },
         {"src/b/B.cpp includes c/C.h of game_c, which game_b does not list in src/b/CMakeLists.txt"}},
        {"an engine layer the target does not list",
         [](Tree& t) { t.files["src/c/C.h"] += "#include \"platform/Bridge.h\"\n"; },
         {"src/c/C.h includes platform/Bridge.h of platform, which game_c does not list"}},
        {"a header's dependency listed PRIVATE",
         [](Tree& t) {
             // Moves game_a from PUBLIC to PRIVATE while B.h still includes its header. Code that
             // includes B.h needs the headers of game_a too, which a PRIVATE entry does not pass
             // on.
             t.Lib("game_b").publicDeps.clear();
             t.Lib("game_b").privateDeps.push_back("game_a");
         },
         {"src/b/B.h is a header and includes a/A.h of game_a, which game_b lists PRIVATE: list it PUBLIC"}},
        {"a dependency listed PUBLIC that only sources include",
         [](Tree& t) { std::swap(t.Lib("game_a").publicDeps, t.Lib("game_a").privateDeps); },
         {"game_a lists engine_core PUBLIC, but only its sources include it (src/a/A.cpp): list it PRIVATE",
          "src/a/A.h is a header and includes c/C.h of game_c, which game_a lists PRIVATE"}},
        {"a dependency nothing includes",
         [](Tree& t) { t.Lib("game_b").privateDeps.push_back("game_c"); },
         {"game_b lists game_c, but none of its files includes a header of game_c: remove it from "
          "src/b/CMakeLists.txt"}},
        {"a library without a row",
         [](Tree& t) {
             // The table is left alone, so the new library is known to the checker but has no row.
             t.libraries.push_back({"game_d", "src/d", {}, {}});
         },
         {"game_d (src/d) has no row in src/README.md: add it to the tier table"}},
        {"rows out of tier order, each table in its own",
         [](Tree& t) {
             t.table +=
                 "| 1 | `game_late` | `late/` | |\n\n| 3 | `engine_top` | | |\n| 2 | `engine_late` | | |\n";
         },
         {"src/README.md:13: game_late (tier 1) comes after a row of tier 2",
          "src/README.md:16: engine_late (tier 2) comes after a row of tier 3"}},
        {"a row longer than a line",
         [](Tree& t) { t.table += "| 2 | `game_wide` | `wide/` | " + std::string(140, 'x') + " |\n"; },
         {"src/README.md:13: the row of game_wide is 172 characters long: keep it to 160 and describe the "
          "library in the opening comment of the library's CMakeLists.txt"}},
        {"a library without its description",
         [](Tree& t) {
             // Three ways to fail: no comment at all, a comment that starts only after a blank
             // line, and a description without its Hooks line. The message for engine_ui is
             // expected to end right after "may use", since the part about the Install function is
             // for game libraries.
             t.files["src/c/CMakeLists.txt"] = "game_library(c)\n";
             t.files["engine/ui/CMakeLists.txt"] = "\n# Not at the top.\nfolder_library(engine_ui)\n";
             t.files["src/b/CMakeLists.txt"] = "# The top, with hooks unnamed.\ngame_library(b)\n";
         },
         {"src/c/CMakeLists.txt opens with no description: start it with comment lines that say what game_c "
          "holds and what it may use, and which Install function answers its hooks",
          "engine/ui/CMakeLists.txt opens with no description: start it with comment lines that say what "
          "engine_ui holds and what it may use\n",
          "src/b/CMakeLists.txt: its opening description has no \"Hooks:\" line"}},
        {"a program without its description",
         [](Tree& t) {
             // Only the executable without an opening comment is looked for in the report; the
             // other two files show a plain list of subfolders and a described program.
             t.files["tools/maker/CMakeLists.txt"] = "add_executable(maker main.cpp)\n";
             t.files["tools/CMakeLists.txt"] = "add_all_subdirectories()\n";
             t.files["app/CMakeLists.txt"] = "# The desktop program.\nadd_executable(app main.cpp)\n";
         },
         {"tools/maker/CMakeLists.txt opens with no description"}},
        {"an engine part that uses a later one, or one it does not list",
         [](Tree& t) {
             // Label.h already includes Log.h, so this include also makes a cycle of the two
             // engine libraries. The new Label.cpp is in order with its own header but reaches for
             // platform, which is neither listed nor in an earlier row.
             t.files["engine/core/Log.h"] += "#include \"engine/ui/Label.h\"\n";
             t.Lib("engine_core").publicDeps.push_back("engine_ui");
             t.files["engine/ui/Label.cpp"] = "#include \"Label.h\"\n#include \"platform/Bridge.h\"\n";
         },
         {"engine/core/Log.h includes engine/ui/Label.h of engine_ui, which comes after engine_core in "
          "src/README.md: a library below the game uses only the rows before its own",
          "  engine_core -> engine_ui: engine/core/Log.h includes engine/ui/Label.h",
          "engine/ui/Label.cpp includes platform/Bridge.h of platform, which engine_ui does not list in "
          "engine/ui/CMakeLists.txt",
          "engine/ui/Label.cpp includes platform/Bridge.h of platform, which comes after engine_ui"}},
        {"the game, a backend or SDL included below the game",
         [](Tree& t) {
             // The three includes break separate bans, each with its own message, whatever the
             // dependency lists say.
             t.files["platform/Bridge.cpp"] =
                 "#include \"a/A.h\"\n#include <SDL.h>\n#include \"engine/backend/sdl/Window.h\"\n";
         },
         {"platform/Bridge.cpp includes a/A.h of game_a: a library below the game never includes the game",
          "platform/Bridge.cpp includes <SDL.h>: a library below the game never includes SDL or OpenGL",
          "platform/Bridge.cpp includes engine/backend/sdl/Window.h: a library below the game never includes "
          "a "
          "backend"}},
        {"backend, SDL, test and tool headers",
         [](Tree& t) {
             // Appended to A.cpp, so its valid includes stay and only the new ones give cause for
             // a message.
             t.files["src/a/A.cpp"] +=
                 "#include \"engine/backend/sdl/Window.h\"\n#include <SDL.h>\n"
                 "#include \"tests/support/TempFolder.h\"\n";
         },
         {"src/a/A.cpp includes engine/backend/sdl/Window.h: the game never includes a backend, only a "
          "program does",
          "src/a/A.cpp includes <SDL.h>: the game never includes SDL or OpenGL",
          "src/a/A.cpp includes tests/support/TempFolder.h: the game never includes tests or tools"}},
        {"a library inside another library's folder",
         [](Tree& t) {
             // The library gets its row in the table as well, which leaves the nested folder as
             // the point of the case: src/a/inner lies under src/a, so a file there would fall in
             // both.
             t.files["src/a/inner/Inner.h"] = "#pragma once\n";
             t.libraries.push_back({"game_a_inner", "src/a/inner", {}, {}});
             t.table += "| 2 | `game_a_inner` | `a/inner/` | |\n";
         },
         {"game_a_inner (src/a/inner) lies inside the folder of game_a: give it a folder of its own under "
          "src/"}},
        {"a source outside every library",
         [](Tree& t) {
             // Neither folder belongs to an entry of the library list. The message differs by
             // place: under src it speaks of a game library, under engine it asks for a
             // CMakeLists.txt.
             t.files["src/loose/Loose.cpp"] = "#include \"a/A.h\"\n";
             t.files["engine/Loose.cpp"] = "#include \"engine/core/Log.h\"\n";
         },
         {"src/loose/Loose.cpp belongs to no game library",
          "engine/Loose.cpp belongs to no library: its folder needs a CMakeLists.txt with folder_library"}},
    };
    for (const Case& c : cases) {
        // A new Tree per case, so that one break cannot leak into the next.
        Tree tree;
        c.breakIt(tree);
        const std::string report = Joined(tree.Check());
        // Looks for each expected text anywhere in the report. Further problems do not fail a
        // case, because one break often violates several rules.
        for (const std::string& expected : c.expected)
            EXPECT_NE(report.find(expected), std::string::npos) << c.what << "\n" << report;
    }
}

TEST(LayerCheckTest, ManifestAndTableReading) {
    std::vector<std::string> problems;
    // The names after PUBLIC go to one list and those after PRIVATE to the other; either may be
    // empty, as for game_y. The blank line is skipped without a problem but still counted, so the
    // broken line is number 4.
    const auto libraries = layering::ReadManifest(
        "game_x src/x PUBLIC engine game_y PRIVATE game_z\n\ngame_y src/y PUBLIC  PRIVATE \nbroken line\n",
        problems);
    ASSERT_EQ(libraries.size(), 2u);
    EXPECT_EQ(libraries[0].publicDeps, (std::vector<std::string>{"engine", "game_y"}));
    EXPECT_EQ(libraries[0].privateDeps, (std::vector<std::string>{"game_z"}));
    EXPECT_TRUE(libraries[1].publicDeps.empty() && libraries[1].privateDeps.empty());
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("manifest line 4"), std::string::npos);

    // Only rows with a tier number and a library's name count; the header,
    // the rule and prose tables do not.
    const auto rows = layering::ReadTierTable(
        "| tier | library |\n|---|---|\n| 3 | `game_level` | x \u2192 y |\n|  | `game_none` |\n"
        "| folder | `engine/` |\n  | 4 | game_run | y |\n| 1 | `engine_media` | |\n| 2 | `a/b` | |\n");
    // Kept are the rows with tiers 3, 4 and 1, in the order of the text. An indented row and a
    // name without backquotes are accepted; an empty tier, a word in its place and a name with a
    // slash are not.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].target, "game_level");
    EXPECT_EQ(rows[0].tier, 3);
    EXPECT_EQ(rows[0].line, 3);
    // The arrow is one character but three bytes in UTF-8, so counting bytes would give 30. The
    // same width is what the limit of 160 is held against.
    EXPECT_EQ(rows[0].width, 28);  // characters, not bytes
    EXPECT_EQ(rows[1].target, "game_run");
    EXPECT_EQ(rows[2].target, "engine_media");
}

}  // namespace
