// A learner on the page as served, in Debian's Chromium (and Firefox ESR): real mouse, key and
// touch events through the browser's protocol, and what the page shows read back off its
// screenshots.
//   node learner.mjs CASE DIST SCREENSHOTS
// CASE: mouse | keys | touch | places | kept-gone | kept-error | kept-portal | kept-stall | update |
//       storage | exit | firefox | webkit
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { check, launch, launchWebKit, PATIENCE, runCase, same, Screen, serve, sortedContent, waitFor } from './page.mjs';

const [which, dist, shots] = process.argv.slice(2);
Screen.folder = path.join(shots, which);
fs.mkdirSync(Screen.folder, { recursive: true });

const ORANGE = [255, 128, 0]; // "Избрах"
const GREEN_MARK = [0, 255, 0];
const RED_MARK = [255, 0, 0];
const SCREEN = { width: 1280, height: 800 };

// The score the learners below get: the content's own pairs as the lists sort them (by their
// Windows-1251 bytes), the first pair right (the first state and the fifth capital), then the
// first phrase of each list 38 times.
function expectedScore() {
    const { capitalOf, states, capitals } = sortedContent();
    let right = 0;
    for (let k = 0; k < 39; k += 1) {
        const state = states.shift();
        const capital = capitals.splice(k === 0 ? 4 : 0, 1)[0];
        right += capitalOf.get(state) === capital ? 1 : 0;
    }
    const percent = (100 * right) / capitalOf.size;
    const whole = Math.floor(percent);
    return percent - whole === 0.5 ? (whole % 2 ? whole + 1 : whole) : Math.round(percent);
}

// The page open with the quiz drawn; the quiz window's client area found by its orange
// "Избрах" (at 1200, 4200 twips, 15 twips a pixel).
async function openQuiz(browser, url, viewport = SCREEN) {
    const page = await browser.newPage();
    await page.setViewport(viewport);
    await watchPolicy(page);
    await page.goto(url);
    return { page, ...(await findQuiz(page)) };
}

// What the page's content security policy refused, kept on the page from its first script on.
async function watchPolicy(page) {
    await page.evaluateOnNewDocument?.(() => {
        window.refused = [];
        document.addEventListener('securitypolicyviolation', (e) => window.refused.push(`${e.effectiveDirective} ${e.blockedURI}`));
    });
}

async function findQuiz(page) {
    const screen = await waitFor(async () => { const s = await Screen.of(page, 'start'); return s.box(ORANGE) ? s : null; });
    if (!check('the quiz window is drawn', !!screen)) {
        throw new Error('no quiz window');
    }
    const refused = await page.evaluate(() => window.refused ?? []);
    check('the page\'s content security policy refused nothing', refused.length === 0, refused);
    // The screenshot counts device pixels; places are in the page's pixels.
    const scale = page.viewport()?.deviceScaleFactor ?? 1;
    const button = screen.box(ORANGE).map((v) => v / scale);
    const ox = button[0] - 1200 / 15;
    const oy = button[1] - 4200 / 15;
    const at = (left, top) => [ox + left / 15, oy + top / 15];
    return { ox, oy, at };
}

// The toolkit's windows on the page (in its screen's shadow tree): each one's title and place,
// in CSS pixels.
async function windows(page) {
    return page.evaluate(() => [...document.querySelectorAll('#screen *')].flatMap((e) => [...(e.shadowRoot?.querySelectorAll('.qt-window') ?? [])])
        .filter((w) => getComputedStyle(w).display !== 'none' && getComputedStyle(w).visibility !== 'hidden' && w.getBoundingClientRect().width > 0)
        .map((w) => { const r = w.getBoundingClientRect(); return { title: w.querySelector('.window-name, .title')?.textContent ?? '', left: r.left, top: r.top, width: r.width, height: r.height }; }));
}

function quizReader(page, at) {
    const textOf = async (left, top, width, height, name) => (await Screen.of(page, name)).read(...at(left, top), width / 15, height / 15);
    const counter = (name = 'counter') => textOf(4440, 0, 1455, 375, name);
    const counterSays = async (word) => (await waitFor(async () => { const t = await counter(); return t.includes(word) ? t : null; })) ?? await counter();
    return { textOf, counter, counterSays };
}

