#include "repository/FileUrl.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "Steps.h"
#include "engine/assets/TreeBuilder.h"
#include "engine/io/WebRequest.h"
#include "tests/support/TempFolder.h"

namespace {

TEST(FileUrlTest, PathsBecomeAddressesThatNameTheSameFile) {
    // The percent sign is escaped too: "save%41s" becomes "save%2541s", otherwise a reader would
    // decode %41 and look for "saveAs".
    EXPECT_EQ(game::FileUrl("/data/Program Files/games#2/save%41s/what?.ab"),
              "file:///data/Program%20Files/games%232/save%2541s/what%3F.ab");
    // Escapes are made per UTF-8 byte, so Ä gives two of them, C3 and 84.
    EXPECT_EQ(game::FileUrl("/a/Ä+b;c=d/x-y_z.~1"), "file:///a/%C3%84%2Bb%3Bc%3Dd/x-y_z.~1");

    // The engine reads each such address back as the file it was built from.
    engine::test::TreeBuilder tree;
    test::TempFolder folder;
    for (const std::string name : {"Program Files", "games#2", "save%41s", "what?", "a&b=c", "Spiele Ä"}) {
        SCOPED_TRACE(name);
        const auto file = folder / name / "icon.png";
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream closes at the end of this statement, so the bytes are on disk
        // before the request starts. The content is the folder's name, which shows that the right
        // file was read.
        std::ofstream(file, std::ios::binary) << name;
        auto request = engine::WebRequest::Get(game::FileUrl(file.string()));
        request->Send();
        ASSERT_TRUE(test::PumpFrames(tree, [&] { return request->isDone(); }));
        EXPECT_EQ(request->result(), engine::WebResult::Success) << request->error();
        EXPECT_EQ(request->text(), name);
    }
}

}  // namespace
