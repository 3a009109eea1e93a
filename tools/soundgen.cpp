// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
// Writes the game's sounds (core/sounds.h) for Windows: with --resources
// FOLDER, each sound but the fallback as a 16-bit mono WAV file in FOLDER,
// and sounds.rc, the resource script that makes them the program's WAVE
// resources under their names (the system's own default sound stands for the
// fallback). With --list it writes nothing and prints each sound's name, its
// length in samples and the sample rate, a line each.

#include "sounds.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace sounds = dorvane::sounds;

void put16(std::ofstream& f, uint16_t v) { f.put(char(v & 0xff)).put(char(v >> 8)); }
void put32(std::ofstream& f, uint32_t v) { put16(f, uint16_t(v & 0xffff)); put16(f, uint16_t(v >> 16)); }

bool writeWav(const std::string& path, const std::vector<int16_t>& s)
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
    for (int16_t v : s)
        put16(f, uint16_t(v));
    return bool(f);
}

// A path as a resource script's string: its backslashes and quotes escaped.
std::string quoted(const std::string& path)
{
    std::string out = "\"";
    for (char c : path) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '"')
            out += "\"\"";
        else
            out += c;
    }
    return out + '"';
}

int writeResources(const char* program, const std::string& folder)
{
    std::ofstream script(folder + "/sounds.rc");
    script << "// The game's sounds, found by PlaySound under these names (in any case).\n";
    for (std::string_view name : sounds::names) {
        if (name == sounds::fallback)
            continue;
        const std::string file = folder + "/" + std::string(name);
        if (!writeWav(file, sounds::render16(name))) {
            std::fprintf(stderr, "%s: could not write %s\n", program, file.c_str());
            return 1;
        }
        script << name << " WAVE " << quoted(file) << "\n";
    }
    if (!script.flush()) {
        std::fprintf(stderr, "%s: could not write the resource script into %s\n", program, folder.c_str());
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    if (argc == 3 && mode == "--resources")
        return writeResources(argv[0], argv[2]);
    if (argc == 2 && mode == "--list") {
        for (std::string_view name : sounds::names)
            std::printf("%.*s\t%zu\t%d\n", int(name.size()), name.data(), sounds::render16(name).size(), sounds::rate);
        return 0;
    }
    std::fprintf(stderr, "usage: %s --resources FOLDER | --list\n", argv[0]);
    return 2;
}
