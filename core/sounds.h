// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
#pragma once

// The game's sounds: their names, and how each is made. Every front end
// plays these samples: the Linux speaker and the web page make them as they
// start; for Windows the build writes them as the program's WAVE resources
// (tools/soundgen.cpp).

#include <cstdint>
#include <string_view>
#include <vector>

namespace dorvane::sounds {

inline constexpr std::string_view cheer = "tada.wav";       // a short cheerful fanfare
inline constexpr std::string_view sigh = "balloon.wav";     // a deflating "wah-wah"
inline constexpr std::string_view fallback = "beep.wav";    // plays for any other name

inline constexpr std::string_view names[] = {cheer, sigh, fallback};

// The longest each may last: a sound answers one exchange and is over
// before the player has made the next.
struct Length {
    std::string_view name;
    double seconds;
};
inline constexpr Length lengths[] = {{cheer, 0.93}, {sigh, 1.35}, {fallback, 0.18}};

// Samples a second, one channel.
inline constexpr int rate = 22050;

// The named sound's samples, each in [-1, 1]; the fallback's for a name the
// game does not carry.
std::vector<float> render(std::string_view name);

// The same as 16-bit samples, as the speaker and the sound files take them.
std::vector<int16_t> render16(std::string_view name);

} // namespace dorvane::sounds