async function click(page, [x, y]) {
    await page.mouse.click(x, y);
}

const keys = async (page, ...names) => {
    for (const name of names) {
        await page.keyboard.press(name);
    }
};

// The whole test by mouse, as the desktop learner takes it.
async function byMouse(page, { ox, oy, at }) {
    const { textOf, counter, counterSays } = quizReader(page, at);
    check('the counter at the start', (await counter()).includes('Оставащи'), await counter());
    const firstRowY = oy + 480 / 15 + 10;
    const leftX = ox + 240 / 15 + 60;
    const rightX = ox + 6360 / 15 + 40;
    const chose = at(1200 + 75, 4200 + 75);
    await click(page, [leftX, firstRowY]);
    await click(page, [rightX, firstRowY]);
    await click(page, chose);
    let seen = await counterSays('49');
    check('a state and a capital, Избрах: the counter reads Остават: 49', seen.includes('Остават') && seen.includes('49'), seen);
    const answersY = oy + 2640 / 15 + 10;
    await click(page, [ox + 840 / 15 + 60, answersY]);
    await click(page, at(4680 + 75, 4200 + 75)); // Върни
    seen = await counterSays('50');
    check('the answer withdrawn with Върни: Остават: 50', seen.includes('50'), seen);

    // A right pair: the first state and the fifth capital, then the first phrases 38 times.
    await click(page, [leftX, firstRowY]);
    await click(page, [rightX, firstRowY + 4 * 19]);
    await click(page, chose);
    for (let i = 0; i < 38; i += 1) {
        await click(page, [leftX, firstRowY]);
        await click(page, [rightX, firstRowY]);
        await click(page, chose);
    }
    seen = await counterSays('11');
    check('39 pairs entered: Остават: 11', seen.includes('11'), seen);
    await click(page, at(8400 + 75, 4200 + 75)); // Оцени
    await expectGraded(page, at, counterSays, async (row) => click(page, [ox + 840 / 15 + 60, answersY + 19 * row]));
    await click(page, [ox + 840 / 15 + 60, answersY]);
    await click(page, at(9720 + 75, 50 + 75)); // Обясни
    await expectExplained(page, at);
    await click(page, [ox + 65, oy - 10]); // the menu's "Color"
    await colourWindow(page, oy, async (sx, cy) => {
        await click(page, [sx + (440 + 1500) / 15, cy + (1560 + 150) / 15]);
        await keys(page, ...Array(10).fill('ArrowRight'));
    }, async (sx, cy) => click(page, [sx + 20, cy - 10]));
    await textOf(0, 0, 11250, 7005, 'end');
}

async function expectGraded(page, at, counterSays, chooseAnswer) {
    const score = expectedScore();
    const seen = await counterSays('Верни');
    check(`Оцени: the score reads Верни: ${score}%`, seen.includes('Верни') && seen.includes(`${score}`), seen);
    for (const [row, colour, word] of [[0, GREEN_MARK, 'ДА'], [1, RED_MARK, 'НЕ']]) {
        await chooseAnswer(row);
        const [x, y] = at(10440, 3120);
        const shown = await waitFor(async () => { const s = await Screen.of(page, `mark-${row}`); return same(s.at(x + 16, y + 2), colour) ? s : null; }, 10000)
            ?? await Screen.of(page, `mark-${row}`);
        const text = shown.read(x, y, 495 / 15, 495 / 15);
        check(`answer ${row + 1} is marked ${word}`, same(shown.at(x + 16, y + 2), colour) && text.includes(word), `${shown.at(x + 16, y + 2)} ${text}`);
    }
}

async function expectExplained(page, at) {
    const said = await waitFor(async () => { const s = await Screen.of(page, 'explained'); const t = s.read(...at(1800, 4680), 9135 / 15, 60, '6'); return /Бойзи|Айдахо/.test(t) ? t : null; }, 20000);
    check('Обясни names the state and its capital', !!said, said ?? '');
}

