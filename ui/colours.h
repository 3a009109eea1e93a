// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>

namespace colours {

// Contrast between two colours as the accessibility guidelines measure it:
// 1 (the same) to 21 (black on white).
double contrast(const QColor& a, const QColor& b);

// The colour to draw `wanted` in on `background`: exactly `wanted` on a light
// background; on a dark one the same hue made light enough to read (at least
// 4.5:1), or as near as the background allows.
QColor readableOn(const QColor& wanted, const QColor& background);

} // namespace colours
