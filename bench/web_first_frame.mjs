// The quiz in the browser, measured in headless Chromium: from navigation to the first painted
// frame, the page as served and, in one program built by the same script, the quiz beside a plain
// Qt window with the same content; the bytes sent; the memory after a whole test.
//   node bench/web_first_frame.mjs BUILD_WEB
// A fresh browser and profile for every load, so that nothing comes from the browser's caches.
import fs from 'node:fs';
import path from 'node:path';
import { launch, Screen, serve, waitFor } from '../tests/web/page.mjs';

const build = path.resolve(process.argv[2] ?? 'build/web');
const RUNS = 7;

// Run in the page before its own scripts: notes when a window's canvas is first drawn (the
// toolkit puts each frame's pixels into it) and keeps the program's memory to be read.
const watch = () => {
    const put = CanvasRenderingContext2D.prototype.putImageData;
    CanvasRenderingContext2D.prototype.putImageData = function (...args) {
        if (window.kebFirstFrame === undefined) {
            window.kebFirstFrame = null;
            requestAnimationFrame(() => { window.kebFirstFrame = performance.now(); });
        }
        return put.apply(this, args);
    };
    // The program's instance, to ask what its screen reader's mirror has cost: the loader is
    // wrapped between its script and the next, which the page may start the program from.
    const watcher = new MutationObserver(() => {
        const load = window.qtLoad;
        if (load) {
            watcher.disconnect();
            window.qtLoad = async (...args) => { window.kebInstance = await load(...args); return window.kebInstance; };
        }
    });
    watcher.observe(document, { childList: true, subtree: true });
    // However the program is made (from bytes or streamed), its memory is kept.
    for (const name of ['instantiate', 'instantiateStreaming']) {
        const made = WebAssembly[name];
        WebAssembly[name] = async (...args) => {
            const result = await made(...args);
            const exports = (result.instance ?? result).exports;
            window.kebMemory = exports.memory ?? Object.values(exports).find((e) => e instanceof WebAssembly.Memory);
            return result;
        };
    }
};

// A phone's first visit: 390 x 844 at a pixel ratio of 3, over a line of 10 Mbit/s with a
// round trip of 40 ms, and a CPU four times slower than this machine's.
const PHONE = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
async function onAPhone(page) {
    const client = await page.createCDPSession();
    await client.send('Network.enable');
    await client.send('Network.emulateNetworkConditions', { offline: false, latency: 40, downloadThroughput: 10e6 / 8, uploadThroughput: 10e6 / 8 });
    await client.send('Emulation.setCPUThrottlingRate', { rate: 4 });
}

async function firstFrame(url, phone = false) {
    const browser = await launch();
    try {
        const page = await browser.newPage();
        await page.setViewport(phone ? PHONE : { width: 1280, height: 800 });
        if (phone) {
            await onAPhone(page);
        }
        await page.evaluateOnNewDocument(watch);
        await page.goto(url);
        const ms = await waitFor(() => page.evaluate(() => window.kebFirstFrame ?? null));
        return { ms, page, browser };
    } catch (error) {
        await browser.close();
        throw error;
    }
}

// A whole test by mouse and keys, the places found from the orange "Избрах" (1200, 4200 twips).
async function wholeTest(tab) {
    Screen.folder = fs.mkdtempSync(path.join(build, 'bench-shots-'));
    const shot = await waitFor(async () => { const s = await Screen.of(tab); return s.box([255, 128, 0]) ? s : null; });
    fs.rmSync(Screen.folder, { recursive: true, force: true });
    const [bx, by] = shot.box([255, 128, 0]);
    const [ox, oy] = [bx - 80, by - 280];
    const press = (left, top) => tab.mouse.click(ox + left / 15 + 5, oy + top / 15 + 5);
    for (let i = 0; i < 39; i += 1) {
        await tab.mouse.click(ox + 76, oy + 42);
        await tab.mouse.click(ox + 464, oy + 42);
        await press(1200, 4200);
    }
    await press(8400, 4200);
    await tab.mouse.click(ox + 116, oy + 186);
    await press(9720, 50);
    await tab.keyboard.down('Alt');
    await tab.keyboard.press('KeyC');
    await tab.keyboard.up('Alt');
    await tab.keyboard.press('ArrowRight');
    await tab.keyboard.down('Control');
    await tab.keyboard.press('KeyS');
    await tab.keyboard.up('Control');
}

const median = (v) => [...v].sort((a, b) => a - b)[Math.floor(v.length / 2)];
const fixed = (v, n = 1) => Number(v).toFixed(n);

// The bench program's own page: its mode from the address, nothing else.
const benchFolder = path.join(build, 'bench');
fs.writeFileSync(path.join(benchFolder, 'first-frame.html'), `<!doctype html><html lang="bg"><body style="margin:0">
<div id="screen" style="position:absolute;inset:0"></div>
<script src="keb_bench.js"></script><script src="qtloader.js"></script>
<script>qtLoad({ arguments: ['--first-frame', new URLSearchParams(location.search).get('what')],
  qt: { entryFunction: window.keb_bench_entry, containerElements: [document.getElementById('screen')] } });</script>
</body></html>`);

