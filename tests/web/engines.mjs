// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
// The page's three browser engines behind one small page interface, so that
// one test plays the page in each: Chromium and Firefox driven by
// puppeteer-core (Chromium over its own protocol, Firefox over WebDriver
// BiDi), WebKit by WebKitGTK's own WebKitWebDriver on a private X server,
// with webkit-browser.py as its browser (exact viewport sizes).
//
// A browser is launched with what a visitor may have set: a page zoom, a
// private window, a minimum font size, WebAssembly or JavaScript turned off.
// Its pages offer: goto, reload, resize (the screen's size, before the
// zoom), evaluate (a function and its arguments),
// waitFor (until a function is true in the page), click, tap (where the
// engine has touch), press ('Tab', 'Shift+Tab', 'Space', 'Enter',
// 'Control+End'), type, focus, screenshot, and problems: the console's
// errors and the page's uncaught errors.
import { spawn } from 'node:child_process';
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { launchChromium, onPath, puppeteer } from './chromium.mjs';

const here = dirname(fileURLToPath(import.meta.url));
export const engineNames = ['chromium', 'firefox', 'webkit'];

// A visitor's settings, per engine.
//   zoom: the page zoom (1280 × 800 at zoom 4 is a viewport of 320 × 200)
//   privately: each page in a private window (a store of its own, thrown away)
//   minimumFontSize: the visitor's smallest text, in px
//   wasm: false, script: false: WebAssembly or JavaScript turned off
//   scrollBars: scroll bars that take room, as on most desktops
//   beforeScripts: functions each page runs before any script of its own
export async function launchEngine(name, options = {}) {
  if (name === 'chromium' || name === 'firefox') return launchPuppeteer(name, options);
  if (name === 'webkit') return launchWebKit(options);
  throw new Error(`no engine ${name}: one of ${engineNames.join(', ')}`);
}

// ---- Chromium and Firefox, through puppeteer-core

const firefoxPath = () => process.env.DORVANE_FIREFOX ?? 'firefox-esr';

async function launchPuppeteer(name, {
  zoom = 1, privately = false, minimumFontSize, wasm = true, script = true, scrollBars = false, beforeScripts = [],
} = {}) {
  const folders = [];
  let browser;
  if (name === 'chromium') {
    const args = [];
    let userDataDir;
    if (minimumFontSize) {
      // Chromium keeps the minimum font size in its profile.
      userDataDir = mkdtempSync(join(tmpdir(), 'dorvane-chromium-'));
      folders.push(userDataDir);
      mkdirSync(join(userDataDir, 'Default'));
      writeFileSync(join(userDataDir, 'Default', 'Preferences'),
        JSON.stringify({ webkit: { webprefs: { minimum_font_size: minimumFontSize, minimum_logical_font_size: minimumFontSize } } }));
    }
    browser = await launchChromium({ args, userDataDir, ignoreDefaultArgs: scrollBars ? ['--hide-scrollbars'] : [] });
  } else {
    const prefs = {
      'javascript.options.wasm': wasm,
      'javascript.enabled': script,
      // Classic scroll bars, which take room; else the overlay ones.
      'widget.gtk.overlay-scrollbars.enabled': !scrollBars,
      'layout.testing.overlay-scrollbars.always-visible': false,
    };
    if (minimumFontSize) prefs['font.minimum-size.x-western'] = minimumFontSize;
    browser = await puppeteer.launch({
      browser: 'firefox', executablePath: onPath(firefoxPath()), headless: true, extraPrefsFirefox: prefs,
    });
  }
  const engine = {
    name,
    version: await browser.version(),
    hasTouch: true,
    async newPage({ width = 1280, height = 800, touch = false, mobile = false } = {}) {
      const context = privately ? await browser.createBrowserContext() : browser.defaultBrowserContext();
      const page = await context.newPage();
      if (!script && name === 'chromium') await page.setJavaScriptEnabled(false);
      // Chromium has no switch for WebAssembly: the page finds none, as a browser without it.
      if (!wasm && name === 'chromium') await page.evaluateOnNewDocument(() => { delete globalThis.WebAssembly; });
      for (const before of beforeScripts) await page.evaluateOnNewDocument(before);
      const problems = [];
      page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
      page.on('console', (message) => {
        if (message.type() === 'error') problems.push(`console: ${message.text()}`);
      });
      const viewport = { width: Math.round(width / zoom), height: Math.round(height / zoom), deviceScaleFactor: zoom };
      // Firefox's WebDriver BiDi has no touch emulation: its touch is the driver's own, by taps.
      if (name === 'chromium') Object.assign(viewport, { hasTouch: touch, isMobile: mobile });
      await page.setViewport(viewport);
      return {
        problems,
        goto: (url) => page.goto(url),
        reload: () => page.reload(),
        resize: ({ width: w, height: h }) => page.setViewport({ ...viewport, width: Math.round(w / zoom), height: Math.round(h / zoom) }),
        evaluate: (fn, ...args) => page.evaluate(fn, ...args),
        waitFor: (fn, ...args) => page.waitForFunction(fn, { polling: 50 }, ...args),
        click: (selector) => page.click(selector),
        tap: (selector) => page.tap(selector),
        focus: (selector) => page.focus(selector),
        async press(chord) {
          const keys = chord.split('+').map((k) => (k === 'Space' ? ' ' : k));
          for (const key of keys.slice(0, -1)) await page.keyboard.down(key);
          await page.keyboard.press(keys.at(-1));
          for (const key of keys.slice(0, -1).reverse()) await page.keyboard.up(key);
        },
        type: (text) => page.keyboard.type(text),
        screenshot: (path) => page.screenshot({ path }),
        close: () => (privately ? context.close() : page.close()),
      };
    },
    async close() {
      await browser.close();
      for (const folder of folders) rmSync(folder, { recursive: true, force: true });
    },
  };
  return engine;
}

