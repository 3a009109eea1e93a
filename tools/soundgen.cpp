// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
// Writes the game's sounds (core/sounds.h) as 16-bit mono WAV files into the
// folder given, one a name. With --list it writes nothing and prints each
// sound's name, its length in samples and the sample rate, a line each.

#include "sounds.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace sounds = dorvane::sounds;

void put16(std::ofstream& f, uint16_t v) { f.put(char(v & 0xff)).put(char(v >> 8)); }
void put32(std::ofstream& f, uint32_t v) { put16(f, uint16_t(v & 0xffff)); put16(f, uint16_t(v >> 16)); }

bool writeWav(const std::string& path, const std::vector<float>& s)
{
    std::ofstream f(path, std::ios::binary);
    const uint32_t bytes = uint32_t(s.size() * 2);
    f.write("RIFF", 4);
    put32(f, 36 + bytes);
    f.write("WAVEfmt ", 8);
    put32(f, 16);
    put16(f, 1);        // PCM
    put16(f, 1);        // mono
    put32(f, sounds::rate);
    put32(f, sounds::rate * 2); // bytes a second
    put16(f, 2);        // bytes a frame
    put16(f, 16);       // bits a sample
    f.write("data", 4);
    put32(f, bytes);
    for (float v : s)
        put16(f, uint16_t(int16_t(std::lround(double(v) * 32767))));
    return bool(f);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER | --list\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    for (std::string_view name : sounds::names) {
        const std::vector<float> samples = sounds::render(name);
        if (folder == "--list") {
            std::printf("%.*s\t%zu\t%d\n", int(name.size()), name.data(), samples.size(), sounds::rate);
        } else if (!writeWav(folder + "/" + std::string(name), samples)) {
            std::fprintf(stderr, "%s: could not write the sounds into %s\n", argv[0], folder.c_str());
            return 1;
        }
    }
    return 0;
}