// The colour window, from the menu: a slider moved by ten, "Запис", and the quiz window in the
// colour formed.
async function colourWindow(page, oy, moveRedSlider, store) {
    const settings = await waitFor(async () => (await windows(page)).find((w) => w.title.startsWith('Формиране на цвят')));
    if (!check('"Color" opens the colour window', !!settings, JSON.stringify(await windows(page)))) {
        return;
    }
    // Its client area: where its grey begins, under its caption and menu bar, inside its frame.
    const shot = await Screen.of(page, 'colour-window');
    const scale = shot.width / (page.viewport()?.width ?? shot.width);
    const grey = (x, y) => same(shot.at(x * scale, y * scale), [128, 128, 128]);
    let cy = Math.round(settings.top);
    while (cy < settings.top + 80 && !grey(settings.left + 20, cy)) {
        cy += 1;
    }
    let sx = Math.round(settings.left);
    while (sx < settings.left + 20 && !grey(sx, cy + 5)) {
        sx += 1;
    }
    await moveRedSlider(sx, cy);
    const readout = async () => (await Screen.of(page, 'slider-moved')).read(sx + 795 / 15, cy + 1150 / 15, 4020 / 15, 255 / 15);
    const after = (await waitFor(async () => { const t = await readout(); return t.includes('138') ? t : null; }, 20000)) ?? await readout();
    const preview = (await Screen.of(page, 'slider-moved')).at(sx + 1000 / 15, cy + 500 / 15);
    check('the red slider moved by ten: the read-out says 138, the preview shows it', after.includes('138') && same(preview, [138, 0, 0]), `${after} ${preview}`);
    await store(sx, cy);
    const gone = await waitFor(async () => !(await windows(page)).some((w) => w.title.startsWith('Формиране на цвят')));
    check('Запис closes the colour window', gone);
    const quiz = (await windows(page)).find((w) => !w.title.startsWith('Формиране'));
    const stored = await Screen.of(page, 'stored');
    check('Запис gives the quiz window the colour formed', quiz && same(stored.at(quiz.left + 5, oy + 100), [138, 0, 0]), quiz && stored.at(quiz.left + 5, oy + 100));
}

// The same whole test by keys alone: Tab through the controls, Space and arrows in the lists,
// Space on the buttons, Alt+C for "Color", Ctrl+S for "Запис".
async function byKeys(page, { at }) {
    const { counter, counterSays } = quizReader(page, at);
    check('the counter at the start', (await counter()).includes('Оставащи'), await counter());
    // The quiz window has the focus on its first list: Space chooses its framed row, the first,
    // as the row entered is always the first; in the capitals Home chooses the first row.
    const pair = async (downs) => {
        await keys(page, 'Space', 'Tab', 'Home', ...Array(downs).fill('ArrowDown'), 'Tab', 'Tab', 'Space');
        await page.keyboard.down('Shift');
        await keys(page, 'Tab', 'Tab', 'Tab');
        await page.keyboard.up('Shift');
    };
    await pair(0);
    let seen = await counterSays('49');
    check('a state and a capital by keys, Избрах: Остават: 49', seen.includes('Остават') && seen.includes('49'), seen);
    await keys(page, 'Tab', 'Tab', 'Space', 'Tab', 'Tab', 'Space'); // the answer, Върни
    seen = await counterSays('50');
    check('the answer withdrawn with Върни: Остават: 50', seen.includes('50'), seen);
    await page.keyboard.down('Shift');
    await keys(page, 'Tab', 'Tab', 'Tab', 'Tab');
    await page.keyboard.up('Shift');
    await pair(4);
    for (let i = 0; i < 38; i += 1) {
        await pair(0);
    }
    seen = await counterSays('11');
    check('39 pairs entered: Остават: 11', seen.includes('11'), seen);
    await keys(page, 'Tab', 'Tab', 'Tab', 'Tab', 'Tab', 'Space'); // Оцени, after Избрах and Върни
    // The focus goes to the first answer, chosen; the arrow chooses the next.
    await expectGraded(page, at, counterSays, async (row) => {
        if (row > 0) {
            await keys(page, 'ArrowDown');
        }
    });
    // The first answer again, and "Обясни" past its mark and the explanation box ("Избрах",
    // "Върни" and "Оцени" are disabled now).
    await keys(page, 'Home', 'Tab', 'Tab', 'Tab', 'Space');
    await expectExplained(page, at);
    await page.keyboard.down('Alt');
    await keys(page, 'KeyC');
    await page.keyboard.up('Alt');
    const [, oy] = at(0, 0);
    // The colour window opens with the focus on its red slider.
    await colourWindow(page, oy, async () => {
        await keys(page, ...Array(10).fill('ArrowRight'));
    }, async () => {
        await page.keyboard.down('Control');
        await keys(page, 'KeyS');
        await page.keyboard.up('Control');
    });
}

