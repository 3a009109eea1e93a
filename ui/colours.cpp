// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
#include "colours.h"

#include <cmath>

namespace colours {

namespace {

double channel(double value)
{
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) + 0.0722 * channel(rgb.blueF());
}

constexpr double readable = 4.5;

} // namespace

double contrast(const QColor& a, const QColor& b)
{
    const double first = luminance(a), second = luminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

QColor readableOn(const QColor& wanted, const QColor& background)
{
    // Light is where black text reads better than white.
    if (contrast(background, Qt::black) >= contrast(background, Qt::white))
        return wanted;
    if (contrast(wanted, background) >= readable)
        return wanted;
    float hue, saturation, lightness, alpha;
    wanted.toHsl().getHslF(&hue, &saturation, &lightness, &alpha);
    // In the 8-bit colour the screen shows.
    const auto lightened = [&](float to) { return QColor(QColor::fromHslF(hue, saturation, to, alpha).rgba()); };
    // The least lightening that reads: contrast grows with lightness on a
    // dark background, so halve the interval between the colour and white.
    float low = lightness, high = 1.0f;
    if (contrast(lightened(high), background) < readable)
        return lightened(high);
    for (int step = 0; step < 16; ++step) {
        const float middle = (low + high) / 2;
        if (contrast(lightened(middle), background) >= readable)
            high = middle;
        else
            low = middle;
    }
    return lightened(high);
}

} // namespace colours
