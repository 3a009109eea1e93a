// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
#pragma once

#include "words.h"

#include <exception>
#include <string>

namespace dorvane {

// What the error box says of an error that escaped a handler, in every front
// end: its message, with a full stop added when the last character sorts
// after "." (any letter, digit or "?", and every character beyond ASCII).
inline std::string ErrorBoxText(std::string message)
{
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        message += '.';
    return message;
}

// The error box's text for the error held by the pointer.
inline std::string ErrorBoxText(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return ErrorBoxText(std::string(e.what()));
    } catch (...) {
        // TRANSLATORS: the error box's text for an error the game cannot name.
        return ErrorBoxText(translate("Unknown error"));
    }
}

} // namespace dorvane
