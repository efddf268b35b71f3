// What the browser tests share: the page served as a web server serves it, a browser driven
// through its own protocol, and the screen read back as a learner sees it (pixels, and texts by
// OCR in Bulgarian).
import { execFileSync, spawn } from 'node:child_process';
import { createRequire } from 'node:module';
import fs from 'node:fs';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

// The driver, installed from the lockfile beside this file into build/web/driver, or into the
// folder KEB_WEB_DRIVER names. Every script that drives a browser finds it there, the suite's
// listing of its tests included, which runs without the entries' environment.
const driverFolder = process.env.KEB_WEB_DRIVER ?? fileURLToPath(new URL('../../build/web/driver/', import.meta.url));
const driver = createRequire(path.join(driverFolder, 'package.json'));
export const puppeteer = driver('puppeteer-core');

export const PATIENCE = 60000; // ms a step may take on a busy machine

let failures = 0;
export function check(what, ok, seen = '') {
    console.log(`${ok ? 'ok' : 'FAILED'}: ${what}${seen !== '' ? ` (seen: ${JSON.stringify(seen)})` : ''}`);
    if (!ok) {
        failures += 1;
    }
    return ok;
}
export function finish() {
    console.log(failures ? `${failures} failed` : 'all passed');
    process.exitCode = failures ? 1 : 0;
}

// Runs a script's case to its end, whatever it throws, within the time it may take; then closes
// the browser and the server and says how the checks went.
export async function runCase(which, { browser, server, most = 10 * PATIENCE }, run) {
    const timer = setTimeout(() => { console.error('the case took too long'); process.exit(1); }, most);
    try {
        await run();
    } catch (error) {
        check(`the ${which} case ran to its end`, false, String(error?.stack ?? error));
    } finally {
        clearTimeout(timer);
        await browser.close();
        server.close();
    }
    finish();
}

export { readmePolicy, serve } from '../../scripts/serve_page.mjs';

// Debian's browser, headless, with a profile of its own that goes with it.
export async function launch({ browser = 'chrome', args = [] } = {}) {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'keb-browser-'));
    const options = browser === 'firefox'
        ? { browser: 'firefox', executablePath: '/usr/bin/firefox-esr', headless: true, userDataDir: profile }
        : {
            executablePath: '/usr/bin/chromium', headless: true, userDataDir: profile,
            args: ['--no-sandbox', '--disable-dev-shm-usage', '--use-angle=swiftshader',
                '--enable-unsafe-swiftshader', '--disable-background-networking',
                '--disable-component-update', '--no-first-run', '--disable-sync', ...args],
        };
    const instance = await puppeteer.launch({ protocolTimeout: PATIENCE * 2, ...options });
    const close = instance.close.bind(instance);
    instance.close = async () => {
        await close();
        fs.rmSync(profile, { recursive: true, force: true });
    };
    return instance;
}

// Debian 13's WebKitGTK, the engine Safari is built on, as its MiniBrowser on the display the
// entry gives, driven through its WebDriver: a page with the little of puppeteer's interface the
// learner's cases use (a screenshot, a click, a script), each as the W3C protocol has it.
const MINIBROWSER = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';
export async function launchWebKit() {
    const port = await new Promise((resolve) => {
        const probe = net.createServer().listen(0, '127.0.0.1', () => { const { port: free } = probe.address(); probe.close(() => resolve(free)); });
    });
    const driver = spawn('WebKitWebDriver', [`--port=${port}`], { stdio: 'ignore' });
    const base = `http://127.0.0.1:${port}`;
    const call = async (method, where, body) => {
        const response = await fetch(base + where, { method, headers: { 'Content-Type': 'application/json' }, body: body && JSON.stringify(body) });
        const { value } = await response.json();
        if (!response.ok) {
            throw new Error(`WebDriver ${method} ${where}: ${JSON.stringify(value)}`);
        }
        return value;
    };
    await waitFor(() => fetch(`${base}/status`).then((r) => r.ok, () => false));
    const { sessionId } = await call('POST', '/session', { capabilities: { alwaysMatch: {
        'webkitgtk:browserOptions': { binary: MINIBROWSER, args: ['--automation'] } } } });
    const session = `/session/${sessionId}`;
    const page = {
        goto: (url) => call('POST', `${session}/url`, { url }),
        setViewport: ({ width, height }) => call('POST', `${session}/window/rect`, { width, height }),
        viewport: () => ({ deviceScaleFactor: 1 }),
        evaluate: (probe) => call('POST', `${session}/execute/async`, { args: [],
            script: `const done = arguments[0]; Promise.resolve((${probe})()).then(done, () => done(null));` }),
        screenshot: async ({ path: file }) => fs.writeFileSync(file, Buffer.from(await call('GET', `${session}/screenshot`), 'base64')),
        mouse: { click: (x, y) => call('POST', `${session}/actions`, { actions: [{ type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' },
            actions: [{ type: 'pointerMove', x: Math.round(x), y: Math.round(y), origin: 'viewport' }, { type: 'pointerDown', button: 0 }, { type: 'pointerUp', button: 0 }] }] }) },
    };
    return {
        newPage: async () => page,
        close: async () => { await call('DELETE', session).catch(() => {}); driver.kill(); },
    };
}

