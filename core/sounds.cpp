// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
// The game's sounds, made from a few notes: the same samples on every front
// end. The tones turn by a fixed step each sample instead of calling sin and
// exp, so the page's WebAssembly carries no maths library.

#include "sounds.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace dorvane::sounds {

namespace {

constexpr double tau = 2 * std::numbers::pi;

using Samples = std::vector<double>;

// e^x for the small x of a step (|x| < 2), from its series.
double expSmall(double x)
{
    double term = 1, sum = 1;
    for (int k = 1; k < 30; ++k)
        sum += term *= x / k;
    return sum;
}

// A sine wave that starts at 0 and turns by the same angle each sample
// (|angle| < 2): value() is sin(n * angle) at its n-th step.
class Tone {
public:
    explicit Tone(double angle)
    {
        double term = angle; // the series of sin and cos, term by term
        stepSin = 0;
        stepCos = 1;
        for (int k = 1; k < 30; ++k) {
            if (k % 2)
                stepSin += (k % 4 == 1 ? term : -term);
            else
                stepCos += (k % 4 == 2 ? -term : term);
            term *= angle / (k + 1);
        }
    }
    double value() const { return s; }
    void step()
    {
        const double next = s * stepCos + c * stepSin;
        c = c * stepCos - s * stepSin;
        s = next;
    }

private:
    double stepSin, stepCos;
    double s = 0, c = 1;
};

// A brass-like tone: a few harmonics, quick attack, gentle decay.
void addBrass(Samples& out, double start, double length, double freq, double gain)
{
    const int first = int(start * rate);
    const int count = int(length * rate);
    if (out.size() < size_t(first + count))
        out.resize(first + count);
    Tone harmonics[5] = {Tone(tau * freq / rate), Tone(tau * freq * 2 / rate), Tone(tau * freq * 3 / rate),
                         Tone(tau * freq * 4 / rate), Tone(tau * freq * 5 / rate)};
    const double fall = expSmall(-1.8 / rate);
    double decay = 1;
    for (int n = 0; n < count; ++n) {
        const double t = double(n) / rate;
        const double attack = std::min(1.0, t / 0.015);
        const double release = std::min(1.0, (length - t) / 0.06);
        const double env = attack * release * decay;
        double v = 0;
        for (int h = 1; h <= 5; ++h) {
            v += harmonics[h - 1].value() / (h * h * 0.7 + 0.3);
            harmonics[h - 1].step();
        }
        out[first + n] += gain * env * v;
        decay *= fall;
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
    Samples s(int(1.35 * rate)); // with a little silence after the last note
    for (const Note& note : notes) {
        double phase = 0, low = 0;
        const int first = int(note.start * rate);
        const int count = int(note.length * rate);
        if (s.size() < size_t(first + count))
            s.resize(first + count);
        Tone vibratoTone(tau * 5.5 / rate);
        // The filter opens over the first 1/1.6 of the note and closes again.
        Tone opening(std::numbers::pi * 1.6 / (note.length * rate));
        for (int n = 0; n < count; ++n) {
            const double t = double(n) / rate;
            const double x = t / note.length;
            const double vibrato = 1 + 0.012 * x * vibratoTone.value();
            vibratoTone.step();
            phase += (note.from + (note.to - note.from) * x * x) * vibrato / rate;
            const double saw = 2 * (phase - std::floor(phase)) - 1;
            const double open = x * 1.6 < 1 ? opening.value() : 0;
            opening.step();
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
    Tone tone(tau * 880 / rate);
    for (size_t n = 0; n < s.size(); ++n) {
        const double t = double(n) / rate;
        const double env = std::min(1.0, t / 0.005) * std::min(1.0, (length - t) / 0.03);
        s[n] = 0.35 * env * tone.value();
        tone.step();
    }
    return s;
}

} // namespace

std::vector<float> render(std::string_view name)
{
    const Samples s = name == cheer ? fanfare() : name == sigh ? wahWah() : beep();
    std::vector<float> out(s.size());
    std::transform(s.begin(), s.end(), out.begin(), [](double v) { return float(std::clamp(v, -1.0, 1.0)); });
    return out;
}

std::vector<int16_t> render16(std::string_view name)
{
    const std::vector<float> samples = render(name);
    std::vector<int16_t> out(samples.size());
    std::transform(samples.begin(), samples.end(), out.begin(),
                   [](float v) { return int16_t(std::lround(double(v) * 32767)); });
    return out;
}

} // namespace dorvane::sounds
