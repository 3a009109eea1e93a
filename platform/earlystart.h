// SPDX-FileCopyrightText: 2026 Dorvane Games
//
// SPDX-License-Identifier: MIT

#pragma once

namespace dorvane::platform {

// Start-up work the toolkit would otherwise do on the main thread, one wait
// after another, begun on threads of their own so that it overlaps the rest
// of the start. Called first thing in main, before the application object
// exists; the application object (Application, application.h) takes it on
// and waits for it before the window is built.
void startEarly();

// The application object's part: right after it exists, and as it goes.
void applicationMade();
void applicationEnds();

} // namespace dorvane::platform