// The screen as RGB pixels: a screenshot of the page, kept under the given name.
export class Screen {
    static folder = '.';

    static async of(page, name = 'last') {
        const png = path.join(Screen.folder, `${name}.png`);
        await page.screenshot({ path: png });
        return new Screen(png);
    }

    constructor(png) {
        this.png = png;
        const ppm = execFileSync('convert', [png, '-depth', '8', 'ppm:-'], { maxBuffer: 1 << 28 });
        let at = 0;
        const fields = [];
        while (fields.length < 4) {
            const end = ppm.indexOf(0x0a, at);
            fields.push(...ppm.subarray(at, end).toString().split(/\s+/).filter(Boolean));
            at = end + 1;
        }
        [this.width, this.height] = [Number(fields[1]), Number(fields[2])];
        this.pixels = ppm.subarray(at);
    }

    at(x, y) {
        const i = 3 * (Math.round(y) * this.width + Math.round(x));
        return [this.pixels[i], this.pixels[i + 1], this.pixels[i + 2]];
    }

    // The smallest rectangle holding every pixel of the colour, or null.
    box([r, g, b]) {
        let box = null;
        for (let y = 0; y < this.height; y += 1) {
            for (let x = 0; x < this.width; x += 1) {
                const i = 3 * (y * this.width + x);
                if (this.pixels[i] === r && this.pixels[i + 1] === g && this.pixels[i + 2] === b) {
                    box = box ? [Math.min(box[0], x), Math.min(box[1], y), Math.max(box[2], x), Math.max(box[3], y)] : [x, y, x, y];
                }
            }
        }
        return box;
    }

    // The text in a rectangle, by OCR: one line (layout 7) or a block (6).
    read(x, y, w, h, layout = '7') {
        const crop = `${this.png}.crop.png`;
        execFileSync('convert', [this.png, '-crop', `${Math.round(w)}x${Math.round(h)}+${Math.round(x)}+${Math.round(y)}`,
            '+repage', '-colorspace', 'Gray', '-resize', '400%', crop]);
        const text = execFileSync('tesseract', [crop, '-', '-l', 'bul', '--psm', layout], { stdio: ['ignore', 'pipe', 'ignore'] });
        return text.toString().split(/\s+/).filter(Boolean).join(' ');
    }
}

// The content's pairs, and each list as the program sorts it (by its Windows-1251 bytes).
export function sortedContent() {
    const source = fs.readFileSync(new URL('../../content/builtin_content.cpp', import.meta.url), 'utf8');
    const pairs = [...source.matchAll(/\{"([^"]*)", "([^"]*)"\}/g)].map((m) => [m[1], m[2]]);
    const cp1251 = (t) => [...t].map((c) => { const u = c.codePointAt(0); return u >= 0x410 && u <= 0x44f ? u - 0x410 + 0xc0 : u; });
    const order = (a, b) => { const x = cp1251(a), y = cp1251(b); for (let i = 0; i < Math.min(x.length, y.length); i += 1) { if (x[i] !== y[i]) return x[i] - y[i]; } return x.length - y.length; };
    return { capitalOf: new Map(pairs), states: pairs.map((p) => p[0]).sort(order), capitals: pairs.map((p) => p[1]).sort(order) };
}

export const same = (a, b) => a && b && a.every((v, i) => v === b[i]);

// Asks again until the probe gives something, or the patience is spent; gives the last answer.
export async function waitFor(probe, patience = PATIENCE) {
    const deadline = Date.now() + patience;
    for (;;) {
        const got = await probe();
        if (got || Date.now() > deadline) {
            return got;
        }
        await new Promise((resolve) => setTimeout(resolve, 200));
    }
}