// A state, a capital and "Избрах", by taps on a touch screen (a tap acts as a click) or by clicks.
async function onePair(page, { ox, oy, at }, how = 'taps') {
    const { counterSays } = quizReader(page, at);
    const firstRowY = oy + 480 / 15 + 10;
    const press = how === 'taps' ? (x, y) => page.touchscreen.tap(x, y) : (x, y) => page.mouse.click(x, y);
    await press(ox + 240 / 15 + 60, firstRowY);
    await press(ox + 6360 / 15 + 40, firstRowY);
    await press(...at(1200 + 75, 4200 + 75));
    const seen = await counterSays('49');
    check(`a pair entered by ${how}: Остават: 49`, seen.includes('Остават') && seen.includes('49'), seen);
}

// The windows float at their design sizes: the quiz window centred in the page's screen, the
// colour window over it; at a device pixel ratio of 1 and of 2.
async function places(browser, url) {
    for (const scale of [1, 2]) {
        const { page, ox, oy } = await openQuiz(browser, url, { ...SCREEN, deviceScaleFactor: scale });
        const area = await page.evaluate(() => { const r = document.getElementById('screen').getBoundingClientRect(); return { left: r.left, top: r.top, width: r.width, height: r.height }; });
        const [quiz] = await windows(page);
        check(`×${scale}: one window, not the page's size`, quiz && quiz.width < area.width && quiz.height < area.height, JSON.stringify(quiz));
        check(`×${scale}: the quiz window is 750 pixels wide outside (11250 twips)`, Math.abs(quiz.width - 750) <= 2, quiz.width);
        const centre = [quiz.left + quiz.width / 2 - area.left, quiz.top + quiz.height / 2 - area.top];
        check(`×${scale}: the quiz window is centred in the page`, Math.abs(centre[0] - area.width / 2) <= 2 && Math.abs(centre[1] - area.height / 2) <= 2, centre);
        check(`×${scale}: its client area is where the window is`, ox >= quiz.left && oy >= quiz.top && ox < quiz.left + 20, [ox, oy]);
        await page.keyboard.down('Alt');
        await page.keyboard.press('KeyC');
        await page.keyboard.up('Alt');
        const colour = await waitFor(async () => (await windows(page)).find((w) => w.title.startsWith('Формиране')));
        check(`×${scale}: the colour window opens over the quiz window, at its own size`, colour && colour.width < quiz.width && colour.height < quiz.height
            && colour.left >= quiz.left - 1 && colour.top >= quiz.top - 1 && colour.left + colour.width <= quiz.left + quiz.width + 1, JSON.stringify(colour));
        await Screen.of(page, `places-x${scale}`);
        await page.close();
    }
}

