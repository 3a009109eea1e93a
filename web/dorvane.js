// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
'use strict';
// The page's events go to the game's C++ (the glue before this script, in
// the same script of the page); the page shows what the play says: the
// answer, the keys' digits, the text box, Solve.

(() => {
  // A first visit hands the service worker the files the page was given, so
  // that none comes over the wire twice (a private window may keep no cache
  // the worker could read them from): the page itself, as the parser has it
  // now, before anything changes it (the build writes it the way a browser
  // writes a document back out), its faces and its WebAssembly.
  const firstVisit = 'serviceWorker' in navigator && !navigator.serviceWorker.controller;
  let pageCopy = firstVisit ? `<!DOCTYPE html>\n${document.documentElement.outerHTML}` : null;
  const given = []; // [file, its bytes (a promise), its type]
  const fetched = (file) => fetch(file, { credentials: 'same-origin' }).then((response) => {
    if (firstVisit && response.ok) given.push([file, response.clone().arrayBuffer(), response.headers.get('Content-Type')]);
    return response;
  });

  // The game's WebAssembly is fetched (once: a preload of it is not taken up
  // by every engine's fetch) and compiles from here on, while the glue and
  // the page's set-up run. A browser without WebAssembly
  // (turned off, as on some locked-down phones) gets the page's word instead.
  const runsWasm = typeof WebAssembly === 'object';
  const compiled = runsWasm && WebAssembly.compileStreaming(fetched('dorvane_web.wasm'))
    // A server that does not say application/wasm: compile from the bytes.
    .catch(() => fetch('dorvane_web.wasm').then((response) => response.arrayBuffer()).then((bytes) => WebAssembly.compile(bytes)));

  const byId = (id) => document.getElementById(id);
  const root = document.documentElement;

  // The page's own faces (the page lists them), fetched at once; its text
  // waits unseen until they are in, or for 3 s at most, as for a face that
  // blocks. The other languages' scripts come after them, each fetched only
  // for a page that shows one of its characters (a browser looks at the later
  // faces first). Faces that do not come leave the browser's own.
  const facesShown = (() => {
    const { family, faces, scripts } = JSON.parse(byId('Faces').textContent);
    const loaded = Promise.allSettled(faces.map(({ weight, file }) => fetched(file)
      .then((response) => (response.ok ? response.arrayBuffer() : Promise.reject(new Error(`${file}: ${response.status}`))))
      .then((bytes) => new FontFace(family, bytes, { weight }).load())));
    const added = loaded.then((results) => {
      for (const result of results) if (result.status === 'fulfilled') document.fonts.add(result.value);
      for (const { weight, file, unicodeRange } of scripts) {
        document.fonts.add(new FontFace(family, `url("${file}") format("woff2")`, { weight, unicodeRange, display: 'swap' }));
      }
    });
    return Promise.race([added, new Promise((waited) => setTimeout(waited, 3000))]).then(() => {
      delete root.dataset.faces;
    });
  })();

  // The player's language: ?lang=xx (kept in the address, so that a link
  // says which), else the first of the browser's that the page speaks, else
  // English. A tag matches the same code, else its language alone (de-AT:
  // de), else the same language of another country (pt-PT: pt_BR).
  const offered = (root.dataset.languages ?? '').split(' ').filter(Boolean);
  const chooseLanguage = (tags) => {
    const part = (code) => code.split('_')[0];
    for (const tag of tags) {
      if (!tag) continue;
      const [language, territory] = tag.split(/[.@]/)[0].split(/[-_]/);
      const code = territory ? `${language.toLowerCase()}_${territory.toUpperCase()}` : language.toLowerCase();
      if (['c', 'posix'].includes(code) || part(code) === 'en') return 'en';
      const found = offered.find((o) => o === code) ?? offered.find((o) => o === part(code))
        ?? offered.find((o) => part(o) === part(code));
      if (found) return found;
    }
    return 'en';
  };
  const language = chooseLanguage([new URLSearchParams(location.search).get('lang'), ...(navigator.languages ?? [])]);
  // The page's own words in that language (the game's come with its
  // WebAssembly); the page is written in English, the layout's own.
  let words = {};
  const translate = (english) => words[english] ?? english;
  const showWords = () => {
    root.lang = language.replace('_', '-');
    for (const element of document.querySelectorAll('#gameWindow button, #ErrorOk')) {
      if (element.textContent in words) element.textContent = words[element.textContent];
    }
    for (const element of document.querySelectorAll('[aria-label], [aria-description]')) {
      for (const name of ['aria-label', 'aria-description']) {
        const english = element.getAttribute(name);
        if (english in words) element.setAttribute(name, words[english]);
      }
    }
    for (const textBox of document.querySelectorAll('#gameWindow textarea')) {
      const english = textBox.defaultValue;
      if (english in words) textBox.defaultValue = words[english];
    }
  };
  // Until they are in, the text box takes no typing (below): the puzzle's
  // lines are counted in the player's language. Words that do not come
  // (offline, before the page was stored in that language) leave it all English.
  const wordsIn = language === 'en' ? Promise.resolve('en')
    : fetch(`lang/${language}.json`).then((response) => (response.ok ? response.json() : Promise.reject()))
      .then((found) => {
        words = found;
        showWords();
        return language;
      }, () => 'en');

  const memo = byId('textBox');
  const answer = byId('answerLine');
  const solveButton = byId('solveButton');
  const resetButton = byId('resetButton');
  const keys = Array.from({ length: 9 }, (_, n) => byId(`key${n + 1}`));

  // A visitor whose smallest text is at least the window's gets the one
  // column, where each text has room: a text asked for at 1 px comes out as
  // high as one at the window's size (measured: not every engine's computed
  // size shows the minimum).
  const drawnHeight = (size) => {
    const probe = document.createElement('span');
    probe.style.cssText = `position: absolute; visibility: hidden; font-size: ${size}; line-height: normal`;
    probe.textContent = 'x';
    document.body.append(probe);
    const height = probe.getBoundingClientRect().height;
    probe.remove();
    return height;
  };
  // Measured once the page is laid out anyway, not in the first script's turn.
  requestAnimationFrame(() => {
    if (drawnHeight('1px') >= drawnHeight(getComputedStyle(byId('gameWindow')).fontSize) - 0.5) root.dataset.text = 'large';
  });

  // The game, once its WebAssembly is ready; until then what the player
  // clicks waits for it, in order. While a click waits the text box takes no
  // typing, so the click meets the text the player left before it.
  let game = null;
  const waiting = [];
  // Hands a text to the game's C++ for the length of one call.
  const withText = (text, call) => {
    const size = game.lengthBytesUTF8(text) + 1;
    const place = game._malloc(size);
    game.stringToUTF8(text, place, size);
    try {
      return call(place);
    } finally {
      game._free(place);
    }
  };
  const whenReady = (action) => () => {
    if (game) {
      action();
      return;
    }
    waiting.push(action);
    memo.readOnly = true;
  };

  // The game's sounds, made by the game's own C++ the first time each plays;
  // any other name plays the beep (the C++ knows which), and a new sound cuts
  // off the one still playing.
  const speaker = (() => {
    const buffers = new Map();
    let context; // made on the player's first touch of the page; null: no sound here
    let playing = null;
    // A browser lets sound start only after the player has touched the page,
    // and making the context takes some milliseconds: both wait for the touch.
    const wake = () => {
      if (context === undefined) {
        try {
          context = new AudioContext();
        } catch {
          context = null; // no sound on this browser: play goes on
        }
      }
      if (context?.state === 'suspended') context.resume().catch(() => {});
    };
    for (const type of ['pointerdown', 'keydown', 'touchstart']) {
      addEventListener(type, wake, { capture: true, passive: true });
    }
    const render = (name) => {
      const samples = withText(name, game._RenderSound) >> 2;
      const count = game._RenderedSamples();
      const buffer = context.createBuffer(1, count, game._SoundRate());
      buffer.copyToChannel(game.HEAPF32.subarray(samples, samples + count), 0);
      return buffer;
    };
    return {
      play(name) {
        wake();
        if (!context) return;
        if (!buffers.has(name)) buffers.set(name, render(name));
        if (playing) playing.stop();
        playing = null;
        // Kept only once it plays: a sound that failed to start is no sound to stop.
        const source = context.createBufferSource();
        source.buffer = buffers.get(name);
        source.connect(context.destination);
        source.start();
        playing = source;
      },
    };
  })();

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
    showAnswer(text, words) {
      answer.textContent = text;
      say(words);
    },
    // Solve's report is in the text box already; the status line says what it found.
    showSolved(words) {
      say(words);
    },
    // The keys' digits in slot order; a key's text changes only with its digit.
    showKeys(digits) {
      keys.forEach((key, n) => {
        if (key.textContent !== digits[n]) key.textContent = digits[n];
      });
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

  // Hands the text to a handler and shows the text it leaves in the text
  // box, the player's cursor kept where it was or at the new end.
  const withMemo = (handler, text = memo.value) => {
    const left = withText(text, (place) => game.UTF8ToString(handler(place)));
    if (left !== text) {
      const { selectionStart, selectionEnd } = memo;
      memo.value = left;
      memo.setSelectionRange(Math.min(selectionStart, left.length), Math.min(selectionEnd, left.length));
    }
  };

  // A slow start says so after a moment; a normal one shows nothing.
  const starting = setTimeout(() => {
    answer.textContent = translate('Starting…');
  }, 1000);

  // Without its WebAssembly the page cannot play: say so where the answer
  // goes, and let no control look playable.
  const failed = (error) => {
    clearTimeout(starting);
    answer.textContent = translate('The game could not start in this browser.');
    for (const button of [...keys, solveButton, resetButton]) button.disabled = true;
    root.dataset.state = 'failed';
    console.error(error);
  };

  // After Solve the report's first line comes into view, in the text box and
  // on the screen, where the report is longer than the box (a phone); where
  // it fits, as in the window, nothing moves. The report starts after the
  // puzzle's lines, which the page handed to the game at the start.
  const showReport = () => {
    if (memo.scrollHeight <= memo.clientHeight) return;
    const puzzleLines = memo.defaultValue.split('\n').length - 1;
    let at = 0;
    for (let line = 0; line < puzzleLines && at >= 0; line += 1) at = memo.value.indexOf('\n', at) + 1;
    if (at <= 0) return;
    // Where that line stands in the box's text: a copy of the text before it, as wide as the box's.
    const style = getComputedStyle(memo);
    const copy = document.createElement('div');
    for (const p of ['fontFamily', 'fontSize', 'lineHeight', 'letterSpacing', 'wordSpacing', 'whiteSpace', 'overflowWrap']) {
      copy.style[p] = style[p];
    }
    copy.style.position = 'absolute';
    copy.style.visibility = 'hidden';
    copy.style.width = `${memo.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight)}px`;
    copy.textContent = memo.value.slice(0, at);
    document.body.append(copy);
    const top = copy.getBoundingClientRect().height;
    copy.remove();
    // The caret goes there too: an engine that brings the caret into view later keeps the line in view.
    memo.setSelectionRange(at, at);
    memo.scrollTop = top;
    const line = memo.getBoundingClientRect().top + parseFloat(style.paddingTop) + top - memo.scrollTop;
    const height = parseFloat(style.lineHeight);
    if (line < 0 || line + height > innerHeight) window.scrollBy(0, line - Math.max(0, (innerHeight - height) / 2));
  };

  const started = !runsWasm ? Promise.reject(new Error('this browser runs no WebAssembly')) : createDorvane({
    view,
    instantiateWasm(imports, instantiated) {
      compiled.then((module) => WebAssembly.instantiate(module, imports)).then((instance) => instantiated(instance), failed);
      return {}; // the exports come later, through instantiated
    },
  }).then((module) => Promise.all([module, wordsIn, facesShown])).then(([module, inUse]) => {
    game = module;
    clearTimeout(starting);
    withText(inUse, game._useLanguage);
    // The puzzle's lines are counted as the page brought them: what the
    // player typed before now is theirs, below or inside it.
    withMemo(game._startGame, memo.defaultValue);
    // A screen reader reads the new page itself: the start needs no announcement.
    spoken.replaceChildren();
    for (const action of waiting.splice(0)) action();
    memo.readOnly = false;
    root.dataset.state = 'ready';
  });
  started.catch(failed);

  keys.forEach((key, n) => {
    key.addEventListener('click', whenReady(() => game._pressKey(n + 1)));
  });
  solveButton.addEventListener('click', whenReady(() => {
    withMemo(game._solveGame);
    showReport();
  }));
  resetButton.addEventListener('click', whenReady(() => withMemo(game._resetGame)));
  // A clicked or tapped button takes the focus and shows its frame, as the
  // window's does (some engines leave the focus where it was).
  for (const button of [...keys, solveButton, resetButton]) {
    button.addEventListener('click', () => button.focus({ preventScroll: true }));
  }
  // The text box has the focus, as in the window (autofocus would lay the page out before its stylesheet).
  memo.focus();
  // The game's start gives the typing back.
  if (language !== 'en') memo.readOnly = true;

  // Offline play is set up once the game is ready and the page is idle, at
  // a visit that no service worker answered (the browser itself looks for a
  // new worker at every visit it answers). A page with a worker already (a
  // reload that bypassed it) hands over nothing.
  const handOver = () => navigator.serviceWorker.getRegistration().then((registration) => registration
    || caches.open('dorvane-handed').then((handed) => Promise.all([
      handed.put('./', new Response(pageCopy, { headers: { 'Content-Type': 'text/html; charset=utf-8' } })),
      ...given.map(([file, bytes, type]) => bytes.then((body) => handed.put(file, new Response(body, { headers: { 'Content-Type': type } })))),
    ])));
  const idle = window.requestIdleCallback ?? ((task) => setTimeout(task, 100));
  started.then(() => idle(() => {
    if (!firstVisit) return;
    // Whatever is not handed over, the worker fetches.
    handOver().catch(() => {}).then(() => {
      given.length = 0;
      pageCopy = null;
      return navigator.serviceWorker.register('sw.js');
    }).catch(() => {});
  }), () => {});
})();
