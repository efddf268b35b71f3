// A learner on a phone or a tablet: the page as served, in Debian's Chromium emulating the device
// (screen, pixel ratio, touch), the test taken by taps and swipes alone, read back by OCR.
//   node phone.mjs screens|turn DIST SCREENSHOTS
import fs from 'node:fs';
import path from 'node:path';
import { check, launch, PATIENCE, runCase, same, Screen, serve, sortedContent, waitFor } from './page.mjs';

const [which, dist, shots] = process.argv.slice(2);
const SCREENS = [[360, 640, 2], [390, 844, 3], [844, 390, 3], [768, 1024, 2], [1024, 768, 2]]
    .map(([width, height, deviceScaleFactor]) => ({ width, height, deviceScaleFactor, isMobile: true, hasTouch: true, isLandscape: width > height }));
const ORANGE = [255, 128, 0]; // "Избрах", at 1200, 4200 twips
const LISTS = [120, 3360, 840]; // the states', the capitals' and the answers' left edges, in twips
const row = (slot, top = 480) => top + 172 + slot * 285; // the middle of a list's row, in twips
const { capitalOf, states, capitals } = sortedContent();

// The windows' frames and the part of the page in view, in the page's pixels.
const frames = (page) => page.evaluate(() => ({
    view: [visualViewport.offsetLeft, visualViewport.offsetTop, visualViewport.width, visualViewport.height, visualViewport.scale],
    windows: [...document.querySelectorAll('#screen *')].flatMap((e) => [...(e.shadowRoot?.querySelectorAll('.qt-window') ?? [])])
        .map((w) => [w.textContent.includes('Формиране'), w.getBoundingClientRect()]).filter(([, r]) => r.width > 0)
        .map(([colours, r]) => ({ colours, box: [r.left, r.top, r.right, r.bottom] })),
}));
const inView = ({ view: [x, y, w, h] }, [l, t, r, b]) => l >= x - 0.5 && t >= y - 0.5 && r <= x + w + 0.5 && b <= y + h + 0.5;

// The quiz as the device shows it: a place in twips from the client area's corner, where a
// finger taps it (the page's pixels) and where the screenshot has it (the device's).
async function quizView(page, label) {
    const dpr = page.viewport().deviceScaleFactor;
    // At rest: the same places before and after a screenshot that shows "Избрах" in its window.
    const seen = await waitFor(async () => {
        const f = await frames(page);
        const s = f.windows.length && f.windows.every((w) => inView(f, w.box)) ? await Screen.of(page, `${label}-start`) : null;
        const orange = s?.box(ORANGE)?.map((v, i) => v / (f.view[4] * dpr) + f.view[i % 2]);
        const [left, top] = f.windows[0]?.box ?? [];
        const still = JSON.stringify(f) === JSON.stringify(await frames(page));
        return still && orange && Math.abs(orange[0] - left - 85) < 10 && Math.abs(orange[1] - top - 330) < 30 ? { f, s } : null;
    });
    check(`${label}: the quiz window lies whole inside the visible page`, !!seen, await frames(page));
    const [sx, sy, , , zoom] = seen.f.view;
    const toShot = ([x, y]) => [(x - sx) * zoom * dpr, (y - sy) * zoom * dpr];
    const [ox, oy] = seen.s.box(ORANGE).map((v, i) => v / (zoom * dpr) + (i % 2 ? sy : sx) - (i % 2 ? 280 : 80));
    const at = (left, top) => [ox + left / 15, oy + top / 15];
    const read = async (left, top, width, height, name) => (await Screen.of(page, `${label}-${name}`))
        .read(...toShot(at(left, top)), (width * zoom * dpr) / 15, (height * zoom * dpr) / 15, name === 'explained' ? '6' : '7');
    const says = async (name, left, top, width, height, wanted) => {
        const ok = (t) => (typeof wanted === 'string' ? t.includes(wanted) : wanted(t));
        return (await waitFor(async () => { const t = await read(left, top, width, height, name); return ok(t) ? t : null; }, 20000)) ?? read(left, top, width, height, name);
    };
    return {
        zoom, dpr, at, toShot, read, says,
        tap: (left, top) => page.touchscreen.tap(...at(left, top)),
        counter: (wanted) => says('counter', 4440, 0, 1455, 375, wanted),
        async pair(slot) {
            await this.tap(LISTS[0] + 900, row(slot));
            await this.tap(LISTS[1] + 900, row(slot));
            await this.tap(1800, 4387); // Избрах
        },
        async swipe(left, from, to) {
            await page.touchscreen.touchStart(...at(left, from));
            for (let k = 1; k <= 10; k += 1) {
                await page.touchscreen.touchMove(...at(left, from + ((to - from) * k) / 10));
            }
            await page.touchscreen.touchEnd();
        },
    };
}

