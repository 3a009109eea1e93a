// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
// The game's rules for the web page: the page's events call these, and the
// page shows what the play says through the view below.

#include "play.h"
#include "textlines.h"

#include <emscripten.h>

#include <array>
#include <string>

namespace {

// A key of the page's keypad: its digit lives here, the page shows the caption.
class WebKey : public dorvane::Key {
public:
    int Tag() const override { return tag; }
    void SetTag(int value) override { tag = value; }
    std::string Caption() const override { return caption; }
    void SetCaption(const std::string& text) override { caption = text; }

private:
    int tag = 0;
    std::string caption;
};

// The page's side of play, in the page's script (Module.view).
EM_JS(void, showAnswerOnPage, (const char* text), { Module["view"]["showAnswer"](UTF8ToString(text)); });
EM_JS(void, playSoundOnPage, (const char* name), { Module["view"]["playSound"](UTF8ToString(name)); });
EM_JS(void, setSolveEnabledOnPage, (int enabled), { Module["view"]["setSolveEnabled"](enabled != 0); });

class PageView : public dorvane::PlayView {
public:
    void ShowAnswer(const std::string& text) override { showAnswerOnPage(text.c_str()); }
    void PlaySound(const std::string& name) override { playSoundOnPage(name.c_str()); }
    void SetSolveEnabled(bool enabled) override { setSolveEnabledOnPage(enabled); }
};

struct Game {
    PageView view;
    dorvane::Play play{view};
    std::array<WebKey, dorvane::Keypad::SlotCount> keys;
    std::string memo; // the text area's text while a handler runs, then what it leaves
};

Game& game()
{
    static Game one;
    return one;
}

// Runs a handler on the text area's text and gives back the text it leaves.
template <class Handler>
const char* withMemo(const char* text, Handler handler)
{
    Game& g = game();
    g.memo = text;
    dorvane::StringLines Memo1(g.memo);
    handler(g.play, Memo1);
    return g.memo.c_str();
}

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* FormActivate(const char* memo)
{
    return withMemo(memo, [](dorvane::Play& play, dorvane::TextLines& Memo1) {
        std::array<dorvane::Key*, dorvane::Keypad::SlotCount> buttons;
        for (int slot = 0; slot < dorvane::Keypad::SlotCount; ++slot)
            buttons[slot] = &game().keys[slot];
        play.FormActivate(buttons, Memo1);
    });
}

EMSCRIPTEN_KEEPALIVE const char* ResetBtnClick(const char* memo)
{
    return withMemo(memo, [](dorvane::Play& play, dorvane::TextLines& Memo1) { play.ResetBtnClick(Memo1); });
}

EMSCRIPTEN_KEEPALIVE const char* SolveBtnClick(const char* memo)
{
    return withMemo(memo, [](dorvane::Play& play, dorvane::TextLines& Memo1) { play.SolveBtnClick(Memo1); });
}

// The page's buttons stay where they are: button n is the key of slot n.
EMSCRIPTEN_KEEPALIVE void KeyBtnClick(int button)
{
    if (button >= 1 && button <= dorvane::Keypad::SlotCount)
        game().play.KeyBtnClick(game().keys[button - 1].Tag());
}

EMSCRIPTEN_KEEPALIVE const char* KeyCaption(int button)
{
    if (button < 1 || button > dorvane::Keypad::SlotCount)
        return "";
    static std::string caption;
    caption = game().keys[button - 1].Caption();
    return caption.c_str();
}

} // extern "C"
