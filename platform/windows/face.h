// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
#pragma once

#include <QStringList>

namespace dorvane::platform {

// The face that stands in for "MS Sans Serif", from the faces installed; empty
// when none of them is.
QString windowFace(const QStringList& installed);

} // namespace dorvane::platform