// The boxes of Chromium's accessibility tree lie over the controls drawn: "Избрах" over its
// orange, and a row of each list over its phrase as read off the screen.
async function boxesOverControls(page, view, label) {
    const client = await page.createCDPSession();
    const { nodes } = await client.send('Accessibility.getFullAXTree');
    const box = async (role, name) => {
        const node = nodes.find((n) => n.role?.value === role && (n.name?.value ?? '').trim() === name.trim());
        // Its element's box in the page's pixels (the protocol's quads follow the zoom as it is drawn).
        const { object } = node ? await client.send('DOM.resolveNode', { backendNodeId: node.backendDOMNodeId }) : {};
        return object && (await client.send('Runtime.callFunctionOn', { objectId: object.objectId, returnByValue: true,
            functionDeclaration: 'function () { const r = this.getBoundingClientRect(); return [r.left, r.top, r.right, r.bottom]; }' })).result.value;
    };
    const button = await box('button', 'Избрах');
    const orange = (await Screen.of(page, `${label}-boxes`)).box(ORANGE);
    const drawn = button && [...view.toShot(button.slice(0, 2)), ...view.toShot(button.slice(2))];
    check(`${label}: the box of "Избрах" lies over its orange`, drawn?.every((v, i) => Math.abs(v - orange[i]) <= 3 * view.dpr), { drawn, orange });
    for (const phrase of [states[0], capitals[0]]) {
        const r = await box('option', phrase);
        const text = r ? (await Screen.of(page, `${label}-rows`)).read(...view.toShot(r), (r[2] - r[0]) * view.zoom * view.dpr, (r[3] - r[1]) * view.zoom * view.dpr) : '';
        check(`${label}: the box of the row ${phrase.trim()} holds it as drawn`, text.includes(phrase.trim()) && Math.abs(r[3] - r[1] - 19) <= 2, { r, text });
    }
    await client.detach();
}

// A whole test by taps: a pair, "Върни", swipes to the last rows of both lists, every pair from
// the lists' ends up, "Оцени", two answers' marks, "Обясни", then the colour window.
async function byTaps(page, view, label) {
    check(`${label}: the counter at the start`, (await view.counter('Оставащи')).includes('Оставащи'));
    await view.pair(0);
    check(`${label}: a pair by taps: Остават: 49`, (await view.counter('49')).includes('49'));
    await view.tap(LISTS[2] + 900, row(0, 2640));
    await view.tap(5280, 4387); // Върни
    check(`${label}: Върни: Остават: 50`, (await view.counter('50')).includes('50'));
    // OCR may miss a letter: the phrase's longest word is enough.
    for (const [list, phrase] of [[0, states.at(-1)], [1, capitals.at(-1)]]) {
        for (let i = 0; i < 9; i += 1) {
            await view.swipe(LISTS[list] + 900, row(6), row(0));
        }
        const word = phrase.trim().split(' ').sort((a, b) => b.length - a.length)[0];
        const shown = await view.says(`last-${list}`, LISTS[list], row(6) - 142, 3000, 285, word);
        check(`${label}: swipes reach the list's last row, ${phrase.trim()}`, shown.includes(word), shown);
    }
    for (let left = 50; left > 0; left -= 1) {
        await view.pair(Math.min(left, 7) - 1);
    }
    const none = (t) => t.includes('Остават') && !/[1-9]/.test(t); // OCR reads a lone 0 many ways
    check(`${label}: every pair entered: Остават: 0`, none(await view.counter(none)));
    // The answers as entered: the last state with the last capital, and so up.
    const right = states.map((s, i) => capitalOf.get(s) === capitals[i]).reverse();
    const score = `${(100 * right.filter(Boolean).length) / 50}`;
    await view.tap(9000, 4387); // Оцени
    const graded = await view.counter('Верни');
    check(`${label}: Оцени: Верни: ${score}%`, graded.includes('Верни') && graded.includes(score), graded);
    for (const answer of [0, 1]) {
        await view.tap(LISTS[2] + 900, row(answer, 2640));
        const [word, colour] = right[answer] ? ['ДА', [0, 255, 0]] : ['НЕ', [255, 0, 0]];
        const mark = await view.says(`mark-${answer}`, 10440, 3120, 495, 495, word);
        const shot = await Screen.of(page, `${label}-mark-${answer}`);
        check(`${label}: answer ${answer + 1} is marked ${word}`, mark.includes(word) && same(shot.at(...view.toShot(view.at(10485, 3150))), colour), mark);
    }
    await view.tap(LISTS[2] + 900, row(0, 2640));
    await view.tap(10320, 237); // Обясни
    const named = (t) => [states.at(-1), capitalOf.get(states.at(-1))].some((p) => t.includes(p.trim().split(' ')[0]));
    check(`${label}: Обясни names the answer's state or capital`, named(await view.says('explained', 1800, 4680, 9135, 2055, named)));
    // The colour window: it fits, and its red slider (at 128) follows a finger's drag.
    await view.tap(975, -150); // the menu's "Color"
    const colours = await waitFor(async () => (await frames(page)).windows.find((w) => w.colours));
    check(`${label}: "Color" opens the colour window, whole in view`, !!colours && inView(await frames(page), colours.box), colours);
    const slider = await waitFor(() => page.evaluate(() => {
        const s = [...document.querySelectorAll('#screen *')].flatMap((e) => [...(e.shadowRoot?.querySelectorAll('input[type=range]') ?? [])])[0];
        const r = s?.getBoundingClientRect();
        return r && { at: [r.left + r.width / 2, r.top + r.height / 2], width: r.width };
    }));
    await page.touchscreen.touchStart(...slider.at);
    for (let k = 1; k <= 8; k += 1) {
        await page.touchscreen.touchMove(slider.at[0] + (k * slider.width) / 40, slider.at[1]);
    }
    await page.touchscreen.touchEnd();
    const moved = await view.says('slider', (colours.box[0] - view.at(0, 0)[0]) * 15 + 795, (slider.at[1] - view.at(0, 0)[1]) * 15 - 560, 4020, 255, (t) => /код\D*(1[4-9]\d|2[0-4]\d)/.test(t));
    check(`${label}: the red slider follows a finger's drag`, /код\D*(1[4-9]\d|2[0-4]\d)/.test(moved), moved);
}