// Before a visit has kept the page, a server that fails the program gets a message saying how,
// with the focus on "Започни отново". After one visit the quiz starts from the kept copy when the
// server fails in the same way, for every file; and the browser finds the page installable.
const FAILURES = {
    gone: { how: 'cut', said: /Няма връзка|прекъсна/ },
    error: { how: 'error', said: /грешка 503/ },
    portal: { how: 'portal', said: /друго вместо програмата/ },
    stall: { how: 'stall', said: /не отговаря/ },
};
async function kept(browser, server, which) {
    const failure = FAILURES[which];
    server.failing = { how: failure.how, only: /\.wasm$/ };
    const page = await browser.newPage();
    await page.setViewport(SCREEN);
    await page.goto(server.url);
    const said = await waitFor(() => page.evaluate(() => (document.activeElement?.id === 'again' ? document.getElementById('news').textContent : null)), 2 * PATIENCE);
    check(`nothing kept, the program's file ${which}: the page says so and offers to start again`, failure.said.test(said ?? ''), said ?? '');
    server.failing = null;
    await Promise.all([page.waitForNavigation(), page.click('#again')]);
    await findQuiz(page);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await waitFor(() => page.evaluate(() => !!navigator.serviceWorker.controller));
    check('the first visit fetched the program once', server.fetched(/\.wasm$/) === 1, server.fetched(/\.wasm$/));
    const client = await page.createCDPSession();
    const { installabilityErrors } = await client.send('Page.getInstallabilityErrors');
    check('the browser can install the page as an app', installabilityErrors.length === 0, JSON.stringify(installabilityErrors));
    if (which === 'gone') {
        server.stop();
    } else {
        server.failing = { how: failure.how };
    }
    await page.reload({ waitUntil: 'domcontentloaded' });
    await findQuiz(page);
    check(`the server ${which}: the quiz starts from the kept copy`, true);
}

// An update: the page's build A, served by a plain server, is visited and kept; a different
// build B is copied over it, every file with the same time as A's. The learner's running A is
// not cut off; at the next load B runs whole, its files and none of A's; B's store replaces A's,
// and another app's store on the site stays.
async function update(browser, dist) {
    const site = fs.mkdtempSync(path.join(os.tmpdir(), 'keb-site-'));
    const b = fs.mkdtempSync(path.join(os.tmpdir(), 'keb-b-'));
    const source = new URL('../../', import.meta.url).pathname;
    const time = fs.statSync(path.join(dist, 'index.html')).mtime;
    fs.cpSync(dist, site, { recursive: true, filter: (f) => !/\.(br|gz)$/.test(f) });
    fs.cpSync(dist, b, { recursive: true, filter: (f) => !/\.(br|gz)$/.test(f) && !/(\.[0-9a-f]{16}\.|index\.html|service-worker)/.test(path.basename(f)) });
    for (const name of ['keb.js', 'keb.wasm', 'qtloader.js']) {
        fs.copyFileSync(path.join(dist, '..', name), path.join(b, name));
    }
    for (const name of ['index.html', 'start.js', 'service-worker.js']) {
        fs.copyFileSync(path.join(source, 'data/web', name), path.join(b, name));
    }
    fs.appendFileSync(path.join(b, 'keb.js'), '\n// build B\n');
    execFileSync(process.execPath, [path.join(source, 'data/web/stamp.mjs'), b, '1.0.0']);
    const server = await serve(site, { headers: 'plain' });
    try {
        const quiz = await openQuiz(browser, server.url);
        const { page } = quiz;
        await page.evaluate(() => navigator.serviceWorker.ready);
        await page.evaluate(() => caches.open('another app'));
        const buildOf = () => page.evaluate(() => document.querySelector('meta[name="keb-build"]').content);
        const a = await buildOf();
        for (const f of fs.readdirSync(b, { recursive: true })) {
            if (fs.statSync(path.join(b, f)).isFile()) {
                fs.mkdirSync(path.dirname(path.join(site, f)), { recursive: true });
                fs.copyFileSync(path.join(b, f), path.join(site, f));
                fs.utimesSync(path.join(site, f), time, time);
            }
        }
        await page.evaluate(() => navigator.serviceWorker.getRegistration().then((r) => r.update()).catch(() => {}));
        await onePair(page, quiz, 'clicks');
        await page.reload();
        await findQuiz(page);
        const ofB = new Set(fs.readdirSync(b).filter((f) => /\.[0-9a-f]{16}\./.test(f)));
        const loaded = await page.evaluate(() => performance.getEntriesByType('resource').map((e) => new URL(e.name).pathname.slice(1)).filter((n) => /\.[0-9a-f]{16}\./.test(n)));
        check('after the update the page is build B', (await buildOf()) !== a, a);
        check('every program file loaded is build B\'s', loaded.length === 4 && loaded.every((n) => ofB.has(n)), loaded);
        const stores = await waitFor(async () => { const k = await page.evaluate(() => caches.keys()); return k.length === 2 ? k : null; }) ?? await page.evaluate(() => caches.keys());
        check('B\'s store replaced A\'s, and another app\'s stays', stores.length === 2 && stores.includes('another app'), stores);
        server.stop();
        await page.reload({ waitUntil: 'domcontentloaded' });
        await findQuiz(page);
        check('with the server gone, the kept copy is build B', (await buildOf()) !== a);
    } finally {
        server.close();
        fs.rmSync(site, { recursive: true, force: true });
        fs.rmSync(b, { recursive: true, force: true });
    }
}

