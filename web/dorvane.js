// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
'use strict';
// The page's events go to the game's C++ (the glue before this script in
// dorvane_web.js); the page shows what the play says: the answer, the keys'
// captions, the text box, Solve.

(() => {
  // The game's WebAssembly (preloaded by the page) compiles from here on,
  // while the glue and the page's set-up run.
  const compiled = WebAssembly.compileStreaming(fetch('dorvane_web.wasm', { credentials: 'same-origin' }))
    // A server that does not say application/wasm: compile from the bytes.
    .catch(() => fetch('dorvane_web.wasm').then((response) => response.arrayBuffer()).then((bytes) => WebAssembly.compile(bytes)));

  const byId = (id) => document.getElementById(id);
  const form = byId('Form1');
  const memo = byId('Memo1');
  const answer = byId('AnsLbl');
  const solveButton = byId('SolveBtn');
  const keys = Array.from({ length: 9 }, (_, n) => byId(`Button${n + 1}`));

  // Sounds by name from the game's own files; any other name beeps, and a
  // new sound cuts off the one still playing.
  const speaker = (() => {
    const files = ['tada.wav', 'balloon.wav', 'beep.wav'];
    const buffers = new Map();
    let context = null;
    let playing = null;
    // A browser lets sound start only after the player has touched the page.
    const wake = () => {
      if (context?.state === 'suspended') context.resume().catch(() => {});
    };
    return {
      // After the game is ready, in a task of its own: making the audio
      // context takes several milliseconds.
      load() {
        try {
          context = new AudioContext();
        } catch {
          return; // no sound on this browser: play goes on
        }
        for (const type of ['pointerdown', 'keydown', 'touchstart']) {
          addEventListener(type, wake, { capture: true, passive: true });
        }
        for (const file of files) {
          fetch(`sounds/${file}`)
            .then((response) => response.arrayBuffer())
            .then((data) => context.decodeAudioData(data))
            .then((buffer) => buffers.set(file, buffer))
            .catch(() => {});
        }
      },
      play(name) {
        const buffer = buffers.get(name) ?? buffers.get('beep.wav');
        if (!buffer) return;
        wake();
        if (playing) playing.stop();
        playing = null;
        // Kept only once it plays: a sound that failed to start is no sound to stop.
        const source = context.createBufferSource();
        source.buffer = buffer;
        source.connect(context.destination);
        source.start();
        playing = source;
      },
    };
  })();

  // The whole window shows on a narrow screen, scaled the same both ways.
  const room = byId('screen');
  const fit = () => {
    form.style.zoom = '';
    const scale = Math.min(1, room.clientWidth / form.offsetWidth, innerHeight / form.offsetHeight);
    if (scale < 1) form.style.zoom = String(scale);
  };

  // What a screen reader hears of the play, politely: the status line holds
  // the last thing said. Each message comes in a new paragraph, so that the
  // same words said again (a second Reset) are heard again.
  const spoken = byId('Spoken');
  const say = (words) => {
    const line = document.createElement('p');
    line.textContent = words;
    spoken.replaceChildren(line);
  };

  // The window's error box, as a modal dialog; the player's focus comes back
  // where it was when it closes.
  const errorBox = byId('ErrorBox');
  byId('ErrorOk').addEventListener('click', () => errorBox.close());

  let failure = null; // what the view last threw, for the game to report
  const view = {
    // The answer label shows the equation; the status line says it in words.
    showAnswer(text, holds, words) {
      answer.textContent = text;
      say(words);
    },
    // Solve's report is in the text box already; the status line says what it found.
    showSolved(words) {
      say(words);
    },
    playSound(name) {
      speaker.play(name);
    },
    setSolveEnabled(enabled) {
      solveButton.disabled = !enabled;
    },
    // The game calls the view through here: what a call throws goes back to
    // the game as an error of the handler's (1: an Error, its message from
    // failure(); 2: anything else).
    call(name, ...args) {
      try {
        view[name](...args);
        return 0;
      } catch (error) {
        failure = error;
        return error instanceof Error ? 1 : 2;
      }
    },
    failure() {
      return String(failure?.message ?? '');
    },
    showError(text) {
      byId('ErrorText').textContent = text;
      if (!errorBox.open) errorBox.showModal();
    },
  };

  // Without its WebAssembly the page cannot play: say so where the answer goes.
  const failed = (error) => {
    answer.textContent = 'The game could not start in this browser.';
    console.error(error);
  };

  const started = createDorvane({
    view,
    instantiateWasm(imports, instantiated) {
      compiled.then((module) => WebAssembly.instantiate(module, imports)).then((instance) => instantiated(instance), failed);
      return {}; // the exports come later, through instantiated
    },
  }).then((game) => {
    const showKeys = () => {
      keys.forEach((key, n) => {
        key.textContent = game.UTF8ToString(game._KeyCaption(n + 1));
      });
    };

    // Hands the text box's text to a handler and shows the text it leaves,
    // the player's cursor kept where it was or at the new end.
    const withMemo = (handler) => {
      const text = memo.value;
      const size = game.lengthBytesUTF8(text) + 1;
      const place = game._malloc(size);
      game.stringToUTF8(text, place, size);
      const left = game.UTF8ToString(handler(place));
      game._free(place);
      if (left !== text) {
        const { selectionStart, selectionEnd } = memo;
        memo.value = left;
        memo.setSelectionRange(Math.min(selectionStart, left.length), Math.min(selectionEnd, left.length));
      }
      showKeys();
    };

    keys.forEach((key, n) => {
      key.addEventListener('click', () => {
        game._KeyBtnClick(n + 1);
        showKeys();
      });
    });
    solveButton.addEventListener('click', () => withMemo(game._SolveBtnClick));
    byId('ResetBtn').addEventListener('click', () => withMemo(game._ResetBtnClick));

    withMemo(game._FormActivate);
    // A screen reader reads the new page itself: the start needs no announcement.
    spoken.replaceChildren();
    document.documentElement.dataset.state = 'ready';
  });
  started.catch(failed);

  // Layout is done by now or due for the first frame anyway; the game's start is already under way.
  addEventListener('resize', fit);
  fit();
  // The text box has the focus, as in the window (autofocus would lay the page out before its stylesheet).
  memo.focus();

  // Sounds and offline play wait until the game is ready, each in a later task.
  started.then(() => setTimeout(() => {
    speaker.load();
    if ('serviceWorker' in navigator) navigator.serviceWorker.register('sw.js').catch(() => {});
  }), () => {});
})();
