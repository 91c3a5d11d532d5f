/*
 * Gives the game's shared variables their starting values and passes them all to one ResetEachRun
 * object. The links are not stored here but read from the settings at each call.
 */
#include "game/app/Consts.h"

#include "runtime/core/Numbers.h"
#include "runtime/core/Run.h"
#include "runtime/device/Settings.h"

namespace tillora {

std::string Consts::VERSION = "0.0.0";
int Consts::BUILD_NO = 0;
std::vector<std::string> Consts::invoks;
std::string Consts::invok_str;
double Consts::costTime = 0;

int Consts::FRAME_RATE = 60;
std::string Consts::TEXTURE_LEVEL = "HQ";
bool Consts::CHANGE_TEXUTRE_LEVEL = false;
// The scales start as NaN, which carries through arithmetic and compares unequal even to itself,
// so a test for an unset scale needs isnan.
double Consts::NATIVE_SCREEN_SCALE = kNaN;
double Consts::GLINT_SCREEN_SCALE = kNaN;
double Consts::GLINT_SCREEN_SCALE_V = kNaN;
bool Consts::WIDE_SCREEN = false;
int Consts::CPUFreq = 1228800;
int Consts::TotalMem = 384;
std::string Consts::DEVICE_INFO;
// The parentheses matter: this repeats one character 32 times, while braces would make a string of
// two characters.
std::string Consts::DEVICE_ID(32, '0');

bool Consts::COPYRIGHT_VERSION = true;
bool Consts::DEBUG_SERVER = false;
bool Consts::ECHO_LOG = false;
bool Consts::LOCAL_SCPT = false;
bool Consts::NET_IS_OK = false;
bool Consts::IS_WIFI = false;
bool Consts::OBLIX_IS_OK = false;

int Consts::FISH_MAX_SIZE = 6;
double Consts::serviceTime = 0;

// Variables in one source file are initialised from top to bottom, so this stands below them all.
// A new variable has to be added to this list to be covered.
const ResetEachRun kReset(Consts::VERSION, Consts::BUILD_NO, Consts::invoks, Consts::invok_str, Consts::costTime,
                          Consts::FRAME_RATE, Consts::TEXTURE_LEVEL, Consts::CHANGE_TEXUTRE_LEVEL,
                          Consts::NATIVE_SCREEN_SCALE, Consts::GLINT_SCREEN_SCALE, Consts::GLINT_SCREEN_SCALE_V,
                          Consts::WIDE_SCREEN, Consts::CPUFreq, Consts::TotalMem, Consts::DEVICE_INFO,
                          Consts::DEVICE_ID, Consts::COPYRIGHT_VERSION, Consts::DEBUG_SERVER, Consts::ECHO_LOG,
                          Consts::LOCAL_SCPT, Consts::NET_IS_OK, Consts::IS_WIFI, Consts::OBLIX_IS_OK,
                          Consts::FISH_MAX_SIZE, Consts::serviceTime);

// Functions, because a static string would be filled before main, and so before loadSettings has
// run.
std::string Consts::APP_STORE_URL() { return setting("links.app_store"); }
std::string Consts::COMMENT_LINK() { return setting("links.comment"); }
std::string Consts::CDN_FARM_LINK() { return setting("links.android_package"); }
std::string Consts::AND_PUSH_URL() { return setting("links.android_push"); }

}  // namespace tillora