// ---- WebKit, through WebKitWebDriver (WebDriver classic, over HTTP)

const freePort = () => new Promise((done, failed) => {
  const server = createServer();
  server.once('error', failed);
  server.listen(0, '127.0.0.1', () => {
    const { port } = server.address();
    server.close(() => done(port));
  });
});

// A private X server of its own display number (scripts/xvfb.sh picks one and tells it).
function startXvfb() {
  return new Promise((done, failed) => {
    const xvfb = spawn('sh', [join(here, '../../scripts/xvfb.sh'), '2600x1800', '3'], { stdio: ['ignore', 'ignore', 'ignore', 'pipe'] });
    let told = '';
    xvfb.stdio[3].on('data', (chunk) => {
      told += chunk;
      if (told.includes('\n')) done({ display: `:${told.trim()}`, stop: () => xvfb.kill() });
    });
    xvfb.once('exit', (code) => failed(new Error(`Xvfb ended (${code}) before it was ready`)));
  });
}

const webElement = 'element-6066-11e4-a52e-4f735466cecf';
const keyCodes = {
  Tab: '\uE004', Enter: '\uE007', Space: ' ', Shift: '\uE008', Control: '\uE009', End: '\uE010', Home: '\uE011', Escape: '\uE00C',
};

async function launchWebKit({ zoom = 1, privately = false, minimumFontSize, wasm = true, script = true, beforeScripts = [] } = {}) {
  const folder = mkdtempSync(join(tmpdir(), 'dorvane-webkit-'));
  const userScript = join(folder, 'before.js');
  writeFileSync(userScript, beforeScripts.map((before) => `(${before})();\n`).join(''));
  const x = await startXvfb();
  const port = await freePort();
  // Painted and put together by the processor: a machine without a graphics card has only
  // Mesa's software GL, whose rasteriser the engine's GL compositor crashed now and then.
  const env = { ...process.env, DISPLAY: x.display, WEBKIT_DISABLE_COMPOSITING_MODE: '1', WEBKIT_SKIA_ENABLE_CPU_RENDERING: '1' };
  delete env.WAYLAND_DISPLAY;
  // The engine's console comes out of the browser, through the driver's stderr.
  const driver = spawn(process.env.DORVANE_WEBKIT_DRIVER ?? 'WebKitWebDriver', [`--port=${port}`], {
    env, stdio: ['ignore', 'ignore', 'pipe'], detached: true, // a group of its own, the browser's processes in it
  });
  let consoleText = '';
  driver.stderr.setEncoding('utf8').on('data', (chunk) => { consoleText += chunk; });
  const base = `http://127.0.0.1:${port}`;
  const call = async (method, path, body) => {
    const response = await fetch(`${base}${path}`, {
      method, signal: AbortSignal.timeout(60000), headers: { 'content-type': 'application/json' }, body: body === undefined ? undefined : JSON.stringify(body),
    });
    const { value } = await response.json();
    if (value?.error) throw new Error(`WebKitWebDriver ${method} ${path}: ${value.error}: ${value.message}`);
    return value;
  };
  // The driver listens once it has started.
  let session;
  const args = ['--automation', `--zoom=${zoom}`, `--store=${join(folder, 'store')}`, `--user-script=${userScript}`];
  if (!wasm) args.push('--no-wasm');
  if (privately) args.push('--private');
  if (minimumFontSize) args.push(`--minimum-font-size=${minimumFontSize}`);
  if (!script) args.push('--no-javascript');
  for (let tries = 0; !session; tries += 1) {
    try {
      session = await call('POST', '/session', {
        capabilities: { alwaysMatch: { 'webkitgtk:browserOptions': { binary: join(here, 'webkit-browser.py'), args } } },
      });
    } catch (error) {
      if (tries > 200 || !String(error.cause?.code ?? error).includes('ECONNREFUSED')) throw error;
      await new Promise((go) => { setTimeout(go, 50); });
    }
  }
  const id = session.sessionId;
  const at = (path) => `/session/${id}${path}`;
  let current = await call('GET', at('/window'));
  const first = current;
  let firstTaken = false;

  const engine = {
    name: 'webkit',
    version: `WebKitGTK ${session.capabilities.browserVersion}`,
    hasTouch: false, // WebKitGTK's driver turns a finger into the mouse
    async newPage({ width = 1280, height = 800 } = {}) {
      let handle;
      if (!firstTaken) {
        handle = first;
        firstTaken = true;
      } else {
        handle = (await call('POST', at('/window/new'), { type: 'window' })).handle;
      }
      const use = async () => {
        if (current !== handle) {
          await call('POST', at('/window'), { handle });
          current = handle;
        }
      };
      await use();
      await call('POST', at('/window/rect'), { width, height });
      const problems = [];
      let read = consoleText.length; // how far this page has read the console
      const evaluate = async (fn, ...args) => {
        await use();
        const body = typeof fn === 'function' ? `return (${fn}).apply(null, args);` : fn;
        const result = await call('POST', at('/execute/async'), {
          script: `const done = arguments[arguments.length - 1];
                   const args = Array.prototype.slice.call(arguments, 0, -1);
                   Promise.resolve().then(() => { ${body} }).then(
                     (value) => done({ value: value === undefined ? null : value }),
                     (error) => done({ error: String((error && error.stack) || error) }));`,
          args,
        });
        if (result.error) throw new Error(`in the page: ${result.error}`);
        return result.value;
      };
      const element = async (selector) => {
        await use();
        return (await call('POST', at('/element'), { using: 'css selector', value: selector }))[webElement];
      };
      const keys = (sequence) => call('POST', at('/actions'), { actions: [{ type: 'key', id: 'keyboard', actions: sequence }] });
      return {
        problems: new Proxy(problems, {
          get(target, property) {
            // The console's errors since this page opened, whole lines, read when asked.
            const end = consoleText.lastIndexOf('\n') + 1;
            if (end > read) {
              const lines = consoleText.slice(read, end).split('\n');
              target.push(...lines.filter((line) => /CONSOLE .*ERROR /.test(line)).map((line) => `console: ${line}`));
              read = end;
            }
            return Reflect.get(target, property);
          },
        }),
        goto: async (url) => { await use(); await call('POST', at('/url'), { url }); },
        resize: async ({ width: w, height: h }) => { await use(); await call('POST', at('/window/rect'), { width: w, height: h }); },
        reload: async () => { await use(); await call('POST', at('/refresh'), {}); },
        evaluate,
        async waitFor(fn, ...args) {
          // As long as the test's own time-out allows.
          for (;;) {
            if (await evaluate(fn, ...args)) return;
            await new Promise((go) => { setTimeout(go, 50); });
          }
        },
        click: async (selector) => call('POST', at(`/element/${await element(selector)}/click`), {}),
        tap: () => { throw new Error('WebKitGTK has no touch here'); },
        focus: (selector) => evaluate((s) => document.querySelector(s).focus(), selector),
        async press(chord) {
          await use();
          const names = chord.split('+').map((k) => keyCodes[k] ?? k);
          await keys([...names.map((value) => ({ type: 'keyDown', value })), ...names.reverse().map((value) => ({ type: 'keyUp', value }))]);
        },
        async type(text) {
          await use();
          await keys([...text].flatMap((c) => {
            const value = c === '\n' ? keyCodes.Enter : c;
            return [{ type: 'keyDown', value }, { type: 'keyUp', value }];
          }));
        },
        async screenshot(path) {
          await use();
          writeFileSync(path, Buffer.from(await call('GET', at('/screenshot')), 'base64'));
        },
        async close() {
          await use();
          // The session's first window stays (closing the last would end the session), emptied.
          if (handle === first) {
            await call('POST', at('/url'), { url: 'about:blank' });
            firstTaken = false;
            return;
          }
          await call('DELETE', at('/window'));
          current = null; // the driver has no window chosen until told

        },
      };
    },
    async close() {
      await call('DELETE', at('')).catch(() => {});
      // The driver, the browser and its web processes, and the X server they drew on.
      try {
        process.kill(-driver.pid);
      } catch {
        // gone already
      }
      await new Promise((done) => { if (driver.exitCode !== null) done(); else driver.once('exit', done); });
      x.stop();
      rmSync(folder, { recursive: true, force: true });
    },
  };
  return engine;
}

