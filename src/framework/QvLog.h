#pragma once
// The framework layer's log class. Log writes only on devices whose Android
// side allows the developer node; LogOfTitle and printOutOfLivesMessage
// always write. The topic switches are tested by call sites elsewhere before
// they write their own lines to the engine's log.

#include <exception>
#include <string>
#include <string_view>

#include "framework/SingletonMono.h"

namespace game {

class StringBuffer;

enum class BugType { GameNoOver = 0 };

class QvLog : public SingletonMono<QvLog> {
public:
    static inline const std::string TITLE_PICKUP = "碰撞 : ";
    static inline const std::string TITLE_TILE = "地块 : ";
    static inline const std::string TITLE_SAVE_POINT = "存档点 : ";
    static inline const std::string TITLE_STAGE_LIST = "关卡列表 :";
    static inline const std::string TITLE_STAGE = "关卡 ";
    static inline const std::string TITLE_STAGE_MAP = "关卡地图 ";
    static inline const std::string TITLE_TRUE_NAME = "实名 :";
    static inline const std::string TITLE_PAY = "PAY :";
    static inline const std::string TITLE_GUIDE = "引导 : ";
    static inline const std::string TITLE_PROP = "道具 :";

    // Switches that call sites read.
    static inline bool LOG_AD = false;
    static inline bool LOG_BALL_POS = false;
    static inline bool LOG_BALL_TIME = false;
    static inline bool LOG_BTN_NEXT_LEVEL = false;
    static inline bool LOG_CALL_ANDROID = false;
    static inline bool LOG_CREATE_MAP_TILE = false;
    static inline bool LOG_CREATE_SAVE_POINT = false;
    static inline bool LOG_CROWN = false;
    static inline bool LOG_DEFAULT = false;
    static inline bool LOG_EFFECT = false;
    static inline bool LOG_ERROR_TRACE = false;
    static inline bool LOG_FIX_CAMERA = false;
    static inline bool LOG_QV_FOLLOW_EFFECT = false;
    static inline bool LOG_QV_SETTING = false;
    static inline bool LOG_HOT = true;
    static inline bool LOG_TABREL = false;
    static inline bool LOG_LOAD_MAP = false;
    static inline bool LOG_MUSIC = true;
    static inline bool LOG_OPEN_UI = false;
    static inline bool LOG_PAY = false;
    static inline bool LOG_PICKUP_COLOR = false;
    static inline bool LOG_PLAY_AUDIO = false;
    static inline bool LOG_PROP = false;
    static inline bool LOG_SCORE = false;
    static inline bool LOG_SET_SLIDER = false;
    static inline bool LOG_SOUND = false;
    static inline bool LOG_SOUND_ERROR = false;
    static inline bool LOG_TILE_CREATE_ROOT = false;
    static inline bool LOG_TILE_MOVE = false;
    static inline bool LOG_TILE_PICKUP = false;
    static inline bool LOG_TIME_SCALE = false;
    static inline bool LOG_WORLD_COUNT = false;
    // Declared switches that nothing reads.
    static inline bool LOG_TILE = false;
    static inline bool LOG_CREATE_MAP_PREFAB = false;
    static inline bool LOG_START_POINT = false;
    static inline bool LOG_LOAD_MAP_TYPE = false;
    static inline bool LOG_GAME_SETP = false;
    static inline bool LOG_SET_TEXTURE = false;
    static inline bool LOG_STAGE_LIST = false;
    static inline bool LOG_STAGE_MAP = true;
    static inline bool LOG_ACTIVITE = false;
    static inline bool LOG_READ_TEXT = false;
    static inline bool LOG_LEVEL_LOCK = false;
    static inline bool LOG_DIE = false;
    static inline bool LOG_ERROR = false;
    static inline bool LOG_SERVER_CONFIG = false;
    static inline bool LOG_LANGUAGE = true;
    static inline bool CREATE_LEVEL_UI_MUSIC_LEVEL = false;
    static inline bool CREATE_FESTIVAL_UI_MUSIC_LEVEL = false;
    static inline bool LOG_NO_SOLVE = false;
    static inline bool StartGame = false;
    static inline bool CREATE_MUSICPLAYER = false;
    static inline bool JUMP = false;
    static inline bool CREATE = false;
    static inline bool LOG_BUY_DIAMOND = false;

    bool showLog = false;

    // "qv velkan : " + the text, at error severity, developer node only.
    static void Log(std::string_view str);
    static void Log(const StringBuffer& sb);
    static void Log(const std::exception& e);
    // Ungated: "qv log " + blue title + str + " : " + scaled game time.
    static void LogOfTitle(std::string_view title, std::string_view str);
    static void LogBug(BugType bt, std::string_view str);
    static void LogBugGameOver(std::string_view str);
    // Gated by LOG_PROP only. It reports the player's purchase state and ball
    // count, so it is written beside them, in the player records of the
    // shared run state (state/QvLogOutOfLives.cpp): it is called from there
    // and above only.
    static void printOutOfLivesMessage();
};

std::string ToString(BugType bt);

}  // namespace game
