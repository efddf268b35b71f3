// What the browser tests share: the page served as a web server serves it, a browser driven
// through its own protocol, and the screen read back as a learner sees it (pixels, and texts by
// OCR in Bulgarian).
import { execFileSync } from 'node:child_process';
import crypto from 'node:crypto';
import { createRequire } from 'node:module';
import fs from 'node:fs';
import http from 'node:http';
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

const TYPES = {
    '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
    '.webmanifest': 'application/manifest+json', '.png': 'image/png', '.txt': 'text/plain; charset=utf-8',
};

// The content security policy the README gives whoever hosts the page, read from there: every
// example there must give the same one.
export function readmePolicy() {
    const readme = fs.readFileSync(new URL('../../README.md', import.meta.url), 'utf8');
    const policies = [...readme.matchAll(/Content-Security-Policy:? "?(default-src[^"\n]*)/g)].map((m) => m[1].trim());
    if (policies.length === 0 || policies.some((p) => p !== policies[0])) {
        throw new Error(`the README's content security policies: ${JSON.stringify(policies)}`);
    }
    return policies[0];
}

const NAMED_BY_CONTENT = /\.[0-9a-f]{16}\.[a-z]+$/;
const PORTAL = '<!doctype html><title>Wi-Fi</title><p>Влезте в мрежата, за да продължите.</p>';

// Serves the page's folder on the loopback, as a web server does:
//   school  (the default) as the README says to host it: each file in the precompressed form the
//           browser takes (brotli, else gzip), the program's files kept for a year, the others
//           revalidated, the README's content security policy
//   plain   as a static server does with its defaults: no Cache-Control, Last-Modified and an
//           ETag made of the file's time and size, no precompressed copies
//   bare    as school, without a policy: for the suite's own test pages
// It answers If-None-Match and If-Modified-Since with 304. A test makes it fail as servers do:
// failing = { how: 'error' | 'portal' | 'stall' | 'cut', only: /PATTERN/ } (503, a captive portal's
// page in place of the file, no answer at all, the connection cut), and stop() and start() take it
// off the network and back. sent() counts the bytes it has sent, fetched() the full answers for
// each path.
export async function serve(folder, { headers: kind = 'school' } = {}) {
    const policy = kind === 'school' ? readmePolicy() : null;
    const sockets = new Set();
    const counts = new Map();
    let sentBefore = 0;
    const state = { failing: null };
    const server = http.createServer((request, response) => {
        const name = decodeURIComponent(new URL(request.url, 'http://x').pathname);
        const failing = state.failing;
        if (failing && (!failing.only || failing.only.test(name))) {
            if (failing.how === 'stall') {
                return; // never answered
            }
            if (failing.how === 'cut') {
                request.socket.destroy();
                return;
            }
            if (failing.how === 'error') {
                response.writeHead(503, { 'Content-Type': 'text/html; charset=utf-8', 'Retry-After': '3600' }).end('<p>Поддръжка</p>');
                return;
            }
            response.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8', 'Cache-Control': 'no-store' }).end(PORTAL);
            return;
        }
        let file = path.join(folder, name.endsWith('/') ? `${name}index.html` : name);
        if (!file.startsWith(folder) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
            response.writeHead(404).end();
            return;
        }
        const stat = fs.statSync(file);
        const headers = { 'Content-Type': TYPES[path.extname(file)] ?? 'application/octet-stream', 'Last-Modified': stat.mtime.toUTCString() };
        if (kind === 'plain') {
            headers.ETag = `"${Math.floor(stat.mtimeMs / 1000).toString(16)}-${stat.size.toString(16)}"`;
        } else {
            headers['Cache-Control'] = NAMED_BY_CONTENT.test(name) ? 'public, max-age=31536000, immutable' : 'no-cache';
            headers.Vary = 'Accept-Encoding';
            const accepts = request.headers['accept-encoding'] ?? '';
            for (const [encoding, suffix] of [['br', '.br'], ['gzip', '.gz']]) {
                if (accepts.includes(encoding) && fs.existsSync(file + suffix)) {
                    file += suffix;
                    headers['Content-Encoding'] = encoding;
                    break;
                }
            }
            headers.ETag = `"${crypto.createHash('sha256').update(fs.readFileSync(file)).digest('hex').slice(0, 16)}"`;
        }
        if (policy) {
            headers['Content-Security-Policy'] = policy;
        }
        if (request.headers['if-none-match'] === headers.ETag
            || (!request.headers['if-none-match'] && request.headers['if-modified-since'] === headers['Last-Modified'])) {
            response.writeHead(304, headers).end();
            return;
        }
        counts.set(name, (counts.get(name) ?? 0) + 1);
        response.writeHead(200, headers);
        fs.createReadStream(file).pipe(response);
    });
    server.on('connection', (socket) => {
        sockets.add(socket);
        socket.on('close', () => { sentBefore += socket.bytesWritten; sockets.delete(socket); });
    });
    const listen = (port) => new Promise((resolve) => { server.listen(port, '127.0.0.1', resolve); });
    await listen(0);
    const port = server.address().port;
    return {
        url: `http://127.0.0.1:${port}/`,
        set failing(how) { state.failing = how; },
        sent: () => sentBefore + [...sockets].reduce((sum, s) => sum + s.bytesWritten, 0),
        fetched: (pattern) => [...counts].filter(([name]) => pattern.test(name)).reduce((sum, [, n]) => sum + n, 0),
        // Off the network: nothing listens on the port, and the connections open are closed.
        stop: () => { server.close(); for (const s of sockets) { s.destroy(); } },
        start: () => listen(port),
        close: () => { server.close(); for (const s of sockets) { s.destroy(); } },
    };
}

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
