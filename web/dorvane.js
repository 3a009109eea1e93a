'use strict';
// The page's events go to the game's C++ (dorvane_web.js); the page shows
// what the play says: the answer, the keys' captions, the text box, Solve.

(() => {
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
      // Once the game is ready, so as not to hold it up.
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
        playing = context.createBufferSource();
        playing.buffer = buffer;
        playing.connect(context.destination);
        playing.start();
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
  addEventListener('resize', fit);
  fit();

  const view = {
    showAnswer(text) {
      answer.textContent = text;
    },
    playSound(name) {
      speaker.play(name);
    },
    setSolveEnabled(enabled) {
      solveButton.disabled = !enabled;
    },
  };

  createDorvane({ view }).then((game) => {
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
    document.documentElement.dataset.state = 'ready';
    speaker.load();
  }).catch((error) => {
    // Without its WebAssembly the page cannot play: say so where the answer goes.
    answer.textContent = 'The game could not start in this browser.';
    console.error(error);
  });

  if ('serviceWorker' in navigator) {
    addEventListener('load', () => navigator.serviceWorker.register('sw.js').catch(() => {}));
  }
})();