async function screens(browser, url) {
    for (const screen of SCREENS) {
        const label = `${screen.width}x${screen.height}@${screen.deviceScaleFactor}`;
        const page = await browser.newPage();
        await page.setViewport(screen);
        await page.goto(url);
        const view = await quizView(page, label);
        await boxesOverControls(page, view, label);
        await byTaps(page, view, label);
        await page.close();
    }
}

// A phone turned in the middle of a test and back: fitted again each time, the test going on;
// then what the page lets the learner zoom. Headless Chromium pinches neither for two fingers on
// a touch screen nor reliably for a touchpad: what the page allows the browser is checked.
async function turn(browser, url) {
    const page = await browser.newPage();
    for (const [k, screen] of [SCREENS[1], SCREENS[2], SCREENS[1]].entries()) {
        await page.setViewport(screen);
        if (k === 0) {
            await page.goto(url);
        }
        const view = await quizView(page, `turn-${k}`);
        await view.pair(0);
        check(`turned ${k} times: the test goes on, Остават: ${49 - k}`, (await view.counter(`${49 - k}`)).includes(`${49 - k}`));
    }
    const { viewport, gestures } = await page.evaluate(() => ({
        viewport: Object.fromEntries(document.querySelector('meta[name="viewport"]').content.split(',').map((p) => p.trim().split('='))),
        gestures: [...document.querySelectorAll('#screen *')].flatMap((e) => [...(e.shadowRoot?.querySelectorAll('.qt-window canvas') ?? [])])
            .map((c) => getComputedStyle(c.parentElement).touchAction),
    }));
    const fit = Number(viewport['initial-scale']);
    check('the page zooms from the whole window to three times it and more, never further out', viewport['user-scalable'] !== 'no'
        && Number(viewport['minimum-scale']) === fit && Number(viewport['maximum-scale']) >= 3 * fit, viewport);
    check('the browser may pinch and pan over every window with two fingers', gestures.length > 0 && gestures.every((g) => g === 'pinch-zoom'), gestures);
}

Screen.folder = path.join(shots, `phone-${which}`);
fs.mkdirSync(Screen.folder, { recursive: true });
const server = await serve(path.resolve(dist));
const browser = await launch();
await runCase(which, { browser, server, most: 15 * PATIENCE }, () => ({ screens, turn })[which](browser, server.url));
