#pragma once
// Names of the events on the bus (each value equals its name).
namespace idlefort::EventName {
inline constexpr const char* EV_INIT_REMOTE_FIREBASE_SUCCESS = "EV_INIT_REMOTE_FIREBASE_SUCCESS";
inline constexpr const char* EV_PURCHASED_NOADS = "EV_PURCHASED_NOADS";
inline constexpr const char* EV_SHOW_ANIM_COIN = "EV_SHOW_ANIM_COIN";
inline constexpr const char* EV_CHANGE_COIN = "EV_CHANGE_COIN";
inline constexpr const char* EV_CHANGE_SOUND_VOL = "EV_CHANGE_SOUND_VOL";
inline constexpr const char* EV_CHANGE_MUSIC_VOL = "EV_CHANGE_MUSIC_VOL";
inline constexpr const char* EV_PLAYER_DIE = "EV_PLAYER_DIE";
inline constexpr const char* EV_WIN_CAMPAIGN = "EV_WIN_CAMPAIGN";
}  // namespace idlefort::EventName
