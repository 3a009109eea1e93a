// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
#pragma once

class QUrl;

namespace dorvane::platform {

// Hands the address to the desktop's default browser. Whether that works is
// the desktop's business: the game never waits for it and reports nothing.
void openWebAddress(const QUrl& address);

} // namespace dorvane::platform
