// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
// The game's rules for the web page: the page's events call these, and the
// page shows what the play says through the view below.

#include "errorbox.h"
#include "play.h"
#include "sounds.h"
#include "textlines.h"
#include "words.h"

#include <emscripten.h>

#include <cstdlib>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The page's side of play, in the page's script (Module.view). A call the
// script fails in gives back what it threw (see failure below); the error
// then escapes the handler as the C++ error it stands for.
// The keys' digits in slot order, e.g. "789456123".
EM_JS(int, showKeysOnPage, (const char* digits), { return Module["view"]["call"]("showKeys", UTF8ToString(digits)); });
EM_JS(int, showAnswerOnPage, (const char* text, const char* spoken), {
    return Module["view"]["call"]("showAnswer", UTF8ToString(text), UTF8ToString(spoken));
});
EM_JS(int, showSolvedOnPage, (const char* spoken), { return Module["view"]["call"]("showSolved", UTF8ToString(spoken)); });
EM_JS(int, playSoundOnPage, (const char* name), { return Module["view"]["call"]("playSound", UTF8ToString(name)); });
EM_JS(int, setSolveEnabledOnPage, (int enabled), { return Module["view"]["call"]("setSolveEnabled", enabled != 0); });
// The message of the script's last failure, in memory the caller frees.
EM_JS(char*, failureOnPage, (), {
    const message = Module["view"]["failure"]();
    const size = lengthBytesUTF8(message) + 1;
    const place = _malloc(size);
    stringToUTF8(message, place, size);
    return place;
});
EM_JS(void, showErrorOnPage, (const char* text), { Module["view"]["showError"](UTF8ToString(text)); });

// What the page's script threw when it was no error with a message.
struct UnknownPageError {};

// The view's calls: 0 went well, 1 threw an error with a message, 2 threw anything else.
void check(int outcome)
{
    if (outcome == 0)
        return;
    if (outcome != 1)
        throw UnknownPageError();
    char* text = failureOnPage();
    if (!text)
        throw std::bad_alloc(); // no room even for the message
    std::string message(text);
    std::free(text);
    throw std::runtime_error(message);
}

class PageView : public dorvane::PlayView {
public:
    void showKeys(const dorvane::Keypad& keypad) override
    {
        std::string digits;
        for (int slot = 1; slot <= dorvane::Keypad::slotCount; ++slot)
            digits += char('0' + keypad.digit(slot));
        check(showKeysOnPage(digits.c_str()));
    }
    void showAnswer(const dorvane::Answer& answer) override
    {
        check(showAnswerOnPage(answer.text.c_str(), answer.spoken.c_str()));
    }
    void showSolved(const dorvane::Solved& solved) override { check(showSolvedOnPage(solved.spoken.c_str())); }
    void playSound(const std::string& name) override { check(playSoundOnPage(name.c_str())); }
    void setSolveEnabled(bool enabled) override { check(setSolveEnabledOnPage(enabled)); }
};

struct Game {
    PageView view;
    dorvane::Play play{view};
    std::string memo; // the text area's text while a handler runs, then what it leaves
};

Game& game()
{
    static Game one;
    return one;
}

// Runs a handler. An error that escapes it shows in the page's error box, as
// the window's does in its own, and play goes on from where the handler left it.
template <class Handler>
void runHandler(Handler handler)
{
    try {
        handler();
    } catch (...) {
        showErrorOnPage(dorvane::ErrorBoxText(std::current_exception()).c_str());
    }
}

// Runs a handler on the text area's text and gives back the text it leaves.
template <class Handler>
const char* withMemo(const char* text, Handler handler)
{
    Game& g = game();
    bool taken = false;
    runHandler([&] {
        g.memo = text;
        taken = true;
        dorvane::StringLines textBox(g.memo);
        handler(g.play, textBox);
    });
    // A text the game could not take stays as it was.
    return taken ? g.memo.c_str() : text;
}

// The last sound made for the page, until it has copied it out.
std::vector<float>& rendered()
{
    static std::vector<float> samples;
    return samples;
}

} // namespace

extern "C" {

// The language the page chose (from the catalogue's, as the page lists
// them); gives back the one now in use, English where the core has no such.
EMSCRIPTEN_KEEPALIVE const char* useLanguage(const char* language)
{
    static std::string used;
    used = dorvane::useLanguage({language});
    return used.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* startGame(const char* memo)
{
    return withMemo(memo, [](dorvane::Play& play, dorvane::TextLines& textBox) { play.start(textBox); });
}

EMSCRIPTEN_KEEPALIVE const char* resetGame(const char* memo)
{
    return withMemo(memo, [](dorvane::Play& play, dorvane::TextLines& textBox) { play.reset(textBox); });
}

EMSCRIPTEN_KEEPALIVE const char* solveGame(const char* memo)
{
    return withMemo(memo, [](dorvane::Play& play, dorvane::TextLines& textBox) { play.solve(textBox); });
}

// The page's buttons stay where they are: button n is the key of slot n.
EMSCRIPTEN_KEEPALIVE void pressKey(int slot)
{
    runHandler([&] { game().play.pressKey(slot); });
}

// The named sound's samples, made when the page first plays it; the page
// copies them out (RenderedSamples of them) before it makes the next one.
EMSCRIPTEN_KEEPALIVE const float* RenderSound(const char* name)
{
    rendered() = dorvane::sounds::render(name);
    return rendered().data();
}

EMSCRIPTEN_KEEPALIVE int RenderedSamples()
{
    return int(rendered().size());
}

EMSCRIPTEN_KEEPALIVE int SoundRate()
{
    return dorvane::sounds::rate;
}

} // extern "C"
