#pragma once

#include <array>

// The game's sounds, by the names of their files. The play asks for them by
// these names; the build reads this list (core/CMakeLists.txt) to make the
// files and carry them, and every front end plays a file by its name.
namespace dorvane::sounds {

// After an exchange that makes the equation hold.
inline constexpr const char* Cheer = "tada.wav";
// After an exchange that leaves it false.
inline constexpr const char* Sigh = "balloon.wav";
// For any name the game does not carry.
inline constexpr const char* Default = "beep.wav";

// Every sound the game carries.
inline constexpr std::array All{Cheer, Sigh, Default};

} // namespace dorvane::sounds