// Nothing kept by the program: no cookie, nothing in local or session storage, no database; the
// only store is the service worker's copy of the page's own files.
async function storage(browser, url) {
    const quiz = await openQuiz(browser, url);
    const { page } = quiz;
    await onePair(page, quiz, 'clicks');
    const kept = await page.evaluate(async () => ({
        cookies: document.cookie,
        local: localStorage.length,
        session: sessionStorage.length,
        databases: (await indexedDB.databases()).map((d) => d.name),
        stores: await caches.keys(),
    }));
    check('no cookie, no local or session storage, no database', kept.cookies === '' && kept.local === 0 && kept.session === 0 && kept.databases.length === 0, JSON.stringify(kept));
    check('the only store is the page\'s own files', kept.stores.every((name) => name.startsWith('keb ')), JSON.stringify(kept.stores));
}

// "Exit" ends the program at once; the page says so and starts it again on request.
async function exit(browser, url) {
    const { page, ox, oy } = await openQuiz(browser, url);
    await click(page, [ox + 20, oy - 10]); // the menu's "Exit"
    const said = await waitFor(() => page.evaluate(() => { const s = document.getElementById('status'); return !s.hidden && s.textContent.includes('приключи') ? s.textContent : null; }));
    check('after Exit the page says the program has ended', !!said, said ?? '');
    check('no window is left', (await windows(page)).length === 0, JSON.stringify(await windows(page)));
    await Screen.of(page, 'ended');
    // The page loads itself again: a screenshot taken while it does may never come.
    await Promise.all([page.waitForNavigation({ waitUntil: 'load' }), page.click('#again')]);
    await findQuiz(page);
    check('Започни отново starts the quiz again', true);
}

const server = await serve(path.resolve(dist), { headers: which.startsWith('kept') ? 'plain' : 'school' });
const browser = which === 'webkit' ? await launchWebKit() : await launch({ browser: which === 'firefox' ? 'firefox' : 'chrome' });
await runCase(which, { browser, server }, async () => {
    const url = server.url;
    const cases = {
        mouse: async () => { const q = await openQuiz(browser, url); await byMouse(q.page, q); },
        keys: async () => { const q = await openQuiz(browser, url); await byKeys(q.page, q); },
        touch: async () => { const q = await openQuiz(browser, url, { ...SCREEN, hasTouch: true }); await onePair(q.page, q, 'taps'); },
        firefox: async () => { const q = await openQuiz(browser, url); await onePair(q.page, q, 'clicks'); },
        webkit: async () => { const q = await openQuiz(browser, url); await onePair(q.page, q, 'clicks'); },
        places: () => places(browser, url),
        'kept-gone': () => kept(browser, server, 'gone'),
        'kept-error': () => kept(browser, server, 'error'),
        'kept-portal': () => kept(browser, server, 'portal'),
        'kept-stall': () => kept(browser, server, 'stall'),
        update: () => update(browser, path.resolve(dist)),
        storage: () => storage(browser, url),
        exit: () => exit(browser, url),
    };
    await cases[which]();
});