const page = await serve(path.join(build, 'dist'));
// The same page from a server that sends no compressed copies, as the bench's page is sent: what
// the page itself costs, apart from the browser's decoding of its brotli copies.
const uncompressed = await serve(path.join(build, 'dist'), { headers: 'plain' });
const bench = await serve(benchFolder, { headers: 'bare' });
// A program file's name as the page is made: NAME.HASH.EXT.
const named = (name) => {
    const [base, ext] = name.split('.');
    return fs.readdirSync(path.join(build, 'dist')).find((f) => new RegExp(`^${base}\\.[0-9a-f]{16}\\.${ext}$`).test(f));
};
const rows = [];
try {
    const times = { served: [], uncompressed: [], program: [], plain: [], phone: [] };
    let sent = 0;
    let sentAgain = 0;
    for (let i = 0; i < RUNS; i += 1) {
        for (const [what, url] of [['served', page.url], ['uncompressed', uncompressed.url], ['program', `${bench.url}first-frame.html?what=program`], ['plain', `${bench.url}first-frame.html?what=plain`], ['phone', page.url]]) {
            const before = page.sent();
            const run = await firstFrame(url, what === 'phone');
            times[what].push(run.ms);
            // Every byte of the first visit: the page's, and what its keeper fetches to keep.
            if (what === 'served') {
                await run.page.evaluate(() => navigator.serviceWorker.ready);
                await waitFor(() => run.page.evaluate(() => !!navigator.serviceWorker.controller));
                sent = page.sent() - before;
                // And of a later visit, the page kept.
                const again = page.sent();
                await run.page.reload();
                await waitFor(() => run.page.evaluate(() => document.body.dataset.state === 'running'));
                sentAgain = page.sent() - again;
            }
            await run.browser.close();
        }
    }
    const ratio = median(times.program) / median(times.plain);
    rows.push(['navigation to the first frame, the page as served', `median ${fixed(median(times.served))} ms, min ${fixed(Math.min(...times.served))} ms`, '-']);
    rows.push(['the same, the quiz in the bench program', `median ${fixed(median(times.program))} ms`, '-']);
    rows.push(['the same, a plain Qt window with the same content', `median ${fixed(median(times.plain))} ms`, '-']);
    rows.push(['the quiz against the plain window', `${fixed(ratio, 2)}x`, `at most 1.1x: ${ratio <= 1.1 ? 'reached' : 'not yet'}`]);
    const served = median(times.served) / median(times.program);
    rows.push(['the page as served against the quiz on the bench\'s bare page', `${fixed(served, 2)}x`, `at most 1.1x: ${served <= 1.1 ? 'reached' : 'not yet'}`]);
    const own = median(times.uncompressed) / median(times.program);
    rows.push(['the same, both sent uncompressed: the page\'s own cost', `${fixed(own, 2)}x`, '-']);
    const phone = median(times.phone);
    rows.push(['a phone\'s first visit (390 x 844 at 3, 10 Mbit/s, 40 ms round trip, CPU 4x slower): navigation to the first frame', `median ${fixed(phone)} ms, min ${fixed(Math.min(...times.phone))} ms`, `at most 6 s: ${phone <= 6000 ? 'reached' : 'not yet'}`]);
    rows.push(['bytes a first visit is sent, the kept copy\'s included (brotli)', `${fixed(sent / 1048576, 2)} MiB`, '-']);
    rows.push(['bytes a later visit is sent', `${fixed(sentAgain / 1024, 1)} KiB`, '-']);
    for (const file of [named('keb.wasm'), named('keb.js')]) {
        const size = (name) => fs.statSync(path.join(build, 'dist', name)).size;
        rows.push([`${file}: raw / gzip / brotli`, `${fixed(size(file) / 1048576, 2)} / ${fixed(size(`${file}.gz`) / 1048576, 2)} / ${fixed(size(`${file}.br`) / 1048576, 2)} MiB`,
            file.endsWith('.wasm') ? `brotli at most 3 MiB: ${size(`${file}.br`) <= 3 * 1048576 ? 'reached' : 'not yet'}` : '-']);
    }
    // The memory after a whole test on the page as served: 39 pairs, "Оцени", an answer chosen,
    // "Обясни", and the colour window opened and stored.
    const run = await firstFrame(page.url);
    await wholeTest(run.page);
    const memory = await run.page.evaluate(() => ({ wasm: window.kebMemory?.buffer.byteLength ?? 0, js: performance.memory?.usedJSHeapSize ?? 0 }));
    const mirror = await run.page.evaluate(() => window.kebInstance?.kebMirrorCost?.() ?? { updates: 0, ms: 0 });
    await run.browser.close();
    rows.push(['memory after a whole test: WebAssembly memory, JavaScript heap', `${fixed(memory.wasm / 1048576)} MiB, ${fixed(memory.js / 1048576)} MiB`, '-']);
    rows.push(['the screen reader\'s mirror through that test: updates of the whole tree, mean time per update', `${mirror.updates}, ${fixed(mirror.ms / Math.max(1, mirror.updates), 2)} ms`, '-']);
} finally {
    page.close();
    uncompressed.close();
    bench.close();
}
console.log('| measure | measured | goal |\n|---|---|---|');
for (const row of rows) {
    console.log(`| ${row.join(' | ')} |`);
}
