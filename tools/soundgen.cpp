// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
// Writes the game's sounds as 16-bit mono WAV files into the folder given:
// tada.wav (a short cheerful fanfare), balloon.wav (a deflating "wah-wah")
// and beep.wav (the default beep for any other name).

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int rate = 22050;
constexpr double tau = 2 * std::numbers::pi;

using Samples = std::vector<double>;

// A brass-like tone: a few harmonics, quick attack, gentle decay.
void addBrass(Samples& out, double start, double length, double freq, double gain)
{
    const int first = int(start * rate);
    const int count = int(length * rate);
    if (out.size() < size_t(first + count))
        out.resize(first + count);
    for (int n = 0; n < count; ++n) {
        const double t = double(n) / rate;
        const double attack = std::min(1.0, t / 0.015);
        const double release = std::min(1.0, (length - t) / 0.06);
        const double env = attack * release * std::exp(-1.8 * t);
        double v = 0;
        for (int h = 1; h <= 5; ++h)
            v += std::sin(tau * freq * h * t) / (h * h * 0.7 + 0.3);
        out[first + n] += gain * env * v;
    }
}

Samples fanfare()
{
    Samples s;
    addBrass(s, 0.00, 0.12, 392.00, 0.30); // G4
    addBrass(s, 0.11, 0.12, 523.25, 0.30); // C5
    addBrass(s, 0.22, 0.12, 659.25, 0.30); // E5
    for (double f : {523.25, 659.25, 783.99, 1046.50}) // C major, held
        addBrass(s, 0.33, 0.60, f, 0.16);
    return s;
}

// A muted trombone sliding down twice: the filter opens and closes on each
// note for the "wah", and the last note sags with a slow vibrato.
Samples wahWah()
{
    struct Note { double start, length, from, to; };
    const Note notes[] = {{0.00, 0.42, 293.66, 277.18}, {0.45, 0.85, 261.63, 196.00}};
    Samples s(int(1.35 * rate));
    for (const Note& note : notes) {
        double phase = 0, low = 0;
        const int first = int(note.start * rate);
        const int count = int(note.length * rate);
        for (int n = 0; n < count; ++n) {
            const double t = double(n) / rate;
            const double x = t / note.length;
            const double vibrato = 1 + 0.012 * x * std::sin(tau * 5.5 * t);
            phase += (note.from + (note.to - note.from) * x * x) * vibrato / rate;
            const double saw = 2 * (phase - std::floor(phase)) - 1;
            const double open = std::sin(std::numbers::pi * std::min(1.0, x * 1.6));
            const double alpha = 0.04 + 0.30 * open;
            low += alpha * (saw - low);
            const double env = std::min(1.0, t / 0.02) * std::min(1.0, (note.length - t) / 0.08);
            s[first + n] += 0.55 * env * low;
        }
    }
    return s;
}

Samples beep()
{
    const double length = 0.18;
    Samples s(int(length * rate));
    for (size_t n = 0; n < s.size(); ++n) {
        const double t = double(n) / rate;
        const double env = std::min(1.0, t / 0.005) * std::min(1.0, (length - t) / 0.03);
        s[n] = 0.35 * env * std::sin(tau * 880 * t);
    }
    return s;
}

void put16(std::ofstream& f, uint16_t v) { f.put(char(v & 0xff)).put(char(v >> 8)); }
void put32(std::ofstream& f, uint32_t v) { put16(f, uint16_t(v & 0xffff)); put16(f, uint16_t(v >> 16)); }

bool writeWav(const std::string& path, const Samples& s)
{
    std::ofstream f(path, std::ios::binary);
    const uint32_t bytes = uint32_t(s.size() * 2);
    f.write("RIFF", 4);
    put32(f, 36 + bytes);
    f.write("WAVEfmt ", 8);
    put32(f, 16);
    put16(f, 1);        // PCM
    put16(f, 1);        // mono
    put32(f, rate);
    put32(f, rate * 2); // bytes a second
    put16(f, 2);        // bytes a frame
    put16(f, 16);       // bits a sample
    f.write("data", 4);
    put32(f, bytes);
    for (double v : s) {
        const double clipped = std::max(-1.0, std::min(1.0, v));
        put16(f, uint16_t(int16_t(std::lround(clipped * 32767))));
    }
    return bool(f);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    const bool ok = writeWav(folder + "/tada.wav", fanfare())
                 && writeWav(folder + "/balloon.wav", wahWah())
                 && writeWav(folder + "/beep.wav", beep());
    if (!ok)
        std::fprintf(stderr, "%s: could not write the sounds into %s\n", argv[0], folder.c_str());
    return ok ? 0 : 1;
}
