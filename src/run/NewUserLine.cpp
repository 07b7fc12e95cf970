/*
 * Records the ball's path through a world as text, or reads such a path back and leads a marker
 * along it. IsRecordLine picks the mode: MoveNextTile acts only while it is on, initBallLine and
 * Move only while it is off. Recording gathers lines in mAllPos and writes them once the ball
 * reaches the world's length. In guide mode initBallLine comes before Move, which does nothing
 * while mList is empty.
 */
#include "run/NewUserLine.h"

#include <stdexcept>

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Files.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/core/Transform.h"
#include "engine/io/ApplicationInfo.h"
#include "framework/Debuger.h"
#include "level/LevelDesigner.h"
#include "numeric/ParseUtils.h"
#include "repository/FileManager.h"
#include "run/GameManager.h"

namespace game {

void NewUserLine::Start() {
    sInstance = this;
    engine::DontDestroyOnLoad(gameObject());
    LinePath = engine::Application::persistentDataPath() + "/Resources/BallLine/";
}

std::string NewUserLine::PathLine(engine::Vector3 point) {
    return engine::text::FormatFixed(point.x, 3) + "," + engine::text::FormatFixed(point.y, 3) + "," +
           engine::text::FormatFixed(point.z, 3) + ",\n";
}

std::vector<engine::Vector3> NewUserLine::ParsePath(std::string_view text) {
    std::vector<engine::Vector3> points;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        float values[3];
        int found = 0;
        size_t field = 0;
        // The bound on field keeps substr from throwing: in "1,2" the second number leaves field
        // at 4, past the length of 3. In "0.100,0.500,5.000," the count of 3 ends the loop before
        // the empty piece after the last comma.
        while (found < 3 && field <= line.size()) {
            size_t comma = line.find(',', field);
            if (comma == std::string_view::npos) comma = line.size();
            if (!ParseUtils::CanParseToFloat(line.substr(field, comma - field), values[found])) break;
            ++found;
            field = comma + 1;
        }
        if (found == 3) points.emplace_back(values[0], values[1], values[2]);
    }
    return points;
}

void NewUserLine::ReadAllBallPoint(int worldNumber) {
    mList.clear();
    const auto asset = engine::Resources::Load<engine::TextAsset>("BallLine/" + std::string(File_Name) +
                                                                  std::to_string(worldNumber));
    if (!asset) {
        engine::Log::Error("Line file is not exists");
        return;
    }
    mList = ParsePath(asset->text());
}

void NewUserLine::initBallLine(int worldNumber) {
    if (IsRecordLine || !IsEnable) return;
    if (worldNumber != mCurrentWorldNumber) ReadAllBallPoint(worldNumber);
    // Kept even when the load failed, so a missing path is not looked up again until another world
    // is asked for.
    mCurrentWorldNumber = worldNumber;
    if (!mList.empty()) transform()->SetLocalPosition(mList.front());
    mIndex = 0;
}

void NewUserLine::Move(float /*process*/) {
    if (IsRecordLine || !IsEnable || !GameManager::GameStarted || mList.empty()) return;
    const float ballY = Ball::Position.y;
    const auto& present = mList[static_cast<size_t>(mIndex)];
    // The current point is too near or already behind, so the index jumps to the first later one
    // at least 3 ahead. With the ball at 10 and points at 12, 12.5 and 13.5, it goes from 12 to
    // 13.5. When no later point is that far, the marker stays on the current one.
    if (present.y - ballY <= PointAhead) {
        for (size_t later = static_cast<size_t>(mIndex) + 1; later < mList.size(); ++later)
            if (mList[later].y - ballY >= PointAhead) {
                mIndex = static_cast<int>(later);
                break;
            }
        transform()->SetLocalPosition(mList[static_cast<size_t>(mIndex)]);
        return;
    }
    // Measured before the marker moves, since the next line overwrites its position. A gap under 4
    // advances the index by one, and that point is used at the next call.
    const bool markerNear = transform()->localPosition().y - ballY < MarkerAhead;
    transform()->SetLocalPosition(present);
    if (markerNear && static_cast<size_t>(mIndex) + 1 < mList.size()) ++mIndex;
}

void NewUserLine::MoveNextTile() {
    if (!IsRecordLine || !IsEnable || !GameManager::GameStarted) return;
    // Added before the end test, so the position that ends the world is in the file too.
    if (Ball::Position.y >= RecordFrom) mAllPos += PathLine(Ball::Position);
    if (mIsWriteFile || Ball::Position.y < static_cast<float>(LevelDesigner::WorldLength())) return;
    const std::string path = LinePath + File_Name + std::to_string(GameManager::WorldNum()) + ".txt";
    // Written once per lifetime: a failed write is logged and not tried
    // again.
    mIsWriteFile = true;
    try {
        if (auto made = engine::fs::MakeDirectories(LinePath); !made)
            throw std::runtime_error(made.error().message);
        FileManager::DeleteFile(path);
        FileManager::WriteAllText(path, mAllPos);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("the ball line could not be written: ") + e.what());
        return;
    }
    Debuger::Log("write ball line success!!!");
}

}  // namespace game
